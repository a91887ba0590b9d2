#include "TF_ExportacaoEFD312.h"

#include "ExportacaoEFD017.h"
#include "Layout017.h"
#include "RB_Inscricao.h"

#include <db/Query.h>
#include <efd/frame/RunContext.h>
#include <framework/database/TDataModule_Library.h>
#include <framework/print/TF_Preview.h>
#include <report/Report.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QGroupBox* grupoOpcoes(QWidget* parent, const QString& nome, const QString& titulo, const QStringList& itens,
                       QButtonGroup*& grupo)
{
    auto* box = new QGroupBox(titulo, parent);
    box->setObjectName(nome);
    grupo = new QButtonGroup(box);
    auto* l = new QHBoxLayout(box);
    for (int i = 0; i < itens.size(); ++i) {
        auto* b = new QRadioButton(itens[i], box);
        grupo->addButton(b, i);
        l->addWidget(b);
    }
    grupo->button(0)->setChecked(true);
    l->addStretch();
    return box;
}

template <class W>
W* nomeado(W* w, const char* nome)
{
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

// The edit's base colour: the window's when it takes input, grey when not.
void corDeEdicao(QWidget* w, bool ativo)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, ativo ? w->style()->standardPalette().color(QPalette::Base)
                                     : w->style()->standardPalette().color(QPalette::Button));
    w->setPalette(p);
}

} // namespace

TF_ExportacaoEFD312::TF_ExportacaoEFD312(QWidget* AOwner, int CodigoEmpresa, int IdApuracao, int geraBloco1010,
                                         const QDate& dataInicial, const QDate& dataFinal,
                                         const QString& caminhoArquivo, const QVariant& contaContabil,
                                         efd::LayoutDef layout)
    : TF_Print_Form5(AOwner)
    , layout_(layout.codVer.isEmpty() ? efd::layout017() : std::move(layout))
{
    // The window's name is its class's without the "T".
    setObjectName(layout_.windowClass.mid(1));
    setWindowTitle(layout_.windowCaption);
    montaControles();

    vconta_contabil = QVariant();
    v_CodigoEmpresa = CodigoEmpresa;
    v_DataInicial = dataInicial;
    v_DataFinal = dataFinal;
    v_idApuracaoIcms = IdApuracao;
    v_caminhoArquivo = caminhoArquivo.trimmed();
    v_geraBloco1010 = geraBloco1010;

    cxdDataBase->setEnabled(true);
    corDeEdicao(cxdDataBase, true);
    cxdDataBase->setDate(dataFinal);

    if (!contaContabil.isNull()) {
        vconta_contabil = contaContabil;
        buscaContaContabil(contaContabil);
    }
}

TF_ExportacaoEFD312::~TF_ExportacaoEFD312() = default;

void TF_ExportacaoEFD312::montaControles()
{
    B_Imprime->setText(QStringLiteral("&Gerar Arquivo"));
    B_Imprime->setToolTip(QStringLiteral("Gerar arquivo"));
    // The longer caption needs more than the tool bar's usual width.
    B_Imprime->setFixedWidth(100);
    B_Visualiza->setVisible(false);
    B_Sair->setText(QStringLiteral("&Sair"));

    QWidget* c = ClientArea;
    auto* inventario = nomeado(new QGroupBox(c), "GroupBoxInventario");
    auto* g = new QGridLayout(inventario);
    CheckBox2 = nomeado(new QCheckBox(QStringLiteral("Gerar Bloco H - Inventário Físico"), inventario), "CheckBox2");
    lblDataBase = nomeado(new QLabel(QStringLiteral("Data Base"), inventario), "lblDataBase");
    cxdDataBase = nomeado(new QDateEdit(inventario), "cxdDataBase");
    cxdDataBase->setCalendarPopup(true);
    cxdDataBase->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    // The minimum date stands for "no date": shown blank.
    cxdDataBase->setMinimumDate(QDate(1899, 12, 30));
    cxdDataBase->setSpecialValueText(QStringLiteral(" "));
    chkRegistroH010 = nomeado(
        new QCheckBox(QStringLiteral("Editar Itens do Inventário - RegistroH010"), inventario), "chkRegistroH010");
    SpeedButton1 = nomeado(new QToolButton(inventario), "SpeedButton1");
    SpeedButton1->setText(QStringLiteral("..."));
    chkItensInativos
        = nomeado(new QCheckBox(QStringLiteral("Não incluir Itens Inativos"), inventario), "chkItensInativos");
    chkItensInativos->setChecked(true);
    chkItensInativos->setEnabled(false);
    lblValorUnitarioBaseado = nomeado(new QLabel(QStringLiteral("Valor Unitário Baseado em"), inventario),
                                      "lblValorUnitarioBaseado");
    cxRadioGroup2ValorUnitario = grupoOpcoes(
        inventario, QStringLiteral("cxRadioGroup2ValorUnitario"), QString(),
        {QStringLiteral("Custo do Produto"), QStringLiteral("Custo Médio Ponderado"),
         QStringLiteral("Tabela Preço Estoque"), QStringLiteral("Última Entrada")},
        cxRadioGroup2ValorUnitarioItens);
    Label5 = nomeado(new QLabel(QStringLiteral("Opção de Inclusão"), inventario), "Label5");
    cxRadioGroup3 = grupoOpcoes(
        inventario, QStringLiteral("cxRadioGroup3"), QString(),
        {QStringLiteral("Valores do Sistema"), QStringLiteral("Último Processamento"), QStringLiteral("Vazio")},
        cxRadioGroup3Itens);
    Ed_TabelaPreco = nomeado(new QLineEdit(QStringLiteral("0"), inventario), "Ed_TabelaPreco");
    Ed_TabelaPreco->setVisible(false);
    lblContaContabilTitulo
        = nomeado(new QLabel(QStringLiteral("Conta Contábil"), inventario), "lblContaContabilTitulo");
    DBEdtConta = nomeado(new QLineEdit(inventario), "DBEdtConta");
    b_conta_contabil = nomeado(new QToolButton(inventario), "b_conta_contabil");
    b_conta_contabil->setText(QStringLiteral("..."));
    lblContaContabil = nomeado(new QLabel(inventario), "lblContaContabil");
    lblContaContabil->setStyleSheet(QStringLiteral("font-weight: bold; color: navy;"));

    g->addWidget(CheckBox2, 0, 0, 1, 2);
    g->addWidget(lblDataBase, 0, 2);
    g->addWidget(cxdDataBase, 0, 3);
    g->addWidget(chkRegistroH010, 1, 0);
    g->addWidget(SpeedButton1, 1, 1);
    g->addWidget(chkItensInativos, 1, 2, 1, 2);
    g->addWidget(lblValorUnitarioBaseado, 2, 0);
    g->addWidget(cxRadioGroup2ValorUnitario, 2, 1, 1, 5);
    g->addWidget(Label5, 3, 0);
    g->addWidget(cxRadioGroup3, 3, 1, 1, 5);
    g->addWidget(Ed_TabelaPreco, 4, 0);
    g->addWidget(lblContaContabilTitulo, 5, 0);
    g->addWidget(DBEdtConta, 5, 1, 1, 2);
    g->addWidget(b_conta_contabil, 5, 3);
    g->addWidget(lblContaContabil, 5, 4);
    g->setColumnStretch(5, 1);

    cxRadioGroup1 = grupoOpcoes(
        c, QStringLiteral("cxRadioGroup1"), QStringLiteral("Finalidade do Arquivo"),
        {QStringLiteral("Remessa do Arquivo Original"), QStringLiteral("Remessa do Arquivo Substituto")},
        cxRadioGroup1Itens);

    GroupBox1 = nomeado(new QGroupBox(QStringLiteral("Registro H010 - Itens do Inventário"), c), "GroupBox1");
    auto* gl = new QHBoxLayout(GroupBox1);
    b_AdicionaProduto = nomeado(new QToolButton(GroupBox1), "b_AdicionaProduto");
    b_AdicionaProduto->setToolTip(QStringLiteral("Inclui Item"));
    b_ExcluiProduto = nomeado(new QToolButton(GroupBox1), "b_ExcluiProduto");
    b_ExcluiProduto->setToolTip(QStringLiteral("Exclui Item"));
    gl->addStretch();
    gl->addWidget(b_AdicionaProduto);
    gl->addWidget(b_ExcluiProduto);

    auto* l = new QVBoxLayout(c);
    l->addWidget(inventario);
    l->addWidget(cxRadioGroup1);
    l->addWidget(GroupBox1);
    l->addStretch();
}

void TF_ExportacaoEFD312::buscaContaContabil(const QVariant& codigo)
{
    kdb::Query q(Data_Base());
    q.setSql(efd::loadSql(QStringLiteral(":/efd/layout014_017/Q_ContaContabil.sql")));
    q.setParam(QStringLiteral("CODIGO"), codigo);
    q.open();
    if (!q.eof()) {
        lblContaContabil->setText(q.field(QStringLiteral("DESCRICAO")).asString());
        DBEdtConta->setText(q.field(QStringLiteral("CONTA")).asString());
    }
    q.close();
}

void TF_ExportacaoEFD312::FormShow()
{
    TF_Print_Form5::FormShow();
    GroupBox1->setVisible(false);
    Label5->setVisible(false);
    cxRadioGroup3->setVisible(false);
    cxRadioGroup2ValorUnitario->setVisible(false);
    lblValorUnitarioBaseado->setVisible(false);
    const bool blocoH = CheckBox2->isChecked();
    cxdDataBase->setEnabled(blocoH);
    if (blocoH)
        cxdDataBase->setDate(v_DataFinal);
    else
        cxdDataBase->setDate(cxdDataBase->minimumDate());
    chkRegistroH010->setEnabled(blocoH);
    SpeedButton1->setEnabled(false);
    DBEdtConta->setEnabled(blocoH);
    b_conta_contabil->setEnabled(blocoH);
    corDeEdicao(DBEdtConta, blocoH);
    // As large as what is left in view, with no empty strip below it.
    for (QLayout* l : {ClientArea->layout(), layout()}) {
        if (l) {
            l->invalidate();
            l->activate();
        }
    }
    resize(sizeHint());
}

QDate TF_ExportacaoEFD312::dataBase() const
{
    const QDate d = cxdDataBase->date();
    return d == cxdDataBase->minimumDate() ? QDate() : d;
}

efd::ExportacaoEFD017Params TF_ExportacaoEFD312::parametros() const
{
    efd::ExportacaoEFD017Params p;
    p.codigoEmpresa = v_CodigoEmpresa;
    p.idApuracaoIcms = v_idApuracaoIcms;
    p.dataInicial = v_DataInicial;
    p.dataFinal = v_DataFinal;
    p.caminhoArquivo = v_caminhoArquivo;
    p.codigoFinalidade = cxRadioGroup1Itens->checkedId();
    p.geraBloco1010 = v_geraBloco1010;
    // The number typed in the account edit, only once an account was given.
    if (!vconta_contabil.isNull()) {
        bool ok = false;
        const double conta = DBEdtConta->text().trimmed().toDouble(&ok);
        p.contaContabil = ok ? QVariant(conta) : QVariant();
    }
    p.geraBlocoH = CheckBox2->isChecked();
    p.dataBase = dataBase();
    p.editarInventario = chkRegistroH010->isChecked();
    p.naoIncluirInativos = chkItensInativos->isChecked();
    p.valorUnitario = cxRadioGroup2ValorUnitarioItens->checkedId();
    p.opcaoInclusao = cxRadioGroup3Itens->checkedId();
    p.sequencialTabelaPreco = nSeq_TabelaPreco;
    return p;
}

void TF_ExportacaoEFD312::B_ImprimeClick(QObject* Sender)
{
    TF_Print_Form5::B_ImprimeClick(Sender);
    b_AdicionaProduto->setEnabled(false);
    b_ExcluiProduto->setEnabled(false);
    nSeq_TabelaPreco = 0;
    concluido_ = false;

    // The run shows "Erro ao tentar gerar o arquivo!" or "Processamento
    // Concluído!" itself; its errors pass on to the button's guard.
    efd::ExportacaoEFD017 run(Data_Base(), layout_, parametros());
    run.setVisualizador([this](const QList<efd::LinhaInconsistencia>& linhas) { RelatorioInconsistencias(linhas); });
    run.gerar();
    concluido_ = true;

    // A window whose inventory was edited generates only once.
    if (chkRegistroH010->isChecked())
        B_Imprime->setEnabled(false);
}

void TF_ExportacaoEFD312::RelatorioInconsistencias(const QList<efd::LinhaInconsistencia>& linhas)
{
    efd::InconsistenciasModel modelo(linhas);
    const std::unique_ptr<kreport::Report> relatorio = RB_Inscricao(&modelo);
    TF_Preview preview(this);
    preview.Execute(*relatorio);
}
