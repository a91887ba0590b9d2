#pragma once
// The store step of a launch: the generated file goes into the assessment
// row's column of its declaration (EFD: ARQUIVO_EFD_FISCAL, GIA:
// ARQUIVO_GIA, SINTEGRA: ARQUIVO_SINTEGRA, PGVAT: ARQUIVO_PGVAT, DIEF:
// ARQUIVO_DIEF; DMA and DIME keep no file).
#include "Declaracao.h"

#include <db/Connection.h>

#include <QString>
#include <QVariant>

class ArquivoApuracao {
public:
    explicit ArquivoApuracao(kdb::Connection& db);

    // When a file exists at `caminho` (trimmed), writes its bytes into the
    // declaration's column of assessment `idApuracao` (nothing for a
    // declaration without a column) and returns true. Without a file there,
    // writes nothing and returns false. Runs inside the caller's transaction
    // when there is one; database errors pass on as kdb::DbError.
    bool grava(const QVariant& idApuracao, const QString& caminho, const Declaracao& declaracao);
    // The generation of assessment `idApuracao` in one statement: the file's
    // bytes (into the declaration's column, when it has one), the user and
    // the date-time of the stamps. Database errors pass on as kdb::DbError.
    void gravaGeracao(const QVariant& idApuracao, const QByteArray& conteudo, const QString& usuario,
                      const QString& dataHora, const Declaracao& declaracao);

private:
    kdb::Connection& db_;
};
