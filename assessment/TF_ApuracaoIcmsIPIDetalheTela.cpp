// The controls of the detail window, page by page, and their bindings. Kept
// apart from the handlers so that each file stays readable.
#include "TF_ApuracaoIcmsIPIDetalhe.h"

#include "TF_ApuracaoIcmsIPI.h"
#include "controls/DbLabel.h"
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
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString kMoeda = QStringLiteral("#,0.00");

QPushButton* botao(const QString& name, const QString& text, QWidget* parent, const QString& hint = {})
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    if (!hint.isEmpty())
        b->setToolTip(hint);
    b->setAutoDefault(false);
    return b;
}

// A small button beside an editor, as the lookup buttons of the ERP's windows.
QPushButton* botaoPesquisa(const QString& name, QWidget* parent)
{
    QPushButton* b = botao(name, QStringLiteral("..."), parent, QStringLiteral("Pesquisar (F3)"));
    b->setFixedWidth(28);
    return b;
}

template <class W>
W* nomeado(W* w, const QString& name)
{
    w->setObjectName(name);
    return w;
}

QLineEdit* editor(const QString& name, QWidget* parent, int width = 0)
{
    auto* e = nomeado(new QLineEdit(parent), name);
    if (width > 0)
        e->setFixedWidth(width);
    return e;
}

widgets::DateEditor* editorData(const QString& name, QWidget* parent)
{
    auto* e = nomeado(new widgets::DateEditor(parent), name);
    e->setFixedWidth(120);
    return e;
}

QWidget* linhaHorizontal(QWidget* parent, std::initializer_list<QWidget*> widgets, bool stretch = true)
{
    auto* w = new QWidget(parent);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    for (QWidget* c : widgets)
        l->addWidget(c);
    if (stretch)
        l->addStretch(1);
    return w;
}

// "Detalhes" beside a result value: opens that category's adjustment lines.
QPushButton* linkDetalhes(const QString& name, QWidget* parent)
{
    auto* b = botao(name, QStringLiteral("Detalhes"), parent);
    b->setFlat(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(QStringLiteral("QPushButton { color: #1f4e9c; text-decoration: underline; border: none; }"
                                    "QPushButton:disabled { color: gray; }"));
    return b;
}

struct LinhaResultado {
    const char* rotulo;
    const char* campo;  // the column of the first tax; "" for an editor row
    const char* campo2; // the IPI column of the main box; "" for none
    bool detalhes;
    bool detalhes2;
};

// The rows of "Resultado da Apuração"; the editor rows are 14 to 16.
const LinhaResultado kResultado[] = {
    {"Por Saídas com Débito de Imposto", "VALOR_IMPOSTO_ICMS_DEBITO", "VALOR_IMPOSTO_IPI_DEBITO", false, false},
    {"Outros Débitos", "OUTROS_DEBITOS_ICMS", "OUTROS_DEBITOS_IPI", true, true},
    {"Estorno de Créditos", "ESTORNOS_CREDITO_ICMS", "ESTORNOS_CREDITO_IPI", true, true},
    {"Total Débito do Imposto", "TOTAL_DEBITO_IMPOSTO_ICMS", "TOTAL_DEBITO_IMPOSTO_IPI", false, false},
    {"Por Entradas com  Crédito de Imposto", "VALOR_IMPOSTO_ICMS_CREDITO", "VALOR_IMPOSTO_IPI_CREDITO", false, false},
    {"Outros Créditos", "OUTROS_CREDITO_ICMS", "OUTROS_CREDITO_IPI", true, true},
    {"Estorno de Débitos", "ESTORNOS_DEBITO_ICMS", "ESTORNOS_DEBITO_IPI", true, true},
    {"Devolução de Notas de Saída", "DEVOLUCAO_ICMS", "DEVOLUCAO_IPI", false, false},
    {"Subtotal", "SUBTOTAL_ICMS", "SUBTOTAL_IPI", false, false},
    {"Saldo Credor do Período Anterior", "SALDO_CREDOR_ICMS", "SALDO_CREDOR_IPI", false, false},
    {"Total Crédito do Imposto", "TOTAL_CREDITO_IMPOSTO_ICMS", "TOTAL_CREDITO_IMPOSTO_IPI", false, false},
    {"Saldo Devedor", "SALDO_DEVEDOR_ICMS", "SALDO_DEVEDOR_IPI", false, false},
    {"Deduções", "DEDUCAO_ICMS", "DEDUCAO_IPI", true, true},
    {"Imposto a Recolher", "IMPOSTO_RECOLHER_ICMS", "IMPOSTO_RECOLHER_IPI", false, false},
    {"Código Obrigação", "", "", false, false},
    {"Código Receita", "", "", false, false},
    {"Data Vencimento", "", "", false, false},
    {"Saldo Credor a Transportar para o Período Seguinte", "SALDOCR_TRANS_SEGUINTE_ICMS", "SALDOCR_TRANS_SEGUINTE_IPI",
     false, false},
    {"Valores recolhidos ou a recolher extra-apuração", "DEBITOS_EXTRA_APURACAO", "", true, false},
};
constexpr int kPrimeiraLinhaEditor = 14;

DbLabel* valor(kdb::Dataset* ds, const QString& campo, QWidget* parent)
{
    auto* l = new DbLabel(ds, campo, parent, kMoeda);
    l->setObjectName(QStringLiteral("txt_") + campo);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(110);
    return l;
}

// One column of the ST, DIFAL or FCP tab: the summary's current state, its
// values row by row and its three payment editors.
QString campoImposto(const char* campoIcms, const QString& sufixo)
{
    QString c = QString::fromLatin1(campoIcms);
    if (sufixo == QLatin1String("_DIFAL")) {
        c.replace(QStringLiteral("_ICMS"), QStringLiteral("_DIFAL"));
        if (c == QLatin1String("DEVOLUCAO_DIFAL"))
            return c;
    }
    return c;
}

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
    PageControl1->addTab(montaFechamento(), QStringLiteral("Fechamento"));
    root->addWidget(PageControl1, 1);

    binder_->bind(dtpDataInicial, QStringLiteral("DATA_INICIAL"));
    binder_->bind(dtpDataFinal, QStringLiteral("DATA_FINAL"));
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
    cmbClassificacaoEstabelecimento->setMinimumWidth(320);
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
    grade->addWidget(atividadeBox, 2, 0);
    grade->addWidget(r1100, 2, 1, Qt::AlignTop);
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

QWidget* TF_ApuracaoIcmsIPIDetalhe::montaFechamento()
{
    TabSheet4 = nomeado(new QWidget, QStringLiteral("TabSheet4"));
    auto* grade = new QGridLayout(TabSheet4);

    // Computation, book and the inconsistency notice.
    auto* apuracao = new QWidget(TabSheet4);
    auto* al = new QHBoxLayout(apuracao);
    al->setContentsMargins(0, 0, 0, 0);
    btnApurar = botao(QStringLiteral("btnApurar"), QStringLiteral("&Apurar"), apuracao);
    btnImprimirApuracao = botao(QStringLiteral("btnImprimirApuracao"), QStringLiteral("&Imprimir"), apuracao);
    al->addWidget(btnApurar);
    al->addWidget(btnImprimirApuracao);
    al->addSpacing(12);
    al->addWidget(new QLabel(QStringLiteral("Última apuração"), apuracao));
    lblDataApuracao = new DbLabel(&linha(), QStringLiteral("DATA_APURACAO"), apuracao, QStringLiteral("dd/mm/yyyy hh:nn:ss"));
    lblDataApuracao->setObjectName(QStringLiteral("lblDataApuracao"));
    lblUsuarioApuracao = new DbLabel(&linha(), QStringLiteral("USUARIO_APURACAO"), apuracao);
    lblUsuarioApuracao->setObjectName(QStringLiteral("lblUsuarioApuracao"));
    al->addWidget(lblDataApuracao);
    al->addWidget(lblUsuarioApuracao);
    al->addStretch(1);
    pnlPeriodoInconsistencia = nomeado(new QFrame(apuracao), QStringLiteral("pnlPeriodoInconsistencia"));
    pnlPeriodoInconsistencia->setFrameShape(QFrame::StyledPanel);
    auto* il = new QHBoxLayout(pnlPeriodoInconsistencia);
    auto* aviso = new QLabel(QStringLiteral("O período possui documentos inconsistentes."), pnlPeriodoInconsistencia);
    aviso->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));
    il->addWidget(aviso);
    btnVisualizarDocInconsistencias = botao(QStringLiteral("btnVisualizarDocInconsistencias"), QStringLiteral("Visualizar"),
                                            pnlPeriodoInconsistencia);
    il->addWidget(btnVisualizarDocInconsistencias);
    pnlPeriodoInconsistencia->setVisible(false);
    al->addWidget(pnlPeriodoInconsistencia);
    grade->addWidget(apuracao, 0, 0, 1, 2);

    // Closing.
    gbFechamento = new QGroupBox(QStringLiteral("Fechamento"), TabSheet4);
    gbFechamento->setObjectName(QStringLiteral("gbFechamento"));
    auto* fl = new QFormLayout(gbFechamento);
    lblUsuarioFechamento = new DbLabel(&linha(), QStringLiteral("USUARIO_FECHAMENTO"), gbFechamento);
    lblUsuarioFechamento->setObjectName(QStringLiteral("lblUsuarioFechamento"));
    lblDataFechamento = new DbLabel(&linha(), QStringLiteral("DATA_FECHAMENTO"), gbFechamento,
                                    QStringLiteral("dd/mm/yyyy hh:nn:ss"));
    lblDataFechamento->setObjectName(QStringLiteral("lblDataFechamento"));
    btnReabrir = botao(QStringLiteral("btnReabrir"), QStringLiteral("Fechar"), gbFechamento);
    fl->addRow(QStringLiteral("Usuário"), lblUsuarioFechamento);
    fl->addRow(QStringLiteral("Data"), lblDataFechamento);
    fl->addRow(btnReabrir);
    grade->addWidget(gbFechamento, 1, 0);

    gbArquivos = new QGroupBox(QStringLiteral("Arquivos"), TabSheet4);
    gbArquivos->setObjectName(QStringLiteral("gbArquivos"));
    auto* arl = new QVBoxLayout(gbArquivos);
    arl->addWidget(montaArquivos());
    grade->addWidget(gbArquivos, 1, 1);

    auto* resultados = new QWidget(TabSheet4);
    auto* rl = new QHBoxLayout(resultados);
    rl->setContentsMargins(0, 0, 0, 0);
    rl->addWidget(montaResultado());
    rl->addWidget(montaImpostos(), 1);
    grade->addWidget(resultados, 2, 0, 1, 2);
    grade->setRowStretch(2, 1);
    grade->setColumnStretch(1, 1);
    return TabSheet4;
}

QWidget* TF_ApuracaoIcmsIPIDetalhe::montaArquivos()
{
    PgcArquivos = nomeado(new QTabWidget, QStringLiteral("PgcArquivos"));
    PgcArquivos->setDocumentMode(true);
    struct Aba {
        const char* titulo;
        QLineEdit** caminho;
        const char* nomeCaminho;
        QPushButton** pasta;
        const char* nomePasta;
        QPushButton** gera;
        const char* nomeGera;
        const char* rotuloGera;
        const char* usuario;
        const char* data;
        QWidget** aba;
    };
    const Aba abas[] = {
        {"EFD", &EdtSalvarEmEFD, "EdtSalvarEmEFD", &b_diretorioEFD, "b_diretorioEFD", &SpeedButton10, "SpeedButton10",
         "G&erar Arquivo", "USUARIO_GERACAO_EFD", "DATA_GERACAO_EFD", nullptr},
        {"Sintegra", &EdtSalvarEmSintegra, "EdtSalvarEmSintegra", &b_diretorioSintegra, "b_diretorioSintegra",
         &SpeedButton12, "SpeedButton12", "Gerar &Arquivo", "USUARIO_GERACAO_SINTEGRA", "DATA_GERACAO_SINTEGRA", nullptr},
        {"GIA", &EdtSalvarEmGIA, "EdtSalvarEmGIA", &b_diretorioGIA, "b_diretorioGIA", &b_GerarArquivoGIA,
         "b_GerarArquivoGIA", "Gerar &Arquivo", "USUARIO_GERACAO_GIA", "DATA_GERACAO_GIA", nullptr},
        {"DMA", &EdtSalvarEmDma, "EdtSalvarEmDma", &b_diretorioDMA, "b_diretorioDMA", &b_GerarArquivoDMA,
         "b_GerarArquivoDMA", "Gerar &Arquivo", "USUARIO_GERACAO_DMA", "DATA_GERACAO_DMA", &tabDMA},
        {"DIME", &EdtSalvarEmDIME, "EdtSalvarEmDIME", &b_diretorioDIME, "b_diretorioDIME", &b_GerarArquivoDIME,
         "b_GerarArquivoDIME", "Gerar &Arquivo", "USUARIO_GERACAO_DIME", "DATA_GERACAO_DIME", &tabDIME},
        {"PGVAT", &EdtSalvarEmPGVAT, "EdtSalvarEmPGVAT", &b_diretorioPGVAT, "b_diretorioPGVAT", &b_GerarArquivoPGVAT,
         "b_GerarArquivoPGVAT", "Gerar &Arquivo", "USUARIO_GERACAO_PGVAT", "DATA_GERACAO_PGVAT", nullptr},
        {"DIEF", &edtSalvarEmDIEF, "edtSalvarEmDIEF", &b_DiretorioDIEF, "b_DiretorioDIEF", &b_GerarArquivoDIEF,
         "b_GerarArquivoDIEF", "Gerar &Arquivo", "USUARIO_GERACAO_DIEF", "DATA_GERACAO_DIEF", nullptr},
    };
    for (const Aba& a : abas) {
        auto* w = new QWidget;
        w->setObjectName(QStringLiteral("tab") + QString::fromLatin1(a.titulo));
        auto* g = new QGridLayout(w);
        g->addWidget(new QLabel(QStringLiteral("Salvar em"), w), 0, 0);
        *a.caminho = editor(QString::fromLatin1(a.nomeCaminho), w);
        *a.pasta = botaoPesquisa(QString::fromLatin1(a.nomePasta), w);
        (*a.pasta)->setToolTip(QStringLiteral("Escolher o arquivo"));
        g->addWidget(*a.caminho, 0, 1);
        g->addWidget(*a.pasta, 0, 2);
        g->addWidget(new QLabel(QStringLiteral("Última geração"), w), 1, 0);
        auto* usuario = new DbLabel(&linha(), QString::fromLatin1(a.usuario), w);
        usuario->setObjectName(QStringLiteral("txt_") + QString::fromLatin1(a.usuario));
        auto* quando = new DbLabel(&linha(), QString::fromLatin1(a.data), w, QStringLiteral("dd/mm/yyyy hh:nn:ss"));
        quando->setObjectName(QStringLiteral("txt_") + QString::fromLatin1(a.data));
        g->addWidget(linhaHorizontal(w, {usuario, quando}), 1, 1);
        *a.gera = botao(QString::fromLatin1(a.nomeGera), QString::fromUtf8(a.rotuloGera), w);
        g->addWidget(*a.gera, 2, 1, Qt::AlignLeft);
        g->setColumnStretch(1, 1);
        g->setRowStretch(3, 1);
        PgcArquivos->addTab(w, QString::fromLatin1(a.titulo));
        if (a.aba)
            *a.aba = w;
    }
    return PgcArquivos;
}

QWidget* TF_ApuracaoIcmsIPIDetalhe::montaResultado()
{
    gbResultado = new QGroupBox(QStringLiteral("Resultado da Apuração"));
    gbResultado->setObjectName(QStringLiteral("gbResultado"));
    auto* bl = new QVBoxLayout(gbResultado);
    Panel12 = nomeado(new QWidget(gbResultado), QStringLiteral("Panel12"));
    auto* g = new QGridLayout(Panel12);
    g->setVerticalSpacing(2);
    auto* cabIcms = new QLabel(QStringLiteral("ICMS"), Panel12);
    auto* cabIpi = new QLabel(QStringLiteral("IPI"), Panel12);
    for (QLabel* c : {cabIcms, cabIpi}) {
        c->setAlignment(Qt::AlignCenter);
        c->setStyleSheet(QStringLiteral("font-weight: bold;"));
    }
    g->addWidget(cabIcms, 0, 1, 1, 2);
    g->addWidget(cabIpi, 0, 3, 1, 2);
    rcbCodigoObrigacaoIcms = nomeado(new QComboBox(Panel12), QStringLiteral("rcbCodigoObrigacaoIcms"));
    rcbCodigoObrigacaoIcms->setMinimumWidth(160);
    dbeCodigoReceita = editor(QStringLiteral("dbeCodigoReceita"), Panel12);
    ddeDataVencimentoIcms = editorData(QStringLiteral("ddeDataVencimentoIcms"), Panel12);
    QWidget* editores[] = {rcbCodigoObrigacaoIcms, dbeCodigoReceita, ddeDataVencimentoIcms};
    int r = 1;
    int e = 0;
    for (const LinhaResultado& l : kResultado) {
        g->addWidget(new QLabel(QStringLiteral("   ") + QString::fromUtf8(l.rotulo), Panel12), r, 0);
        if (r - 1 >= kPrimeiraLinhaEditor && r - 1 < kPrimeiraLinhaEditor + 3) {
            g->addWidget(editores[e++], r, 1, 1, 2);
        } else {
            g->addWidget(valor(&QryResumo, QString::fromLatin1(l.campo), Panel12), r, 1);
            if (l.detalhes)
                g->addWidget(linkDetalhes(QStringLiteral("lnkDetalhes_") + QString::fromLatin1(l.campo), Panel12), r, 2);
            if (*l.campo2) {
                g->addWidget(valor(&QryResumo, QString::fromLatin1(l.campo2), Panel12), r, 3);
                if (l.detalhes2)
                    g->addWidget(linkDetalhes(QStringLiteral("lnkDetalhes_") + QString::fromLatin1(l.campo2), Panel12),
                                 r, 4);
            }
        }
        ++r;
    }
    g->setRowStretch(r, 1);
    bl->addWidget(Panel12);
    binder_->bind(rcbCodigoObrigacaoIcms, QStringLiteral("ID_TABELA_OBRIGACAO_ICMS"));
    binder_->bind(dbeCodigoReceita, QStringLiteral("CODIGO_RECEITA_EFD"));
    binder_->bind(ddeDataVencimentoIcms, QStringLiteral("DATA_VENCIMENTO_RECOLHER"));
    return gbResultado;
}

QWidget* TF_ApuracaoIcmsIPIDetalhe::montaImpostos()
{
    cxPageControl1 = nomeado(new QTabWidget, QStringLiteral("cxPageControl1"));

    // ST, DIFAL and FCP: one state at a time, picked on the tab bar, with the
    // rows of the results box and the state's payment editors.
    auto painel = [this](const QString& nome, kdb::Dataset& ds, const QString& sufixo, QWidget*& painelOut,
                         QTabBar*& ufs, QComboBox*& obrigacao, const QString& nomeObrigacao, QLineEdit*& receita,
                         const QString& nomeReceita, widgets::DateEditor*& vencimento, const QString& nomeVencimento,
                         widgets::FieldBinder*& binder) {
        auto* aba = new QWidget;
        auto* al = new QVBoxLayout(aba);
        ufs = new QTabBar(aba);
        ufs->setObjectName(QStringLiteral("tbUf") + nome);
        ufs->setShape(QTabBar::RoundedNorth);
        al->addWidget(ufs);
        painelOut = nomeado(new QWidget(aba), nome == QLatin1String("ST")      ? QStringLiteral("Panel23")
                                                  : nome == QLatin1String("DIFAL") ? QStringLiteral("Panel179")
                                                                                   : QStringLiteral("pnlFCP"));
        auto* g = new QGridLayout(painelOut);
        g->setVerticalSpacing(2);
        obrigacao = nomeado(new QComboBox(painelOut), nomeObrigacao);
        obrigacao->setMinimumWidth(160);
        receita = editor(nomeReceita, painelOut);
        vencimento = editorData(nomeVencimento, painelOut);
        QWidget* editores[] = {obrigacao, receita, vencimento};
        int r = 0;
        int e = 0;
        for (const LinhaResultado& l : kResultado) {
            if (QLatin1String(l.campo) == QLatin1String("DEBITOS_EXTRA_APURACAO"))
                continue;
            g->addWidget(new QLabel(QStringLiteral("   ") + QString::fromUtf8(l.rotulo), painelOut), r, 0);
            if (r >= kPrimeiraLinhaEditor && r < kPrimeiraLinhaEditor + 3) {
                g->addWidget(editores[e++], r, 1, 1, 2);
            } else {
                const QString campo = campoImposto(l.campo, sufixo);
                g->addWidget(valor(&ds, campo, painelOut), r, 1);
                if (l.detalhes)
                    g->addWidget(linkDetalhes(QStringLiteral("lnkDetalhes") + nome + u'_' + campo, painelOut), r, 2);
            }
            ++r;
        }
        g->setRowStretch(r, 1);
        al->addWidget(painelOut, 1);
        binder = new widgets::FieldBinder(&ds, this);
        binder->bind(obrigacao, QStringLiteral("ID_TABELA_OBRIGACAO_ICMS"));
        binder->bind(receita, QStringLiteral("CODIGO_RECEITA_EFD"));
        binder->bind(vencimento, QStringLiteral("DATA_VENCIMENTO_RECOLHER"));
        return aba;
    };
    tabIcmsST = painel(QStringLiteral("ST"), Q_ResumoIcmsST, QStringLiteral("_ICMS"), Panel23, tbUfST,
                       rcbCodigoObrigacaoSt, QStringLiteral("rcbCodigoObrigacaoSt"), dbeCodigoReceitaSt,
                       QStringLiteral("dbeCodigoReceitaSt"), ddeDataVencimentoST, QStringLiteral("ddeDataVencimentoST"),
                       binderST_);
    tabDIFAL = painel(QStringLiteral("DIFAL"), Q_ResumoDIFAL, QStringLiteral("_DIFAL"), Panel179, tbUfDIFAL,
                      cmbCodigoObrigadoDIFAL, QStringLiteral("cmbCodigoObrigadoDIFAL"), edtCodigoReceitaDIFAL,
                      QStringLiteral("edtCodigoReceitaDIFAL"), edtDataVencimentoDIFAL,
                      QStringLiteral("edtDataVencimentoDIFAL"), binderDIFAL_);
    tabFCP = painel(QStringLiteral("FCP"), Q_ResumoFCP, QStringLiteral("_DIFAL"), pnlFCP, tbUfFCP, cmbCodigoObrigadoFCP,
                    QStringLiteral("cmbCodigoObrigadoFCP"), edtCodigoReceitaFCP, QStringLiteral("edtCodigoReceitaFCP"),
                    edtDataVencimentoFCP, QStringLiteral("edtDataVencimentoFCP"), binderFCP_);

    // The state funds: the fund's value to pay and its payment editors.
    auto fundo = [this](QWidget*& painelOut, const QString& nomePainel, kdb::Dataset& ds, QComboBox*& obrigacao,
                        const QString& nomeObrigacao, QLineEdit*& receita, const QString& nomeReceita,
                        widgets::DateEditor*& vencimento, const QString& nomeVencimento, widgets::FieldBinder*& binder) {
        auto* aba = new QWidget;
        auto* al = new QVBoxLayout(aba);
        painelOut = nomeado(new QWidget(aba), nomePainel);
        auto* f = new QFormLayout(painelOut);
        f->addRow(QStringLiteral("   Imposto a Recolher"), valor(&ds, QStringLiteral("VALOR"), painelOut));
        obrigacao = nomeado(new QComboBox(painelOut), nomeObrigacao);
        obrigacao->setMinimumWidth(160);
        receita = editor(nomeReceita, painelOut, 120);
        vencimento = editorData(nomeVencimento, painelOut);
        f->addRow(QStringLiteral("   Código Obrigação"), obrigacao);
        f->addRow(QStringLiteral("   Código Receita"), receita);
        f->addRow(QStringLiteral("   Data Vencimento"), vencimento);
        al->addWidget(painelOut);
        al->addStretch(1);
        binder = new widgets::FieldBinder(&ds, this);
        binder->bind(vencimento, QStringLiteral("DATA_VENCIMENTO"));
        return aba;
    };
    tabFundersul = fundo(Panel263, QStringLiteral("Panel263"), Q_ResumoFundersul, RxDBComboBox1,
                         QStringLiteral("RxDBComboBox1"), DBEdit1, QStringLiteral("DBEdit1"), DBDateEdit1,
                         QStringLiteral("DBDateEdit1"), binderFundersul_);
    RxDBComboBox1->setEnabled(false);
    DBEdit1->setReadOnly(true);
    binderFundersul_->bind(RxDBComboBox1, QStringLiteral("ID_TABELA_OBRIGACAO_ICMS"));
    binderFundersul_->bind(DBEdit1, QStringLiteral("CODIGO_RECEITA_EFD"));
    tabFundeinfra = fundo(pnlFundeinfra, QStringLiteral("pnlFundeinfra"), Q_ResumoFundeinfra,
                          cmbCodigoObrigacaoFundeinfra, QStringLiteral("cmbCodigoObrigacaoFundeinfra"),
                          edtCodigoReceitaFundeinfra, QStringLiteral("edtCodigoReceitaFundeinfra"), DBDateEdit2,
                          QStringLiteral("DBDateEdit2"), binderFundeinfra_);
    cmbCodigoObrigacaoFundeinfra->setEnabled(false);
    edtCodigoReceitaFundeinfra->setReadOnly(true);

    cxPageControl1->addTab(tabIcmsST, QStringLiteral("ICMS ST"));
    cxPageControl1->addTab(tabDIFAL, QStringLiteral("DIFAL"));
    cxPageControl1->addTab(tabFCP, QStringLiteral("FCP"));
    cxPageControl1->addTab(tabFundersul, QStringLiteral("FUNDERSUL"));
    cxPageControl1->addTab(tabFundeinfra, QStringLiteral("FUNDEINFRA"));
    // Until a computation stores rows the tax tabs stay hidden.
    for (int i = 0; i < cxPageControl1->count(); ++i)
        cxPageControl1->setTabVisible(i, false);
    return cxPageControl1;
}
