#pragma once
// One run of a declaration file, without a window: executa() writes the
// whole file through escreve() and renames it over the target only when
// escreve() returned; any exception discards the temporary file (the
// earlier file stays) and passes on. concluido() tells the launcher whether
// the file was finished, which is when the generation is stamped.
//
// The lines' checks (ArquivoDeclaracao::monta) record what the file holds
// against its layout's rules; a finished run with inconsistencies writes
// them to a report beside the file ("Inconsistências <file>.txt", on disk
// before the file replaces the earlier one, which keeps its report when the
// run fails; a clean run removes an earlier report) and
// mensagemConclusao() names them instead of plain success. Neither the file
// nor the report may be a file a database connection has open.
#include "ArquivoDeclaracao.h"
#include "Verificacao.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

namespace decl {

class ExecucaoDeclaracao {
public:
    explicit ExecucaoDeclaracao(const QString& caminho);
    virtual ~ExecucaoDeclaracao();

    void executa();
    bool concluido() const { return concluido_; }
    QString caminho() const { return caminho_; }
    // The lines of each record type of the last finished file.
    const QHash<QString, qint64>& contagens() const { return contagens_; }

    // The inconsistencies of the last finished file.
    const QList<Inconsistencia>& inconsistencias() const { return inconsistencias_; }
    // The report of the inconsistencies beside the file.
    QString caminhoRelatorio() const;
    // The success text, with the inconsistencies (the first ones) and the
    // report's path after it when there are any.
    QString mensagemConclusao(const QString& sucesso = QStringLiteral("Processamento Concluído!")) const;

protected:
    // Writes every line; throws on any failure.
    virtual void escreve(ArquivoDeclaracao& arquivo) = 0;
    // Runs once every line is written and the report is on disk, before the
    // file replaces the earlier one: a failure here still leaves the earlier
    // file. What the run stores in the database is committed here.
    virtual void antesDeConcluir(ArquivoDeclaracao& arquivo) { (void)arquivo; }
    // The period the lines' dates are checked against.
    void definePeriodo(const QDate& inicio, const QDate& fim)
    {
        inicio_ = inicio;
        fim_ = fim;
    }

private:
    QString caminho_;
    QDate inicio_;
    QDate fim_;
    bool concluido_ = false;
    QHash<QString, qint64> contagens_;
    QList<Inconsistencia> inconsistencias_;
};

} // namespace decl
