// The list and detail windows on the offscreen platform: what they show and
// which controls are open for an open and for a closed assessment. Modal
// shows are answered by ModalShow, messages by scripted dialogs.
#include "AssessmentFixture.h"

#include <assessment/TF_ApuracaoIcmsIPI.h>
#include <assessment/TF_ApuracaoIcmsIPIDetalhe.h>
#include <assessment/controls/DbRadioGroup.h>
#include <assessment/period/ApuracaoIcmsExclusao.h>
#include <dialogs/ScriptedDialogs.h>
#include <dialogs/SlotGuard.h>
#include <framework/core/FrameworkError.h>
#include <framework/start/ModalShow.h>
#include <widgets/DateEditor.h>
#include <widgets/DbGrid.h>
#include <widgets/FieldBinder.h>

#include <support/ShotsFolder.h>
#include <support/TempDir.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

class ApuracaoWindowsTest : public AssessmentFixture {
protected:
    void SetUp() override
    {
        AssessmentFixture::SetUp();
        db().execute(QStringLiteral(
            "UPDATE KORVA.SEQUENCES SET VALOR = 1000 WHERE NOME = 'KORVA_FIS.SQ_APURACAO_ICMS'"));
        // Company 1 (with company 2): January 2023 closed, February 2023 open,
        // a 2020 assessment of layout "014"; company 3: March 2023.
        insereMes(1, 1, 2023, 1, QDateTime(QDate(2023, 2, 5), QTime(17, 40)));
        insereMes(2, 1, 2023, 2);
        insereMes(3, 1, 2020, 5);
        insereMes(4, 3, 2023, 3);
        db().execute(QStringLiteral(
            "UPDATE KORVA_FIS.APURACAO_ICMS SET NOME_CONTADOR = 'Ana', ID_HISTORICO_ICMS = 10"));
        dialogs::setErrorHandler([this](std::exception_ptr e) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& x) {
                erros << QString::fromUtf8(x.what());
            }
        });
        lista = std::make_unique<TF_ApuracaoIcmsIPI>();
        detalhe = lista->F_ApuracaoIcmsIPIDetalhe;
    }
    void TearDown() override
    {
        lista.reset();
        dialogs::setErrorHandler({});
        AssessmentFixture::TearDown();
    }

    // Shows the list as the module does and runs `f` while it is "open".
    void comLista(const std::function<void()>& f)
    {
        ModalShow::Scoped modal([&](QDialog&) {
            f();
            return int(QDialog::Rejected);
        });
        lista->ShowModal();
    }
    // Opens the detail window on the list's row with this id and runs `f` inside.
    void comDetalhe(int id, const std::function<void()>& f)
    {
        comLista([&] {
            ASSERT_TRUE(lista->MainTable.locate(QStringLiteral("ID_APURACAO_ICMS"), id));
            ModalShow::Scoped modal([&](QDialog&) {
                f();
                return int(QDialog::Rejected);
            });
            detalhe->AlteraRegistro(&lista->MainTable);
        });
    }

    std::unique_ptr<TF_ApuracaoIcmsIPI> lista;
    TF_ApuracaoIcmsIPIDetalhe* detalhe = nullptr;
    QStringList erros;
};

TEST_F(ApuracaoWindowsTest, ListShowsTheSelectedGroupNewestFirst)
{
    comLista([&] {
        ASSERT_EQ(lista->cmbEmpresa->count(), 2);
        EXPECT_EQ(lista->cmbEmpresa->itemText(0), QStringLiteral("(CNPJ: 11.222.333/0001-81) Alfa Ltda"));
        EXPECT_EQ(lista->cmbEmpresaKeyValue().toInt(), 1);
        QStringList ids;
        for (int r = 0; r < lista->MainTable.rowCount(); ++r)
            ids << lista->MainTable.value(r, lista->MainTable.fieldIndex(QStringLiteral("ID_APURACAO_ICMS")))
                       .toString();
        EXPECT_EQ(ids, (QStringList { "2", "1", "3" }));
        EXPECT_EQ(lista->cxGrid1->columns().size(), 6);
        EXPECT_FALSE(lista->B_Filtro->isVisible() || lista->B_Print->isVisibleTo(lista.get()));
        // Another group reopens the list on its own assessments.
        lista->cmbEmpresa->setCurrentIndex(1);
        ASSERT_EQ(lista->MainTable.rowCount(), 1);
        EXPECT_EQ(lista->MainTable.field(QStringLiteral("ID_APURACAO_ICMS")).asInt(), 4);
        EXPECT_EQ(lista->MainTable.field(QStringLiteral("VERSAO_EFD")).asString(), QStringLiteral("017"));
    });
}

// The list opens on the group of the connection's current company (what
// korva-host --company sets): company 2 is in company 1's group; a company
// the list does not know leaves it on the first group.
TEST_F(ApuracaoWindowsTest, ListOpensOnTheCurrentCompanysGroup)
{
    const struct {
        int atual;
        int grupo;
        int assessments;
    } casos[] = {{3, 3, 1}, {2, 1, 3}, {99, 1, 3}};
    for (const auto& c : casos) {
        db().execute(QStringLiteral("SELECT KORVA.PKG_KORVA.SET_EMPRESA(:E)"), {{QStringLiteral("E"), c.atual}});
        lista = std::make_unique<TF_ApuracaoIcmsIPI>();
        detalhe = lista->F_ApuracaoIcmsIPIDetalhe;
        comLista([&] {
            EXPECT_EQ(lista->cmbEmpresaKeyValue().toInt(), c.grupo) << c.atual;
            EXPECT_EQ(lista->codigoEmpresaSelecionada(), c.grupo) << c.atual;
            EXPECT_EQ(lista->MainTable.rowCount(), c.assessments) << c.atual;
        });
    }
}

TEST_F(ApuracaoWindowsTest, OpenAndClosedAssessmentControls)
{
    for (const int id : { 2, 1 }) {
        const bool aberta = id == 2;
        SCOPED_TRACE(aberta ? "aberta" : "fechada");
        comDetalhe(id, [&] {
            EXPECT_EQ(
                detalhe->fechamento->btnReabrir->text(), aberta ? QStringLiteral("Fechar") : QStringLiteral("Reabrir"));
            EXPECT_EQ(detalhe->fechamento->btnApurar->isEnabled(), aberta);
            EXPECT_EQ(detalhe->dtpDataInicial->isReadOnly(), !aberta);
            EXPECT_TRUE(detalhe->dtpDataFinal->isReadOnly());
            EXPECT_EQ(detalhe->rgpAtividade->isEnabled(), aberta);
            for (QLineEdit* e :
                { detalhe->DBEdit2, detalhe->DBEdit3, detalhe->DBEdit4, detalhe->edtEscritorioContabilidade })
                EXPECT_EQ(e->isReadOnly(), !aberta) << e->objectName().toStdString();
            EXPECT_EQ(detalhe->b_entidade->isEnabled(), aberta);
            EXPECT_EQ(detalhe->chkRegistro1400->isEnabled(), aberta);
            EXPECT_EQ(detalhe->rdgRegistro1100->isEnabled(), aberta);
            EXPECT_EQ(detalhe->chkConsideracao1105_1110->isEnabled(), aberta);
            EXPECT_EQ(detalhe->CK_GeraRegistro_c197->isEnabled(), aberta);
            EXPECT_EQ(detalhe->CK_DevolucaoSaida_e111->isEnabled(), aberta);
            EXPECT_EQ(detalhe->DBEdt_HistoricoDevolucaoSaida->isEnabled(), aberta);
            EXPECT_EQ(detalhe->chkGeraBlocoK->isEnabled(), aberta);
            // Showing a closed assessment changes nothing in its row.
            EXPECT_EQ(lista->MainTable.field(QStringLiteral("ID_HISTORICO_ICMS")).asInt(), 10);
            EXPECT_EQ(detalhe->DBEdt_HistoricoDevolucaoSaida->text(), QStringLiteral("10"));
            EXPECT_EQ(detalhe->B_IncluiApuracaoParcial->isEnabled(), aberta);
            EXPECT_EQ(detalhe->B_ExcluiApuracaoParcial->isEnabled(), aberta);
            EXPECT_EQ(detalhe->Adiciona1->isEnabled(), aberta);
            EXPECT_EQ(detalhe->fechamento->Panel12->isEnabled(), aberta);
            EXPECT_EQ(detalhe->fechamento->Panel23->isEnabled(), aberta);
            EXPECT_TRUE(detalhe->fechamento->Panel263->isEnabled());
            // The group has two companies with its CNPJ; its state is neither SC nor BA.
            EXPECT_TRUE(detalhe->GpB_ApuracaoConsolidada->isVisibleTo(detalhe));
            EXPECT_EQ(detalhe->lblEmpresasConsolidadas->text(), QStringLiteral("1,2"));
            EXPECT_FALSE(detalhe->arquivos->PgcArquivos->isTabVisible(detalhe->arquivos->PgcArquivos->indexOf(detalhe->arquivos->tabDIME)));
            EXPECT_FALSE(detalhe->arquivos->PgcArquivos->isTabVisible(detalhe->arquivos->PgcArquivos->indexOf(detalhe->arquivos->tabDMA)));
            EXPECT_EQ(detalhe->PageControl1->currentWidget(), detalhe->TbsParametros);
        });
    }
}

TEST_F(ApuracaoWindowsTest, ClosedStateComesFromTheStoredRow)
{
    comDetalhe(1, [&] {
        // Clearing the stamps in the edit buffer does not open the assessment.
        lista->MainTable.setField(QStringLiteral("DATA_FECHAMENTO"), QVariant());
        EXPECT_FALSE(detalhe->ApuracaoFechada(1));
        EXPECT_EQ(detalhe->ReabrirOuFechar(1), QStringLiteral("Reabrir"));
        EXPECT_TRUE(detalhe->ApuracaoFechada(999));
    });
}

TEST_F(ApuracaoWindowsTest, BlockKForcedFromTheCompanyStartDate)
{
    const struct {
        const char* vigencia;
        bool forcado;
    } casos[]
        = { { "2023-02-01", true }, { "2023-01-15", true }, { "2023-02-02", false }, { nullptr, false } };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.vigencia ? c.vigencia : "sem data");
        db().execute(QStringLiteral(
                         "UPDATE KORVA_FIS.EMPRESA SET DATA_VIGENCIA_BLOCO_K = :D WHERE CODIGO_EMPRESA = 1"),
            { { QStringLiteral("D"), c.vigencia ? QVariant(QString::fromLatin1(c.vigencia)) : QVariant() } });
        lista = std::make_unique<TF_ApuracaoIcmsIPI>();
        detalhe = lista->F_ApuracaoIcmsIPIDetalhe;
        comDetalhe(2, [&] {
            EXPECT_EQ(detalhe->chkGeraBlocoK->isEnabled(), !c.forcado);
            if (c.forcado) {
                EXPECT_TRUE(detalhe->chkGeraBlocoK->isChecked());
                EXPECT_TRUE(detalhe->gbBlocoK->isEnabled());
            }
        });
    }
}

TEST_F(ApuracaoWindowsTest, BlockKChoicesAndEstablishmentClass)
{
    comDetalhe(2, [&] {
        detalhe->chkGeraBlocoK->click();
        EXPECT_TRUE(detalhe->gbBlocoK->isEnabled());
        detalhe->rdgBlocoKCompleto->button(2)->click(); // "Apenas registro de Saldos"
        EXPECT_EQ(lista->MainTable.field(QStringLiteral("BLOCO_K_COMPLETO")).asInt(), 1);
        EXPECT_FALSE(detalhe->rdgTipoDocBlocoK->isEnabled());
        detalhe->rdgBlocoKCompleto->button(1)->click(); // "Simplificado"
        EXPECT_EQ(lista->MainTable.field(QStringLiteral("BLOCO_K_COMPLETO")).asInt(), 2);
        EXPECT_TRUE(detalhe->rdgTipoDocBlocoK->isEnabled());
        // Layout "017": an industrial activity asks no establishment class.
        detalhe->rgpAtividade->button(0)->click();
        EXPECT_FALSE(detalhe->pnlClassificacaoEstabelecimento->isVisibleTo(detalhe));
    });
    comDetalhe(3, [&] {
        EXPECT_EQ(lista->MainTable.field(QStringLiteral("VERSAO_EFD")).asString(), QStringLiteral("014"));
        detalhe->rgpAtividade->button(0)->click();
        EXPECT_TRUE(detalhe->pnlClassificacaoEstabelecimento->isVisibleTo(detalhe));
        EXPECT_GE(detalhe->cmbClassificacaoEstabelecimento->count(), 10);
        detalhe->rgpAtividade->button(2)->click();
        EXPECT_FALSE(detalhe->pnlClassificacaoEstabelecimento->isVisibleTo(detalhe));
    });
}

TEST_F(ApuracaoWindowsTest, ClearingAReturnsBoxClearsTheHistory)
{
    for (int caixa = 0; caixa < 2; ++caixa) {
        comDetalhe(2, [&] {
            EXPECT_TRUE(detalhe->DBEdt_HistoricoDevolucaoSaida->isEnabled());
            EXPECT_EQ(detalhe->DBEdt_HistoricoDevolucaoSaida->text(), QStringLiteral("10"));
            (caixa == 0 ? detalhe->CK_DevolucaoSaidaDebito_e110 : detalhe->CK_DevolucaoSaidaCredito_e110)
                ->click();
            EXPECT_FALSE(detalhe->DBEdt_HistoricoDevolucaoSaida->isEnabled());
            EXPECT_TRUE(lista->MainTable.field(QStringLiteral("ID_HISTORICO_ICMS")).isNull());
            EXPECT_TRUE(lista->MainTable.field(QStringLiteral("DESCRICAO_HISTORICO_ICMS")).isNull());
        });
    }
}

TEST_F(ApuracaoWindowsTest, HistoryEditorRefusesWhatIsNoDebit)
{
    dialogs::ScopedScriptedDialogs d;
    comDetalhe(2, [&] {
        detalhe->DBEdt_HistoricoDevolucaoSaida->setText(QStringLiteral("11"));
        dialogs::guarded([&] {
            widgets::FieldBinder* b = widgets::FieldBinder::binderOf(detalhe->DBEdt_HistoricoDevolucaoSaida);
            b->commit(detalhe->DBEdt_HistoricoDevolucaoSaida);
            detalhe->DBEdt_HistoricoDevolucaoSaidaExit();
        });
        ASSERT_EQ(d->shown.size(), 1);
        EXPECT_EQ(d->shown[0].icon, dialogs::Icon::Warning);
        EXPECT_EQ(d->shown[0].text,
            QStringLiteral("Atenção! O Histórico \"Outros creditos\" Não é do tipo \"Débito\"."));
        EXPECT_TRUE(lista->MainTable.field(QStringLiteral("DESCRICAO_HISTORICO_ICMS")).isNull());
        detalhe->DBEdt_HistoricoDevolucaoSaida->setText(QStringLiteral("10"));
        widgets::FieldBinder::binderOf(detalhe->DBEdt_HistoricoDevolucaoSaida)
            ->commit(detalhe->DBEdt_HistoricoDevolucaoSaida);
        detalhe->DBEdt_HistoricoDevolucaoSaidaExit();
        EXPECT_EQ(lista->MainTable.field(QStringLiteral("DESCRICAO_HISTORICO_ICMS")).asString(),
            QStringLiteral("Devolucao de vendas"));
    });
}

TEST_F(ApuracaoWindowsTest, NewAssessmentRefusedOnSaveWritesNothing)
{
    dialogs::ScopedScriptedDialogs d;
    const int antes = conta(QStringLiteral("KORVA_FIS.APURACAO_ICMS"));
    comLista([&] {
        ModalShow::Scoped modal([&](QDialog&) {
            // The proposal is the server month (June 2023); the accountant's CRC is missing.
            EXPECT_EQ(lista->MainTable.field(QStringLiteral("DATA_INICIAL")).asString(),
                QStringLiteral("2023-06-01"));
            lista->MainTable.setField(QStringLiteral("CRC_CONTADOR"), QVariant());
            detalhe->B_Grava->click();
            // A period that overlaps February is refused as well.
            lista->MainTable.setField(QStringLiteral("CRC_CONTADOR"), QStringLiteral("CRC-1"));
            lista->MainTable.setField(QStringLiteral("DATA_INICIAL"), QStringLiteral("2023-02-01"));
            lista->MainTable.setField(QStringLiteral("DATA_FINAL"), QStringLiteral("2023-02-28"));
            detalhe->B_Grava->click();
            return int(QDialog::Rejected);
        });
        lista->B_Novo->click();
    });
    ASSERT_EQ(d->shown.size(), 2) << d->texts_shown().join(u'|').toStdString();
    EXPECT_EQ(d->shown[0].text, QStringLiteral("É obrigatório informar o crc do contador! Verifique!"));
    EXPECT_EQ(d->shown[0].icon, dialogs::Icon::Information);
    EXPECT_EQ(d->shown[1].text, QStringLiteral("Existem apurações no período informado, Verifique!"));
    EXPECT_EQ(conta(QStringLiteral("KORVA_FIS.APURACAO_ICMS")), antes);
    EXPECT_FALSE(db().inTransaction());
}

TEST_F(ApuracaoWindowsTest, NewAssessmentSavedThroughTheDetailWindow)
{
    dialogs::ScopedScriptedDialogs d;
    comLista([&] {
        ModalShow::Scoped modal([&](QDialog&) {
            lista->MainTable.setField(QStringLiteral("CRC_CONTADOR"), QStringLiteral("CRC-1"));
            detalhe->B_Grava->click();
            return int(QDialog::Accepted);
        });
        lista->B_Novo->click();
        // The list is reopened on the new row too.
        EXPECT_EQ(lista->MainTable.rowCount(), 4);
    });
    EXPECT_TRUE(d->shown.isEmpty()) << d->shown.value(0).text.toStdString();
    EXPECT_EQ(conta(QStringLiteral("KORVA_FIS.APURACAO_ICMS"),
                  QStringLiteral(
                      "ID_APURACAO_ICMS = 1001 AND DATA_INICIAL = '2023-06-01' AND ANO = 2023 AND MES = 6")),
        1);
}

TEST_F(ApuracaoWindowsTest, DeletingFromTheList)
{
    dialogs::ScopedScriptedDialogs d;
    comLista([&] {
        // The closed January: refused and reported; the open February goes.
        ASSERT_TRUE(lista->MainTable.locate(QStringLiteral("ID_APURACAO_ICMS"), 1));
        d->answers.enqueue(dialogs::Yes);
        lista->B_Exclui->click();
        ASSERT_EQ(erros.size(), 1);
        EXPECT_EQ(erros[0], ApuracaoIcmsExclusao::mensagemFechada());
        ASSERT_TRUE(lista->MainTable.locate(QStringLiteral("ID_APURACAO_ICMS"), 2));
        d->answers.enqueue(dialogs::No);
        lista->B_Exclui->click();
        EXPECT_EQ(
            conta(QStringLiteral("KORVA_FIS.APURACAO_ICMS"), QStringLiteral("ID_APURACAO_ICMS = 2")), 1);
        d->answers.enqueue(dialogs::Yes);
        lista->B_Exclui->click();
    });
    EXPECT_EQ(conta(QStringLiteral("KORVA_FIS.APURACAO_ICMS"), QStringLiteral("ID_APURACAO_ICMS = 1")), 1);
    EXPECT_EQ(conta(QStringLiteral("KORVA_FIS.APURACAO_ICMS"), QStringLiteral("ID_APURACAO_ICMS = 2")), 0);
    EXPECT_EQ(d->shown.size(), 3);
}

// Pictures of both windows for a look by eye; KORVA_SHOTS_DIR chooses where.
TEST_F(ApuracaoWindowsTest, RendersBothWindows)
{
    script(QStringLiteral(
        "INSERT INTO \"KORVA_FIS.V_NOTA_SAIDA_ICMS\" (CODIGO_EMPRESA, DATA_EMISSAO, UF, CFOP, VALOR_CONTABIL,"
        " BASE_CALCULO_ICMS, VALOR_ICMS, VLR_IPI_ITEM) VALUES"
        " (1, '2023-02-03', 'MS', '5101', 1000, 1000, 170, 50), (2, '2023-02-10', 'SP', '6101', 500, 500, "
        "60, 0);"));
    TempDir fotos;
    const QString pasta = shotsFolder(fotos);
    comLista([&] {
        lista->resize(1000, 520);
        lista->show();
        EXPECT_TRUE(lista->grab().save(pasta + QStringLiteral("/apuracao_lista.png")));
        lista->hide();
        ASSERT_TRUE(lista->MainTable.locate(QStringLiteral("ID_APURACAO_ICMS"), 2));
        ModalShow::Scoped modal([&](QDialog& w) {
            w.setWindowState(Qt::WindowNoState);
            w.resize(1280, 820);
            w.show();
            EXPECT_TRUE(w.grab().save(pasta + QStringLiteral("/apuracao_detalhe_parametros.png")));
            detalhe->PageControl1->setCurrentWidget(detalhe->TabSheet2);
            detalhe->pgDebitos->setCurrentIndex(1);
            EXPECT_TRUE(w.grab().save(pasta + QStringLiteral("/apuracao_detalhe_debitos.png")));
            detalhe->PageControl1->setCurrentWidget(detalhe->TabSheet4);
            EXPECT_TRUE(w.grab().save(pasta + QStringLiteral("/apuracao_detalhe_fechamento.png")));
            w.hide();
            return int(QDialog::Rejected);
        });
        detalhe->AlteraRegistro(&lista->MainTable);
        EXPECT_EQ(detalhe->Q_UF_SAIDA.rowCount(), 2);
        // The closed January, with its options locked.
        ASSERT_TRUE(lista->MainTable.locate(QStringLiteral("ID_APURACAO_ICMS"), 1));
        ModalShow::Scoped fechada([&](QDialog& w) {
            w.setWindowState(Qt::WindowNoState);
            w.resize(1280, 820);
            w.show();
            EXPECT_TRUE(w.grab().save(pasta + QStringLiteral("/apuracao_detalhe_fechada.png")));
            w.hide();
            return int(QDialog::Rejected);
        });
        detalhe->AlteraRegistro(&lista->MainTable);
    });
}

} // namespace
