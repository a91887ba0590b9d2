// The detail window over the demo March: the item grids (bands, totals equal
// to the assessment's summary, marks, a code typed in a row, the bulk change
// through its window, the spreadsheet export reopened), the partial tab and
// window (add, refuse, compute, delete) and the inconsistent-documents window.
// KORVA_SHOTS_DIR chooses where the pictures of the windows go.
#include "../DemoMesFixture.h"

#include <assessment/TF_ApuracaoIcmsIPI.h>
#include <assessment/TF_ApuracaoIcmsIPIDetalhe.h>
#include <assessment/computation/TF_ApuracaoIcmsIPIDetalheFechamento.h>
#include <assessment/invoices/CabecalhoBandas.h>
#include <assessment/invoices/GradeNotas.h>
#include <assessment/invoices/CreditoPresumidoNotas.h>
#include <assessment/invoices/TF_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito.h>
#include <assessment/invoices/TF_Documentos_Inconsistentes.h>
#include <assessment/launch/InconsistenciaFiscal.h>
#include <assessment/partial/TF_ApuracaoIcmsIPIDetalheApuracaoParcial.h>
#include <framework/start/ModalShow.h>

#include <dialogs/ScriptedDialogs.h>
#include <widgets/DateEditor.h>
#include <widgets/DbGrid.h>
#include <widgets/DisplayFormat.h>

#include <support/ExternalTool.h>
#include <support/QtPrinters.h>
#include <support/ShotsFolder.h>
#include <support/TempDir.h>

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>

namespace {

class NotasJanelaTest : public DemoMesFixture {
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
    // Opens the detail window on March and runs `corpo` while it is shown;
    // the windows it opens go to `janelas` by their object name.
    void comDetalhe(const std::function<void()>& corpo)
    {
        ModalShow::Scoped modal([&](QDialog& w) {
            if (&w != detalhe) {
                const auto it = janelas.find(w.objectName());
                if (it == janelas.end()) {
                    ADD_FAILURE() << "janela inesperada " << w.objectName().toStdString();
                    return int(QDialog::Rejected);
                }
                return it->second(w);
            }
            w.setWindowState(Qt::WindowNoState);
            w.resize(1280, 820);
            w.show();
            corpo();
            w.hide();
            return int(QDialog::Rejected);
        });
        detalhe->AlteraRegistro(&lista->MainTable);
    }
    void foto(QWidget& w, const char* nome)
    {
        const QString pasta = shotsFolder(fotos);
        QCoreApplication::processEvents();
        EXPECT_TRUE(w.grab().save(pasta + QLatin1Char('/') + QString::fromLatin1(nome)));
    }
    QVariant banco(const QString& sql) { return db().selectValue(sql); }
    int marcadas(const kdb::Dataset& ds)
    {
        int n = 0;
        for (int i = 0; i < ds.rowCount(); ++i)
            n += ds.value(i, ds.fieldIndex(QStringLiteral("SELECIONADO"))).toInt();
        return n;
    }

    dialogs::ScopedScriptedDialogs dialogos;
    TempDir fotos;
    std::unique_ptr<TF_ApuracaoIcmsIPI> lista;
    TF_ApuracaoIcmsIPIDetalhe* detalhe = nullptr;
    std::map<QString, std::function<int(QDialog&)>> janelas;
};

// The footer totals of both grids are the sums of their rows, and the ICMS
// and IPI totals are the debit and credit of the month's summary.
TEST_F(NotasJanelaTest, TotaisDasGradesBatemComOResumo)
{
    comDetalhe([&] {
        ASSERT_TRUE(detalhe->Q_NotaSaidaICMS.isOpen());
        ASSERT_GT(detalhe->Q_NotaSaidaICMS.rowCount(), 3);
        ASSERT_GT(detalhe->Q_NotaEntradaICMS.rowCount(), 3);
        const auto soma = [](const kdb::Dataset& ds, const char* campo) {
            double s = 0;
            for (int i = 0; i < ds.rowCount(); ++i)
                s += ds.value(i, ds.fieldIndex(QString::fromLatin1(campo))).toDouble();
            return widgets::DisplayFormat::formatNumber(s, QStringLiteral("#,##0.00"));
        };
        const auto rodape = [](widgets::DbGrid* g, const char* campo) { return g->footerText(g->columnOf(QString::fromLatin1(campo))); };
        const auto resumo = [&](const char* campo) {
            return widgets::DisplayFormat::formatNumber(detalhe->QryResumo.field(QString::fromLatin1(campo)).asDouble(),
                                                        QStringLiteral("#,##0.00"));
        };
        for (const char* campo : {"VALOR_ICMS", "VLR_IPI_ITEM", "TOTAL_ITEM", "VALOR_CONTABIL", "VALOR_ICMS_ST",
                                  "BASE_CREDITO_PRESUMIDO", "VALOR_CREDITO_PRESUMIDO"}) {
            EXPECT_EQ(rodape(detalhe->cxGrid1, campo), soma(detalhe->Q_NotaSaidaICMS, campo)) << campo;
            EXPECT_EQ(rodape(detalhe->cxGrid4, campo), soma(detalhe->Q_NotaEntradaICMS, campo)) << campo;
        }
        EXPECT_EQ(rodape(detalhe->cxGrid1, "VALOR_ICMS"), resumo("VALOR_IMPOSTO_ICMS_DEBITO"));
        EXPECT_EQ(rodape(detalhe->cxGrid1, "VLR_IPI_ITEM"), resumo("VALOR_IMPOSTO_IPI_DEBITO"));
        EXPECT_EQ(rodape(detalhe->cxGrid4, "VALOR_ICMS"), resumo("VALOR_IMPOSTO_ICMS_CREDITO"));
        EXPECT_EQ(rodape(detalhe->cxGrid4, "VLR_IPI_ITEM"), resumo("VALOR_IMPOSTO_IPI_CREDITO"));

        // Bands over the titles, the item id hidden, the undue-reversal column
        // hidden while no item is flagged.
        auto* bandas = static_cast<CabecalhoBandas*>(detalhe->cabecalhoSaidas);
        EXPECT_EQ(bandas->bandaDa(detalhe->cxGrid1->columnOf(QStringLiteral("RAZAO_SOCIAL"))), QStringLiteral("Participante"));
        EXPECT_EQ(bandas->bandaDa(detalhe->cxGrid1->columnOf(QStringLiteral("ECF"))), QStringLiteral("Nota Fiscal de Saída"));
        EXPECT_EQ(bandas->bandaDa(detalhe->cxGrid1->columnOf(QStringLiteral("COD_AJUSTE_CREDITO_PRESUMIDO"))),
                  QStringLiteral("Crédito Presumido / Crédito Outorgado"));
        EXPECT_TRUE(detalhe->cxGrid1->isColumnHidden(detalhe->cxGrid1->columnOf(QStringLiteral("ID_ITEM_NOTA"))));
        EXPECT_TRUE(detalhe->cxGrid1->isColumnHidden(detalhe->cxGrid1->columnOf(QStringLiteral("VALOR_ESTORNO_DEBITO_INDEVIDO"))));
        detalhe->PageControl1->setCurrentWidget(detalhe->TabSheet2);
        foto(*detalhe, "notas_saidas.png");
        for (widgets::DbGrid* g : {detalhe->cxGrid1, detalhe->cxGrid4})
            g->scrollTo(g->model()->index(0, g->columnOf(QStringLiteral("VALOR_ICMS_ST"))), QAbstractItemView::PositionAtCenter);
        foto(*detalhe, "notas_saidas_impostos.png");
        detalhe->cxGrid1->horizontalScrollBar()->setValue(detalhe->cxGrid1->horizontalScrollBar()->maximum());
        foto(*detalhe, "notas_saidas_credito_presumido.png");
        detalhe->PageControl1->setCurrentWidget(detalhe->TabSheet3);
        foto(*detalhe, "notas_entradas_impostos.png");
    });
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

// Marking, the bulk change with no mark and with two, and "&Sair" that
// writes nothing but still rereads the grid.
TEST_F(NotasJanelaTest, MarcasEAlteracaoEmLote)
{
    comDetalhe([&] {
        kdb::Dataset& saidas = detalhe->Q_NotaSaidaICMS;
        detalhe->PageControl1->setCurrentWidget(detalhe->TabSheet2);
        detalhe->SpdB_CreditoPresumido_Debito->click();
        ASSERT_FALSE(dialogos->shown.isEmpty());
        EXPECT_EQ(dialogos->shown.last().text, QStringLiteral("Não foi selecionado Notas Saídas."));

        saidas.moveTo(1);
        saidas.setField(QStringLiteral("SELECIONADO"), 1);
        saidas.post();
        detalhe->b_SelecionarTodosEtqOV->click();
        EXPECT_EQ(marcadas(saidas), saidas.rowCount());
        detalhe->b_DesmarcarTodosEtqOv->click();
        EXPECT_EQ(marcadas(saidas), 0);
        saidas.moveTo(0);
        saidas.setField(QStringLiteral("SELECIONADO"), 1);
        saidas.moveTo(2); // leaving the row posts its mark
        saidas.setField(QStringLiteral("SELECIONADO"), 1);
        saidas.post();
        detalhe->b_InverterSelecaoEtqOV->click();
        detalhe->b_InverterSelecaoEtqOV->click();
        EXPECT_EQ(marcadas(saidas), 2);
        const double item0 = saidas.value(0, saidas.fieldIndex(QStringLiteral("ID_ITEM_NOTA"))).toDouble();
        const double item2 = saidas.value(2, saidas.fieldIndex(QStringLiteral("ID_ITEM_NOTA"))).toDouble();
        const double item1 = saidas.value(1, saidas.fieldIndex(QStringLiteral("ID_ITEM_NOTA"))).toDouble();

        // Code and history without the assessment code are refused; then all three.
        janelas[QStringLiteral("F_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito")] = [&](QDialog& w) {
            auto& j = static_cast<TF_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito&>(w);
            EXPECT_EQ(j.V_TipoNota, QStringLiteral("S"));
            w.show();
            j.Edt_CodigoAjuste->setText(QStringLiteral("MS10000001"));
            j.Edt_Historico->setText(QStringLiteral("102"));
            j.B_Grava->click();
            EXPECT_EQ(dialogos->shown.last().text, QStringLiteral("Atenção! O Código Ajuste Apuração ICMS deve ser informado."));
            EXPECT_TRUE(w.isVisible());
            j.Edt_CodigoAjusteApuracao->setText(QStringLiteral("MS020001"));
            j.Edt_HistoricoExit();
            foto(w, "altera_credito_presumido.png");
            j.B_Grava->click();
            return int(QDialog::Accepted);
        };
        detalhe->SpdB_CreditoPresumido_Debito->click();
        const auto codigos = [&](double item) {
            return banco(QStringLiteral("SELECT COALESCE(COD_AJUSTE_CREDITO_PRESUMIDO, '-') || ' '"
                                        " || COALESCE(COD_AJUSTE_PRESUMIDO_APURACAO, '-') || ' '"
                                        " || COALESCE(ID_HISTORICO_CRED_PRESUMIDO, '-')"
                                        " FROM KORVA_VEN.ITEM_SAIDA_PRODUTO WHERE ID_ITEM_NOTA = %1")
                             .arg(item))
                .toString();
        };
        EXPECT_EQ(codigos(item0), QStringLiteral("MS10000001 MS020001 102"));
        EXPECT_EQ(codigos(item2), QStringLiteral("MS10000001 MS020001 102"));
        EXPECT_NE(codigos(item1), QStringLiteral("MS10000001 MS020001 102"));
        // The view gives the codes back to the reread grid, without marks.
        EXPECT_EQ(marcadas(saidas), 0);
        ASSERT_TRUE(saidas.locate(QStringLiteral("ID_ITEM_NOTA"), item2));
        EXPECT_EQ(saidas.field(QStringLiteral("DESCRICAO_HIST_CRED_PRESUMIDO")).asString(),
                  QStringLiteral("Crédito presumido - carnes"));

        // "&Sair" writes nothing; the marks are gone all the same.
        saidas.moveTo(1);
        saidas.setField(QStringLiteral("SELECIONADO"), 1);
        saidas.post();
        const QString antes = codigos(item1);
        janelas[QStringLiteral("F_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito")] = [&](QDialog& w) {
            auto& j = static_cast<TF_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito&>(w);
            j.Edt_CodigoAjuste->setText(QStringLiteral("XX"));
            j.B_Sair->click();
            return int(QDialog::Rejected);
        };
        detalhe->SpdB_CreditoPresumido_Debito->click();
        EXPECT_EQ(codigos(item1), antes);
        EXPECT_EQ(marcadas(saidas), 0);
    });
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

// A code typed in a row is written when the row is left; the grid is reread
// and stays at the row position the user moved to. A history that does not exist is refused.
TEST_F(NotasJanelaTest, CodigoDigitadoNaLinha)
{
    comDetalhe([&] {
        kdb::Dataset& entradas = detalhe->Q_NotaEntradaICMS;
        widgets::DbGrid* g = detalhe->cxGrid4;
        entradas.moveTo(2);
        const double item = entradas.field(QStringLiteral("ID_ITEM_NOTA")).asDouble();
        const QModelIndex cod = g->model()->index(2, g->columnOf(QStringLiteral("COD_AJUSTE_CREDITO_PRESUMIDO")));
        ASSERT_TRUE(g->model()->setData(cod, QStringLiteral("MS020002")));
        const QModelIndex hist = g->model()->index(2, g->columnOf(QStringLiteral("ID_HISTORICO_CRED_PRESUMIDO")));
        g->model()->setData(hist, QStringLiteral("999"));
        EXPECT_EQ(dialogos->shown.last().text, QStringLiteral("Código Histórico 999 inválido ou não cadastrado."));
        g->model()->setData(hist, QStringLiteral("102"));
        EXPECT_EQ(entradas.field(QStringLiteral("DESCRICAO_HIST_CRED_PRESUMIDO")).asString(),
                  QStringLiteral("Crédito presumido - carnes"));
        entradas.moveTo(3);
        QCoreApplication::processEvents();
        EXPECT_EQ(banco(QStringLiteral("SELECT COD_AJUSTE_CREDITO_PRESUMIDO || ' ' || ID_HISTORICO_CRED_PRESUMIDO || ' '"
                                       " || COALESCE(COD_AJUSTE_PRESUMIDO_APURACAO, '-')"
                                       " FROM KORVA_MAT.ITEM_ENTRADA WHERE ID_ITEM_NOTA = %1")
                            .arg(item))
                      .toString(),
                  QStringLiteral("MS020002 102 -"));
        // Reread, standing on the row the user moved to.
        EXPECT_EQ(entradas.recNo(), 3);
        EXPECT_EQ(entradas.value(2, entradas.fieldIndex(QStringLiteral("COD_AJUSTE_CREDITO_PRESUMIDO"))).toString(),
                  QStringLiteral("MS020002"));
    });
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

// With a closing user on the assessment the marks still work, the codes no
// longer: the code cells and both bulk-change buttons follow the closing user
// alone (a closing date without a user leaves them open).
TEST_F(NotasJanelaTest, CodigosSoComApuracaoAberta)
{
    const struct {
        const char* usuario;
        const char* data;
        bool editavel;
    } casos[] = {{nullptr, nullptr, true},
                 {"FISCAL", nullptr, false},
                 {nullptr, "2023-04-10 08:00:00", true},
                 {"   ", nullptr, true},
                 {"FISCAL", "2023-04-10 08:00:00", false}};
    comDetalhe([&] {
        widgets::DbGrid* g = detalhe->cxGrid1;
        const auto editavel = [&](const char* campo) {
            return bool(g->model()->flags(g->model()->index(0, g->columnOf(QString::fromLatin1(campo)))) & Qt::ItemIsEditable);
        };
        EXPECT_FALSE(editavel("DESCRICAO"));
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(c.usuario ? c.usuario : "-") + " / " + (c.data ? c.data : "-"));
            const auto valor = [](const char* v) { return v ? QVariant(QString::fromLatin1(v)) : QVariant(); };
            lista->MainTable.setField(QStringLiteral("USUARIO_FECHAMENTO"), valor(c.usuario));
            lista->MainTable.setField(QStringLiteral("DATA_FECHAMENTO"), valor(c.data));
            EXPECT_EQ(CreditoPresumidoNotas::codigosEditaveis(lista->MainTable), c.editavel);
            EXPECT_EQ(editavel("COD_AJUSTE_CREDITO_PRESUMIDO"), c.editavel);
            EXPECT_EQ(editavel("ID_HISTORICO_CRED_PRESUMIDO"), c.editavel);
            // The editable code cells have the light background, the others the grid's own.
            const auto fundo = [&](const char* campo) {
                return g->model()->index(0, g->columnOf(QString::fromLatin1(campo))).data(Qt::BackgroundRole);
            };
            EXPECT_EQ(fundo("COD_AJUSTE_CREDITO_PRESUMIDO"),
                      c.editavel ? QVariant(GradeNotas::fundoEditavel()) : QVariant());
            EXPECT_FALSE(fundo("DESCRICAO").isValid());
            detalhe->PageControl1->setCurrentWidget(detalhe->TabSheet2);
            EXPECT_EQ(detalhe->SpdB_CreditoPresumido_Debito->isEnabled(), c.editavel);
            detalhe->PageControl1->setCurrentWidget(detalhe->TabSheet3);
            EXPECT_EQ(detalhe->SpdB_CreditoPresumido_Credito->isEnabled(), c.editavel);
            detalhe->PageControl1->setCurrentIndex(0);
        }
        detalhe->b_SelecionarTodosEtqOV->click();
        EXPECT_EQ(marcadas(detalhe->Q_NotaSaidaICMS), detalhe->Q_NotaSaidaICMS.rowCount());
    });
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

// "Exportar" writes the grid as an .xlsx workbook: reopened, it holds the
// captions and one row per item.
TEST_F(NotasJanelaTest, ExportaPlanilha)
{
    TempDir pasta;
    const QString arquivo = pasta.path() + QStringLiteral("/saidas.xlsx");
    dialogos->fileNames.enqueue(arquivo);
    int linhas = 0;
    comDetalhe([&] {
        linhas = detalhe->Q_NotaSaidaICMS.rowCount();
        detalhe->btnExportaExcel->click();
    });
    ASSERT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    ASSERT_TRUE(QFileInfo::exists(arquivo));
    const QString textos = runTool(QStringLiteral("unzip"), {QStringLiteral("-p"), arquivo, QStringLiteral("xl/sharedStrings.xml")});
    for (const char* t : {"Razão Social", "Código Ajuste Doc. Fiscal", "Supermercado Campo Grande Ltda"})
        EXPECT_TRUE(textos.contains(QString::fromUtf8(t))) << t;
    EXPECT_FALSE(textos.contains(QStringLiteral("ID_ITEM_NOTA")));
    const QString planilha = runTool(QStringLiteral("unzip"), {QStringLiteral("-p"), arquivo, QStringLiteral("xl/worksheets/sheet1.xml")});
    EXPECT_EQ(planilha.count(QStringLiteral("<row ")), linhas + 1);
    EXPECT_EQ(dialogos->shown.last().text, QStringLiteral("Exportação do grid concluída."));
}

// The tab lists the demo's partial; a whole-month partial is refused, the
// second half is added with its link, computed (the partial stamped, the
// principal computed too as it never was), and deleted with its cascade.
TEST_F(NotasJanelaTest, AbaApuracaoParcial)
{
    using P = TF_ApuracaoIcmsIPIDetalheApuracaoParcial;
    comDetalhe([&] {
        detalhe->PageControl1->setCurrentWidget(detalhe->TabApuracaoParcial);
        ASSERT_EQ(detalhe->Q_ApuracaoParcial.rowCount(), 1);
        EXPECT_EQ(detalhe->Q_ApuracaoParcial.field(QStringLiteral("ID_APURACAO_ICMS")).asInt(), 4);
        EXPECT_EQ(detalhe->Q_ApuracaoParcial.field(QStringLiteral("Estado")).asString(), QStringLiteral(" <Todos>"));
        EXPECT_TRUE(detalhe->B_IncluiApuracaoParcial->isEnabled());
        foto(*detalhe, "apuracao_parcial_aba.png");

        // Whole month: refused, the row stays in edit; then the second half.
        janelas[QStringLiteral("F_ApuracaoIcmsIPIDetalheApuracaoParcial")] = [&](QDialog& w) {
            auto& p = static_cast<P&>(w);
            w.show();
            EXPECT_EQ(p.dtpDataInicial->date(), QDate(2023, 3, 1));
            EXPECT_EQ(p.dtpDataFinal->date(), QDate(2023, 3, 31));
            p.B_Grava->click();
            EXPECT_EQ(dialogos->shown.last().text, QString::fromUtf8("Não é permitido informar um período parcial que seja"
                                                                     " igual ao da Apuração Principal! Por favor, verifique!"));
            // A refused save writes neither the row nor its link.
            EXPECT_EQ(banco(QStringLiteral("SELECT COUNT(*) FROM KORVA_FIS.RELACIONAMENTO_APURACAO_ICMS")).toInt(), 1);
            EXPECT_EQ(banco(QStringLiteral("SELECT COUNT(*) FROM KORVA_FIS.APURACAO_ICMS WHERE CODIGO_EMPRESA = 1 AND ANO = 2023")).toInt(), 4);
            detalhe->Q_ApuracaoParcial.setField(QStringLiteral("DATA_INICIAL"), QStringLiteral("2023-03-16"));
            p.B_Grava->click();
            return int(QDialog::Accepted);
        };
        detalhe->B_IncluiApuracaoParcial->click();
        ASSERT_EQ(detalhe->Q_ApuracaoParcial.rowCount(), 2);
        EXPECT_EQ(banco(QStringLiteral("SELECT COUNT(*) || ' ' || MAX(a.ANO) || '/' || MAX(a.MES) || ' ' || MAX(a.CODIGO_EMPRESA)"
                                       " FROM KORVA_FIS.RELACIONAMENTO_APURACAO_ICMS r JOIN KORVA_FIS.APURACAO_ICMS a"
                                       " ON a.ID_APURACAO_ICMS = r.ID_APURACAO_ICMS_PARCIAL"
                                       " WHERE r.ID_APURACAO_ICMS_PRINCIPAL = 3 AND a.DATA_INICIAL = '2023-03-16'"))
                      .toString(),
                  QStringLiteral("1 2023/3 1"));
        const int novo = banco(QStringLiteral("SELECT ID_APURACAO_ICMS FROM KORVA_FIS.APURACAO_ICMS WHERE DATA_INICIAL = '2023-03-16'")).toInt();

        // Computing the first half again, with the payment data the demo's
        // department gave it: the partial is stamped anew.
        ASSERT_TRUE(detalhe->Q_ApuracaoParcial.locate(QStringLiteral("ID_APURACAO_ICMS"), 4));
        janelas[QStringLiteral("F_ApuracaoIcmsIPIDetalheApuracaoParcial")] = [&](QDialog& w) {
            auto& p = static_cast<P&>(w);
            w.show();
            p.btnApurar->click();
            foto(w, "apuracao_parcial_janela.png");
            return int(QDialog::Rejected);
        };
        detalhe->B_ModificaApuracaoParcial->click();
        EXPECT_EQ(banco(QStringLiteral("SELECT USUARIO_APURACAO || ' ' || DATA_APURACAO FROM KORVA_FIS.APURACAO_ICMS"
                                       " WHERE ID_APURACAO_ICMS = 4")).toString(),
                  QStringLiteral("FISCAL 2023-04-04 09:00:00"));
        EXPECT_EQ(banco(QStringLiteral("SELECT COUNT(*) FROM KORVA_FIS.APURACAO_IPI WHERE ID_APURACAO_IPI = 4")).toInt(), 1);

        // Deleting the new half, with the question answered yes.
        ASSERT_TRUE(detalhe->Q_ApuracaoParcial.locate(QStringLiteral("ID_APURACAO_ICMS"), novo));
        dialogos->answers.enqueue(dialogs::Yes);
        detalhe->B_ExcluiApuracaoParcial->click();
        EXPECT_EQ(detalhe->Q_ApuracaoParcial.rowCount(), 1);
        EXPECT_EQ(banco(QStringLiteral("SELECT COUNT(*) FROM KORVA_FIS.APURACAO_ICMS WHERE ID_APURACAO_ICMS = %1").arg(novo)).toInt(), 0);
        EXPECT_EQ(banco(QStringLiteral("SELECT COUNT(*) FROM KORVA_FIS.RELACIONAMENTO_APURACAO_ICMS")).toInt(), 1);
    });
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

// A link that cannot be written takes the new partial's row with it.
TEST_F(NotasJanelaTest, ParcialSemVinculoNaoFica)
{
    script(QStringLiteral("CREATE TRIGGER teste_vinculo BEFORE INSERT ON \"KORVA_FIS.RELACIONAMENTO_APURACAO_ICMS\""
                          " BEGIN SELECT RAISE(ABORT, 'vínculo recusado'); END;"));
    janelas[QStringLiteral("F_ApuracaoIcmsIPIDetalheApuracaoParcial")] = [&](QDialog& w) {
        auto& p = static_cast<TF_ApuracaoIcmsIPIDetalheApuracaoParcial&>(w);
        detalhe->Q_ApuracaoParcial.setField(QStringLiteral("DATA_INICIAL"), QStringLiteral("2023-03-16"));
        p.B_Grava->click();
        return int(QDialog::Rejected);
    };
    comDetalhe([&] {
        detalhe->PageControl1->setCurrentWidget(detalhe->TabApuracaoParcial);
        detalhe->B_IncluiApuracaoParcial->click();
        EXPECT_EQ(detalhe->Q_ApuracaoParcial.rowCount(), 1);
    });
    EXPECT_EQ(erros, QStringList{QStringLiteral("vínculo recusado")});
    EXPECT_EQ(banco(QStringLiteral("SELECT COUNT(*) FROM KORVA_FIS.APURACAO_ICMS WHERE CODIGO_EMPRESA = 1 AND ANO = 2023")).toInt(), 4);
}

// The notice shows once the group has an inconsistent document (one in a
// contingency form counts too), and its window lists what the notice counts.
TEST_F(NotasJanelaTest, DocumentosInconsistentes)
{
    script(QStringLiteral(
        "INSERT INTO \"KORVA_FIS.V_NOTA_SAIDA_ICMS\" (CODIGO_EMPRESA, ID_ITEM_NOTA, NUMERO, SERIE, MODELO, DATA_EMISSAO,"
        " SITUACAO_NFE, FORMA_EMISSAO, REGISTRO_EFD) VALUES"
        " (2, 990001, '3001', '1', '55', '2023-03-28', 'D', '1', 'C100'),"
        " (1, 990002, '3002', '1', '55', '2023-03-29', 'P', '2', 'C100'),"
        " (3, 990003, '3003', '1', '55', '2023-03-29', 'D', '1', 'C100');"));
    int linhas = -1;
    janelas[QStringLiteral("F_Documentos_Inconsistentes")] = [&](QDialog& w) {
        auto& j = static_cast<TF_Documentos_Inconsistentes&>(w);
        w.show();
        linhas = j.Q_DocumentosInconsistentes.rowCount();
        EXPECT_FALSE(j.B_Visualiza->isVisibleTo(&w));
        foto(w, "documentos_inconsistentes.png");
        return int(QDialog::Rejected);
    };
    int contados = -2;
    comDetalhe([&] {
        EXPECT_TRUE(detalhe->fechamento->pnlPeriodoInconsistencia->isHidden());
        detalhe->AtualizaAvisoInconsistencia();
        EXPECT_FALSE(detalhe->fechamento->pnlPeriodoInconsistencia->isHidden());
        EXPECT_FALSE(detalhe->fechamento->btnVisualizarDocInconsistencias->isHidden());
        detalhe->PageControl1->setCurrentWidget(detalhe->TabSheet4);
        foto(*detalhe, "fechamento_aviso.png");
        detalhe->fechamento->btnVisualizarDocInconsistencias->click();
        contados = InconsistenciaFiscal(db(), 1, QDate(2023, 3, 1), QDate(2023, 3, 31)).conta(InconsistenciaFiscal::Forma::Todas);
    });
    EXPECT_EQ(linhas, 2);
    EXPECT_EQ(linhas, contados);
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

} // namespace
