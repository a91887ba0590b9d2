#pragma once
// One run of a declaration file, without a window: executa() writes the
// whole file through escreve() and renames it over the target only when
// escreve() returned; any exception discards the temporary file (the
// earlier file stays) and passes on. concluido() tells the launcher whether
// the file was finished, which is when the generation is stamped.
#include "ArquivoDeclaracao.h"

#include <QHash>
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

protected:
    // Writes every line; throws on any failure.
    virtual void escreve(ArquivoDeclaracao& arquivo) = 0;

private:
    QString caminho_;
    bool concluido_ = false;
    QHash<QString, qint64> contagens_;
};

} // namespace decl
