#include "WindowsFixture.h"

#include <framework/windows/TF_PesquisaGlobal5.h>

#include <widgets/DbGrid.h>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <algorithm>

class TF_PesquisaGlobal5Test : public WindowsFixture {
protected:
    void SetUp() override
    {
        WindowsFixture::SetUp();
        janela = std::make_unique<TF_PesquisaGlobal5>();
    }
    void TearDown() override
    {
        janela.reset();
        WindowsFixture::TearDown();
    }
    static QString sql() { return QStringLiteral("SELECT ID, NOME, VALOR FROM ITEM_TESTE"); }

    // Types a word, chooses column, operator and case option, and searches.
    void pesquisa(const QString& palavra, const QString& campo, const QString& operador, QRadioButton* caixa)
    {
        janela->Word_Search->setText(palavra);
        janela->ComboBox1->setCurrentText(campo);
        janela->ComboBox2->setCurrentIndex(janela->ComboBox2->findData(operador));
        caixa->setChecked(true);
        janela->B_Localiza->click();
    }

    std::unique_ptr<TF_PesquisaGlobal5> janela;
};

TEST_F(TF_PesquisaGlobal5Test, OpensWithTheDefaultsAndOneHitChoosesTheRow)
{
    onModal([this](QDialog&) {
        EXPECT_EQ(janela->windowTitle(), QStringLiteral("Pesquisa "));
        EXPECT_TRUE(TF_Global_Form5::visivel(janela->Panel1));
        EXPECT_EQ(janela->ComboBox1->currentText(), QStringLiteral("NOME"));
        EXPECT_EQ(janela->ComboBox2->currentText(), QStringLiteral("Contendo"));
        EXPECT_TRUE(janela->RadioMaiuscula->isChecked());
        EXPECT_EQ(janela->Tag, 1);
        EXPECT_EQ(janela->focusWidget(), janela->Word_Search);
        EXPECT_FALSE(janela->B_Localiza->isEnabled());
        pesquisa(QStringLiteral("eta"), QStringLiteral("NOME"), QStringLiteral("Contendo"),
            janela->RadioMaiuscula);
        EXPECT_FALSE(janela->isVisible());
    });
    const QVariant v = janela->Open(sql(), 1, 2, 3, pgWordSearch, QString());
    EXPECT_EQ(v.toInt(), 2);
    EXPECT_FALSE(janela->Query.isOpen());
}

TEST_F(TF_PesquisaGlobal5Test, WordSearchFollowsTheCaseOptionAndTakesTextLiterally)
{
    struct Case {
        const char* name;
        const char* palavra;
        const char* operador;
        int caixa; // 0 upper, 1 lower, 2 identical
        QVariant esperado;
    };
    const Case cases[] = {
        { "upper case finds ABCD", "abc", "Contendo", 0, 3 },
        { "identical does not", "abc", "Contendo", 2, QVariant() },
        { "lower case, begins with", "ALF", "Iniciado", 1, 1 },
        { "identical equal", "Alfa", "=", 2, 1 },
        { "ends with", "_1", "Finalizado", 2, 5 },
        { "apostrophe", "o'brien", "Iniciado", 0, 4 },
        { "percent is a character", "50%", "Contendo", 2, 4 },
        { "underscore is a character", "_", "Contendo", 2, 5 },
        { "glob characters too", "*", "Contendo", 2, QVariant() },
        { "SQL words are a word", "'; DROP TABLE ITEM_TESTE; --", "Contendo", 0, QVariant() },
        { "greater than", "X", ">", 0, 5 },
    };
    for (const Case& c : cases) {
        onModal([&](QDialog&) {
            QRadioButton* caixa = c.caixa == 0 ? janela->RadioMaiuscula
                : c.caixa == 1                 ? janela->RadioMinuscula
                                               : janela->RadioIdentico;
            pesquisa(
                QString::fromUtf8(c.palavra), QStringLiteral("NOME"), QString::fromUtf8(c.operador), caixa);
            if (janela->isVisible()) {
                EXPECT_EQ(janela->Query.rowCount(), 0) << c.name;
                janela->B_Cancela->click();
            }
        });
        EXPECT_EQ(janela->Open(sql(), 1, 2, 3, pgWordSearch, QString()), c.esperado) << c.name;
        EXPECT_EQ(count(), 5) << c.name;
    }
}

TEST_F(TF_PesquisaGlobal5Test, SeveralHitsStayOpenOnTheFirstRow)
{
    onModal([this](QDialog&) {
        pesquisa(
            QStringLiteral("a"), QStringLiteral("NOME"), QStringLiteral("Contendo"), janela->RadioMaiuscula);
        EXPECT_TRUE(janela->isVisible());
        EXPECT_EQ(janela->Query.rowCount(), 4);
        EXPECT_EQ(janela->Query.recNo(), 0);
        janela->Query.moveTo(2);
        janela->B_OK->click();
    });
    EXPECT_EQ(janela->Open(sql(), 2, 2, 3, pgWordSearch, QString()).toString(), QStringLiteral("ABCD"));
}

TEST_F(TF_PesquisaGlobal5Test, CancelGivesNullAndTheNextCallStartsAfresh)
{
    onModal([this](QDialog&) {
        pesquisa(
            QStringLiteral("a"), QStringLiteral("NOME"), QStringLiteral("Contendo"), janela->RadioMaiuscula);
        janela->ExecutaAtalho(janela->DBGrid1, QKeySequence(Qt::Key_Escape));
    });
    EXPECT_TRUE(janela->Open(sql(), 1, 2, 3, pgWordSearch, QString()).isNull());
    // The list alone: no search panel, F3 does nothing, Enter chooses the current row.
    onModal([this](QDialog&) {
        EXPECT_FALSE(TF_Global_Form5::visivel(janela->Panel1));
        EXPECT_FALSE(TF_Global_Form5::visivel(janela->B_Localiza));
        EXPECT_FALSE(janela->Pesquisar1->isEnabled());
        EXPECT_EQ(janela->Tag, 0);
        EXPECT_EQ(janela->Query.rowCount(), 5);
        EXPECT_FALSE(janela->Query.sql().contains(QStringLiteral("PESQUISA")));
        EXPECT_FALSE(janela->ExecutaAtalho(janela->DBGrid1, QKeySequence(Qt::Key_F3)));
        janela->Query.moveTo(1);
        EXPECT_TRUE(janela->ExecutaAtalho(janela->DBGrid1, QKeySequence(Qt::Key_Return)));
    });
    EXPECT_EQ(janela->Open(sql(), 2, 1, 1, pgSingle, QString()).toString(), QStringLiteral("beta"));
}

TEST_F(TF_PesquisaGlobal5Test, EnterInTheSearchBoxSearches)
{
    onModal([this](QDialog&) {
        janela->Word_Search->setText(QStringLiteral("abcd"));
        EXPECT_TRUE(janela->ExecutaAtalho(janela->Word_Search, QKeySequence(Qt::Key_Return)));
    });
    EXPECT_EQ(janela->Open(sql(), 1, 2, 3, pgWordSearch, QString()).toInt(), 3);
}

TEST_F(TF_PesquisaGlobal5Test, EnterInAnEmptySearchBoxTakesTheHighlightedRow)
{
    onModal([this](QDialog&) {
        // The arrows typed in the search box walk the list.
        QTest::keyClick(janela->Word_Search, Qt::Key_Down);
        QTest::keyClick(janela->Word_Search, Qt::Key_Down);
        QTest::keyClick(janela->Word_Search, Qt::Key_Up);
        EXPECT_EQ(janela->DBGrid1->currentIndex().row(), 1);
        EXPECT_TRUE(janela->ExecutaAtalho(janela->Word_Search, QKeySequence(Qt::Key_Return)));
        EXPECT_FALSE(janela->isVisible());
    });
    EXPECT_EQ(janela->Open(sql(), 1, 2, 3, pgWordSearch, QString()).toInt(), 2);
}

TEST_F(TF_PesquisaGlobal5Test, RowIdIsHiddenAndNotSearchable)
{
    onModal([this](QDialog&) {
        EXPECT_TRUE(janela->DBGrid1->isColumnHidden(0));
        EXPECT_FALSE(janela->DBGrid1->isColumnHidden(1));
        EXPECT_EQ(janela->ComboBox1->findText(QStringLiteral("ROWID"), Qt::MatchFixedString), -1);
        EXPECT_EQ(janela->ComboBox1->currentText(), QStringLiteral("NOME"));
        janela->Query.moveTo(2);
        janela->B_OK->click();
    });
    EXPECT_EQ(
        janela
            ->Open(QStringLiteral("SELECT ROWID, ID, NOME FROM ITEM_TESTE"), 1, 3, 3, pgWordSearch, QString())
            .toInt(),
        3);
}

TEST_F(TF_PesquisaGlobal5Test, InitialOrderAndTitleClicks)
{
    onModal([this](QDialog&) {
        EXPECT_TRUE(
            janela->Query.sql().endsWith(QStringLiteral("/* Clausula ORDER BY */\nORDER BY \"NOME\"")));
        EXPECT_EQ(janela->Query.field(QStringLiteral("NOME")).asString(), QStringLiteral("ABCD"));
        const int valor = janela->DBGrid1->columnOf(QStringLiteral("VALOR"));
        janela->DBGrid1->clickTitle(valor);
        janela->DBGrid1->clickTitle(valor);
        EXPECT_TRUE(
            janela->Query.sql().endsWith(QStringLiteral("/* Clausula ORDER BY */\nORDER BY \"VALOR\"")));
        EXPECT_EQ(janela->Query.sql().count(QStringLiteral("ORDER BY \"")), 1);
        janela->Query.moveTo(janela->Query.rowCount() - 1);
        janela->B_OK->click();
    });
    EXPECT_EQ(janela->Open(sql(), 3, 2, 3, pgWordSearch, QStringLiteral(" NOME ")).toDouble(), 1234.56);
}

TEST_F(TF_PesquisaGlobal5Test, BadSqlFailsBeforeTheWindowShows)
{
    EXPECT_THROW(janela->Open(QStringLiteral("SELECT NADA FROM NENHUMA"), 1, 1, 1, pgWordSearch, QString()),
        kdb::DbError);
    EXPECT_EQ(modalCount(), 0);
    EXPECT_FALSE(janela->Query.isOpen());
}

// Names are not cut while the window has room: each column fits its texts
// and the last one takes what is left, also after the window grows; a text
// wider than the grid is cut at the grid's width.
TEST_F(TF_PesquisaGlobal5Test, ColumnsFitTheirTextsAndFillTheGrid)
{
    struct Colunas {
        int usada = 0;
        int largura = 0;
        QStringList cortadas;
        int maior = 0;
    };
    const auto colunas = [this] {
        Colunas r;
        widgets::DbGrid* g = janela->DBGrid1;
        r.largura = g->viewport()->width();
        for (int c = 0; c < g->model()->columnCount(); ++c) {
            if (g->isColumnHidden(c))
                continue;
            r.usada += g->columnWidth(c);
            r.maior = std::max(r.maior, g->columnWidth(c));
            if (g->columnWidth(c) < std::min(static_cast<QAbstractItemView*>(g)->sizeHintForColumn(c), r.largura))
                r.cortadas << g->fieldOf(c);
        }
        return r;
    };
    onModal([&](QDialog&) {
        Colunas c = colunas();
        EXPECT_EQ(c.usada, c.largura);
        EXPECT_TRUE(c.cortadas.isEmpty()) << c.cortadas.join(u',').toStdString();
        janela->resize(janela->width() + 300, janela->height());
        QCoreApplication::processEvents();
        c = colunas();
        EXPECT_EQ(c.usada, c.largura) << "after the window grew";
        EXPECT_TRUE(c.cortadas.isEmpty()) << c.cortadas.join(u',').toStdString();
        janela->B_Cancela->click();
    });
    janela->Open(QStringLiteral("SELECT ID, NOME AS \"Razão Social\", NOME || ' Comércio e Indústria de Alimentos Ltda'"
                                " AS \"Nome Fantasia\" FROM ITEM_TESTE"),
        1, 2, 3, pgWordSearch, QString());

    onModal([&](QDialog&) {
        const Colunas c = colunas();
        EXPECT_EQ(c.maior, c.largura);
        EXPECT_TRUE(c.cortadas.isEmpty()) << c.cortadas.join(u',').toStdString();
        janela->B_Cancela->click();
    });
    janela->Open(QStringLiteral("SELECT ID, '%1' AS \"Razão Social\" FROM ITEM_TESTE").arg(QString(300, u'W')), 1, 2, 3,
        pgWordSearch, QString());
}
