// The detail window's "&Apurar" and "Fechar"/"Reabrir" on the demo month:
// the buttons reach the computation and the closing, the results box and the
// tax tabs show what they stored, a refusal reaches the error handler.
#include "../DemoMesFixture.h"

#include <assessment/TF_ApuracaoIcmsIPI.h>
#include <assessment/TF_ApuracaoIcmsIPIDetalhe.h>
#include <erp/demo/Demo.h>
#include <framework/core/FrameworkError.h>
#include <framework/support/FrameworkFixture.h>

#include <db/DbError.h>
#include <dialogs/ScriptedDialogs.h>
#include <dialogs/SlotGuard.h>

#include <support/QtPrinters.h>
#include <widgets/DateEditor.h>

#include <QCalendarWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

// Drives the detail window as a user would, by clicks and keys, and checks the widgets, the
// window's datasets and the database against each other. SetUp opens the list window, moves it to
// assessment 3 and points the detail window at the list's own MainTable, so both work on one
// record. Refusals from closing are collected in erros, while the refusal to compute a closed
// assessment is a scripted dialog. One test goes through computing, refused closings, closing and
// reopening; the other types due dates and checks where the calendar opens.
class DetalheApuracaoJanelaTest : public DemoMesFixture {
protected:
    void SetUp() override
    {
        DemoMesFixture::SetUp();
        lista = std::make_unique<TF_ApuracaoIcmsIPI>();
        lista->show();
        // The row is located before the detail window is put in edit mode, since Altera works on
        // the table's current record.
        ASSERT_TRUE(lista->MainTable.locate(QStringLiteral("ID_APURACAO_ICMS"), 3));
        detalhe = lista->F_ApuracaoIcmsIPIDetalhe;
        detalhe->MainTable = &lista->MainTable;
        detalhe->Altera();
        detalhe->show();
    }
    // The windows go before the base fixture is torn down, and the detail window is hidden while
    // the list that hands it out still exists.
    void TearDown() override
    {
        detalhe->hide();
        lista.reset();
        DemoMesFixture::TearDown();
    }
    // Reads straight from the database, so a check does not depend on what the window's datasets
    // hold.
    QVariant banco(const QString& sql) { return db().selectValue(sql); }
    // Tabs are looked up by widget, not by position, so reordering the pages does not break the
    // checks.
    bool abaVisivel(QWidget* aba) { return detalhe->fechamento->cxPageControl1->isTabVisible(detalhe->fechamento->cxPageControl1->indexOf(aba)); }
    // The state headings of the ST, DIFAL and FCP panels as the user sees them
    // (each tab shown in turn), and the FUNDERSUL obligation box.
    QString cabecalhos()
    {
        QStringList r;
        // A widget counts as visible in Qt only when its parents are too, so the page holding the
        // tax tabs has to be current first.
        detalhe->PageControl1->setCurrentWidget(detalhe->TabSheet4);
        const std::pair<QWidget*, QTabBar*> paineis[] = {
            {detalhe->fechamento->tabIcmsST, detalhe->fechamento->tbUfST},
            {detalhe->fechamento->tabDIFAL, detalhe->fechamento->tbUfDIFAL},
            {detalhe->fechamento->tabFCP, detalhe->fechamento->tbUfFCP}};
        for (const auto& [aba, barra] : paineis) {
            detalhe->fechamento->cxPageControl1->setCurrentWidget(aba);
            // Delivers events still queued after the tab change, so that visibility and height are
            // read in their settled state.
            QCoreApplication::sendPostedEvents();
            QStringList ufs;
            for (int i = 0; i < barra->count(); ++i)
                ufs << barra->tabText(i);
            // A hidden or zero-height bar gives "-". With all three shown the result reads "PR RJ
            // RJ" for ST, DIFAL and FCP, followed by the text of the obligation box.
            r << (barra->isVisible() && barra->height() > 0 ? ufs.join(u',') : QStringLiteral("-"));
        }
        r << detalhe->fechamento->RxDBComboBox1->currentText();
        return r.join(u' ');
    }

    dialogs::ScopedScriptedDialogs dialogos;
    std::unique_ptr<TF_ApuracaoIcmsIPI> lista;
    // Borrowed from lista, so it must not be used after lista is reset.
    TF_ApuracaoIcmsIPIDetalhe* detalhe = nullptr;
};

TEST_F(DetalheApuracaoJanelaTest, ApuraFechaEReabre)
{
    detalhe->fechamento->btnApurar->click();
    ASSERT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(banco(QStringLiteral("SELECT USUARIO_APURACAO || ' ' || DATA_APURACAO FROM KORVA_FIS.APURACAO_ICMS"
                                   " WHERE ID_APURACAO_ICMS = 3"))
                  .toString(),
              QStringLiteral("FISCAL 2023-04-04 09:00:00"));
    // The list's record must show the new user as well, not just the database row.
    EXPECT_EQ(lista->MainTable.field(QStringLiteral("USUARIO_APURACAO")).asString(), QStringLiteral("FISCAL"));
    ASSERT_TRUE(detalhe->QryResumo.isOpen());
    EXPECT_DOUBLE_EQ(detalhe->QryResumo.field(QStringLiteral("IMPOSTO_RECOLHER_ICMS")).asDouble(), 2682.34);
    EXPECT_DOUBLE_EQ(detalhe->QryResumo.field(QStringLiteral("SALDOCR_TRANS_SEGUINTE_IPI")).asDouble(), 0.00);
    EXPECT_TRUE(abaVisivel(detalhe->fechamento->tabIcmsST));
    EXPECT_TRUE(abaVisivel(detalhe->fechamento->tabDIFAL));
    EXPECT_TRUE(abaVisivel(detalhe->fechamento->tabFCP));
    EXPECT_TRUE(abaVisivel(detalhe->fechamento->tabFundersul));
    // The demo month shows a FUNDERSUL tab but no Fundeinfra tab.
    EXPECT_FALSE(abaVisivel(detalhe->fechamento->tabFundeinfra));
    EXPECT_EQ(detalhe->Q_ResumoIcmsST.field(QStringLiteral("UF")).asString(), QStringLiteral("PR"));
    EXPECT_EQ(cabecalhos(), QStringLiteral("PR RJ RJ (090) - Outras obrigações do ICMS"));

    // Without payment data the closing refuses, through the error handler.
    detalhe->fechamento->btnReabrir->click();
    // The same button closes and reopens; its caption tells which comes next. Here the assessment
    // is still open, so the click tries to close it.
    EXPECT_EQ(erros, QStringList{QStringLiteral("Operação não permitida! Por favor informe o Código Obrigação para o ICMS Próprio.")});
    EXPECT_TRUE(banco(QStringLiteral("SELECT DATA_FECHAMENTO FROM KORVA_FIS.APURACAO_ICMS WHERE ID_APURACAO_ICMS = 3")).isNull());
    EXPECT_EQ(detalhe->focusWidget(), detalhe->fechamento->rcbCodigoObrigacaoIcms);
    // Cleared after each refusal, because the next check expects a list with exactly one message.
    erros.clear();

    // Each refusal shows the tax's tab, its state and the empty field.
    pagamento(lista->MainTable, 1, "1015");
    // Starts from an unrelated tab, so the ST tab can be current afterwards only if the refusal
    // switched to it.
    detalhe->fechamento->cxPageControl1->setCurrentWidget(detalhe->fechamento->tabFundersul);
    detalhe->fechamento->btnReabrir->click();
    EXPECT_EQ(erros, QStringList{QStringLiteral("Operação não permitida! Por favor informe o Código Obrigação para o ICMS ST (PR).")});
    EXPECT_EQ(detalhe->fechamento->cxPageControl1->currentWidget(), detalhe->fechamento->tabIcmsST);
    EXPECT_EQ(detalhe->focusWidget(), detalhe->fechamento->rcbCodigoObrigacaoSt);
    erros.clear();
    // With the ST data filled in, the check moves on to the next tax and stops at DIFAL. The order
    // is own ICMS, ST, then DIFAL.
    pagamento(detalhe->Q_ResumoIcmsST, 3, "100080");
    detalhe->fechamento->btnReabrir->click();
    EXPECT_EQ(erros, QStringList{QStringLiteral("Operação não permitida! Por favor informe o Código Obrigação para o DIFAL (RJ).")});
    EXPECT_EQ(detalhe->fechamento->cxPageControl1->currentWidget(), detalhe->fechamento->tabDIFAL);
    EXPECT_EQ(detalhe->fechamento->tbUfDIFAL->tabText(detalhe->fechamento->tbUfDIFAL->currentIndex()), QStringLiteral("RJ"));
    EXPECT_EQ(detalhe->focusWidget(), detalhe->fechamento->cmbCodigoObrigadoDIFAL);
    erros.clear();

    // DIFAL and FCP are filled in together, so this pass has no FCP refusal of its own.
    pagamento(detalhe->Q_ResumoDIFAL, 4, "100102");
    pagamento(detalhe->Q_ResumoFCP, 5, "100129");
    detalhe->fechamento->btnReabrir->click();
    ASSERT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(detalhe->fechamento->btnReabrir->text(), QStringLiteral("Reabrir"));
    EXPECT_FALSE(detalhe->fechamento->btnApurar->isEnabled());
    EXPECT_EQ(cabecalhos(), QStringLiteral("PR RJ RJ (090) - Outras obrigações do ICMS"));
    EXPECT_EQ(banco(QStringLiteral("SELECT IMPOSTO_RECOLHER || ' ' || DATA_FECHAMENTO FROM KORVA_FIS.APURACAO_ICMS"
                                   " WHERE ID_APURACAO_ICMS = 3"))
                  .toString(),
              QStringLiteral("2682.34 2023-04-04 09:00:00"));
    // The payment data entered through the window's dataset must be in the ST row along with the
    // amount to pay, 1188.00.
    EXPECT_EQ(banco(QStringLiteral("SELECT CODIGO_RECEITA_EFD || ' ' || DATA_VENCIMENTO_RECOLHER || ' ' || IMPOSTO_RECOLHER"
                                   " FROM KORVA_FIS.APURACAO_ICMS_ST WHERE ID_APURACAO_ICMS = 3"))
                  .toString(),
              QStringLiteral("100080 2023-04-10 1188.0"));

    // Computing a closed assessment is refused with an information box.
    detalhe->fechamento->btnApurar->setEnabled(true);
    detalhe->fechamento->btnApurar->click();
    // Stops the test when no dialog came up, since last() needs a non-empty list.
    ASSERT_FALSE(dialogos->shown.isEmpty());
    EXPECT_EQ(dialogos->shown.last().text,
              QStringLiteral("Atenção! Para Apurar o ICMS é necessario reabrir a Apuração! Por favor, verifique! "));

    detalhe->fechamento->btnReabrir->click();
    ASSERT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(detalhe->fechamento->btnReabrir->text(), QStringLiteral("Fechar"));
    // Reopening keeps the computed results, so the state headings and the obligation stay the same
    // without computing again.
    EXPECT_EQ(cabecalhos(), QStringLiteral("PR RJ RJ (090) - Outras obrigações do ICMS"));
    EXPECT_TRUE(banco(QStringLiteral("SELECT DATA_FECHAMENTO FROM KORVA_FIS.APURACAO_ICMS WHERE ID_APURACAO_ICMS = 3")).isNull());
}

// The due dates are typed with the keyboard and their calendars open at the
// period's month, not at the blank date.
TEST_F(DetalheApuracaoJanelaTest, VencimentosDigitadosECalendarioDoPeriodo)
{
    detalhe->activateWindow();
    // Focus and keyboard input depend on the window being active, so the test stops here if it
    // does not become so.
    ASSERT_TRUE(QTest::qWaitForWindowActive(detalhe));
    detalhe->PageControl1->setCurrentWidget(detalhe->TabSheet4);
    detalhe->fechamento->btnApurar->click();
    ASSERT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();

    widgets::DateEditor* icms = detalhe->fechamento->ddeDataVencimentoIcms;
    ASSERT_EQ(icms->text(), QString()) << "no due date before it is typed";
    icms->calendarButton()->click();
    ASSERT_NE(icms->calendar(), nullptr);
    EXPECT_EQ(icms->calendar()->yearShown(), 2023);
    EXPECT_EQ(icms->calendar()->monthShown(), 3);
    // Closes the widget that holds the calendar, so the field can take the focus for typing.
    icms->calendar()->parentWidget()->close();

    icms->setFocus();
    // Digits without separators are read day first: 10042023 becomes 10/04/2023 on screen and
    // 2023-04-10 in the record.
    QTest::keyClicks(icms->lineEdit(), QStringLiteral("10042023"));
    // Leaving the field with Tab is what takes the typed text into the record.
    QTest::keyClick(icms->lineEdit(), Qt::Key_Tab);
    EXPECT_EQ(lista->MainTable.field(QStringLiteral("DATA_VENCIMENTO_RECOLHER")).asString(), QStringLiteral("2023-04-10"));
    EXPECT_EQ(icms->text(), QStringLiteral("10/04/2023"));

    // Emptied, the due date is Null again.
    icms->setFocus();
    icms->lineEdit()->selectAll();
    QTest::keyClick(icms->lineEdit(), Qt::Key_Delete);
    QTest::keyClick(icms->lineEdit(), Qt::Key_Tab);
    EXPECT_TRUE(lista->MainTable.field(QStringLiteral("DATA_VENCIMENTO_RECOLHER")).isNull());

    // FUNDERSUL shows its stored due date and takes a new one.
    detalhe->fechamento->cxPageControl1->setCurrentWidget(detalhe->fechamento->tabFundersul);
    widgets::DateEditor* fundersul = detalhe->fechamento->DBDateEdit1;
    EXPECT_EQ(fundersul->text(), QStringLiteral("10/04/2023"));
    fundersul->setFocus();
    fundersul->lineEdit()->selectAll();
    // Typed with separators this time; both forms must be accepted. The selected old date is
    // replaced by the first key.
    QTest::keyClicks(fundersul->lineEdit(), QStringLiteral("15/04/2023"));
    QTest::keyClick(fundersul->lineEdit(), Qt::Key_Tab);
    EXPECT_EQ(detalhe->Q_ResumoFundersul.field(QStringLiteral("DATA_VENCIMENTO")).asString(), QStringLiteral("2023-04-15"));
    EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
}

} // namespace
