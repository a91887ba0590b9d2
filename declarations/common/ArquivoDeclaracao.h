#pragma once
// The file of one declaration run: Windows-1252, CR LF, written to a
// temporary file beside the target and renamed over it only by conclui()
// (AnsiTextFile); until then an earlier file stays as it was. Every line
// written is counted by its record type, so counters and trailers come from
// the lines actually in the file.
#include "MontadorRegistro.h"
#include "TabelaRegistros.h"

#include <textfile/AnsiTextFile.h>

#include <QHash>
#include <QList>
#include <QString>

#include <utility>

namespace decl {

class ArquivoDeclaracao {
public:
    // Creates the temporary file. Throws TextFileError.
    explicit ArquivoDeclaracao(const QString& caminho);

    // One line of the record type (built by MontadorRegistro). Throws
    // ErroDeclaracao when its byte length is not the record's.
    void escreve(const DefRegistro& registro, const QString& linha);
    // A line of a type with no fixed width (a trailer counted by the caller's own rule).
    void escreveLivre(const QString& tipo, const QString& linha);

    // A line built by MontadorRegistro with the run's checks: what fails is
    // recorded in inconsistencias(). monta() builds without writing.
    QString monta(const DefRegistro& registro, const MontadorRegistro::Fonte& fonte, const QString& documento = {});
    QString monta(const DefRegistro& registro, const kdb::Query& linha, const QString& documento = {});
    void escreve(const DefRegistro& registro, const MontadorRegistro::Fonte& fonte, const QString& documento = {})
    {
        escreve(registro, monta(registro, fonte, documento));
    }
    void escreve(const DefRegistro& registro, const kdb::Query& linha, const QString& documento = {})
    {
        escreve(registro, monta(registro, linha, documento));
    }
    // A line whose sums counted Null amounts as 0 names those fields in its
    // column CAMPOS_NULOS (blank-separated), each recorded with the line's
    // document; a line that sums several documents names them in its column
    // NULOS_DOCUMENTOS instead ("FIELD<TAB>document" text lines, pares()),
    // each recorded with its own. monta() of a query does it itself.
    void registraSomasComNulo(const DefRegistro& registro, const kdb::Query& linha, const QString& documento);
    // The pairs of a column of "A<TAB>B" text lines (a field and its
    // document, a document and its value), each pair once; none without the
    // column.
    static QList<std::pair<QString, QString>> pares(const kdb::Query& linha, const QString& coluna);
    // One field with the run's checks (a total summed from what the lines hold).
    QString campo(const DefRegistro& registro, const QString& nome, const QVariant& valor,
                  const QString& documento = {});

    // Each row of an open query of documents declared although their
    // DATA_EMISSAO falls after the period's end (entries by their entry
    // date, as the assessment takes them), recorded under the record that
    // sums them with its DOCUMENTO, as the EFD records such a date.
    void registraEmitidasDepois(const QString& registro, kdb::Query& documentos);

    // The period the dates of the lines belong to.
    void definePeriodo(const QDate& inicio, const QDate& fim);
    const Verificacao& verificacao() const { return verificacao_; }
    RegistroInconsistencias& inconsistencias() { return inconsistencias_; }

    qint64 contagem(const QString& tipo) const { return contagens_.value(tipo); }
    qint64 linhas() const { return linhas_; }
    const QHash<QString, qint64>& contagens() const { return contagens_; }

    // The bytes of the file as written so far. Throws TextFileError.
    QByteArray conteudo() { return arquivo_.contents(); }
    // Renames the temporary file over the target. Throws TextFileError;
    // substituido() then tells whether the new file replaced the earlier one.
    void conclui();
    bool substituido() const { return arquivo_.replaced(); }
    QString caminho() const { return arquivo_.targetPath(); }

private:
    AnsiTextFile arquivo_;
    RegistroInconsistencias inconsistencias_;
    Verificacao verificacao_;
    QHash<QString, qint64> contagens_;
    qint64 linhas_ = 0;
};

} // namespace decl
