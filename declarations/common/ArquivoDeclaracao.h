#pragma once
// The file of one declaration run: Windows-1252, CR LF, written to a
// temporary file beside the target and renamed over it only by conclui()
// (AnsiTextFile); until then an earlier file stays as it was. Every line
// written is counted by its record type, so counters and trailers come from
// the lines actually in the file.
#include "TabelaRegistros.h"

#include <textfile/AnsiTextFile.h>

#include <QHash>
#include <QString>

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

    qint64 contagem(const QString& tipo) const { return contagens_.value(tipo); }
    qint64 linhas() const { return linhas_; }
    const QHash<QString, qint64>& contagens() const { return contagens_; }

    // Renames the temporary file over the target. Throws TextFileError.
    void conclui();
    QString caminho() const { return arquivo_.targetPath(); }

private:
    AnsiTextFile arquivo_;
    QHash<QString, qint64> contagens_;
    qint64 linhas_ = 0;
};

} // namespace decl
