#include "ListaTeste.h"
#include "WindowsFixture.h"

#include <framework/windows/TF_FiltroGlobal2.h>

#include <QToolButton>

namespace {

struct Linha {
    QString conector, campo, operador, valor1, valor2;
};

// Adds the criteria through the navigator, as a user would, then presses OK.
void preencheEConfirma(QDialog& d, const QList<Linha>& linhas, bool confirma = true)
{
    auto& f = dynamic_cast<TF_FiltroGlobal2&>(d);
    for (const Linha& l : linhas) {
        f.DBNavigator1_Insere->click();
        if (!l.conector.isEmpty())
            f.Q_Criterio.setField(QStringLiteral("CONECTOR"), l.conector);
        f.Q_Criterio.setField(QStringLiteral("CAMPO"), l.campo);
        f.Q_Criterio.setField(QStringLiteral("OPERADOR"), l.operador);
        f.Q_Criterio.setField(QStringLiteral("VALOR1"), l.valor1);
        f.Q_Criterio.setField(QStringLiteral("VALOR2"), l.valor2);
        f.Q_Criterio.post();
    }
    (confirma ? f.B_OK : f.B_Cancela)->click();
}

} // namespace

class TF_FiltroGlobal2Test : public WindowsFixture {
protected:
    QList<int> ids(const kdb::Dataset& ds)
    {
        QList<int> out;
        for (int r = 0; r < ds.rowCount(); ++r)
            out << ds.value(r, ds.fieldIndex(QStringLiteral("ID"))).toInt();
        std::sort(out.begin(), out.end());
        return out;
    }
    QList<int> filtra(ListaTeste& w, const QList<Linha>& linhas)
    {
        onModal([linhas](QDialog& d) { preencheEConfirma(d, linhas); });
        w.B_Filtro->click();
        return ids(w.MainTable);
    }
    QStringList mensagens() { return dialogs_->texts_shown(); }
};

TEST_F(TF_FiltroGlobal2Test, CriteriaSelectRowsAsTheDatabaseComparesThem)
{
    struct Case {
        Linha linha;
        QList<int> esperado;
    };
    const QList<Case> cases = {
        { { "", "NOME", "CONTENDO", "ab", "" }, { 5 } },
        { { "", "NOME", "CONTENDO", "AB", "" }, { 3 } },
        { { "", "NOME", "INICIADO", "A", "" }, { 1, 3 } },
        { { "", "NOME", "FINALIZADO", "a", "" }, { 1, 2 } },
        { { "", "NOME", "CONTENDO", " 50% ", "" }, { 4 } },
        { { "", "NOME", "CONTENDO", "%", "" }, { 4 } },
        { { "", "NOME", "CONTENDO", "_", "" }, { 5 } },
        { { "", "NOME", "CONTENDO", "*", "" }, {} },
        { { "", "NOME", "IGUAL", "O'Brien 50%", "" }, { 4 } },
        { { "", "NOME", "CONTENDO", "'; DROP TABLE ITEM_TESTE; --", "" }, {} },
        { { "", "NOME", "IGUAL", "x' OR '1'='1", "" }, {} },
        { { "", "NOME", "DIFERENTE", "beta", "" }, { 1, 3, 4, 5 } },
        { { "", "VALOR", "IGUAL", "20", "" }, { 2 } },
        { { "", "VALOR", "MAIOR", "10,5", "" }, { 2, 3 } },
        { { "", "VALOR", "MENOR IGUAL", "10,5", "" }, { 1, 5 } },
        { { "", "DATA", "ENTRE", "01/01/2024", "31/01/2024" }, { 1, 2 } },
        { { "", "DATA", "MAIOR IGUAL", "1/2/2024", "" }, { 3 } },
        { { "", "ID", "DENTRO", "1, 3,5", "" }, { 1, 3, 5 } },
        { { "", "VALOR", "NULO", "", "" }, { 4 } },
    };
    for (const Case& c : cases) {
        ListaTeste w;
        w.Show();
        EXPECT_EQ(filtra(w, { c.linha }), c.esperado)
            << c.linha.operador.toStdString() << " " << c.linha.valor1.toStdString();
        EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(u'|').toStdString();
        EXPECT_EQ(count(), 5);
    }
}

TEST_F(TF_FiltroGlobal2Test, ConnectorsJoinCriteria)
{
    ListaTeste ou;
    ou.Show();
    EXPECT_EQ(filtra(ou, { { "", "VALOR", "MAIOR", "15", "" }, { "OU", "NOME", "IGUAL", "Alfa", "" } }),
        (QList<int> { 1, 2, 3 }));
    // The remembered criteria come first, the new one is joined after them.
    EXPECT_EQ(filtra(ou, { { "E", "NOME", "IGUAL", "beta", "" } }), (QList<int> { 2, 3 }));
    ListaTeste e;
    e.Show();
    EXPECT_EQ(filtra(e, { { "", "VALOR", "MAIOR", "15", "" }, { "E", "NOME", "IGUAL", "beta", "" } }),
        (QList<int> { 2 }));
}

TEST_F(TF_FiltroGlobal2Test, CriteriaAreRememberedUntilTheWindowCloses)
{
    ListaTeste w;
    w.Show();
    filtra(w, { { "", "NOME", "IGUAL", "beta", "" } });
    int vistos = -1;
    onModal([&](QDialog& d) {
        auto& f = dynamic_cast<TF_FiltroGlobal2&>(d);
        vistos = f.Q_Criterio.rowCount();
        EXPECT_EQ(f.Q_Criterio.field(QStringLiteral("VALOR1")).asString(), QStringLiteral("beta"));
        f.B_Cancela->click();
    });
    w.B_Filtro->click();
    EXPECT_EQ(vistos, 1);
    EXPECT_EQ(ids(w.MainTable), QList<int> { 2 });
    EXPECT_EQ(w.F_FiltroGlobal2, nullptr);
    w.close();
    w.Show();
    onModal([&](QDialog& d) {
        vistos = dynamic_cast<TF_FiltroGlobal2&>(d).Q_Criterio.rowCount();
        dynamic_cast<TF_FiltroGlobal2&>(d).B_Cancela->click();
    });
    w.B_Filtro->click();
    EXPECT_EQ(vistos, 0);
}

TEST_F(TF_FiltroGlobal2Test, RefusedCriteriaLeaveQueryAndMemoryAlone)
{
    ListaTeste w;
    w.Show();
    filtra(w, { { "", "NOME", "IGUAL", "beta", "" } });
    const QString sql = w.MainTable.sql();
    EXPECT_EQ(filtra(w, { { "E", "VALOR", "IGUAL", "abc", "" } }), QList<int> { 2 });
    EXPECT_EQ(mensagens(), QStringList { QStringLiteral("Erro no Critério de Seleção!") });
    EXPECT_EQ(w.MainTable.sql(), sql);
    EXPECT_EQ(w.Q_Criterio_Filtro2.rowCount(), 1);
    EXPECT_EQ(filtra(w, { { "E", "DATA", "IGUAL", "32/01/2024", "" } }), QList<int> { 2 });
    EXPECT_EQ(mensagens().last(), QStringLiteral("Data Inválida!\n\rFormato válido : DD/MM/AAAA"));
    EXPECT_EQ(w.MainTable.sql(), sql);
    EXPECT_EQ(w.Q_Criterio_Filtro2.rowCount(), 1);
}

TEST_F(TF_FiltroGlobal2Test, EmptyListRemovesTheFilterAndKeepsTheOrder)
{
    ListaTeste w;
    w.Show();
    filtra(w, { { "", "VALOR", "MAIOR", "15", "" } });
    w.Grid->clickTitle(1);
    EXPECT_EQ(w.MainTable.rowCount(), 2);
    onModal([](QDialog& d) {
        auto& f = dynamic_cast<TF_FiltroGlobal2&>(d);
        f.Q_Criterio.first();
        f.DBNavigator1_Exclui->click();
        f.B_OK->click();
    });
    w.B_Filtro->click();
    EXPECT_EQ(w.MainTable.rowCount(), 5);
    EXPECT_TRUE(w.MainTable.sql().endsWith(QStringLiteral("/* Clausula ORDER BY */\nORDER BY \"NOME\"")));
    EXPECT_EQ(w.MainTable.field(QStringLiteral("NOME")).asString(), QStringLiteral("ABCD"));
}

TEST_F(TF_FiltroGlobal2Test, QueryWithItsOwnWhereStillTakesCriteria)
{
    ListaTeste w(ListaTeste::sqlPadrao() + QStringLiteral("\n WHERE VALOR >= :MINIMO\n/* Clausula WHERE */"));
    w.MainTable.setParam(QStringLiteral("MINIMO"), 10);
    w.Show();
    EXPECT_EQ(ids(w.MainTable), (QList<int> { 1, 2, 3 }));
    EXPECT_EQ(filtra(w, { { "", "NOME", "CONTENDO", "l", "" }, { "OU", "NOME", "IGUAL", "beta", "" } }),
        (QList<int> { 1, 2 }));
    EXPECT_TRUE(mensagens().isEmpty());
    w.Grid->clickTitle(1);
    EXPECT_EQ(ids(w.MainTable), (QList<int> { 1, 2 }));
}

TEST_F(TF_FiltroGlobal2Test, NewCriterionDefaultsAndValueRules)
{
    ListaTeste w;
    w.Show();
    onModal([](QDialog& d) {
        auto& f = dynamic_cast<TF_FiltroGlobal2&>(d);
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Filtro"));
        EXPECT_EQ(f.CampoDefault, QStringLiteral("ID"));
        f.DBNavigator1_Insere->click();
        EXPECT_EQ(f.Q_Criterio.field(QStringLiteral("CONECTOR")).asString(), QStringLiteral("E"));
        EXPECT_EQ(f.Q_Criterio.field(QStringLiteral("OPERADOR")).asString(), QStringLiteral("IGUAL"));
        EXPECT_EQ(f.Q_Criterio.field(QStringLiteral("CAMPO")).asString(), QStringLiteral("ID"));
        QAbstractItemModel* m = f.DBCtrlGrid1->model();
        const int row = f.Q_Criterio.recNo();
        EXPECT_TRUE(m->flags(m->index(row, 3)) & Qt::ItemIsEditable);
        EXPECT_FALSE(m->flags(m->index(row, 4)) & Qt::ItemIsEditable);
        // Chosen in the operator's drop-down list.
        f.Q_Criterio.setField(QStringLiteral("VALOR1"), QStringLiteral("1"));
        f.Q_Criterio.setField(QStringLiteral("VALOR2"), QStringLiteral("2"));
        EXPECT_TRUE(m->setData(m->index(row, 2), QStringLiteral("ENTRE")));
        EXPECT_EQ(f.Q_Criterio.field(QStringLiteral("VALOR2")).asString(), QStringLiteral("2"));
        EXPECT_TRUE(m->flags(m->index(row, 4)) & Qt::ItemIsEditable);
        EXPECT_TRUE(m->setData(m->index(row, 2), QStringLiteral("MAIOR")));
        EXPECT_TRUE(f.Q_Criterio.field(QStringLiteral("VALOR2")).isNull());
        EXPECT_TRUE(m->setData(m->index(row, 2), QStringLiteral("NULO")));
        EXPECT_TRUE(f.Q_Criterio.field(QStringLiteral("VALOR1")).isNull());
        EXPECT_FALSE(m->flags(m->index(row, 3)) & Qt::ItemIsEditable);
        f.B_Cancela->click();
    });
    w.B_Filtro->click();
    EXPECT_EQ(modalCount(), 1);
    EXPECT_EQ(w.MainTable.rowCount(), 5);
}
