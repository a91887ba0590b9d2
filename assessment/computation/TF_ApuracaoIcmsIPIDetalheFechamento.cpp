/*
 * Builds the closing page of an ICMS/IPI assessment and runs its compute, close and reopen
 * actions. The constructor lays out the widgets, connects them, then gives the window's summary
 * datasets their SQL and post hooks. The datasets belong to the window, while this page holds the
 * editors bound to them. Posting a summary row is what writes its payment data, so pending edits
 * are posted before a state change or a closing. After a computation or a closing, the assessment
 * row is refreshed and found again, the screen is reloaded, and TabSheet4Show reopens the
 * summaries and decides which tax tabs are visible.
 */
#include "TF_ApuracaoIcmsIPIDetalheFechamento.h"

#include "CalculoApuracao.h"
#include "FechamentoApuracao.h"
#include "PagamentoApuracao.h"
#include "RecusaApuracao.h"
#include "ResumoApuracao.h"
#include "ResumoEstados.h"
#include "ResumoFundos.h"

#include <assessment/TF_ApuracaoIcmsIPI.h>
#include <assessment/TF_ApuracaoIcmsIPIDetalhe.h>
#include <assessment/adjustments/DetalhesApuracao.h>
#include <assessment/book/ImprimeLivroApuracao.h>
#include <assessment/controls/Controles.h>
#include <assessment/controls/DbLabel.h>

#include <framework/database/TDataModule_Library.h>

#include <db/Value.h>
#include <dialogs/Dialogs.h>
#include <dialogs/SlotGuard.h>
#include <widgets/DateEditor.h>
#include <widgets/FieldBinder.h>

#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

using controles::botao;
using controles::editor;
using controles::editorData;
using controles::lista;
using controles::nomeado;

// Insert counts as well as Edit: both states hold values that have not been posted yet.
bool emEdicao(const kdb::Dataset& ds)
{
    return ds.state() == kdb::Dataset::State::Edit || ds.state() == kdb::Dataset::State::Insert;
}

// Posting has effects beyond the dataset: the hooks set in ligaApuracao write the payment data. A
// closed dataset, or one that is only being browsed, is left alone, so nothing is written for it.
void postaSeEmEdicao(kdb::Dataset& ds)
{
    if (ds.isOpen() && emEdicao(ds))
        ds.post();
}

// Rebuilds a state bar with one tab per row of the summary, in row order. The state bar handler in
// ligaControles passes the tab index to moveTo, and mostraCampo finds a state by the tab's text,
// so neither the order nor the labels can change on their own.
void preencheBarra(QTabBar* bar, const kdb::Dataset& ds)
{
    // Removing and adding tabs changes the current index, which would emit currentChanged and run
    // the handler that posts and moves the summary in the middle of the rebuild.
    const QSignalBlocker bloqueio(bar);
    while (bar->count() > 0)
        bar->removeTab(0);
    // A closed summary leaves the bar empty, because the old tabs are already gone at this point.
    if (!ds.isOpen())
        return;
    // Without a UF column the tabs are numbered from 1, so a summary of two rows shows "1" and
    // "2".
    const int uf = ds.fieldIndex(QStringLiteral("UF"));
    for (int i = 0; i < ds.rowCount(); ++i)
        bar->addTab(uf >= 0 ? ds.value(i, uf).toString() : QString::number(i + 1));
    // A hidden tab bar does not ask its layout for room when tabs come in:
    // without this it keeps the height it had with none.
    bar->updateGeometry();
}

const QString kMoeda = QStringLiteral("#,0.00");

// "Detalhes" beside a result value: opens that category's adjustment lines.
QPushButton* linkDetalhes(const QString& name, QWidget* parent)
{
    // Only the button is made here and no click is connected; the object name the caller passes is
    // what identifies the value it belongs to.
    auto* b = botao(name, QStringLiteral("Detalhes"), parent);
    b->setFlat(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(QStringLiteral("QPushButton { color: #1f4e9c; text-decoration: underline; border: none; }"
                                    "QPushButton:disabled { color: gray; }"));
    return b;
}

// One row of the results grid, used both by the main box and by the ST, DIFAL and FCP tabs. The
// labels hold accented text and are read as UTF-8, while the column names are plain ASCII and are
// read as Latin-1. The tabs use only the first column and its flag; campo2 and detalhes2 matter to
// the main box alone.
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
// Zero-based index in kResultado of "Código Obrigação", the first of three consecutive editor
// rows. Adding or removing a row above it means changing this number too; otherwise the editors
// land beside the wrong labels and an editor row asks for a value with an empty column name.
constexpr int kPrimeiraLinhaEditor = 14;

// Makes a right-aligned money label that shows one column of a summary. The object name comes from
// the column alone, so it is unique only inside its panel: the main box and the ST tab both have a
// "txt_SUBTOTAL_ICMS", and DIFAL and FCP both have a "txt_SUBTOTAL_DIFAL". A search by name has to
// start from the right panel.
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
    // The table holds ICMS column names, and the DIFAL suffix swaps that part wherever it stands:
    // VALOR_IMPOSTO_ICMS_DEBITO becomes VALOR_IMPOSTO_DIFAL_DEBITO and SUBTOTAL_ICMS becomes
    // SUBTOTAL_DIFAL. With the "_ICMS" suffix, as the ST tab uses, the name comes back unchanged.
    QString c = QString::fromLatin1(campoIcms);
    if (sufixo == QLatin1String("_DIFAL")) {
        c.replace(QStringLiteral("_ICMS"), QStringLiteral("_DIFAL"));
        if (c == QLatin1String("DEVOLUCAO_DIFAL"))
            return c;
    }
    return c;
}

} // namespace

// The order of the three calls matters: ligaControles connects buttons and state bars that monta
// creates, and ligaApuracao sets exit handlers on the fund binders that montaImpostos creates. The
// page keeps pointers to the window and to its datasets, so the window has to outlive it.
TF_ApuracaoIcmsIPIDetalheFechamento::TF_ApuracaoIcmsIPIDetalheFechamento(TF_ApuracaoIcmsIPIDetalhe* janela,
                                                                         widgets::FieldBinder* binder,
                                                                         QWidget* arquivos)
    : janela_(janela)
    , binder_(binder)
{
    monta(arquivos);
    ligaControles();
    ligaApuracao();
}

// Lays the page out in three grid rows: the computation strip across both columns, then closing
// and files side by side, then the results, which take the spare height. The widget received in
// arquivos is placed in the files box, and the layout makes that box its parent.
void TF_ApuracaoIcmsIPIDetalheFechamento::monta(QWidget* arquivos)
{
    setObjectName(QStringLiteral("TabSheet4"));
    auto* grade = new QGridLayout(this);

    // Computation, book and the inconsistency notice.
    auto* apuracao = new QWidget(this);
    auto* al = new QHBoxLayout(apuracao);
    al->setContentsMargins(0, 0, 0, 0);
    btnApurar = botao(QStringLiteral("btnApurar"), QStringLiteral("&Apurar"), apuracao);
    btnImprimirApuracao = botao(QStringLiteral("btnImprimirApuracao"), QStringLiteral("&Imprimir"), apuracao);
    al->addWidget(btnApurar);
    al->addWidget(btnImprimirApuracao);
    al->addSpacing(12);
    al->addWidget(new QLabel(QStringLiteral("Última apuração"), apuracao));
    lblDataApuracao = new DbLabel(&janela_->linha(), QStringLiteral("DATA_APURACAO"), apuracao, QStringLiteral("dd/mm/yyyy hh:nn:ss"));
    lblDataApuracao->setObjectName(QStringLiteral("lblDataApuracao"));
    lblUsuarioApuracao = new DbLabel(&janela_->linha(), QStringLiteral("USUARIO_APURACAO"), apuracao);
    lblUsuarioApuracao->setObjectName(QStringLiteral("lblUsuarioApuracao"));
    al->addWidget(lblDataApuracao);
    al->addWidget(lblUsuarioApuracao);
    al->addStretch(1);
    pnlPeriodoInconsistencia = nomeado(new QFrame(apuracao), QStringLiteral("pnlPeriodoInconsistencia"));
    pnlPeriodoInconsistencia->setFrameShape(QFrame::StyledPanel);
    auto* il = new QHBoxLayout(pnlPeriodoInconsistencia);
    pnlPeriodoInconsistencia->setStyleSheet(QStringLiteral("#pnlPeriodoInconsistencia { background: #c00000; }"));
    auto* aviso = new QLabel(QStringLiteral("Periodo com Inconsistências"), pnlPeriodoInconsistencia);
    aviso->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    il->addWidget(aviso);
    btnVisualizarDocInconsistencias = botao(QStringLiteral("btnVisualizarDocInconsistencias"), QStringLiteral("Visualizar"),
                                            pnlPeriodoInconsistencia,
                                            QStringLiteral("Clique para Visualizar os Documentos Inconsistentes"));
    il->addWidget(btnVisualizarDocInconsistencias);
    // The notice starts hidden; TabSheet4Show asks the window to update it, and only once the row
    // has a computation date.
    pnlPeriodoInconsistencia->setVisible(false);
    al->addWidget(pnlPeriodoInconsistencia);
    grade->addWidget(apuracao, 0, 0, 1, 2);

    // Closing.
    gbFechamento = new QGroupBox(QStringLiteral("Fechamento"), this);
    gbFechamento->setObjectName(QStringLiteral("gbFechamento"));
    auto* fl = new QFormLayout(gbFechamento);
    lblUsuarioFechamento = new DbLabel(&janela_->linha(), QStringLiteral("USUARIO_FECHAMENTO"), gbFechamento);
    lblUsuarioFechamento->setObjectName(QStringLiteral("lblUsuarioFechamento"));
    lblDataFechamento = new DbLabel(&janela_->linha(), QStringLiteral("DATA_FECHAMENTO"), gbFechamento,
                                    QStringLiteral("dd/mm/yyyy hh:nn:ss"));
    lblDataFechamento->setObjectName(QStringLiteral("lblDataFechamento"));
    // Room for a closing's date and user before there is one: closing or
    // reopening does not move the boxes of the page.
    for (QLabel* l : {static_cast<QLabel*>(lblUsuarioFechamento), static_cast<QLabel*>(lblDataFechamento)})
        l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000 00:00:00")));
    btnReabrir = botao(QStringLiteral("btnReabrir"), QStringLiteral("Fechar"), gbFechamento);
    fl->addRow(QStringLiteral("Usuário"), lblUsuarioFechamento);
    fl->addRow(QStringLiteral("Data"), lblDataFechamento);
    fl->addRow(btnReabrir);
    grade->addWidget(gbFechamento, 1, 0);

    gbArquivos = new QGroupBox(QStringLiteral("Arquivos"), this);
    gbArquivos->setObjectName(QStringLiteral("gbArquivos"));
    auto* arl = new QVBoxLayout(gbArquivos);
    arl->addWidget(arquivos);
    grade->addWidget(gbArquivos, 1, 1);

    auto* resultados = new QWidget(this);
    auto* rl = new QHBoxLayout(resultados);
    rl->setContentsMargins(0, 0, 0, 0);
    // Both builders return widgets without a parent. Adding them to this layout gives them one,
    // and so an owner.
    rl->addWidget(montaResultado());
    rl->addWidget(montaImpostos(), 1);
    grade->addWidget(resultados, 2, 0, 1, 2);
    grade->setRowStretch(2, 1);
    grade->setColumnStretch(1, 1);
}

// Builds the main results box from kResultado, with ICMS values in column 1, IPI values in column
// 3 and each one's details link just to its right. The three payment editors go through the binder
// received from the window, not through one made here, because their columns are in the assessment
// row and not in a summary.
QWidget* TF_ApuracaoIcmsIPIDetalheFechamento::montaResultado()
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
    rcbCodigoObrigacaoIcms = lista(QStringLiteral("rcbCodigoObrigacaoIcms"), Panel12, 160);
    dbeCodigoReceita = editor(QStringLiteral("dbeCodigoReceita"), Panel12);
    ddeDataVencimentoIcms = editorData(QStringLiteral("ddeDataVencimentoIcms"), Panel12);
    // The order must follow the three editor rows of kResultado, since the loop takes the next
    // entry for each of them.
    QWidget* editores[] = {rcbCodigoObrigacaoIcms, dbeCodigoReceita, ddeDataVencimentoIcms};
    int r = 1;
    int e = 0;
    for (const LinhaResultado& l : kResultado) {
        g->addWidget(new QLabel(QStringLiteral("   ") + QString::fromUtf8(l.rotulo), Panel12), r, 0);
        // Grid row 0 holds the ICMS and IPI headings, so the table index is r - 1: at r = 15 the
        // index is 14 and the obligation list is placed, and at r = 17 the due date. From r = 18
        // on, values follow again.
        if (r - 1 >= kPrimeiraLinhaEditor && r - 1 < kPrimeiraLinhaEditor + 3) {
            g->addWidget(editores[e++], r, 1, 1, 2);
        } else {
            g->addWidget(valor(&janela_->QryResumo, QString::fromLatin1(l.campo), Panel12), r, 1);
            if (l.detalhes)
                g->addWidget(linkDetalhes(QStringLiteral("lnkDetalhes_") + QString::fromLatin1(l.campo), Panel12), r, 2);
            // An empty second column name means no IPI cell; the extra-assessment row is the one
            // value row that has none.
            if (*l.campo2) {
                g->addWidget(valor(&janela_->QryResumo, QString::fromLatin1(l.campo2), Panel12), r, 3);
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
    binder_->bind(ddeDataVencimentoIcms, QStringLiteral("DATA_VENCIMENTO_RECOLHER"), QStringLiteral("Data Vencimento"));
    return gbResultado;
}

// Builds the five tax tabs with two local builders, one for the taxes split by state and one for
// the funds. Each builder hands its widgets back through reference parameters, so the member
// pointers passed in are set by the time the call returns. All tabs end up hidden until
// TabSheet4Show decides which of them apply.
QWidget* TF_ApuracaoIcmsIPIDetalheFechamento::montaImpostos()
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
        obrigacao = lista(nomeObrigacao, painelOut, 160);
        receita = editor(nomeReceita, painelOut);
        vencimento = editorData(nomeVencimento, painelOut);
        QWidget* editores[] = {obrigacao, receita, vencimento};
        int r = 0;
        int e = 0;
        for (const LinhaResultado& l : kResultado) {
            // This row is the last of the table, so leaving it out does not move the others and r
            // still equals the table index. A row skipped before the editors would leave r behind
            // and shift them down by one label.
            if (QLatin1String(l.campo) == QLatin1String("DEBITOS_EXTRA_APURACAO"))
                continue;
            g->addWidget(new QLabel(QStringLiteral("   ") + QString::fromUtf8(l.rotulo), painelOut), r, 0);
            // These tabs have no heading row, so r is compared directly, without the offset of one
            // that the main box needs.
            if (r >= kPrimeiraLinhaEditor && r < kPrimeiraLinhaEditor + 3) {
                g->addWidget(editores[e++], r, 1, 1, 2);
            } else {
                const QString campo = campoImposto(l.campo, sufixo);
                g->addWidget(valor(&ds, campo, painelOut), r, 1);
                // The tab name is part of the link's name because DIFAL and FCP share column
                // names: the same row gives "lnkDetalhesDIFAL_DEDUCAO_DIFAL" on one tab and
                // "lnkDetalhesFCP_DEDUCAO_DIFAL" on the other.
                if (l.detalhes)
                    g->addWidget(linkDetalhes(QStringLiteral("lnkDetalhes") + nome + u'_' + campo, painelOut), r, 2);
            }
            ++r;
        }
        g->setRowStretch(r, 1);
        al->addWidget(painelOut, 1);
        // Each tab has its own binder because each is tied to a different dataset. It works on
        // that dataset's current row, so moving the summary to another state changes which state
        // the three editors belong to.
        binder = new widgets::FieldBinder(&ds, this);
        binder->bind(obrigacao, QStringLiteral("ID_TABELA_OBRIGACAO_ICMS"));
        binder->bind(receita, QStringLiteral("CODIGO_RECEITA_EFD"));
        binder->bind(vencimento, QStringLiteral("DATA_VENCIMENTO_RECOLHER"), QStringLiteral("Data Vencimento"));
        return aba;
    };
    tabIcmsST = painel(QStringLiteral("ST"), janela_->Q_ResumoIcmsST, QStringLiteral("_ICMS"), Panel23, tbUfST,
                       rcbCodigoObrigacaoSt, QStringLiteral("rcbCodigoObrigacaoSt"), dbeCodigoReceitaSt,
                       QStringLiteral("dbeCodigoReceitaSt"), ddeDataVencimentoST, QStringLiteral("ddeDataVencimentoST"),
                       binderST_);
    tabDIFAL = painel(QStringLiteral("DIFAL"), janela_->Q_ResumoDIFAL, QStringLiteral("_DIFAL"), Panel179, tbUfDIFAL,
                      cmbCodigoObrigadoDIFAL, QStringLiteral("cmbCodigoObrigadoDIFAL"), edtCodigoReceitaDIFAL,
                      QStringLiteral("edtCodigoReceitaDIFAL"), edtDataVencimentoDIFAL,
                      QStringLiteral("edtDataVencimentoDIFAL"), binderDIFAL_);
    // FCP passes the DIFAL suffix on purpose of its columns: its summary is read through the same
    // column names as the DIFAL one, such as IMPOSTO_RECOLHER_DIFAL.
    tabFCP = painel(QStringLiteral("FCP"), janela_->Q_ResumoFCP, QStringLiteral("_DIFAL"), pnlFCP, tbUfFCP, cmbCodigoObrigadoFCP,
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
        obrigacao = lista(nomeObrigacao, painelOut, 160);
        receita = editor(nomeReceita, painelOut, 120);
        vencimento = editorData(nomeVencimento, painelOut);
        f->addRow(QStringLiteral("   Código Obrigação"), obrigacao);
        f->addRow(QStringLiteral("   Código Receita"), receita);
        f->addRow(QStringLiteral("   Data Vencimento"), vencimento);
        al->addWidget(painelOut);
        al->addStretch(1);
        binder = new widgets::FieldBinder(&ds, this);
        // Only the due date is bound for both funds. Its column is DATA_VENCIMENTO here, not the
        // DATA_VENCIMENTO_RECOLHER used by the state tabs.
        binder->bind(vencimento, QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("Data Vencimento"));
        return aba;
    };
    tabFundersul = fundo(Panel263, QStringLiteral("Panel263"), janela_->Q_ResumoFundersul, RxDBComboBox1,
                         QStringLiteral("RxDBComboBox1"), DBEdit1, QStringLiteral("DBEdit1"), DBDateEdit1,
                         QStringLiteral("DBDateEdit1"), binderFundersul_);
    // For FUNDERSUL the obligation and revenue codes are shown from the summary but cannot be
    // edited; the due date is the one value the user can change on this tab.
    RxDBComboBox1->setEnabled(false);
    DBEdit1->setReadOnly(true);
    binderFundersul_->bind(RxDBComboBox1, QStringLiteral("ID_TABELA_OBRIGACAO_ICMS"));
    binderFundersul_->bind(DBEdit1, QStringLiteral("CODIGO_RECEITA_EFD"));
    tabFundeinfra = fundo(pnlFundeinfra, QStringLiteral("pnlFundeinfra"), janela_->Q_ResumoFundeinfra,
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

void TF_ApuracaoIcmsIPIDetalheFechamento::ligaControles()
{
    // The handlers take no argument, so the clicked signal's bool is dropped. They can also leave
    // by exception, as btnReabrirClick does when it rethrows a refused closing, and Qt does not
    // support exceptions escaping from a slot; a plain connect would not be an equal replacement.
    auto clique = [this](QAbstractButton* b, void (TF_ApuracaoIcmsIPIDetalheFechamento::*h)()) {
        dialogs::connectGuarded(b, &QAbstractButton::clicked, this, [this, h](bool) { (this->*h)(); });
    };
    clique(btnApurar, &TF_ApuracaoIcmsIPIDetalheFechamento::btnApurarClick);
    clique(btnReabrir, &TF_ApuracaoIcmsIPIDetalheFechamento::btnReabrirClick);
    clique(btnImprimirApuracao, &TF_ApuracaoIcmsIPIDetalheFechamento::btnImprimirApuracaoClick);
    clique(btnVisualizarDocInconsistencias, &TF_ApuracaoIcmsIPIDetalheFechamento::btnVisualizarDocInconsistenciasClick);
    DetalhesApuracao::liga(janela_, this);

    // The ST, DIFAL and FCP state bars move their summaries (posting the state left).
    auto estados = [this](QTabBar* bar, kdb::Dataset& ds) {
        // The captured ds refers to the window's dataset itself, not to the parameter of estados,
        // so it stays valid after estados returns.
        dialogs::connectGuarded(bar, &QTabBar::currentChanged, this, [this, &ds](int i) {
            // Changes made while the window loads are ignored, as are an emptied bar, which
            // reports -1, an index beyond the rows, and the row already current. Without the last
            // test, choosing the current state would post it for nothing.
            if (janela_->carregando() || i < 0 || !ds.isOpen() || i >= ds.rowCount() || i == ds.recNo())
                return;
            // The post has to come before the move, because its hook reads the payment fields of
            // the current row. Going from tab 0 to tab 1 writes the payment data of row 0, moves
            // to row 1 and puts that row in edit, unless the assessment is closed.
            if (emEdicao(ds))
                ds.post();
            ds.moveTo(i);
            if (!janela_->linhaFechada())
                ds.edit();
        });
    };
    estados(tbUfST, janela_->Q_ResumoIcmsST);
    estados(tbUfDIFAL, janela_->Q_ResumoDIFAL);
    estados(tbUfFCP, janela_->Q_ResumoFCP);
}

// Refreshes the editors of all five summary tabs. The datasets are not reopened and the state bars
// are not rebuilt; that is the work of TabSheet4Show.
void TF_ApuracaoIcmsIPIDetalheFechamento::refreshResumos()
{
    for (widgets::FieldBinder* b : {binderST_, binderDIFAL_, binderFCP_, binderFundersul_, binderFundeinfra_})
        b->refresh();
}

// Gives the summaries their SQL and the hooks that turn a post into a stored payment. Nothing is
// opened here: TabSheet4Show sets the assessment id and reopens the ST, DIFAL, FCP and FUNDERSUL
// summaries.
void TF_ApuracaoIcmsIPIDetalheFechamento::ligaApuracao()
{
    janela_->QryResumo.setSql(ResumoApuracao::sql());
    janela_->Q_ResumoIcmsST.setSql(ResumoEstados::sql(ResumoEstados::Tipo::IcmsSt));
    janela_->Q_ResumoDIFAL.setSql(ResumoEstados::sql(ResumoEstados::Tipo::Difal));
    janela_->Q_ResumoFCP.setSql(ResumoEstados::sql(ResumoEstados::Tipo::Fcp));
    janela_->Q_ResumoFundersul.setSql(ResumoFundos::sqlFundersul());
    janela_->Q_ResumoFundeinfra.setSql(ResumoFundos::sqlFundeinfra());

    // Posting a state's summary row writes its payment data (its own commit);
    // the summaries' cached changes themselves are never applied.
    janela_->Q_ResumoIcmsST.beforePost = [](kdb::Dataset& ds) {
        PagamentoApuracao::gravaIcmsSt(ds.connection(), ds.field(QStringLiteral("ID_APURACAO_ICMS_ST")).asDouble(),
                                       ds.field(QStringLiteral("ID_TABELA_OBRIGACAO_ICMS")).value,
                                       ds.field(QStringLiteral("CODIGO_RECEITA_EFD")).value,
                                       ds.field(QStringLiteral("DATA_VENCIMENTO_RECOLHER")).asDate());
    };
    // DIFAL and FCP share this hook, so the rows of both summaries must carry ID_APURACAO_DIFAL as
    // their key, as well as the three payment columns.
    const auto pagamentoDifal = [](kdb::Dataset& ds) {
        PagamentoApuracao::gravaDifal(ds.connection(), ds.field(QStringLiteral("ID_APURACAO_DIFAL")).asDouble(),
                                      ds.field(QStringLiteral("ID_TABELA_OBRIGACAO_ICMS")).value,
                                      ds.field(QStringLiteral("CODIGO_RECEITA_EFD")).value,
                                      ds.field(QStringLiteral("DATA_VENCIMENTO_RECOLHER")).asDate());
    };
    janela_->Q_ResumoDIFAL.beforePost = pagamentoDifal;
    janela_->Q_ResumoFCP.beforePost = pagamentoDifal;
    // The date is taken from the editor at the moment of posting, so whatever the editor shows
    // replaces the field's value. The write waits for afterPost, which reads the date back from
    // the posted row.
    janela_->Q_ResumoFundersul.beforePost = [this](kdb::Dataset& ds) {
        ds.setField(QStringLiteral("DATA_VENCIMENTO"), kdb::isoDate(janela_->dataEditor(DBDateEdit1)));
    };
    janela_->Q_ResumoFundersul.afterPost = [](kdb::Dataset& ds) {
        PagamentoApuracao::gravaVencimentoFundersul(ds.connection(), ds.field(QStringLiteral("ID_APURACAO_ICMS_ITEM")).asDouble(),
                                                    ds.field(QStringLiteral("DATA_VENCIMENTO")).asDate());
    };

    // Leaving a fund's due date while the assessment is open stores the FUNDERSUL date.
    const auto saiVencimentoFundo = [this](QWidget*) {
        // Nothing is stored unless the assessment can still be closed and the FUNDERSUL summary is
        // open and in edit. Moving through the field of a closed assessment therefore writes
        // nothing.
        if (janela_->ReabrirOuFechar(janela_->idAtual()) != QLatin1String("Fechar") || !janela_->Q_ResumoFundersul.isOpen()
            || !emEdicao(janela_->Q_ResumoFundersul))
            return;
        janela_->Q_ResumoFundersul.setField(QStringLiteral("DATA_VENCIMENTO"), kdb::isoDate(janela_->dataEditor(DBDateEdit1)));
        janela_->Q_ResumoFundersul.post();
        // The post ended the edit state. Without entering it again, the next exit from the field
        // would fail the test above and a second change of date would not be stored.
        janela_->Q_ResumoFundersul.edit();
    };
    binderFundersul_->setOnExit(DBDateEdit1, saiVencimentoFundo);
    binderFundeinfra_->setOnExit(DBDateEdit2, saiVencimentoFundo);
}

// Saves the assessment, computes it and shows the result. A row that is not being edited is not
// computed: its screen is only loaded again. The early exits count on abortSilently not returning,
// since the code after them needs an open row that is not closed.
void TF_ApuracaoIcmsIPIDetalheFechamento::btnApurarClick()
{
    if (!janela_->linhaAberta())
        dialogs::abortSilently();
    if (janela_->linhaFechada()) {
        dialogs::information(QString::fromUtf8(CalculoApuracao::kTextoApuracaoFechada), janela_);
        dialogs::abortSilently();
    }
    if (janela_->editando()) {
        // Year and month are derived from the initial date before saving, so a period starting on
        // 1 March 2024 is stored with ANO 2024 and MES 3, whatever the fields held before.
        const QDate inicio = janela_->linha().field(QStringLiteral("DATA_INICIAL")).asDate();
        janela_->linha().setField(QStringLiteral("ANO"), inicio.year());
        janela_->linha().setField(QStringLiteral("MES"), inicio.month());
        // The computation receives only the id and the FUNDEINFRA due date, so everything else
        // typed on the screen has to be stored before it starts.
        janela_->Grava();
        const double id = janela_->idAtual();
        const QDate vencimentoFundeinfra = janela_->dataEditor(DBDateEdit2);
        CalculoApuracao::Resultado resultado;
        try {
            resultado = CalculoApuracao(Data_Base()).Apura(id, vencimentoFundeinfra);
        } catch (const RecusaApuracao& e) {
            // Saving ended the edit state, so the row goes back to editing before the message
            // appears and the user can correct the data and compute again. The handler below does
            // the same for every other failure and passes the error on.
            janela_->Altera();
            dialogs::information(e.message(), janela_);
            dialogs::abortSilently();
        } catch (...) {
            janela_->Altera();
            throw;
        }
        if (!mostraApuracao(id, resultado.avisos))
            return;
    }
    // Covers the path that skipped the computation; after a successful one mostraApuracao has
    // already put the row back in edit.
    if (!emEdicao(janela_->linha()) && janela_->linhaAberta())
        janela_->Altera();
    if (janela_->idAtual() != 0)
        janela_->CarregaTela();
    TabSheet4Show();
    janela_->repinta();
}

// Brings the row up to date after a computation, returns it to edit and shows the warnings one by
// one. The result is false when the assessment is no longer among the refreshed rows; the callers
// then stop, because reloading the screen would show some other row.
bool TF_ApuracaoIcmsIPIDetalheFechamento::mostraApuracao(double id, const QStringList& avisos)
{
    // The stamps the run stored come back into the row being edited.
    janela_->linha().refresh(QStringLiteral("ID_APURACAO_ICMS"));
    if (!janela_->linha().locate(QStringLiteral("ID_APURACAO_ICMS"), id))
        return false;
    janela_->Altera();
    for (const QString& aviso : avisos)
        dialogs::warning(aviso, janela_);
    return true;
}

// Gives a computation that was started elsewhere the same ending as btnApurarClick: row refreshed,
// warnings shown, screen and summaries reloaded. It assumes the window's current row is the
// assessment that was computed.
void TF_ApuracaoIcmsIPIDetalheFechamento::mostraApuracaoDaParcial(const QStringList& avisos)
{
    if (!mostraApuracao(janela_->idAtual(), avisos))
        return;
    janela_->CarregaTela();
    TabSheet4Show();
    janela_->repinta();
}

// One button serves both directions, closing an open assessment or reopening a closed one. In both
// cases the row is then refreshed, found again by its id and put in edit, and the page is
// reloaded.
void TF_ApuracaoIcmsIPIDetalheFechamento::btnReabrirClick()
{
    if (!janela_->linhaAberta())
        dialogs::abortSilently();
    // Payment data still being typed in a summary reaches the database only when it is posted, so
    // this has to come before Fecha; a due date just entered on the ST tab would otherwise not be
    // stored when the closing runs.
    for (kdb::Dataset* ds : {&janela_->Q_ResumoIcmsST, &janela_->Q_ResumoDIFAL, &janela_->Q_ResumoFCP, &janela_->Q_ResumoFundersul})
        postaSeEmEdicao(*ds);
    const double id = janela_->idAtual();
    FechamentoApuracao fechamento(Data_Base());
    // The text names the action on offer, not the current state: "Fechar" means the assessment is
    // still open. The same test after the refresh gives the new state.
    if (janela_->ReabrirOuFechar(id) == QLatin1String("Fechar")) {
        // Closing reads the stored row: the payment data just typed is saved first.
        if (janela_->editando())
            janela_->Grava();
        try {
            // When payment data is missing, the row returns to edit and the focus goes to the
            // field concerned before the exception travels on. The specific handler has to stand
            // before the general one, which would otherwise catch this case too and leave the
            // field unshown.
            fechamento.Fecha(id);
        } catch (const FaltaPagamento& falta) {
            janela_->Altera();
            mostraCampo(falta);
            throw;
        } catch (...) {
            janela_->Altera();
            throw;
        }
    } else {
        fechamento.Reabre(id);
    }
    janela_->linha().refresh(QStringLiteral("ID_APURACAO_ICMS"));
    if (!janela_->linha().locate(QStringLiteral("ID_APURACAO_ICMS"), id))
        return;
    janela_->Altera();
    // Asked again because the action has just changed the state. The initial date can be edited
    // only while the assessment is open.
    const bool aberta = janela_->ReabrirOuFechar(id) == QLatin1String("Fechar");
    janela_->dtpDataInicial->setReadOnly(!aberta);
    janela_->CarregaTela();
    TabSheet4Show();
}

// Takes the user to the editor that a refused closing complains about: first the tax tab, then the
// state, then the field.
void TF_ApuracaoIcmsIPIDetalheFechamento::mostraCampo(const FaltaPagamento& falta)
{
    using Imposto = FaltaPagamento::Imposto;
    using Campo = FaltaPagamento::Campo;
    struct Editores {
        QWidget* aba;
        QTabBar* estados;
        QWidget* campos[3];
    };
    const auto editores = [this](Imposto i) -> Editores {
        switch (i) {
        case Imposto::IcmsSt:
            return {tabIcmsST, tbUfST, {rcbCodigoObrigacaoSt, dbeCodigoReceitaSt, ddeDataVencimentoST}};
        case Imposto::Difal:
            return {tabDIFAL, tbUfDIFAL, {cmbCodigoObrigadoDIFAL, edtCodigoReceitaDIFAL, edtDataVencimentoDIFAL}};
        case Imposto::Fcp:
            return {tabFCP, tbUfFCP, {cmbCodigoObrigadoFCP, edtCodigoReceitaFCP, edtDataVencimentoFCP}};
        case Imposto::Proprio:
            break;
        }
        // The company's own ICMS has neither tab nor state bar, since its editors sit in the main
        // results box. The null pointers make the two steps below skip it.
        return {nullptr, nullptr, {rcbCodigoObrigacaoIcms, dbeCodigoReceita, ddeDataVencimentoIcms}};
    };
    const Editores e = editores(falta.imposto);
    if (e.aba && cxPageControl1)
        cxPageControl1->setCurrentWidget(e.aba);
    // Tabs are matched by the text preencheBarra gave them: with "GO" and "MS" on the bar, a
    // refusal for MS selects index 1. That selection fires the bar's handler, which moves the
    // summary, so the editors stand on the right state before one gets the focus. If no tab
    // matches, the current state stays.
    if (e.estados)
        for (int i = 0; i < e.estados->count(); ++i)
            if (e.estados->tabText(i) == falta.uf)
                e.estados->setCurrentIndex(i);
    // The index follows the order of campos: obligation 0, revenue code 1, and the due date 2 for
    // whatever remains.
    const int campo = falta.campo == Campo::Obrigacao ? 0 : falta.campo == Campo::Receita ? 1 : 2;
    if (QWidget* w = e.campos[campo]; w && w->isEnabled())
        w->setFocus(Qt::OtherFocusReason);
}

// Reopens the summaries of the current assessment, rebuilds the state bars and shows only the tabs
// that apply. It runs again after each computation, closing or reopening, so it must not rely on
// what an earlier run left behind.
void TF_ApuracaoIcmsIPIDetalheFechamento::TabSheet4Show()
{
    if (!janela_->linhaAberta())
        return;
    const bool aberta = janela_->ApuracaoFechada(janela_->idAtual());
    const auto reabreResumo = [&](kdb::Dataset& ds, QTabBar* barra, widgets::FieldBinder* binder) {
        // The bar and the editors are filled from the reopened rows, so both steps have to follow
        // this one. The result tells whether the summary has rows, which decides if its tab is
        // shown.
        janela_->reabre(ds);
        if (aberta && ds.isOpen() && !ds.isEmpty())
            ds.edit();
        if (barra)
            preencheBarra(barra, ds);
        if (binder)
            binder->refresh();
        return ds.isOpen() && !ds.isEmpty();
    };
    // The id must be in place before the summaries are reopened below, or they would run for the
    // previous assessment.
    for (kdb::Dataset* ds : {&janela_->Q_ResumoIcmsST, &janela_->Q_ResumoDIFAL, &janela_->Q_ResumoFCP, &janela_->Q_ResumoFundersul}) {
        ds->setParam(QStringLiteral("p_id_apuracao_icms"), janela_->idAtual());
        ds->setParam(QStringLiteral("id_apuracao_icms"), janela_->idAtual());
    }
    const bool temSt = reabreResumo(janela_->Q_ResumoIcmsST, tbUfST, binderST_);
    const bool temDifal = reabreResumo(janela_->Q_ResumoDIFAL, tbUfDIFAL, binderDIFAL_);
    const bool temFcp = reabreResumo(janela_->Q_ResumoFCP, tbUfFCP, binderFCP_);
    const bool temFundersul = reabreResumo(janela_->Q_ResumoFundersul, nullptr, binderFundersul_);
    const double empresa = janela_->linha().field(QStringLiteral("CODIGO_EMPRESA")).asDouble();
    // FUNDEINFRA is the exception among the tabs: its visibility depends on the company of the
    // row, not on whether a summary has rows.
    const bool fundeinfra = ResumoFundos::GeraContribuicaoFundeinfra(Data_Base(), empresa);

    const auto mostra = [this](QWidget* aba, bool visivel) { cxPageControl1->setTabVisible(cxPageControl1->indexOf(aba), visivel); };
    mostra(tabIcmsST, temSt);
    mostra(tabDIFAL, temDifal);
    mostra(tabFCP, temFcp);
    mostra(tabFundersul, temFundersul);
    mostra(tabFundeinfra, fundeinfra);
    // ST is preferred, then DIFAL. FUNDEINFRA is selected only when it is the sole tab to show:
    // with FCP and FUNDEINFRA both visible no branch applies, and the choice is left to the tab
    // widget.
    if (temSt)
        cxPageControl1->setCurrentWidget(tabIcmsST);
    else if (temDifal)
        cxPageControl1->setCurrentWidget(tabDIFAL);
    else if (fundeinfra && !temFcp && !temFundersul)
        cxPageControl1->setCurrentWidget(tabFundeinfra);
    // The notice of inconsistent documents, once the period was computed.
    const kdb::Field apuracao = janela_->linha().field(QStringLiteral("DATA_APURACAO"));
    // A blank text counts as not computed, just as null does.
    if (!apuracao.isNull() && !apuracao.asString().trimmed().isEmpty())
        janela_->AtualizaAvisoInconsistencia();
}

void TF_ApuracaoIcmsIPIDetalheFechamento::btnImprimirApuracaoClick()
{
    ImprimeLivroApuracao(janela_);
}

void TF_ApuracaoIcmsIPIDetalheFechamento::btnVisualizarDocInconsistenciasClick()
{
    janela_->btnVisualizarDocInconsistenciasClick();
}
