/*
 * Shows and edits one partial assessment, whose row belongs to the detail window's dataset, beside
 * a summary and three per-state datasets that this window owns. Binders carry typed values into
 * those rows; GravaParcial saves the partial's row and postaEstados the payment data of the
 * states. Computing and the adjustment window change stored figures, after which abreResumo and
 * then AtualizaTelaParcial read them again, in that order because the second takes the amount to
 * pay from QryResumo. Since AtualizaTelaParcial closes the state datasets, postaEstados has to run
 * before it wherever the user may have typed.
 */
#include "TF_ApuracaoIcmsIPIDetalheApuracaoParcial.h"

#include "CalculoApuracaoParcial.h"
#include "ApuracaoParcialEdicao.h"
#include "ResumoParcial.h"

#include <assessment/SqlResource.h>
#include <assessment/TF_ApuracaoIcmsIPI.h>
#include <assessment/TF_ApuracaoIcmsIPIDetalhe.h>
#include <assessment/adjustments/LinksDetalhes.h>
#include <assessment/adjustments/TF_ApuracaoICMSCadHistorico.h>
#include <assessment/book/TF_Apuracao_icms_ipi.h>
#include <assessment/computation/PagamentoApuracao.h>
#include <assessment/computation/RecusaApuracao.h>
#include <assessment/computation/ResumoEstados.h>
#include <assessment/computation/TF_ApuracaoIcmsIPIDetalheFechamento.h>
#include <assessment/controls/Controles.h>
#include <assessment/controls/DbLabel.h>
#include <assessment/period/ApuracaoIcmsSituacao.h>

#include <framework/database/TDataModule_Library.h>

#include <db/Value.h>
#include <dialogs/Dialogs.h>
#include <dialogs/SlotGuard.h>
#include <widgets/DateEditor.h>
#include <widgets/DbGrid.h>
#include <widgets/FieldBinder.h>

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

// Refers to the window constructed last; null once that window is destroyed.
TF_ApuracaoIcmsIPIDetalheApuracaoParcial* F_ApuracaoIcmsIPIDetalheApuracaoParcial = nullptr;

namespace {

using controles::botao;
using controles::editor;
using controles::editorData;
using controles::lista;
using controles::linhaHorizontal;
using controles::nomeado;
using State = kdb::Dataset::State;

// An inserted row counts as well as an edited one, because both can hold values not yet posted.
// Callers use it to decide whether to save, to post, or to call edit().
bool emEdicao(const kdb::Dataset& ds)
{
    return ds.state() == State::Edit || ds.state() == State::Insert;
}

void preencheObrigacoes(QComboBox* combo, kdb::Dataset& obrigacoes)
{
    // A combo that already has items is left alone, so showing the window again does not add the
    // obligations twice. With the dataset closed the combo stays empty and can still be filled by
    // a later call.
    if (combo->count() > 0 || !obrigacoes.isOpen())
        return;
    const int texto = obrigacoes.fieldIndex(QStringLiteral("DESCRICAO_OBRIGACAO"));
    const int id = obrigacoes.fieldIndex(QStringLiteral("ID_TABELA_OBRIGACAO_ICMS"));
    for (int i = 0; i < obrigacoes.rowCount(); ++i)
        combo->addItem(obrigacoes.value(i, texto).toString(), obrigacoes.value(i, id));
    // Qt selects the first item added to an empty combo. Clearing the index keeps that obligation
    // from looking chosen until a binder shows the row's own value.
    combo->setCurrentIndex(-1);
}

// The rows of the result box: caption, ICMS column, IPI column (empty: none).
struct LinhaResultado {
    const char* rotulo;
    const char* icms;
    const char* ipi;
};
// The order here is the order on screen. Each column name serves three times in the constructor:
// as the QryResumo field shown, as the label's object name and as the key linkDaColuna searches
// by, so a renamed column has to change in the query and in the links table too.
const LinhaResultado kResultado[] = {
    {"Por Saídas / Débito do Imposto", "VALOR_IMPOSTO_ICMS_DEBITO", "VALOR_IMPOSTO_IPI_DEBITO"},
    {"Outros Débitos", "OUTROS_DEBITOS_ICMS", "OUTROS_DEBITOS_IPI"},
    {"Estorno de Créditos", "ESTORNOS_CREDITO_ICMS", "ESTORNOS_CREDITO_IPI"},
    {"Total Débitos", "TOTAL_DEBITO_IMPOSTO_ICMS", "TOTAL_DEBITO_IMPOSTO_IPI"},
    {"Por Entradas / Crédito do Imposto", "VALOR_IMPOSTO_ICMS_CREDITO", "VALOR_IMPOSTO_IPI_CREDITO"},
    {"Outros Créditos", "OUTROS_CREDITO_ICMS", "OUTROS_CREDITO_IPI"},
    {"Estorno de Débitos", "ESTORNOS_DEBITO_ICMS", "ESTORNOS_DEBITO_IPI"},
    {"Devolução de Notas de Saída", "DEVOLUCAO_ICMS", "DEVOLUCAO_IPI"},
    {"Subtotal", "SUBTOTAL_ICMS", "SUBTOTAL_IPI"},
    {"Saldo Credor do Período Anterior", "SALDO_CREDOR_ICMS", "SALDO_CREDOR_IPI"},
    {"Total Créditos", "TOTAL_CREDITO_IMPOSTO_ICMS", "TOTAL_CREDITO_IMPOSTO_IPI"},
    {"Saldo Devedor", "SALDO_DEVEDOR_ICMS", "SALDO_DEVEDOR_IPI"},
    {"Deduções", "DEDUCAO_ICMS", "DEDUCAO_IPI"},
    {"Imposto a Recolher", "IMPOSTO_RECOLHER_ICMS", "IMPOSTO_RECOLHER_IPI"},
    {"Saldo Credor a Transportar", "SALDOCR_TRANS_SEGUINTE_ICMS", "SALDOCR_TRANS_SEGUINTE_IPI"},
    {"Valores recolhidos ou a recolher extra-apuração", "DEBITOS_EXTRA_APURACAO", ""},
};

const char* const kValor = "#,##0.00";

// A "Detalhes" link, named as the links table names it.
QPushButton* linkDetalhes(const QString& nome, QWidget* parent)
{
    auto* b = botao(nome, QStringLiteral("Detalhes"), parent);
    b->setFlat(true);
    b->setCursor(Qt::PointingHandCursor);
    // The disabled rule is needed because the fixed blue would otherwise apply in that state too,
    // and a dead link would look live.
    b->setStyleSheet(QStringLiteral("QPushButton { color: #1f4e9c; text-decoration: underline; border: none; }"
                                    "QPushButton:disabled { color: gray; }"));
    return b;
}

// The partial window's link of the table beside a result column, if any.
const LinkDetalhes* linkDaColuna(const char* coluna)
{
    // The first match wins. The result points at the element itself, so linksDetalhes() has to
    // refer to a table that lasts beyond this call.
    for (const LinkDetalhes& l : linksDetalhes())
        if (l.janela == LinkDetalhes::Janela::Parcial && l.origem == LinkDetalhes::Origem::Apuracao
            && qstrcmp(l.coluna, coluna) == 0)
            return &l;
    return nullptr;
}

} // namespace

// Builds the widgets and ties them to their datasets, but opens none of these; that waits for
// FormShow. A widget must exist before it is bound, and the tabs must exist before links are put
// on them.
TF_ApuracaoIcmsIPIDetalheApuracaoParcial::TF_ApuracaoIcmsIPIDetalheApuracaoParcial(TF_ApuracaoIcmsIPIDetalhe* detalhe)
    : TF_DetailGrid5(detalhe)
    , QryResumo(Data_Base(), ResumoParcial::sql())
    , Q_ResumoIcmsST(Data_Base(), ResumoEstados::sql(ResumoEstados::Tipo::IcmsSt))
    , Q_ResumoDIFAL(Data_Base(), ResumoEstados::sql(ResumoEstados::Tipo::Difal))
    , Q_ResumoFCP(Data_Base(), ResumoEstados::sql(ResumoEstados::Tipo::Fcp))
    , Q_TabelaObrigacaoIcms(Data_Base(), assessmentSql(QStringLiteral("Q_TabelaObrigacaoIcms.sql")))
    , detalhe_(detalhe)
{
    setObjectName(QStringLiteral("F_ApuracaoIcmsIPIDetalheApuracaoParcial"));
    setWindowTitle(QStringLiteral("Apuração ICMS e IPI Detalhe - Apuração Parcial"));
    F_ApuracaoIcmsIPIDetalheApuracaoParcial = this;
    resize(1040, 700);
    B_Novo->setVisible(false);
    // With cached updates a post on these result rows stays in memory. For the states, the
    // afterPost handlers set further down do the writing to the database.
    for (kdb::Dataset* ds : {&QryResumo, &Q_ResumoIcmsST, &Q_ResumoDIFAL, &Q_ResumoFCP})
        ds->setCachedUpdates(true);

    // The period and the main payment fields edit the detail window's row directly; this window
    // keeps no copy of them.
    binder_ = new widgets::FieldBinder(&detalhe_->Q_ApuracaoParcial, this);
    auto* root = new QVBoxLayout(ClientArea);

    // Identity, period and the last computation.
    auto* topo = new QWidget(ClientArea);
    auto* tl = new QHBoxLayout(topo);
    tl->setContentsMargins(0, 0, 0, 0);
    lblApuracaoPrincipal = new DbLabel(&parcial(), QStringLiteral("ID_APURACAO_ICMS_PRINCIPAL"), topo);
    lblApuracaoParcial = new DbLabel(&parcial(), QStringLiteral("ID_APURACAO_ICMS"), topo);
    for (DbLabel* l : {lblApuracaoPrincipal, lblApuracaoParcial}) {
        l->setStyleSheet(QStringLiteral("font-weight: bold;"));
        l->setMinimumWidth(60);
    }
    dtpDataInicial = editorData(QStringLiteral("dtpDataInicial"), topo);
    dtpDataFinal = editorData(QStringLiteral("dtpDataFinal"), topo);
    tl->addWidget(new QLabel(QStringLiteral("Apuração Principal"), topo));
    tl->addWidget(lblApuracaoPrincipal);
    tl->addWidget(new QLabel(QStringLiteral("Apuração Parcial"), topo));
    tl->addWidget(lblApuracaoParcial);
    tl->addSpacing(12);
    tl->addWidget(new QLabel(QStringLiteral("Data Inicial"), topo));
    tl->addWidget(dtpDataInicial);
    tl->addWidget(new QLabel(QStringLiteral("Data Final"), topo));
    tl->addWidget(dtpDataFinal);
    tl->addSpacing(12);
    btnApurar = botao(QStringLiteral("btnApurar"), QStringLiteral("&Apurar"), topo);
    btnImprimirApuracao = botao(QStringLiteral("btnImprimirApuracao"), QStringLiteral("&Imprimir"), topo);
    tl->addWidget(btnApurar);
    tl->addWidget(btnImprimirApuracao);
    tl->addSpacing(12);
    tl->addWidget(new QLabel(QStringLiteral("Última apuração"), topo));
    // The partial's own stamp: its computation stamps the partial.
    lblDataApuracao = new DbLabel(&parcial(), QStringLiteral("DATA_APURACAO"), topo, QStringLiteral("dd/mm/yyyy hh:nn:ss"));
    lblUsuarioApuracao = new DbLabel(&parcial(), QStringLiteral("USUARIO_APURACAO"), topo);
    tl->addWidget(lblDataApuracao);
    tl->addWidget(lblUsuarioApuracao);
    tl->addStretch(1);
    root->addWidget(topo);
    binder_->bind(dtpDataInicial, QStringLiteral("DATA_INICIAL"), QStringLiteral("Data Inicial"));
    binder_->bind(dtpDataFinal, QStringLiteral("DATA_FINAL"), QStringLiteral("Data Final"));

    auto* corpo = new QHBoxLayout;
    // Result box.
    gbResultado = nomeado(new QGroupBox(QStringLiteral("Resultado da Apuração"), ClientArea), QStringLiteral("gbResultado"));
    auto* rg = new QGridLayout(gbResultado);
    rg->addWidget(new QLabel(QStringLiteral("<b>ICMS</b>"), gbResultado), 0, 1, Qt::AlignRight);
    rg->addWidget(new QLabel(QStringLiteral("<b>IPI</b>"), gbResultado), 0, 3, Qt::AlignRight);
    int linha = 1;
    // Grid row 0 holds the headings, so the results start at row 1. Column 0 is the caption, 1 and
    // 2 are the ICMS value and its link, 3 and 4 the IPI value and its link: for c = 1 the value
    // goes to 2 * 1 + 1 = 3 and the link to 2 * 1 + 2 = 4.
    for (const LinhaResultado& l : kResultado) {
        rg->addWidget(new QLabel(QString::fromUtf8(l.rotulo), gbResultado), linha, 0);
        for (int c = 0; c < 2; ++c) {
            const char* campo = c == 0 ? l.icms : l.ipi;
            // An empty name means the tax has no such figure, as with IPI in the last row; its
            // cells stay blank.
            if (!*campo)
                continue;
            auto* v = new DbLabel(&QryResumo, QString::fromLatin1(campo), gbResultado, QString::fromLatin1(kValor));
            v->setObjectName(QString::fromLatin1(campo));
            v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            v->setMinimumWidth(110);
            rg->addWidget(v, linha, 2 * c + 1);
            // Kept so that AtualizaTelaParcial can refresh the labels after QryResumo is reopened.
            valores_ << v;
            if (const LinkDetalhes* link = linkDaColuna(campo))
                rg->addWidget(linkDetalhes(link->nomeBotao(), gbResultado), linha, 2 * c + 2);
        }
        ++linha;
    }
    auto* pagamento = new QWidget(gbResultado);
    auto* pf = new QFormLayout(pagamento);
    rcbCodigoObrigacaoIcms = lista(QStringLiteral("rcbCodigoObrigacaoIcms"), pagamento, 260);
    dbeCodigoReceita = editor(QStringLiteral("dbeCodigoReceita"), pagamento, 120);
    ddeDataVencimentoIcms = editorData(QStringLiteral("ddeDataVencimentoIcms"), pagamento);
    pf->addRow(QStringLiteral("Código Obrigação"), rcbCodigoObrigacaoIcms);
    pf->addRow(QStringLiteral("Código Receita"), dbeCodigoReceita);
    pf->addRow(QStringLiteral("Data Vencimento"), ddeDataVencimentoIcms);
    // With sixteen result rows linha is now 17, the first free row. The payment block spans all
    // five columns, and the row after it takes the spare height so the results stay together at
    // the top.
    rg->addWidget(pagamento, linha, 0, 1, 5);
    rg->setRowStretch(linha + 1, 1);
    // The main ICMS payment data are columns of the partial's own row, so they are saved with it
    // and need no afterPost writer as the states do.
    binder_->bind(rcbCodigoObrigacaoIcms, QStringLiteral("ID_TABELA_OBRIGACAO_ICMS"));
    binder_->bind(dbeCodigoReceita, QStringLiteral("CODIGO_RECEITA_EFD"));
    binder_->bind(ddeDataVencimentoIcms, QStringLiteral("DATA_VENCIMENTO_RECOLHER"), QStringLiteral("Data Vencimento"));
    corpo->addWidget(gbResultado);

    // The states of ICMS ST, DIFAL and FCP.
    pgcEstados = nomeado(new QTabWidget(ClientArea), QStringLiteral("pgcEstados"));
    // The tab order is fixed: linksEstado below and the table in AtualizaTelaParcial address the
    // pages by index, 0 for ICMS ST, 1 for DIFAL and 2 for FCP.
    pgcEstados->addTab(montaEstado(pgcEstados, dcgICMSST, QStringLiteral("dcgICMSST"), Q_ResumoIcmsST, true,
                                   rcbCodigoObrigacaoSt, dbeCodigoReceitaSt, ddeDataVencimentoST,
                                   QStringLiteral("rcbCodigoObrigacaoSt dbeCodigoReceitaSt ddeDataVencimentoST")),
                       QStringLiteral("ICMS ST"));
    pgcEstados->addTab(montaEstado(pgcEstados, dcgDIFAL, QStringLiteral("dcgDIFAL"), Q_ResumoDIFAL, false,
                                   cmbCodigoObrigadoDIFAL, edtCodigoReceitaDIFAL, edtDataVencimentoDIFAL,
                                   QStringLiteral("cmbCodigoObrigadoDIFAL edtCodigoReceitaDIFAL edtDataVencimentoDIFAL")),
                       QStringLiteral("DIFAL"));
    pgcEstados->addTab(montaEstado(pgcEstados, dcgFCP, QStringLiteral("dcgFCP"), Q_ResumoFCP, false,
                                   cmbCodigoObrigadoFCP, edtCodigoReceitaFCP, edtDataVencimentoFCP,
                                   QStringLiteral("cmbCodigoObrigadoFCP edtCodigoReceitaFCP edtDataVencimentoFCP")),
                       QStringLiteral("FCP"));
    linksEstado(pgcEstados->widget(0), int(LinkDetalhes::Origem::LinhaST));
    linksEstado(pgcEstados->widget(1), int(LinkDetalhes::Origem::LinhaDIFAL));
    corpo->addWidget(pgcEstados, 1);
    root->addLayout(corpo, 1);

    // A state's payment data is written when its row is posted.
    Q_ResumoIcmsST.afterPost = [](kdb::Dataset& ds) {
        PagamentoApuracao::gravaIcmsSt(ds.connection(), ds.field(QStringLiteral("ID_APURACAO_ICMS_ST")).asDouble(),
                                       ds.field(QStringLiteral("ID_TABELA_OBRIGACAO_ICMS")).value,
                                       ds.field(QStringLiteral("CODIGO_RECEITA_EFD")).value,
                                       ds.field(QStringLiteral("DATA_VENCIMENTO_RECOLHER")).asDate());
    };
    // DIFAL and FCP rows are both identified by ID_APURACAO_DIFAL, so they share one writer.
    for (kdb::Dataset* ds : {&Q_ResumoDIFAL, &Q_ResumoFCP})
        ds->afterPost = [](kdb::Dataset& d) {
            PagamentoApuracao::gravaDifal(d.connection(), d.field(QStringLiteral("ID_APURACAO_DIFAL")).asDouble(),
                                          d.field(QStringLiteral("ID_TABELA_OBRIGACAO_ICMS")).value,
                                          d.field(QStringLiteral("CODIGO_RECEITA_EFD")).value,
                                          d.field(QStringLiteral("DATA_VENCIMENTO_RECOLHER")).asDate());
        };

    dialogs::connectGuarded(btnApurar, &QPushButton::clicked, this, [this](bool) { btnApurarClick(); });
    dialogs::connectGuarded(btnImprimirApuracao, &QPushButton::clicked, this, [this](bool) { btnImprimirApuracaoClick(); });
    // Has to come after the result box and the tabs, because it looks the link buttons up by name
    // among the children that exist by now.
    ligaDetalhes();
    // The link is written inside the save's transaction, after the row.
    OnCommit = [this](int tipo) {
        if (tipo == 0)
            ApuracaoParcialEdicao::gravaVinculo(parcial());
    };
    FirstTabField = dtpDataInicial;
}

TF_ApuracaoIcmsIPIDetalheApuracaoParcial::~TF_ApuracaoIcmsIPIDetalheApuracaoParcial()
{
    // If another window of this class was built in the meantime, the global already points to it
    // and must not be cleared here.
    if (F_ApuracaoIcmsIPIDetalheApuracaoParcial == this)
        F_ApuracaoIcmsIPIDetalheApuracaoParcial = nullptr;
}

// Builds one state tab: a grid of figures over the payment fields of its current row. The pointer
// parameters are references to the window's members, which are null or unset until this call fills
// them. nomes holds three object names separated by single spaces, in the order combo, receipt
// code, due date.
QWidget* TF_ApuracaoIcmsIPIDetalheApuracaoParcial::montaEstado(QWidget* parent, widgets::DbGrid*& grade,
                                                                const QString& nome, kdb::Dataset& ds, bool st,
                                                                QComboBox*& obrigacao, QLineEdit*& receita,
                                                                widgets::DateEditor*& vencimento, const QString& nomes)
{
    auto* pagina = new QWidget(parent);
    auto* l = new QVBoxLayout(pagina);
    grade = nomeado(new widgets::DbGrid(pagina), nome);
    grade->setDataset(&ds);
    // Completes the column names below: OUTROS_DEBITOS_%1 becomes OUTROS_DEBITOS_ICMS for ST and
    // OUTROS_DEBITOS_DIFAL otherwise. FCP is built with st false too, so its query has to deliver
    // its figures under the DIFAL names.
    const QString s = st ? QStringLiteral("ICMS") : QStringLiteral("DIFAL");
    QVector<widgets::DbGridColumn> cols{widgets::DbGridColumn::field(QStringLiteral("UF"), QStringLiteral("UF"), 40)};
    const std::pair<QString, QString> valores[] = {
        {QStringLiteral("VALOR_IMPOSTO_%1_DEBITO"), QStringLiteral("Débito")},
        {QStringLiteral("OUTROS_DEBITOS_%1"), QStringLiteral("Outros Débitos")},
        {QStringLiteral("TOTAL_DEBITO_IMPOSTO_%1"), QStringLiteral("Total Débitos")},
        {QStringLiteral("VALOR_IMPOSTO_%1_CREDITO"), QStringLiteral("Crédito")},
        {QStringLiteral("OUTROS_CREDITO_%1"), QStringLiteral("Outros Créditos")},
        {QStringLiteral("SALDO_CREDOR_%1"), QStringLiteral("Saldo Anterior")},
        {QStringLiteral("TOTAL_CREDITO_IMPOSTO_%1"), QStringLiteral("Total Créditos")},
        {QStringLiteral("DEDUCAO_%1"), QStringLiteral("Deduções")},
        {QStringLiteral("IMPOSTO_RECOLHER_%1"), QStringLiteral("A Recolher")},
        {QStringLiteral("SALDOCR_TRANS_SEGUINTE_%1"), QStringLiteral("Saldo a Transportar")}};
    for (const auto& [campo, rotulo] : valores)
        cols << widgets::DbGridColumn::field(campo.arg(s), rotulo, 100, QString::fromLatin1(kValor));
    grade->setColumns(cols);
    // The figures are results and are not typed over; only the payment fields under the grid edit
    // the row.
    grade->setReadOnly(true);
    l->addWidget(grade, 1);
    const QStringList n = nomes.split(u' ');
    auto* pf = new QFormLayout;
    obrigacao = lista(n.value(0), pagina, 260);
    receita = editor(n.value(1), pagina, 120);
    vencimento = editorData(n.value(2), pagina);
    pf->addRow(QStringLiteral("Código Obrigação"), obrigacao);
    pf->addRow(QStringLiteral("Código Receita"), receita);
    pf->addRow(QStringLiteral("Data Vencimento"), vencimento);
    l->addLayout(pf);
    // Each state dataset needs a binder of its own, as a binder serves one dataset. The window is
    // its parent and deletes it; the list is kept only for refreshing.
    auto* b = new widgets::FieldBinder(&ds, this);
    b->bind(obrigacao, QStringLiteral("ID_TABELA_OBRIGACAO_ICMS"));
    b->bind(receita, QStringLiteral("CODIGO_RECEITA_EFD"));
    b->bind(vencimento, QStringLiteral("DATA_VENCIMENTO_RECOLHER"), QStringLiteral("Data Vencimento"));
    bindersEstados_ << b;
    return pagina;
}

void TF_ApuracaoIcmsIPIDetalheApuracaoParcial::linksEstado(QWidget* pagina, int origem)
{
    // Three links a row, so that the page stays narrow enough for the screen.
    auto* faixa = new QWidget(pagina);
    auto* fl = new QGridLayout(faixa);
    fl->setContentsMargins(0, 0, 0, 0);
    fl->setHorizontalSpacing(8);
    int n = 0;
    for (const LinkDetalhes& l : linksDetalhes(LinkDetalhes::Janela::Parcial)) {
        if (int(l.origem) != origem)
            continue;
        // Each link takes two cells, caption and button. The fifth one (n = 4) goes to row 4 / 3 =
        // 1, with its caption in column 2 * (4 % 3) = 2 and its button in column 3. The caption is
        // the part of the legend before the first " - ".
        fl->addWidget(new QLabel(l.legenda().section(QStringLiteral(" - "), 0, 0), faixa), n / 3, 2 * (n % 3));
        fl->addWidget(linkDetalhes(l.nomeBotao(), faixa), n / 3, 2 * (n % 3) + 1);
        ++n;
    }
    // The links use columns 0 to 5; the empty column 6 absorbs the spare width and keeps them to
    // the left.
    fl->setColumnStretch(6, 1);
    // Index 1 places the strip between the grid and the payment form. The cast relies on
    // montaEstado giving the page a QVBoxLayout.
    static_cast<QVBoxLayout*>(pagina->layout())->insertWidget(1, faixa);
}

void TF_ApuracaoIcmsIPIDetalheApuracaoParcial::ligaDetalhes()
{
    for (const LinkDetalhes& l : linksDetalhes(LinkDetalhes::Janela::Parcial)) {
        // A link listed in the table but without a button in this window gives null and is
        // skipped. The lambda keeps its own copy of the link, so it does not depend on the loop's
        // reference.
        auto* b = findChild<QPushButton*>(l.nomeBotao());
        if (b)
            dialogs::connectGuarded(b, &QPushButton::clicked, this, [this, l](bool) { abreDetalhes(l); });
    }
}

// Opens the adjustments behind a link and then shows the figures again. The id handed over is that
// of the chosen state's row for a state link and the partial's own id for any other link.
void TF_ApuracaoIcmsIPIDetalheApuracaoParcial::abreDetalhes(const LinkDetalhes& link)
{
    using O = LinkDetalhes::Origem;
    kdb::Dataset& p = parcial();
    if (!p.isOpen() || p.recNo() < 0)
        return;
    ExecutaOnExit();
    // Every link saves the pending partial first (a new one is inserted here).
    if (emEdicao(p)) {
        GravaParcial();
        // The save ends the editing of the row, so it is put back into edit for the user to go on
        // when the adjustments window closes.
        Altera();
    }
    const double parcialId = idParcial();
    // Zero means there is still no stored partial for adjustments to belong to.
    if (parcialId == 0)
        return;
    kdb::Dataset* estado = link.origem == O::LinhaST ? &Q_ResumoIcmsST
        : link.origem == O::LinhaDIFAL               ? &Q_ResumoDIFAL
        : link.origem == O::LinhaFCP                 ? &Q_ResumoFCP
                                                     : nullptr;
    // DIFAL and FCP use the same id column. For links of the partial itself estado is null and
    // this name goes unused.
    const QString colunaId = link.origem == O::LinhaST ? QStringLiteral("ID_APURACAO_ICMS_ST")
                                                       : QStringLiteral("ID_APURACAO_DIFAL");
    // A state link works on the grid's current row; without one there is no id to open.
    if (estado && (!estado->isOpen() || estado->isEmpty() || estado->recNo() < 0))
        return;
    const double id = estado ? estado->field(colunaId).asDouble() : parcialId;
    // The states' typed payment data is written before they are read again.
    postaEstados();
    {
        TF_ApuracaoICMSCadHistorico cadastro(this, link.nomeTipo(), link.legenda(),
                                             p.field(QStringLiteral("CODIGO_EMPRESA")).asDouble(), id, 1);
        // The global points to an object on the stack, so it must be reset on both ways out, the
        // exception included. The inner block destroys the window before the figures are read
        // again.
        F_ApuracaoICMSCadHistorico = &cadastro;
        try {
            cadastro.ShowModal();
        } catch (...) {
            F_ApuracaoICMSCadHistorico = nullptr;
            throw;
        }
        F_ApuracaoICMSCadHistorico = nullptr;
    }
    abreResumo();
    AtualizaTelaParcial();
    // The state chosen before stays the current one.
    if (estado && !estado->isEmpty()) {
        // AtualizaTelaParcial has just put the first state's row into edit. That edit is cancelled
        // before moving to the remembered row, so nothing pending is left behind on a state the
        // user did not choose.
        if (emEdicao(*estado))
            estado->cancel();
        estado->locate(colunaId, id);
        estado->edit();
        for (widgets::FieldBinder* b : bindersEstados_)
            b->refresh();
    }
    binder_->refresh();
    repaint();
}

// The reference leads into the detail window, which therefore has to outlive this one. It is not
// const although the method is, since only the pointer detalhe_ is const here.
kdb::Dataset& TF_ApuracaoIcmsIPIDetalheApuracaoParcial::parcial() const
{
    return detalhe_->Q_ApuracaoParcial;
}

// Gives 0 when the dataset is closed or has no current row; callers test for 0 instead of checking
// the dataset again.
double TF_ApuracaoIcmsIPIDetalheApuracaoParcial::idParcial() const
{
    return parcial().isOpen() && parcial().recNo() >= 0 ? parcial().field(QStringLiteral("ID_APURACAO_ICMS")).asDouble() : 0;
}

// Passes on the answer of ApuracaoFechada unchanged, and this window takes true as open: btnApurar
// and the payment fields are enabled by it. A negation added here would reverse them all. The
// situation is asked for anew on each call.
bool TF_ApuracaoIcmsIPIDetalheApuracaoParcial::parcialAberta() const
{
    return ApuracaoIcmsSituacao(Data_Base()).ApuracaoFechada(idParcial());
}

void TF_ApuracaoIcmsIPIDetalheApuracaoParcial::FormShow()
{
    TF_DetailGrid5::FormShow();
    // Without an id there is nothing stored to show, so the summary and the states are not opened.
    if (idParcial() != 0) {
        btnApurar->setEnabled(parcialAberta());
        abreResumo();
        AtualizaTelaParcial();
    }
    // Opened here as well as in AtualizaTelaParcial, because that method is skipped when there is
    // no id and the combos need the list in either case.
    Q_TabelaObrigacaoIcms.close();
    Q_TabelaObrigacaoIcms.open();
    for (QComboBox* c : {rcbCodigoObrigacaoIcms, rcbCodigoObrigacaoSt, cmbCodigoObrigadoDIFAL, cmbCodigoObrigadoFCP})
        preencheObrigacoes(c, Q_TabelaObrigacaoIcms);
    // Refreshed last: a combo can show the row's obligation only once its items have been added.
    binder_->refresh();
    for (widgets::FieldBinder* b : bindersEstados_)
        b->refresh();
}

void TF_ApuracaoIcmsIPIDetalheApuracaoParcial::abreResumo()
{
    QryResumo.close();
    const kdb::Dataset& p = parcial();
    const QVariant principal = p.field(QStringLiteral("ID_APURACAO_ICMS_PRINCIPAL")).value;
    // A partial never computed (new, or its first run refused) shows no
    // figures: only a computation stores results.
    const kdb::Field apurada = p.field(QStringLiteral("DATA_APURACAO"));
    // Insert state, a null stamp and a blank one all count as never computed. Company 0 and
    // assessment 0 are then bound so that no stored assessment matches, and the dates come from
    // the editors. Otherwise the stored period is used, cut to ten characters, which in an ISO
    // date and time is the date without the time.
    if (p.state() == State::Insert || apurada.isNull() || apurada.asString().trimmed().isEmpty())
        ResumoParcial::liga(QryResumo, kdb::isoDate(dtpDataInicial->date()), kdb::isoDate(dtpDataFinal->date()), 0, 0,
                            principal);
    else
        ResumoParcial::liga(QryResumo, p.field(QStringLiteral("DATA_INICIAL")).asString().left(10),
                            p.field(QStringLiteral("DATA_FINAL")).asString().left(10),
                            p.field(QStringLiteral("CODIGO_EMPRESA")).value, idParcial(), principal);
    QryResumo.open();
}

void TF_ApuracaoIcmsIPIDetalheApuracaoParcial::AtualizaTelaParcial()
{
    // The datasets are closed and reopened to bind the current id and read the stored rows again.
    // A dataset with rows goes straight into edit so that its payment fields accept typing; an
    // empty one has no row to edit.
    for (kdb::Dataset* ds : {&Q_ResumoIcmsST, &Q_ResumoDIFAL, &Q_ResumoFCP}) {
        ds->close();
        ds->setParam(QStringLiteral("p_id_apuracao_icms"), idParcial());
        ds->open();
        if (!ds->isEmpty())
            ds->edit();
    }
    Q_TabelaObrigacaoIcms.close();
    Q_TabelaObrigacaoIcms.open();
    const bool aberta = parcialAberta();
    gbResultado->setEnabled(QryResumo.isOpen() && !QryResumo.isEmpty());
    // Only a filled summary has an amount to look at. The payment fields are activated when there
    // is ICMS to pay and the partial is open: 150.00 on an open partial qualifies, 0.00 does not.
    if (gbResultado->isEnabled())
        AtivaDesativaCampos(QStringLiteral("ICMS"),
                            QryResumo.field(QStringLiteral("IMPOSTO_RECOLHER_ICMS")).asDouble() > 0 && aberta);
    // Ties each dataset to its tab, its kind and its amount to pay. FCP reads the DIFAL column
    // because its query uses the same names.
    const struct {
        kdb::Dataset* ds;
        int aba;
        const char* tipo;
        const char* aPagar;
    } estados[] = {{&Q_ResumoIcmsST, 0, "ST", "IMPOSTO_RECOLHER_ICMS"},
                   {&Q_ResumoDIFAL, 1, "DIFAL", "IMPOSTO_RECOLHER_DIFAL"},
                   {&Q_ResumoFCP, 2, "FCP", "IMPOSTO_RECOLHER_DIFAL"}};
    for (const auto& e : estados) {
        const bool tem = !e.ds->isEmpty();
        // A tab without rows is disabled as a whole, and its amount is not read, as there is no
        // current row. For the others the amount is that of the row current after opening.
        pgcEstados->widget(e.aba)->setEnabled(tem);
        if (tem)
            AtivaDesativaCampos(QString::fromLatin1(e.tipo),
                                e.ds->field(QString::fromLatin1(e.aPagar)).asDouble() > 0 && aberta);
    }
    // This call depends on the principal, not on the partial: it counts as open while the action
    // offered for it is "Fechar".
    AtivaDesativaCampos(QStringLiteral("PARAMETROS"), detalhe_->ReabrirOuFechar(detalhe_->idAtual()) == QLatin1String("Fechar"));
    for (DbLabel* v : valores_)
        v->refresh();
    for (widgets::FieldBinder* b : bindersEstados_)
        b->refresh();
    update();
}

// Works only when ativa is true; false leaves the fields as they are. The kind decides the text
// colour, while the list of fields is the same for each kind. A field on a disabled tab or in the
// disabled result box still cannot be used, since in Qt a disabled parent prevails.
void TF_ApuracaoIcmsIPIDetalheApuracaoParcial::AtivaDesativaCampos(const QString& Tipo, bool ativa)
{
    if (!ativa)
        return;
    const QString tipo = Tipo.toUpper();
    const bool aberta = parcialAberta();
    const bool imposto = tipo == QLatin1String("ICMS") || tipo == QLatin1String("ST") || tipo == QLatin1String("DIFAL")
        || tipo == QLatin1String("FCP");
    // The four tax kinds get black text. For another kind, such as PARAMETROS, a partial that is
    // not open gets the field background's colour as text colour, so the text blends into the
    // field.
    const QColor cor = aberta || imposto ? QColor(Qt::black) : QApplication::palette().color(QPalette::Base);
    for (QWidget* w : std::initializer_list<QWidget*>{
             rcbCodigoObrigacaoIcms, dbeCodigoReceita, ddeDataVencimentoIcms, rcbCodigoObrigacaoSt, dbeCodigoReceitaSt,
             ddeDataVencimentoST, cmbCodigoObrigadoDIFAL, edtCodigoReceitaDIFAL, edtDataVencimentoDIFAL,
             cmbCodigoObrigadoFCP, edtCodigoReceitaFCP, edtDataVencimentoFCP}) {
        w->setEnabled(true);
        QPalette p = w->palette();
        p.setColor(QPalette::Text, cor);
        w->setPalette(p);
    }
}

// Posting runs the afterPost handlers, and through them the typed obligation, receipt code and due
// date of each state are stored. Datasets that are closed or not in edit have nothing to post.
void TF_ApuracaoIcmsIPIDetalheApuracaoParcial::postaEstados()
{
    for (kdb::Dataset* ds : {&Q_ResumoIcmsST, &Q_ResumoDIFAL, &Q_ResumoFCP})
        if (ds->isOpen() && emEdicao(*ds))
            ds->post();
}

// The principal goes first when it is being edited, so that the link written by OnCommit refers to
// a principal already stored. If its save throws, the partial is not saved either. Altera then
// returns the detail window to editing.
void TF_ApuracaoIcmsIPIDetalheApuracaoParcial::GravaParcial()
{
    if (detalhe_->editando()) {
        detalhe_->Grava();
        detalhe_->Altera();
    }
    Grava();
}

void TF_ApuracaoIcmsIPIDetalheApuracaoParcial::B_GravaClick()
{
    ExecutaOnExit();
    GravaParcial();
    // Reached only if the save did not throw; after a failure the window stays open with what was
    // typed.
    close();
}

// Computes the partial: refuse if closed, save what is pending, run the computation, read
// everything again. The refusal comes first so that a closed partial is not saved on the way. The
// code after abortSilently counts on it leaving the method.
void TF_ApuracaoIcmsIPIDetalheApuracaoParcial::btnApurarClick()
{
    kdb::Dataset& p = parcial();
    if (!p.field(QStringLiteral("DATA_FECHAMENTO")).isNull()
        && !p.field(QStringLiteral("DATA_FECHAMENTO")).asString().trimmed().isEmpty()) {
        dialogs::information(QString::fromUtf8(CalculoApuracaoParcial::kParcialFechada), this);
        dialogs::abortSilently();
    }
    ExecutaOnExit();
    postaEstados();
    // The partial is saved first (period rules, link; a new partial is inserted here).
    if (emEdicao(p)) {
        GravaParcial();
        Altera();
    }
    // Used after success and after either kind of failure. It rereads the partial's row by its
    // key, puts it back into edit if it is still there, and only then reopens the figures, because
    // abreResumo looks at the row's DATA_APURACAO to choose its parameters.
    const auto releLinha = [&] {
        p.refresh(QStringLiteral("ID_APURACAO_ICMS"));
        if (p.recNo() >= 0 && !emEdicao(p))
            p.edit();
        btnApurar->setEnabled(parcialAberta());
        abreResumo();
        AtualizaTelaParcial();
        binder_->refresh();
    };
    // The whole run is one transaction: after a refusal the window shows
    // again what is stored, so nothing looks computed that was not.
    CalculoApuracaoParcial::Resultado r;
    try {
        // idParcial() is read here, after the save, so a partial inserted a moment ago already has
        // its id.
        r = CalculoApuracaoParcial(Data_Base())
                .Apura(idParcial(), ddeDataVencimentoIcms->date(), QDate::currentDate(),
                       detalhe_->dataEditor(detalhe_->fechamento->DBDateEdit2));
    } catch (const RecusaApuracao& e) {
        // Reread before the message appears, so the window behind the dialog already shows the
        // stored state.
        releLinha();
        dialogs::information(e.message(), this);
        dialogs::abortSilently();
    } catch (...) {
        // Errors other than a refusal get the same reread and then go on to the guard around the
        // click.
        releLinha();
        throw;
    }
    releLinha();
    // A principal never computed was computed with it: its window shows so.
    if (r.principalApurada)
        detalhe_->fechamento->mostraApuracaoDaParcial(r.avisos);
    repaint();
}

void TF_ApuracaoIcmsIPIDetalheApuracaoParcial::btnImprimirApuracaoClick()
{
    const kdb::Dataset& p = parcial();
    // There is nothing to print without a summary row and a current partial.
    if (!QryResumo.isOpen() || QryResumo.isEmpty() || !p.isOpen() || p.recNo() < 0)
        return;
    TF_Apuracao_icms_ipi livro(this);
    // Period and company come from the partial's row, not from the editors, and must be set before
    // ShowModal. Passing the partial's id makes the book cover this assessment and not its
    // principal.
    livro.setDataInicial(p.field(QStringLiteral("DATA_INICIAL")).asDate());
    livro.setDataFinal(p.field(QStringLiteral("DATA_FINAL")).asDate());
    livro.setCodigoEmpresa(p.field(QStringLiteral("CODIGO_EMPRESA")).asDouble());
    livro.setCodigoApuracao(idParcial());
    livro.ShowModal();
}
