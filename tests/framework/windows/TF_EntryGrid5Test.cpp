#include "ListaTeste.h"
#include "WindowsFixture.h"

#include <framework/routines/AuditLog.h>

#include <erp/ErpDatabase.h>

#include <QAction>

class TF_EntryGrid5Test : public WindowsFixture {
protected:
    QStringList nomes(const kdb::Dataset& ds)
    {
        QStringList out;
        for (int r = 0; r < ds.rowCount(); ++r)
            out << ds.value(r, ds.fieldIndex(QStringLiteral("NOME"))).toString();
        return out;
    }
};

TEST_F(TF_EntryGrid5Test, CreationSwitchesTheAuditLogOn)
{
    LogAuditoriaAtivo = false;
    ListaTeste w;
    EXPECT_TRUE(LogAuditoriaAtivo);
}

TEST_F(TF_EntryGrid5Test, ButtonsFollowRightsAndRows)
{
    struct Case {
        const char* name;
        int noInsert, noDelete;
        bool rows;
        bool novo, altera, exclui, imprime;
    };
    const Case cases[] = {
        { "all rights, rows", 0, 0, true, true, true, true, true },
        { "delete denied, rows", 0, 1, true, true, true, false, true },
        { "insert denied, rows", 1, 0, true, false, true, true, true },
        { "all rights, no rows", 0, 0, false, true, false, false, false },
        { "insert denied, no rows", 1, 1, false, false, false, false, false },
    };
    for (const Case& c : cases) {
        erp::setRights(handle(), c.noInsert, 1, c.noDelete);
        ListaTeste w(
            c.rows ? ListaTeste::sqlPadrao() : ListaTeste::sqlPadrao() + QStringLiteral("\n WHERE ID < 0"));
        w.Show();
        EXPECT_EQ(w.NO_Update, true) << c.name;
        EXPECT_EQ(w.B_Novo->isEnabled(), c.novo) << c.name;
        EXPECT_EQ(w.B_Altera->isEnabled(), c.altera) << c.name;
        EXPECT_EQ(w.B_Exclui->isEnabled(), c.exclui) << c.name;
        EXPECT_EQ(w.B_Print->isEnabled(), c.imprime) << c.name;
        EXPECT_EQ(w.Novo1->isEnabled(), c.novo) << c.name;
        EXPECT_EQ(w.Altera1->isEnabled(), c.altera) << c.name;
        EXPECT_EQ(w.Exclui1->isEnabled(), c.exclui) << c.name;
        EXPECT_EQ(w.Imprime1->isEnabled(), c.imprime) << c.name;
        EXPECT_FALSE(TF_Global_Form5::visivel(w.B_Pesquisa_Principal)) << c.name;
    }
}

TEST_F(TF_EntryGrid5Test, MenuShortCutsClickTheirButtons)
{
    ListaTeste w;
    w.Show();
    EXPECT_TRUE(w.ExecutaAtalho(w.Grid, QKeySequence(Qt::Key_Insert)));
    EXPECT_EQ(w.novos, 1);
    erp::setRights(handle(), 1, 0, 0);
    w.hide();
    w.Show();
    EXPECT_FALSE(w.ExecutaAtalho(w.Grid, QKeySequence(Qt::Key_Insert)));
    EXPECT_EQ(w.novos, 1);
    EXPECT_EQ(w.Exclui1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    EXPECT_EQ(w.Altera1->shortcut(), QKeySequence(Qt::ALT | Qt::Key_Return));
    EXPECT_TRUE(w.ExecutaAtalho(w.Grid, QKeySequence(Qt::ALT | Qt::Key_F4)));
    EXPECT_FALSE(w.isVisible());
}

TEST_F(TF_EntryGrid5Test, TitleClickOrdersThroughTheSql)
{
    ListaTeste w;
    w.Show();
    w.Grid->clickTitle(1);
    EXPECT_EQ(w.MainTable.sql(),
        ListaTeste::sqlPadrao()
            + QStringLiteral("\n/* Clausula WHERE */\n/* Clausula ORDER BY */\n"
                             "ORDER BY \"NOME\""));
    // Binary order, as the database compares.
    EXPECT_EQ(nomes(w.MainTable), (QStringList { "ABCD", "Alfa", "O'Brien 50%", "beta", "xabx_1" }));
    w.Grid->clickTitle(2);
    EXPECT_TRUE(w.MainTable.sql().endsWith(
        QStringLiteral("\n/* Clausula WHERE */\n/* Clausula ORDER BY */\nORDER BY \"VALOR\"")));
    EXPECT_EQ(w.MainTable.sql().count(QStringLiteral("Clausula")), 2);
    EXPECT_EQ(nomes(w.MainTable).first(), QStringLiteral("O'Brien 50%"));
}

TEST_F(TF_EntryGrid5Test, ToggledTitleClickAlternatesTheDirection)
{
    ListaTeste w(ListaTeste::sqlPadrao(), true);
    w.Show();
    w.Grid->clickTitle(0);
    EXPECT_TRUE(w.MainTable.sql().endsWith(QStringLiteral("ORDER BY \"ID\" ASC")));
    w.Grid->clickTitle(0);
    EXPECT_TRUE(w.MainTable.sql().endsWith(QStringLiteral("ORDER BY \"ID\" DESC")));
    EXPECT_EQ(w.MainTable.field(QStringLiteral("ID")).asInt(), 5);
    w.Grid->clickTitle(1);
    EXPECT_TRUE(w.MainTable.sql().endsWith(QStringLiteral("ORDER BY \"NOME\" ASC")));
}

TEST_F(TF_EntryGrid5Test, FootersCountAndSumTheRows)
{
    ListaTeste w;
    w.Show();
    EXPECT_EQ(w.Grid->footerText(0), QStringLiteral("Total:5"));
    EXPECT_EQ(w.Grid->footerText(2), QStringLiteral("1.268,06"));
}

TEST_F(TF_EntryGrid5Test, PrintListsTheGridUnderTheCaption)
{
    QString titulo;
    widgets::DbGrid* listada = nullptr;
    TF_EntryGrid5::ExecutaListagem = [&](QWidget*, widgets::DbGrid& g, const QString& t) {
        titulo = t;
        listada = &g;
    };
    ListaTeste w;
    w.Show();
    w.B_Print->click();
    TF_EntryGrid5::ExecutaListagem = nullptr;
    EXPECT_EQ(titulo, QStringLiteral("Listagem Itens"));
    EXPECT_EQ(listada, w.Grid);
}

TEST_F(TF_EntryGrid5Test, FailingRightsQueryKeepsTheWindowHidden)
{
    ListaTeste w;
    script(QStringLiteral("DROP TABLE DUAL;"));
    EXPECT_THROW(w.ShowModal(), kdb::DbError);
    EXPECT_EQ(modalCount(), 0);
    EXPECT_FALSE(w.isVisible());
}
