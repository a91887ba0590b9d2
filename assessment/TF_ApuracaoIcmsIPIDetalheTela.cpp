// The controls of the detail window, page by page, and their bindings. Kept
// apart from the handlers so that each file stays readable; the page
// "Fechamento" and its "Arquivos" tabs build themselves.
#include "TF_ApuracaoIcmsIPIDetalhe.h"

#include "TF_ApuracaoIcmsIPI.h"
#include "controls/DbLabel.h"
#include "controls/Controles.h"
#include "controls/DbRadioGroup.h"

#include <dialogs/SlotGuard.h>
#include <widgets/DateEditor.h>
#include <widgets/DbGrid.h>
#include <widgets/FieldBinder.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

using controles::botao;
using controles::botaoPesquisa;
using controles::editor;
using controles::editorData;
using controles::linhaHorizontal;
using controles::nomeado;

// A "Demonstrativo" box: its export button and a read-only grid of the key
// column and the seven summed values.
QGroupBox* caixaTotais(QWidget* parent, const QString& titulo, QPushButton*& exporta, const QString& nomeBotao,
                       widgets::DbGrid*& grade, const QString& nomeGrade, kdb::Dataset& ds, const QString& chave)
{
    auto* box = new QGroupBox(titulo, parent);
    auto* bl = new QVBoxLayout(box);
    exporta = botao(nomeBotao, QStringLiteral("Exportar"), box, QStringLiteral("Exportar"));
    bl->addWidget(linhaHorizontal(box, {exporta}));
    grade = nomeado(new widgets::DbGrid(box), nomeGrade);
    grade->setDataset(&ds);
    QVector<widgets::DbGridColumn> cols{widgets::DbGridColumn::field(chave, chave, 70)};
    const std::pair<const char*, const char*> valores[] = {
        {"VALOR_TOTAL", "Valor Contábil"}, {"BASE_CALC_ICMS", "Base Cálculo ICMS"}, {"VALOR_ICMS", "Valor ICMS"},
        {"VALOR_ICMS_ISENTAS", "Isentas"}, {"VALOR_ICMS_OUTRAS", "Outras"}, {"VLR_IPI_ITEM", "Valor IPI"},
        {"VALOR_ICMS_ST", "Valor ICMS ST"}};
    for (const auto& [campo, rotulo] : valores) {
        widgets::DbGridColumn c = widgets::DbGridColumn::field(QString::fromLatin1(campo), QString::fromUtf8(rotulo), 120,
                                                               QStringLiteral("#,##0.00"));
        c.footer = widgets::DbGridColumn::Footer::Sum;
        cols << c;
    }
    grade->setColumns(cols);
    grade->setReadOnly(true);
    bl->addWidget(grade, 1);
    return box;
}

} // namespace

void TF_ApuracaoIcmsIPIDetalhe::montaTela()
{
    auto* root = new QVBoxLayout(ClientArea);
    root->setContentsMargins(6, 6, 6, 6);

    // Above the pages: the id, the period and the consolidation box.
    auto* topo = new QWidget(ClientArea);
    auto* tl = new QHBoxLayout(topo);
    tl->setContentsMargins(0, 0, 0, 0);
    tl->addWidget(new QLabel(QStringLiteral("Apuração"), topo));
    dbtxtApuracao = new DbLabel(&linha(), QStringLiteral("ID_APURACAO_ICMS"), topo);
    dbtxtApuracao->setObjectName(QStringLiteral("dbtxtApuracao"));
    dbtxtApuracao->setMinimumWidth(70);
    dbtxtApuracao->setStyleSheet(QStringLiteral("font-weight: bold;"));
    tl->addWidget(dbtxtApuracao);
    tl->addSpacing(12);
    tl->addWidget(new QLabel(QStringLiteral("Data Inicial"), topo));
    dtpDataInicial = editorData(QStringLiteral("dtpDataInicial"), topo);
    tl->addWidget(dtpDataInicial);
    tl->addSpacing(12);
    tl->addWidget(new QLabel(QStringLiteral("Data Final"), topo));
    dtpDataFinal = editorData(QStringLiteral("dtpDataFinal"), topo);
    dtpDataFinal->setReadOnly(true);
    tl->addWidget(dtpDataFinal);
    tl->addSpacing(12);
    GpB_ApuracaoConsolidada = nomeado(new QGroupBox(QStringLiteral("  Apuração Consolidada por CNPJ"), topo),
                                      QStringLiteral("GpB_ApuracaoConsolidada"));
    auto* gl = new QHBoxLayout(GpB_ApuracaoConsolidada);
    gl->addWidget(new QLabel(QStringLiteral("CNPJ:"), GpB_ApuracaoConsolidada));
    lblCnpjConsolidado = nomeado(new QLabel(GpB_ApuracaoConsolidada), QStringLiteral("lblCnpjConsolidado"));
    gl->addWidget(lblCnpjConsolidado);
    gl->addSpacing(12);
    gl->addWidget(new QLabel(QStringLiteral("Empresas:"), GpB_ApuracaoConsolidada));
    lblEmpresasConsolidadas = nomeado(new QLabel(GpB_ApuracaoConsolidada), QStringLiteral("lblEmpresasConsolidadas"));
    gl->addWidget(lblEmpresasConsolidadas);
    GpB_ApuracaoConsolidada->setVisible(false);
    tl->addWidget(GpB_ApuracaoConsolidada);
    tl->addStretch(1);
    root->addWidget(topo);

    PageControl1 = nomeado(new QTabWidget(ClientArea), QStringLiteral("PageControl1"));
    PageControl1->addTab(montaParametros(), QStringLiteral("Parâmetros"));
    PageControl1->addTab(montaDebitos(), QStringLiteral("Débitos"));
    PageControl1->addTab(montaCreditos(), QStringLiteral("Créditos"));
    PageControl1->addTab(montaApuracaoParcial(), QStringLiteral("Apuração Parcial"));
    arquivos = new TF_ApuracaoIcmsIPIDetalheArquivos(this);
    fechamento = new TF_ApuracaoIcmsIPIDetalheFechamento(this, binder_, arquivos);
    TabSheet4 = fechamento;
    PageControl1->addTab(fechamento, QStringLiteral("Fechamento"));
    root->addWidget(PageControl1, 1);

    binder_->bind(dtpDataInicial, QStringLiteral("DATA_INICIAL"), QStringLiteral("Data Inicial"));
    binder_->bind(dtpDataFinal, QStringLiteral("DATA_FINAL"), QStringLiteral("Data Final"));
}

QWidget* TF_ApuracaoIcmsIPIDetalhe::montaParametros()
{
    TbsParametros = nomeado(new QWidget, QStringLiteral("TbsParametros"));
    auto* grade = new QGridLayout(TbsParametros);

    // Responsible persons.
    auto* responsavel = new QGroupBox(QStringLiteral("Responsável"), TbsParametros);
    auto* rf = new QFormLayout(responsavel);
    DBEdit2 = editor(QStringLiteral("DBEdit2"), responsavel);
    DBEdit3 = editor(QStringLiteral("DBEdit3"), responsavel, 160);
    DBEdit4 = editor(QStringLiteral("DBEdit4"), responsavel, 160);
    edtEscritorioContabilidade = editor(QStringLiteral("edtEscritorioContabilidade"), responsavel, 90);
    b_entidade = botaoPesquisa(QStringLiteral("b_entidade"), responsavel);
    DBText15 = new DbLabel(&linha(), QStringLiteral("NOME"), responsavel);
    DBText15->setObjectName(QStringLiteral("DBText15"));
    rf->addRow(QStringLiteral("Contador"), DBEdit2);
    rf->addRow(QStringLiteral("CPF"), linhaHorizontal(responsavel, {DBEdit3}));
    rf->addRow(QStringLiteral("CRC"), linhaHorizontal(responsavel, {DBEdit4}));
    rf->addRow(QStringLiteral("Escritório Contabilidade"),
               linhaHorizontal(responsavel, {edtEscritorioContabilidade, b_entidade, DBText15}));
    binder_->bind(DBEdit2, QStringLiteral("NOME_CONTADOR"));
    binder_->bind(DBEdit3, QStringLiteral("CPF_CONTADOR"));
    binder_->bind(DBEdit4, QStringLiteral("CRC_CONTADOR"));
    binder_->bind(edtEscritorioContabilidade, QStringLiteral("ID_ENTIDADE_ESCRITORIO"));

    // EFD.
    auto* efd = new QGroupBox(QStringLiteral(" EFD "), TbsParametros);
    auto* ef = new QFormLayout(efd);
    DBText1 = new DbLabel(&linha(), QStringLiteral("PERFIL_EFD"), efd);
    DBText1->setObjectName(QStringLiteral("DBText1"));
    DBText2 = new DbLabel(&linha(), QStringLiteral("VERSAO_EFD"), efd);
    DBText2->setObjectName(QStringLiteral("DBText2"));
    DBText8 = new DbLabel(&linha(), QStringLiteral("GERA_BLOCO_1010"), efd);
    DBText8->setObjectName(QStringLiteral("DBText8"));
    chkRegistro1400 = nomeado(new QCheckBox(QStringLiteral("Gera Registro 1400"), efd), QStringLiteral("chkRegistro1400"));
    ef->addRow(QStringLiteral("Perfil"), DBText1);
    ef->addRow(QStringLiteral("Versão"), DBText2);
    ef->addRow(QStringLiteral("Gera Bloco 1010"), DBText8);
    ef->addRow(chkRegistro1400);
    binder_->bind(chkRegistro1400, QStringLiteral("GERA_BLOCO_1400"), QStringLiteral("1"), QStringLiteral("0"));

    // Block K.
    auto* blocoK = new QGroupBox(QStringLiteral(" Bloco K "), TbsParametros);
    auto* bk = new QVBoxLayout(blocoK);
    chkGeraBlocoK = nomeado(new QCheckBox(QStringLiteral("Gerar Bloco K"), blocoK), QStringLiteral("chkGeraBlocoK"));
    BTN_Informacao = botao(QStringLiteral("BTN_Informacao"), QStringLiteral("?"), blocoK,
                           QStringLiteral("Registros gerados por opção"));
    BTN_Informacao->setFixedWidth(28);
    bk->addWidget(linhaHorizontal(blocoK, {chkGeraBlocoK, BTN_Informacao}));
    gbBlocoK = nomeado(new QGroupBox(blocoK), QStringLiteral("gbBlocoK"));
    auto* gk = new QHBoxLayout(gbBlocoK);
    rdgBlocoKCompleto = new DbRadioGroup(QString(),
                                         {{QStringLiteral("Completo"), 0},
                                          {QStringLiteral("Simplificado"), 2},
                                          {QStringLiteral("Apenas registro de Saldos"), 1}},
                                         &linha(), QStringLiteral("BLOCO_K_COMPLETO"), gbBlocoK);
    rdgBlocoKCompleto->setObjectName(QStringLiteral("rdgBlocoKCompleto"));
    rdgTipoDocBlocoK = new DbRadioGroup(QStringLiteral("Gerar registros de Produção por"),
                                        {{QStringLiteral("Período"), 0},
                                         {QStringLiteral("Dia"), 1},
                                         {QStringLiteral("Ordem de Produção"), 2}},
                                        &linha(), QStringLiteral("TIPO_DOC_BLOCO_K"), gbBlocoK);
    rdgTipoDocBlocoK->setObjectName(QStringLiteral("rdgTipoDocBlocoK"));
    gk->addWidget(rdgBlocoKCompleto);
    gk->addWidget(rdgTipoDocBlocoK);
    bk->addWidget(gbBlocoK);
    binder_->bind(chkGeraBlocoK, QStringLiteral("GERA_BLOCO_K"));

    // Activity and establishment class.
    auto* atividadeBox = new QWidget(TbsParametros);
    auto* al = new QVBoxLayout(atividadeBox);
    al->setContentsMargins(0, 0, 0, 0);
    rgpAtividade = new DbRadioGroup(QStringLiteral("  Atividade Predominante  "),
                                    {{QStringLiteral("Industrial ou Equiparado Industrial"), 0},
                                     {QStringLiteral("Prestador de Serviços"), 1},
                                     {QStringLiteral("Atividade de Comércio"), 2},
                                     {QStringLiteral("Atividade Financeira"), 3},
                                     {QStringLiteral("Atividade Imobiliária"), 4}},
                                    &linha(), QStringLiteral("ATIVIDADE_PREPONDERANTE"), atividadeBox);
    rgpAtividade->setObjectName(QStringLiteral("rgpAtividade"));
    al->addWidget(rgpAtividade);
    pnlClassificacaoEstabelecimento = nomeado(new QFrame(atividadeBox), QStringLiteral("pnlClassificacaoEstabelecimento"));
    auto* cl = new QFormLayout(pnlClassificacaoEstabelecimento);
    cl->setContentsMargins(0, 0, 0, 0);
    cmbClassificacaoEstabelecimento = nomeado(new QComboBox(pnlClassificacaoEstabelecimento),
                                              QStringLiteral("cmbClassificacaoEstabelecimento"));
    // The row stands in the narrow activity column: caption above the box,
    // and the classes' long descriptions shown whole in its list only, so
    // that neither widens the tab past the screen.
    cl->setRowWrapPolicy(QFormLayout::WrapAllRows);
    cmbClassificacaoEstabelecimento->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cmbClassificacaoEstabelecimento->setMinimumContentsLength(24);
    cl->addRow(QStringLiteral("Classificação Estabelecimento"), cmbClassificacaoEstabelecimento);
    al->addWidget(pnlClassificacaoEstabelecimento);
    binder_->bind(cmbClassificacaoEstabelecimento, QStringLiteral("EFD_CLAS_ESTAB_IND"));

    // Register 1100.
    auto* r1100 = new QWidget(TbsParametros);
    auto* r1l = new QVBoxLayout(r1100);
    r1l->setContentsMargins(0, 0, 0, 0);
    rdgRegistro1100 = new DbRadioGroup(QStringLiteral(" Registro 1100 "),
                                       {{QStringLiteral("Utilizar Data BL"), QStringLiteral("0")},
                                        {QStringLiteral("Utilizar Data Averbação"), QStringLiteral("1")}},
                                       &linha(), QStringLiteral("UTILIZA_DATA_AVERBACAO_1100"), r1100);
    rdgRegistro1100->setObjectName(QStringLiteral("rdgRegistro1100"));
    r1l->addWidget(rdgRegistro1100);
    chkConsideracao1105_1110 = nomeado(new QCheckBox(QStringLiteral("Considerar notas Canceladas e Denegadas no 1105 e 1110"),
                                                     r1100),
                                       QStringLiteral("chkConsideracao1105_1110"));
    r1l->addWidget(chkConsideracao1105_1110);
    binder_->bind(chkConsideracao1105_1110, QStringLiteral("CONSIDERA_NOTA_CANCELADA_1100"));

    // Presumed and granted credit.
    auto* credito = new QGroupBox(QStringLiteral("Crédito Presumido / Crédito Outorgado"), TbsParametros);
    auto* crl = new QVBoxLayout(credito);
    CK_GeraRegistro_c197 = nomeado(new QCheckBox(QStringLiteral("Gera Registro C197"), credito),
                                   QStringLiteral("CK_GeraRegistro_c197"));
    crl->addWidget(CK_GeraRegistro_c197);
    auto* saidas = new QGroupBox(QStringLiteral("Saídas"), credito);
    auto* sl = new QVBoxLayout(saidas);
    CK_SaidaCreditoRegistro_e110 = nomeado(
        new QCheckBox(QStringLiteral("Gera ajuste automático em Outros Créditos - Registro E110"), saidas),
        QStringLiteral("CK_SaidaCreditoRegistro_e110"));
    CK_SaidaRegistro_e111 = nomeado(new QCheckBox(QStringLiteral("Gera Registro E111"), saidas),
                                    QStringLiteral("CK_SaidaRegistro_e111"));
    sl->addWidget(CK_SaidaCreditoRegistro_e110);
    sl->addWidget(CK_SaidaRegistro_e111);
    crl->addWidget(saidas);
    auto* devolucoes = new QGroupBox(QStringLiteral("Devoluções de Saída"), credito);
    auto* dl = new QVBoxLayout(devolucoes);
    CK_DevolucaoSaidaDebito_e110 = nomeado(
        new QCheckBox(QStringLiteral("Gera ajuste automático em Estorno de Créditos - Registro E110"), devolucoes),
        QStringLiteral("CK_DevolucaoSaidaDebito_e110"));
    CK_DevolucaoSaidaCredito_e110 = nomeado(
        new QCheckBox(QStringLiteral("Gera ajuste automático em Outros Débitos - Registro E110"), devolucoes),
        QStringLiteral("CK_DevolucaoSaidaCredito_e110"));
    CK_DevolucaoSaida_e111 = nomeado(new QCheckBox(QStringLiteral("Gera Registro E111"), devolucoes),
                                     QStringLiteral("CK_DevolucaoSaida_e111"));
    dl->addWidget(CK_DevolucaoSaidaDebito_e110);
    dl->addWidget(CK_DevolucaoSaidaCredito_e110);
    dl->addWidget(CK_DevolucaoSaida_e111);
    Label34 = nomeado(new QLabel(QStringLiteral("Histórico"), devolucoes), QStringLiteral("Label34"));
    DBEdt_HistoricoDevolucaoSaida = editor(QStringLiteral("DBEdt_HistoricoDevolucaoSaida"), devolucoes, 80);
    SpB_HistoricoDevolucaoSaida = botaoPesquisa(QStringLiteral("SpB_HistoricoDevolucaoSaida"), devolucoes);
    DBText96 = new DbLabel(&linha(), QStringLiteral("DESCRICAO_HISTORICO_ICMS"), devolucoes);
    DBText96->setObjectName(QStringLiteral("DBText96"));
    dl->addWidget(linhaHorizontal(devolucoes, {Label34, DBEdt_HistoricoDevolucaoSaida, SpB_HistoricoDevolucaoSaida,
                                               DBText96}));
    crl->addWidget(devolucoes);
    crl->addStretch(1);
    binder_->bind(CK_GeraRegistro_c197, QStringLiteral("GERA_REGISTRO_C197"));
    binder_->bind(CK_SaidaCreditoRegistro_e110, QStringLiteral("SAIDA_CREDITO_REGISTRO_E110"));
    binder_->bind(CK_SaidaRegistro_e111, QStringLiteral("SAIDA_REGISTRO_E111"));
    // The two returns boxes carry the names of each other's columns.
    binder_->bind(CK_DevolucaoSaidaDebito_e110, QStringLiteral("DEVOLUCAO_SAIDA_CREDITO_E110"));
    binder_->bind(CK_DevolucaoSaidaCredito_e110, QStringLiteral("DEVOLUCAO_SAIDA_DEBITO_E110"));
    binder_->bind(CK_DevolucaoSaida_e111, QStringLiteral("DEVOLUCAO_SAIDA_E111"));
    binder_->bind(DBEdt_HistoricoDevolucaoSaida, QStringLiteral("ID_HISTORICO_ICMS"));

    grade->addWidget(responsavel, 0, 0);
    grade->addWidget(efd, 0, 1);
    grade->addWidget(blocoK, 1, 0, 1, 2);
    // The activity and register 1100 side by side under block K: the long
    // 1105/1110 option does not widen the EFD column (the window fits 1366 pixels).
    auto* atividade1100 = new QHBoxLayout;
    atividade1100->addWidget(atividadeBox);
    atividade1100->addWidget(r1100, 1, Qt::AlignTop);
    grade->addLayout(atividade1100, 2, 0, 1, 2);
    grade->addWidget(credito, 0, 2, 3, 1);
    grade->setRowStretch(3, 1);
    grade->setColumnStretch(2, 1);
    return TbsParametros;
}

QWidget* TF_ApuracaoIcmsIPIDetalhe::montaDebitos()
{
    TabSheet2 = nomeado(new QWidget, QStringLiteral("TabSheet2"));
    auto* l = new QVBoxLayout(TabSheet2);
    pgDebitos = nomeado(new QTabWidget(TabSheet2), QStringLiteral("pgDebitos"));

    TabNotasSaidas = nomeado(new QWidget, QStringLiteral("TabNotasSaidas"));
    auto* nl = new QVBoxLayout(TabNotasSaidas);
    btnExportaExcel = botao(QStringLiteral("btnExportaExcel"), QStringLiteral("Exportar"), TabNotasSaidas,
                            QStringLiteral("Exportar"));
    SpdB_CreditoPresumido_Debito = botao(QStringLiteral("SpdB_CreditoPresumido_Debito"),
                                         QStringLiteral("Crédito Presumido"), TabNotasSaidas);
    nl->addWidget(linhaHorizontal(TabNotasSaidas, {btnExportaExcel, SpdB_CreditoPresumido_Debito}));
    cxGrid1 = nomeado(new widgets::DbGrid(TabNotasSaidas), QStringLiteral("cxGrid1"));
    cxGrid1->setDataset(&Q_NotaSaidaICMS);
    nl->addWidget(cxGrid1, 1);
    pgDebitos->addTab(TabNotasSaidas, QStringLiteral("Notas Saídas"));

    auto* resumo = new QWidget;
    auto* rl = new QVBoxLayout(resumo);
    auto totais = [&](const QString& titulo, QPushButton*& exporta, const QString& nomeBotao, widgets::DbGrid*& grade,
                      const QString& nomeGrade, kdb::Dataset& ds, const QString& chave) {
        rl->addWidget(caixaTotais(resumo, titulo, exporta, nomeBotao, grade, nomeGrade, ds, chave), 1);
    };
    totais(QStringLiteral("Demonstrativo de Saídas por Unidade de Federação"), SpeedButton2, QStringLiteral("SpeedButton2"),
           cxGrid3, QStringLiteral("cxGrid3"), Q_UF_SAIDA, QStringLiteral("UF"));
    totais(QStringLiteral("Demonstrativo de Saídas por CFOP"), SpeedButton1, QStringLiteral("SpeedButton1"), cxGrid2,
           QStringLiteral("cxGrid2"), Q_CFOP_SAIDA, QStringLiteral("CFOP"));
    pgDebitos->addTab(resumo, QStringLiteral("Resumo"));
    l->addWidget(pgDebitos);
    return TabSheet2;
}

QWidget* TF_ApuracaoIcmsIPIDetalhe::montaCreditos()
{
    TabSheet3 = nomeado(new QWidget, QStringLiteral("TabSheet3"));
    auto* l = new QVBoxLayout(TabSheet3);
    PageControlEntradas = nomeado(new QTabWidget(TabSheet3), QStringLiteral("PageControlEntradas"));

    TabSheetEntrada = nomeado(new QWidget, QStringLiteral("TabSheetEntrada"));
    auto* nl = new QVBoxLayout(TabSheetEntrada);
    SpeedButton6 = botao(QStringLiteral("SpeedButton6"), QStringLiteral("Exportar"), TabSheetEntrada,
                         QStringLiteral("Exportar"));
    SpdB_CreditoPresumido_Credito = botao(QStringLiteral("SpdB_CreditoPresumido_Credito"),
                                          QStringLiteral("Crédito Presumido"), TabSheetEntrada);
    nl->addWidget(linhaHorizontal(TabSheetEntrada, {SpeedButton6, SpdB_CreditoPresumido_Credito}));
    cxGrid4 = nomeado(new widgets::DbGrid(TabSheetEntrada), QStringLiteral("cxGrid4"));
    cxGrid4->setDataset(&Q_NotaEntradaICMS);
    nl->addWidget(cxGrid4, 1);
    PageControlEntradas->addTab(TabSheetEntrada, QStringLiteral("Notas Entradas"));

    auto* resumo = new QWidget;
    auto* rl = new QVBoxLayout(resumo);
    auto totais = [&](const QString& titulo, QPushButton*& exporta, const QString& nomeBotao, widgets::DbGrid*& grade,
                      const QString& nomeGrade, kdb::Dataset& ds, const QString& chave) {
        rl->addWidget(caixaTotais(resumo, titulo, exporta, nomeBotao, grade, nomeGrade, ds, chave), 1);
    };
    totais(QStringLiteral("Demonstrativo de Entradas por Unidade de Federação"), SpeedButton7,
           QStringLiteral("SpeedButton7"), cxGrid5, QStringLiteral("cxGrid5"), Q_UF_ENTRADA, QStringLiteral("UF"));
    totais(QStringLiteral("Demonstrativo de Entradas por CFOP"), SpeedButton8, QStringLiteral("SpeedButton8"), cxGrid6,
           QStringLiteral("cxGrid6"), Q_CFOP_ENTRADA, QStringLiteral("CFOP"));
    PageControlEntradas->addTab(resumo, QStringLiteral("Resumo"));
    l->addWidget(PageControlEntradas);
    return TabSheet3;
}

QWidget* TF_ApuracaoIcmsIPIDetalhe::montaApuracaoParcial()
{
    TabApuracaoParcial = nomeado(new QWidget, QStringLiteral("TabApuracaoParcial"));
    auto* l = new QVBoxLayout(TabApuracaoParcial);
    B_IncluiApuracaoParcial = botao(QStringLiteral("B_IncluiApuracaoParcial"), QStringLiteral("&Adiciona"),
                                    TabApuracaoParcial);
    B_ModificaApuracaoParcial = botao(QStringLiteral("B_ModificaApuracaoParcial"), QStringLiteral("&Modifica"),
                                      TabApuracaoParcial);
    B_ExcluiApuracaoParcial = botao(QStringLiteral("B_ExcluiApuracaoParcial"), QStringLiteral("&Exclui"),
                                    TabApuracaoParcial);
    l->addWidget(linhaHorizontal(TabApuracaoParcial,
                                 {B_IncluiApuracaoParcial, B_ModificaApuracaoParcial, B_ExcluiApuracaoParcial}));
    cxGridApuracaoParcial = nomeado(new widgets::DbGrid(TabApuracaoParcial), QStringLiteral("cxGridApuracaoParcial"));
    cxGridApuracaoParcial->setDataset(&Q_ApuracaoParcial);
    QVector<widgets::DbGridColumn> cols{
        widgets::DbGridColumn::field(QStringLiteral("ID_APURACAO_ICMS"), QStringLiteral("Código"), 70),
        widgets::DbGridColumn::field(QStringLiteral("TIPO"), QStringLiteral("Tipo"), 40),
        widgets::DbGridColumn::field(QStringLiteral("DATA_INICIAL"), QStringLiteral("Data Inicial"), 90,
                                     QStringLiteral("dd/mm/yyyy")),
        widgets::DbGridColumn::field(QStringLiteral("DATA_FINAL"), QStringLiteral("Data Final"), 90,
                                     QStringLiteral("dd/mm/yyyy"))};
    const std::pair<const char*, const char*> valores[] = {
        {"VALOR_SAIDA", "Valor Saída"},       {"TOTAL_DEBITO", "Total Débito"},   {"VALOR_ENTRADA", "Valor Entrada"},
        {"TOTAL_CREDITO", "Total Crédito"},   {"SALDO_DEVEDOR", "Saldo Devedor"}, {"DEDUCAO", "Dedução"},
        {"IMPOSTO_RECOLHER", "Imposto Recolher"}};
    for (const auto& [campo, rotulo] : valores)
        cols << widgets::DbGridColumn::field(QString::fromLatin1(campo), QString::fromUtf8(rotulo), 110,
                                             QStringLiteral(",0.00"));
    cols << widgets::DbGridColumn::field(QStringLiteral("Estado"), QStringLiteral("Estado"), 80);
    cxGridApuracaoParcial->setColumns(cols);
    cxGridApuracaoParcial->setReadOnly(true);
    setPopupMenu(cxGridApuracaoParcial, PopupMenu2);
    l->addWidget(cxGridApuracaoParcial, 1);
    return TabApuracaoParcial;
}
