#pragma once
// The demo database on 04/04/2023, with every error the windows report kept
// in `erros` (the message the user would read), for tests that walk the
// assessment windows over the demo months.
#include "ColetaErros.h"

#include <assessment/demo/ApuracoesDemo.h>
#include <framework/support/FrameworkFixture.h>

#include <db/Dataset.h>
#include <dialogs/SlotGuard.h>

#include <QDateTime>
#include <QStringList>

class DemoMesFixture : public FrameworkFixture {
protected:
    void SetUp() override
    {
        FrameworkFixture::SetUp();
        demo::criaDemo(handle());
        erp::setClock(handle(), QDateTime(QDate(2023, 4, 4), QTime(9, 0)));
        coletaErros(erros);
    }
    void TearDown() override
    {
        dialogs::setErrorHandler({});
        FrameworkFixture::TearDown();
    }
    // Payment data of one row of a results dataset: obligation, revenue code, due date.
    static void pagamento(kdb::Dataset& ds, int obrigacao, const char* receita)
    {
        ds.setField(QStringLiteral("ID_TABELA_OBRIGACAO_ICMS"), obrigacao);
        ds.setField(QStringLiteral("CODIGO_RECEITA_EFD"), QString::fromLatin1(receita));
        ds.setField(QStringLiteral("DATA_VENCIMENTO_RECOLHER"), QStringLiteral("2023-04-10"));
    }

    QStringList erros;
};
