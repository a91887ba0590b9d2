// "&Apurar" of the partial window over the demo's March, typed as the user
// does: a new second half (16 to 31 March, dates typed) computed without its
// payment data is refused, and the window then shows nothing as computed:
// no "Última apuração" stamp, no figures, as the database holds none.
#include "../DemoMesFixture.h"

#include <assessment/TF_ApuracaoIcmsIPI.h>
#include <assessment/TF_ApuracaoIcmsIPIDetalhe.h>
#include <assessment/controls/DbLabel.h>
#include <assessment/partial/TF_ApuracaoIcmsIPIDetalheApuracaoParcial.h>
#include <framework/start/ModalShow.h>

#include <dialogs/ScriptedDialogs.h>
#include <widgets/DateEditor.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using P = TF_ApuracaoIcmsIPIDetalheApuracaoParcial;

class ApurarParcialJanelaTest : public DemoMesFixture {
protected:
    void SetUp() override
    {
        DemoMesFixture::SetUp();
        lista = std::make_unique<TF_ApuracaoIcmsIPI>();
        lista->show();
        ASSERT_TRUE(lista->MainTable.locate(QStringLiteral("ID_APURACAO_ICMS"), 3));
        detalhe = lista->F_ApuracaoIcmsIPIDetalhe;
    }
    void TearDown() override
    {
        lista.reset();
        DemoMesFixture::TearDown();
    }
    // The detail window on March; "include" on its partial tab opens the
    // partial window, in which `corpo` runs.
    void comNovaParcial(const std::function<void(P&)>& corpo)
    {
        ModalShow::Scoped modal([&](QDialog& w) {
            if (&w == detalhe) {
                w.resize(1280, 820);
                w.show();
                detalhe->PageControl1->setCurrentWidget(detalhe->TabApuracaoParcial);
                detalhe->B_IncluiApuracaoParcial->click();
                w.hide();
            } else if (auto* p = qobject_cast<P*>(&w)) {
                w.resize(1200, 720);
                w.show();
                corpo(*p);
                w.hide();
            } else {
                ADD_FAILURE() << "janela inesperada " << w.objectName().toStdString();
            }
            return int(QDialog::Rejected);
        });
        detalhe->AlteraRegistro(&lista->MainTable);
    }
    static void digitaData(widgets::DateEditor* editor, const char* digitos)
    {
        editor->lineEdit()->setFocus();
        editor->lineEdit()->selectAll();
        QTest::keyClick(editor->lineEdit(), Qt::Key_Delete);
        QTest::keyClicks(editor->lineEdit(), QString::fromLatin1(digitos));
        QTest::keyClick(editor->lineEdit(), Qt::Key_Tab);
    }
    QVariant banco(const QString& sql) { return db().selectValue(sql); }

    dialogs::ScopedScriptedDialogs dialogos;
    std::unique_ptr<TF_ApuracaoIcmsIPI> lista;
    TF_ApuracaoIcmsIPIDetalhe* detalhe = nullptr;
};

TEST_F(ApurarParcialJanelaTest, RecusaNaoMostraNadaApurado)
{
    comNovaParcial([&](P& p) {
        QApplication::setActiveWindow(&p);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&p));
        digitaData(p.dtpDataInicial, "16032023");
        digitaData(p.dtpDataFinal, "31032023");
        ASSERT_EQ(p.dtpDataInicial->date(), QDate(2023, 3, 16));
        ASSERT_EQ(p.dtpDataFinal->date(), QDate(2023, 3, 31));
        ASSERT_EQ(detalhe->Q_ApuracaoParcial.field(QStringLiteral("DATA_INICIAL")).asString().left(10),
                  QStringLiteral("2023-03-16"));
        p.btnApurar->setFocus();
        QTest::keyClick(p.btnApurar, Qt::Key_Space);

        ASSERT_EQ(erros.size(), 1) << erros.join(u'\n').toStdString();
        EXPECT_TRUE(erros[0].startsWith(QStringLiteral("Operação não permitida! Por favor informe o Código Obrigação")))
            << erros[0].toStdString();
        const double id = banco(QStringLiteral("SELECT ID_APURACAO_ICMS FROM KORVA_FIS.APURACAO_ICMS"
                                               " WHERE DATA_INICIAL = '2023-03-16'")).toDouble();
        ASSERT_NE(id, 0);
        // Nothing stored as computed: no stamp, no results, no IPI row.
        EXPECT_EQ(banco(QStringLiteral("SELECT COALESCE(DATA_APURACAO, '-') || '/' || COALESCE(USUARIO_APURACAO, '-')"
                                       " || '/' || TOTAL_DEBITO || '/' || IMPOSTO_RECOLHER FROM KORVA_FIS.APURACAO_ICMS"
                                       " WHERE ID_APURACAO_ICMS = %1").arg(id)).toString(),
                  QStringLiteral("-/-/0.0/0.0"));
        EXPECT_EQ(banco(QStringLiteral("SELECT COUNT(*) FROM KORVA_FIS.APURACAO_IPI WHERE ID_APURACAO_IPI = %1").arg(id)).toInt(), 0);
        // And nothing shown as computed.
        EXPECT_EQ(p.lblDataApuracao->text().trimmed(), QString());
        EXPECT_EQ(p.lblUsuarioApuracao->text().trimmed(), QString());
        for (const char* c : {"VALOR_IMPOSTO_ICMS_DEBITO", "TOTAL_DEBITO_IMPOSTO_ICMS", "OUTROS_CREDITO_ICMS",
                              "IMPOSTO_RECOLHER_ICMS", "IMPOSTO_RECOLHER_IPI"})
            EXPECT_EQ(p.QryResumo.field(QString::fromLatin1(c)).asDouble(), 0) << c;
    });
}

} // namespace
