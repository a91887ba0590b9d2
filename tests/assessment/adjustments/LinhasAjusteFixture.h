#pragma once
// The demo month with its computation run (so that its ST, DIFAL and FCP rows
// exist) and a helper that stores an adjustment line the way the category
// window does: new line, fields, the checks before posting, post and apply.
#include "../DemoMesFixture.h"

#include <assessment/adjustments/CodigoAjuste.h>
#include <assessment/adjustments/LinhasAjuste.h>
#include <assessment/adjustments/LinksDetalhes.h>
#include <assessment/computation/CalculoApuracao.h>

#include <db/Dataset.h>

#include <optional>

class LinhasAjusteFixture : public DemoMesFixture {
protected:
    void SetUp() override
    {
        DemoMesFixture::SetUp();
        CalculoApuracao(db()).Apura(3);
    }

    // A demo history code of a link's category.
    static int codigo(const LinkDetalhes& l)
    {
        const CategoriaAjuste c = CategoriaAjuste::daLegenda(l.legenda());
        const bool ipi = l.tipo == TipoApuracao::Ipi;
        if (c.extra())
            return 7;
        if (c.tipo == QLatin1String("D"))
            return c.estorno ? (ipi ? 4 : 5) : (ipi ? 1 : 2);
        if (c.tipo == QLatin1String("C"))
            return c.estorno ? (ipi ? 2 : 3) : (ipi ? 3 : 4);
        return ipi ? 5 : 6;
    }

    double idSt(double idApuracao = 3)
    {
        return db()
            .selectValue(QStringLiteral("SELECT MIN(ID_APURACAO_ICMS_ST) FROM KORVA_FIS.APURACAO_ICMS_ST"
                                        " WHERE ID_APURACAO_ICMS = :ID"),
                { { QStringLiteral("ID"), idApuracao } })
            .toDouble();
    }
    double idDifal(const char* origem, double idApuracao = 3)
    {
        return db()
            .selectValue(QStringLiteral("SELECT MIN(ID_APURACAO_DIFAL) FROM KORVA_FIS.APURACAO_DIFAL"
                                        " WHERE ID_APURACAO_ICMS = :ID AND ORIGEM = :O"),
                { { QStringLiteral("ID"), idApuracao },
                    { QStringLiteral("O"), QString::fromLatin1(origem) } })
            .toDouble();
    }

    // An adjustment code that fits the window's lines (their state, tax and
    // category, generic item 0099); empty for IPI.
    static QString codigoAjuste(const LinhasAjuste& linhas)
    {
        const auto imposto = CodigoAjuste::digitoImposto(linhas.tipo());
        if (!imposto)
            return {};
        return linhas.ufCodigoAjuste() + *imposto + CodigoAjuste::digitoTipo(linhas.categoria())
            + QStringLiteral("0099");
    }

    // Stores a line (with a fitting adjustment code unless one is given); the
    // refusal when the checks refuse it (nothing stored then).
    std::optional<LinhasAjuste::Recusa> grava(
        const LinhasAjuste& linhas, int codigo, double valor, const char* ajusteDado = nullptr)
    {
        kdb::Dataset ds(db());
        linhas.preparaLista(ds);
        ds.onNewRecord = [&linhas](kdb::Dataset& d) { linhas.novaLinha(d); };
        ds.open();
        ds.append();
        ds.setField(QStringLiteral("Código"), codigo);
        ds.setField(QStringLiteral("Observação"), QStringLiteral("lançada no teste"));
        ds.setField(QStringLiteral("Valor"), valor);
        const QString ajuste = ajusteDado ? QString::fromLatin1(ajusteDado) : codigoAjuste(linhas);
        if (!ajuste.isEmpty())
            ds.setField(QStringLiteral("CODIGO_AJUSTE"), ajuste);
        if (auto r = linhas.recusaGravacao(ds)) {
            ds.cancel();
            return r;
        }
        linhas.preparaGravacao();
        ds.post();
        ds.applyUpdates();
        ds.commitUpdates();
        return std::nullopt;
    }

    // The lines a category window lists: "code:value" in order.
    QStringList lista(const LinhasAjuste& linhas)
    {
        kdb::Dataset ds(db());
        linhas.preparaLista(ds);
        ds.open();
        QStringList r;
        for (int i = 0; i < ds.rowCount(); ++i)
            r << ds.value(i, ds.fieldIndex(QStringLiteral("Código"))).toString() + u':'
                    + QString::number(ds.value(i, ds.fieldIndex(QStringLiteral("Valor"))).toDouble(), 'f', 2);
        return r;
    }
};
