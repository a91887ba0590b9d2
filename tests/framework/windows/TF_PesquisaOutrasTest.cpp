#include "WindowsFixture.h"

#include <framework/windows/TF_PesquisaGlobal.h>
#include <framework/windows/TF_PesquisaGlobal2.h>
#include <framework/windows/TF_PesquisaGlobal5Report.h>

#include <widgets/DbGrid.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

using TF_PesquisaOutrasTest = WindowsFixture;

TEST_F(TF_PesquisaOutrasTest, OlderLookupKeepsRowIdAndDoesNotChooseAlone)
{
    TF_PesquisaGlobal2 janela;
    EXPECT_EQ(janela.B_Pesquisa->text(), QStringLiteral("&Pesquisar"));
    EXPECT_EQ(janela.Pesquisar1->text(), QStringLiteral("&Pesquisar"));
    onModal([&](QDialog&) {
        EXPECT_EQ(janela.ComboBox2->currentText(), QStringLiteral("Contendo"));
        EXPECT_NE(janela.ComboBox1->findText(QStringLiteral("ROWID"), Qt::MatchFixedString), -1);
        EXPECT_FALSE(janela.DBGrid1->isColumnHidden(0));
        janela.Word_Search->setText(QStringLiteral("beta"));
        janela.B_Pesquisa->click();
        EXPECT_TRUE(janela.isVisible());
        EXPECT_EQ(janela.Query.rowCount(), 1);
        EXPECT_TRUE(janela.ExecutaAtalho(janela.DBGrid1, QKeySequence(Qt::Key_Return)));
    });
    EXPECT_EQ(
        janela.Open(QStringLiteral("SELECT ROWID, ID, NOME FROM ITEM_TESTE"), 2, 3, 1, pgWordSearch).toInt(),
        2);
}

TEST_F(TF_PesquisaOutrasTest, OldestLookupBindsTheSearchWordAndTogglesTheOrder)
{
    TF_PesquisaGlobal janela;
    janela.Query.setSql(
        QStringLiteral("SELECT ID, NOME FROM ITEM_TESTE WHERE UPPER(NOME) LIKE :WordSearch ESCAPE '\\'"));
    janela.WordSearch = true;
    janela.ResultField = 2;
    onModal([&](QDialog&) {
        EXPECT_EQ(janela.Query.rowCount(), 5);
        janela.Word_Search->setText(QStringLiteral("50%"));
        janela.B_Pesquisa->click();
        EXPECT_EQ(janela.Query.rowCount(), 1);
        janela.Word_Search->setText(QStringLiteral("a"));
        janela.RadioButton2->setChecked(true);
        janela.B_Pesquisa->click();
        EXPECT_EQ(janela.Query.rowCount(), 2);
        const int nome = janela.DBGrid1->columnOf(QStringLiteral("NOME"));
        janela.DBGrid1->clickTitle(nome);
        EXPECT_TRUE(janela.Query.sql().endsWith(QStringLiteral(" order by \"NOME\" ASC /* ORDER ASC */")));
        janela.DBGrid1->clickTitle(nome);
        EXPECT_TRUE(janela.Query.sql().endsWith(QStringLiteral(" order by \"NOME\" DESC /* ORDER DESC */")));
        EXPECT_EQ(janela.Query.field(QStringLiteral("NOME")).asString(), QStringLiteral("Alfa"));
        janela.B_OK->click();
    });
    EXPECT_EQ(janela.Open().toString(), QStringLiteral("Alfa"));
    EXPECT_EQ(janela.GetResults(1).toInt(), 1);
}

class TF_PesquisaGlobal5ReportTest : public WindowsFixture {
protected:
    void SetUp() override
    {
        WindowsFixture::SetUp();
        script(QStringLiteral("ALTER TABLE ITEM_TESTE ADD COLUMN ATIVO NUMBER DEFAULT 1;"
                              "UPDATE ITEM_TESTE SET ATIVO = 0 WHERE ID IN (2, 4);"));
        janela = std::make_unique<TF_PesquisaGlobal5Report>();
    }
    void TearDown() override
    {
        janela.reset();
        WindowsFixture::TearDown();
    }
    std::unique_ptr<TF_PesquisaGlobal5Report> janela;
};

TEST_F(TF_PesquisaGlobal5ReportTest, MultiSelectGivesTheTickedRows)
{
    janela->parametrosPesquisa.Sql = QStringLiteral("SELECT 0 SEL, ID, NOME, ATIVO FROM ITEM_TESTE");
    janela->parametrosPesquisa.utilizaMultiplasSelecao = true;
    janela->parametrosPesquisa.ResultField = 2;
    onModal([this](QDialog&) {
        EXPECT_TRUE(TF_Global_Form5::visivel(janela->pnlMultiplasSelecao));
        EXPECT_TRUE(TF_Global_Form5::visivel(janela->pnlAtivo));
        EXPECT_TRUE(janela->chkAtivos->isChecked());
        EXPECT_FALSE(janela->chkInativos->isChecked());
        // Only active rows, searched at once on show.
        EXPECT_EQ(janela->Query.rowCount(), 3);
        EXPECT_EQ(janela->ComboBox1->findText(QStringLiteral("SEL")), -1);
        EXPECT_EQ(janela->ComboBox1->findText(QStringLiteral("ATIVO")), -1);
        janela->chkInativos->setChecked(true);
        EXPECT_EQ(janela->Query.rowCount(), 5);
        janela->b_SelecionarTodos->click();
        janela->Query.moveTo(1);
        QAbstractItemModel* m = janela->cxGrid1->model();
        EXPECT_TRUE(m->setData(m->index(1, 0), Qt::Unchecked, Qt::CheckStateRole));
        EXPECT_EQ(janela->Query.recNo(), 1);
        janela->b_InverterSelecao->click();
        janela->b_InverterSelecao->click();
        janela->B_OK->click();
    });
    const std::optional<QStringList> lista = janela->Open();
    ASSERT_TRUE(lista.has_value());
    EXPECT_EQ(*lista, (QStringList { "Alfa", "ABCD", "O'Brien 50%", "xabx_1" }));
    EXPECT_TRUE(janela->parametrosPesquisa.Sql.isEmpty());
    EXPECT_FALSE(janela->parametrosPesquisa.utilizaMultiplasSelecao);
    EXPECT_EQ(janela->parametrosPesquisa.ResultField.toInt(), 1);
}

TEST_F(TF_PesquisaGlobal5ReportTest, ActivePanelRefusesNoSituationAndCancelGivesNone)
{
    janela->parametrosPesquisa.Sql = QStringLiteral("SELECT ID, NOME, ATIVO FROM ITEM_TESTE");
    onModal([this](QDialog&) {
        EXPECT_FALSE(TF_Global_Form5::visivel(janela->pnlMultiplasSelecao));
        janela->chkAtivos->setChecked(false);
        EXPECT_EQ(dialogs_->texts_shown(),
            QStringList { QStringLiteral("Informe uma das situações, \"Ativo\" ou \"Inativo\" !") });
        janela->chkInativos->setChecked(true);
        EXPECT_EQ(janela->Query.rowCount(), 2);
        EXPECT_EQ(
            janela->cxGrid1->model()->index(0, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
        janela->B_Cancela->click();
    });
    EXPECT_FALSE(janela->Open().has_value());
}

TEST_F(TF_PesquisaGlobal5ReportTest, SingleRowIsChosenAtOnce)
{
    janela->parametrosPesquisa.Sql = QStringLiteral("SELECT 0 SEL, ID, NOME FROM ITEM_TESTE WHERE ID = 3");
    janela->parametrosPesquisa.utilizaMultiplasSelecao = true;
    janela->parametrosPesquisa.DefaultField = 1;
    janela->parametrosPesquisa.ResultField = 2;
    const std::optional<QStringList> lista = janela->Open();
    EXPECT_EQ(modalCount(), 0);
    ASSERT_TRUE(lista.has_value());
    EXPECT_EQ(*lista, QStringList { QStringLiteral("ABCD") });
}
