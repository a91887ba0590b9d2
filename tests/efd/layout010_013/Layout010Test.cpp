// Layout "010" as a patch of "011": its folder holds only queries that differ
// from "011"'s resolved ones, its registers are "011"'s without C116 and
// C197 (nor their check and report section), its field table is table 010's,
// and its window's inventory editor is locked by the assessment's block K.
#include <efd/layout010_013/Layout010.h>
#include <efd/layout010_013/Layout011.h>
#include <efd/layout014_017/Fixture017.h>
#include <efd/LeiautesEFD.h>
#include <efd/layout014_017/PastaDeConsultas.h>
#include <efd/export/TF_ExportacaoEFD.h>

#include <dialogs/ScriptedDialogs.h>
#include <widgets/DbGrid.h>

#include <gtest/gtest.h>

#include <QCheckBox>
#include <widgets/DateEditor.h>
#include <QGroupBox>
#include <QToolButton>

#include <memory>

namespace {

TEST(Layout010, FolderHoldsOnlyQueriesThatDifferFromLayout011)
{
    EXPECT_EQ(verificaPastaDeConsultas(efd::pastaSql010(), efd::layout010(), efd::layout011()), QStringList());
}

TEST(Layout010, IsLayout011WithoutC116AndC197)
{
    const efd::LayoutDef l010 = efd::layout010();
    const efd::LayoutDef l011 = efd::layout011();
    EXPECT_EQ(l010.codVer, QStringLiteral("010"));
    EXPECT_EQ(l010.newer, QStringLiteral("011"));
    EXPECT_EQ(l010.sqlFolders.front(), efd::pastaSql010());
    EXPECT_EQ(l010.sqlFolders.mid(1), l011.sqlFolders);
    EXPECT_EQ(l010.windowClass, QStringLiteral("TF_ExportacaoEFD218"));
    EXPECT_EQ(l010.windowCaption, QStringLiteral("Escrituração Fiscal Digital - V. 2.0.18"));
    EXPECT_EQ(l010.scope, l011.scope);
    EXPECT_EQ(efd::leiauteEFD(QStringLiteral("010"))().codVer, QStringLiteral("010"));

    QStringList registros = l011.registerCodes();
    for (const char* r : {"C116", "C197"})
        EXPECT_EQ(registros.removeAll(QString::fromLatin1(r)), 1) << r;
    EXPECT_EQ(l010.registerCodes().join(u' ').toStdString(), registros.join(u' ').toStdString());

    // No DIFAL adjustment code to check: no key 16 and no report section on it.
    QList<int> chaves = l011.keysCleared;
    EXPECT_EQ(chaves.removeAll(16), 1);
    EXPECT_EQ(l010.keysCleared, chaves);
    QStringList secoes = l011.reportSections;
    EXPECT_EQ(secoes.removeAll(QStringLiteral("Q_InconsistenciaDifal")), 1);
    EXPECT_EQ(l010.reportSections, secoes);
    QStringList checagens;
    for (const efd::RunCheck& c : l010.checks)
        checagens << c.query;
    EXPECT_EQ(checagens, QStringList{QStringLiteral("Q_ValidaRegistroC400")});

    // The editor of "011" but for its lock, its base date and the date's exit.
    EXPECT_EQ(l010.editor.ownershipColumns, l011.editor.ownershipColumns);
    EXPECT_EQ(l010.editor.storedOwnership, l011.editor.storedOwnership);
    EXPECT_EQ(l010.editor.lock, efd::LayoutDef::Editor::Lock::AssessmentBlockK);
    EXPECT_EQ(l011.editor.lock, efd::LayoutDef::Editor::Lock::CompanyBlockKDate);
    EXPECT_TRUE(l010.editor.baseDateAlwaysPeriodEnd);
    EXPECT_FALSE(l011.editor.baseDateAlwaysPeriodEnd);
    EXPECT_FALSE(l010.editor.baseDateExit);
    EXPECT_TRUE(l011.editor.baseDateExit);
}

// Table 010 (guide 2.0.19, for 2016) against table 011.
TEST(Layout010, FieldTableOfTheGuide2016)
{
    const efd::LayoutDef l010 = efd::layout010();
    const efd::LayoutDef l011 = efd::layout011();
    QStringList codigos = l011.fields.codes();
    for (const char* r : {"K210", "K215", "K260", "K265", "K270", "K275", "K280"}) {
        EXPECT_FALSE(l010.fields.find(QString::fromLatin1(r))) << r;
        codigos.removeAll(QString::fromLatin1(r));
    }
    EXPECT_EQ(l010.fields.codes().join(u' ').toStdString(), codigos.join(u' ').toStdString());

    // Each changed register is 011's up to the field of 2017 on.
    const struct {
        const char* reg;
        int campos;
        const char* ultimo;
    } mudados[] = {{"0200", 12, "ALIQ_ICMS"}, {"C113", 9, "DT_DOC"},  {"C176", 9, "VL_UNIT_BC_ST"},
                   {"E113", 9, "VL_AJ_ITEM"}, {"E240", 9, "VL_AJ_ITEM"}, {"1210", 4, "VL_CRED_UTIL"},
                   {"1923", 9, "VL_AJ_ITEM"}};
    QStringList nomes;
    for (const auto& m : mudados) {
        const QString r = QString::fromLatin1(m.reg);
        const efd::RegisterFields& f = l010.fields.at(r);
        const efd::RegisterFields& f011 = l011.fields.at(r);
        EXPECT_EQ(f.size(), m.campos) << m.reg;
        EXPECT_EQ(f.fields.last().name, QString::fromLatin1(m.ultimo)) << m.reg;
        EXPECT_EQ(f.level, f011.level) << m.reg;
        ASSERT_LT(f.size(), f011.size()) << m.reg;
        for (int i = 0; i < f.size(); ++i) {
            EXPECT_EQ(f.fields[i].name, f011.fields[i].name) << m.reg << ' ' << i;
            EXPECT_EQ(f.fields[i].kind, f011.fields[i].kind) << m.reg << ' ' << i;
            EXPECT_EQ(f.fields[i].width, f011.fields[i].width) << m.reg << ' ' << i;
            EXPECT_EQ(f.fields[i].decimals, f011.fields[i].decimals) << m.reg << ' ' << i;
            EXPECT_EQ(f.fields[i].required, f011.fields[i].required) << m.reg << ' ' << i;
        }
        nomes << r;
    }
    // E310 of 2016: the state's DIFAL and FCP in one line.
    QStringList e310;
    for (const efd::FieldDef& f : l010.fields.at(QStringLiteral("E310")).fields)
        e310 << f.name;
    EXPECT_EQ(e310.join(u' ').toStdString(),
              "REG IND_MOV_DIFAL VL_SLD_CRED_ANT_DIFAL VL_TOT_DEBITOS_DIFAL VL_OUT_DEB_DIFAL VL_TOT_DEB_FCP "
              "VL_TOT_CREDITOS_DIFAL VL_TOT_CRED_FCP VL_OUT_CRED_DIFAL VL_SLD_DEV_ANT_DIFAL VL_DEDUCOES_DIFAL VL_RECOL "
              "VL_SLD_CRED_TRANSPORTAR DEB_ESP_DIFAL");
    nomes << QStringLiteral("E310");
    for (const QString& r : l010.fields.codes())
        if (!nomes.contains(r)) {
            EXPECT_EQ(l010.fields.at(r).size(), l011.fields.at(r).size()) << r.toStdString();
        }
}

// The window of "010" over the fixture's January 2023 (assessment 100).
class Janela010 : public Fixture017 {
protected:
    std::unique_ptr<TF_ExportacaoEFD> janela(const efd::LayoutDef& leiaute)
    {
        auto w = std::make_unique<TF_ExportacaoEFD>(nullptr, 1, 100, 1, QDate(2023, 1, 1), QDate(2023, 1, 31),
                                                       dir.file(QStringLiteral("efd.txt")), QVariant(), leiaute);
        w->show();
        return w;
    }
    static bool editavel(TF_ExportacaoEFD& w)
    {
        return w.chkRegistroH010->isEnabled() && w.b_AdicionaProduto->isVisible() && !w.cxGrid1->isReadOnly();
    }
};

TEST_F(Janela010, IsNamedAndTitledByItsLayout)
{
    auto w = janela(efd::layout010());
    EXPECT_EQ(w->objectName(), QStringLiteral("F_ExportacaoEFD218"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Escrituração Fiscal Digital - V. 2.0.18"));
}

// The assessment's block K locks the items, whatever the base date and the
// company's block-K start; "011" goes by the company's date.
TEST_F(Janela010, TheAssessmentsBlockKLocksTheEditor)
{
    estoque();
    const struct {
        const char* nome;
        const char* sql;
        bool bloqueado010;
        bool bloqueado011;
    } casos[] = {
        {"assessment's block K", "UPDATE \"KORVA_FIS.APURACAO_ICMS\" SET GERA_BLOCO_K = 1 WHERE ID_APURACAO_ICMS = 100; "
                                 "UPDATE \"KORVA_FIS.EMPRESA\" SET DATA_VIGENCIA_BLOCO_K = NULL",
         true, false},
        {"company's start date", "UPDATE \"KORVA_FIS.APURACAO_ICMS\" SET GERA_BLOCO_K = 0 WHERE ID_APURACAO_ICMS = 100; "
                                 "UPDATE \"KORVA_FIS.EMPRESA\" SET DATA_VIGENCIA_BLOCO_K = '2020-01-01'",
         false, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        script(QString::fromUtf8(c.sql));
        for (const bool e010 : {true, false}) {
            auto w = janela(e010 ? efd::layout010() : efd::layout011());
            w->CheckBox2->click();
            const bool bloqueado = e010 ? c.bloqueado010 : c.bloqueado011;
            EXPECT_EQ(editavel(*w), !bloqueado) << (e010 ? "010" : "011");
            EXPECT_EQ(w->chkRegistroH010->isChecked(), !bloqueado);
            EXPECT_TRUE(w->SpeedButton1->isEnabled());
            if (bloqueado) {
                // The stored inventory is shown, read-only.
                EXPECT_TRUE(w->GroupBox1->isVisible());
                EXPECT_FALSE(w->b_ExcluiProduto->isVisible());
            }
        }
    }
    // "010": a base date long before the block K start still locks.
    script(QStringLiteral("UPDATE \"KORVA_FIS.APURACAO_ICMS\" SET GERA_BLOCO_K = 1 WHERE ID_APURACAO_ICMS = 100"));
    auto w = janela(efd::layout010());
    w->cxdDataBase->setDate(QDate(2010, 12, 31));
    w->CheckBox2->click();
    EXPECT_FALSE(editavel(*w));
}

// Ticking block H puts the period end in the base date, a typed one too.
TEST_F(Janela010, BlockHSetsTheBaseDateToThePeriodEnd)
{
    for (const bool e010 : {true, false}) {
        auto w = janela(e010 ? efd::layout010() : efd::layout011());
        w->cxdDataBase->setDate(QDate(2022, 12, 31));
        w->CheckBox2->click();
        EXPECT_EQ(w->cxdDataBase->date(), e010 ? QDate(2023, 1, 31) : QDate(2022, 12, 31)) << e010;
    }
}

// Leaving the base date runs nothing in "010": the editor switch the user
// turned off stays off; "011" runs block H's switch again and turns it on.
TEST_F(Janela010, LeavingTheBaseDateRunsNoCheck)
{
    estoque();
    script(QStringLiteral("UPDATE \"KORVA_FIS.APURACAO_ICMS\" SET GERA_BLOCO_K = 0 WHERE ID_APURACAO_ICMS = 100"));
    for (const bool e010 : {true, false}) {
        auto w = janela(e010 ? efd::layout010() : efd::layout011());
        w->CheckBox2->click();
        ASSERT_TRUE(w->chkRegistroH010->isChecked());
        w->chkRegistroH010->click();
        ASSERT_FALSE(w->chkRegistroH010->isChecked());
        w->cxdDataBase->setDate(QDate(2022, 12, 31));
        emit w->cxdDataBase->editingFinished();
        EXPECT_EQ(w->chkRegistroH010->isChecked(), !e010) << e010;
        EXPECT_EQ(w->cxdDataBase->date(), QDate(2022, 12, 31));
    }
}

} // namespace
