#pragma once
// The report of a declaration file's inconsistencies beside it
// ("Inconsistências <file>.txt"). prepara() writes it to a temporary file
// and puts it on disk before the declaration's file replaces the earlier
// one; conclui(), after that, renames it over an earlier report, or removes
// the earlier report when the run has none, so a report of an earlier run
// never passes for this one's. The report is refused, like every file the
// program replaces or removes, when a database connection has it open.
#include "Verificacao.h"

#include <textfile/AnsiTextFile.h>

#include <QList>
#include <QString>

#include <optional>

namespace decl {

class RelatorioDeclaracao {
public:
    explicit RelatorioDeclaracao(const QString& caminhoArquivo);

    static QString caminhoDe(const QString& caminhoArquivo);
    QString caminho() const { return caminho_; }

    // Throws TextFileError when the report's path names a file in use.
    void exigeLivre() const;
    // The report of the run's inconsistencies on disk (none: nothing yet).
    // Throws TextFileError (a name too long, a full disk...).
    void prepara(const QList<Inconsistencia>& lista);
    // Throws TextFileError.
    void conclui();

private:
    QString caminhoArquivo_;
    QString caminho_;
    std::optional<AnsiTextFile> arquivo_;
};

} // namespace decl
