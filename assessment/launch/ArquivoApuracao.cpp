/*
 * Stores a generated declaration file in its assessment's APURACAO_ICMS row, in the columns that
 * the Declaracao names. One method reads the finished file from disk and writes only its bytes;
 * the other gets the bytes from its caller and writes them together with the user and date-time
 * stamps. Neither begins or commits a transaction.
 */
#include "ArquivoApuracao.h"

#include <framework/core/FrameworkError.h>

#include <QFile>
#include <QFileInfo>

ArquivoApuracao::ArquivoApuracao(kdb::Connection& db)
    : db_(db)
{
}

bool ArquivoApuracao::grava(const QVariant& idApuracao, const QString& caminho, const Declaracao& declaracao)
{
    const QFileInfo info(caminho.trimmed());
    // isFile() is false for a folder as well as for a missing path, so both end here.
    if (caminho.trimmed().isEmpty() || !info.isFile())
        return false;
    // Tested only after the file was found: for DMA and DIME, true means that the file exists, not
    // that it was stored.
    if (declaracao.colunaArquivo.isEmpty())
        return true;
    QFile arquivo(info.filePath());
    // A file that exists but cannot be read throws, which keeps it apart from the false of a
    // missing one.
    if (!arquivo.open(QIODevice::ReadOnly))
        throw FrameworkError(QStringLiteral("Não foi possível ler o arquivo gerado: ") + info.filePath(),
                             arquivo.errorString());
    const QByteArray conteudo = arquivo.readAll();
    // The column name comes from the declaration table, never from input.
    db_.execute(QStringLiteral("UPDATE /*PRG# 26216*/ KORVA_FIS.APURACAO_ICMS SET ") + declaracao.colunaArquivo
                    + QStringLiteral(" = :ARQUIVO WHERE ID_APURACAO_ICMS = :ID_APURACAO_ICMS"),
                {{QStringLiteral("ARQUIVO"), conteudo}, {QStringLiteral("ID_APURACAO_ICMS"), idApuracao}});
    return true;
}

void ArquivoApuracao::gravaGeracao(const QVariant& idApuracao, const QByteArray& conteudo, const QString& usuario,
                                   const QString& dataHora, const Declaracao& declaracao)
{
    // The column names come from the declaration table, never from input.
    QString sql = QStringLiteral("UPDATE /*PRG# 26216*/ KORVA_FIS.APURACAO_ICMS SET ") + declaracao.colunaUsuario
        + QStringLiteral(" = :USUARIO, ") + declaracao.colunaData + QStringLiteral(" = :DATA");
    if (!declaracao.colunaArquivo.isEmpty())
        sql += QStringLiteral(", ") + declaracao.colunaArquivo + QStringLiteral(" = :ARQUIVO");
    db_.execute(sql + QStringLiteral(" WHERE ID_APURACAO_ICMS = :ID_APURACAO_ICMS"),
                {{QStringLiteral("USUARIO"), usuario},
                 {QStringLiteral("DATA"), dataHora},
                 {QStringLiteral("ARQUIVO"), conteudo},
                 {QStringLiteral("ID_APURACAO_ICMS"), idApuracao}});
}
