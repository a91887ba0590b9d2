#include "TF_ExportacaoDIEF.h"

#include "AnexoIIIDIEF.h"
#include "TF_ExportarDIEFDetImpostosDevidos.h"

#include <framework/database/TDataModule_Library.h>

#include <dialogs/Dialogs.h>
#include <dialogs/SlotGuard.h>
#include <widgets/DbGrid.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QComboBox* combo(const char* nome, QWidget* pai, const QList<std::pair<const char*, QVariant>>& itens)
{
    auto* c = new QComboBox(pai);
    c->setObjectName(QString::fromLatin1(nome));
    for (const auto& [texto, valor] : itens)
        c->addItem(QString::fromUtf8(texto), valor);
    return c;
}

QLineEdit* edit(const char* nome, QWidget* pai)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    return e;
}

widgets::DbGrid* grade(const char* nome, QWidget* pai, kdb::Dataset* ds)
{
    auto* g = new widgets::DbGrid(pai);
    g->setObjectName(QString::fromLatin1(nome));
    g->setReadOnly(true);
    g->setDataset(ds);
    return g;
}

widgets::DbGridColumn coluna(
    const char* campo, const char* titulo, int largura, const char* formato = nullptr, bool soma = false)
{
    auto c = widgets::DbGridColumn::field(QString::fromLatin1(campo), QString::fromUtf8(titulo), largura,
        formato ? QString::fromLatin1(formato) : QString());
    c.readOnly = true;
    if (soma)
        c.footer = widgets::DbGridColumn::Footer::Sum;
    return c;
}

void seleciona(QComboBox* c, const QVariant& valor)
{
    const int i = c->findData(valor);
    c->setCurrentIndex(i < 0 ? 0 : i);
}

QGroupBox* lista(const char* titulo, widgets::DbGrid* g, QWidget* pai)
{
    auto* box = new QGroupBox(QString::fromUtf8(titulo), pai);
    auto* l = new QVBoxLayout(box);
    l->addWidget(g);
    g->setColumns({ coluna("DISCRIMINACAO", "Discriminação", 250), coluna("VALOR", "Valor", 95, "#,0.00") });
    return box;
}

} // namespace

TF_ExportacaoDIEF::TF_ExportacaoDIEF(QWidget* AOwner, const dief::ParametrosDIEF& parametros)
    : TF_Print_Form5(AOwner)
    , v_Parametros(parametros)
    , Q_AnexoIII(Data_Base())
    , Q_Estoque(Data_Base(), dief::AnexoIIIDIEF::sql(QStringLiteral("Q_EstoqueDIEF")))
    , Q_Despesas(Data_Base(), dief::AnexoIIIDIEF::sql(QStringLiteral("Q_DespesasDIEF")))
    , Q_88_Subtipo18_B(Data_Base(), dief::AnexoIIIDIEF::sql(QStringLiteral("Q_88_Subtipo18_B")))
    , Q_88_Subtipo19_B(Data_Base(), dief::AnexoIIIDIEF::sql(QStringLiteral("Q_88_Subtipo19_B")))
    , Q_88_Subtipo20_B(Data_Base(), dief::AnexoIIIDIEF::sql(QStringLiteral("Q_88_Subtipo20_B")))
{
    setObjectName(QStringLiteral("F_ExportacaoDIEF"));
    setWindowTitle(QStringLiteral("DIEF - Declaração de Informações Econômico Fiscais"));
    botaoGerarArquivo(B_Visualiza, QStringLiteral("Gerar arquivo"));
    B_Imprime->setVisible(false);
    v_Parametros.caminhoArquivo = v_Parametros.caminhoArquivo.trimmed();

    // Header.
    auto* cabecalho = new QGroupBox(QStringLiteral("Declaração"), ClientArea);
    auto* fc = new QGridLayout(cabecalho);
    cbxTipoDeclaracao = combo("cbxTipoDeclaracao", cabecalho,
        { { "01 - Normal", QStringLiteral("01") }, { "02 - Substutiva", QStringLiteral("02") },
            { "03 - Baixa", QStringLiteral("03") } });
    cbxTributacaoImposto = combo("cbxTributacaoImposto", cabecalho,
        { { "0 - Imune", 0 }, { "1 - Lucro Presumido", 1 }, { "2 - Simples Nacional", 2 },
            { "3 - Lucro Real", 3 }, { "4 - Lucro Arbitrado", 4 } });
    cbxFormaTributacao
        = combo("cbxFormaTributacao", cabecalho, { { "1 - Caixa", 1 }, { "2 - Escrituração Contábil", 2 } });
    cbxTipoContribuinte = combo("cbxTipoContribuinte", cabecalho,
        { { "0 - Contribuinte Norma", 0 }, { "1 - Produtor Rural (Pessoa Jurídica)", 1 },
            { "2 - Prestador de Serv Trib pelo ICMS/Extrator de Minérios/Outros", 2 },
            { "3 - Contribuinte Inscrição Centralizada", 3 } });
    cbxTrocaMunicipio = new QCheckBox(QStringLiteral("Troca de Município da Declaração"), cabecalho);
    cbxTrocaMunicipio->setObjectName(QStringLiteral("cbxTrocaMunicipio"));
    lblVersao = new QLabel(cabecalho);
    lblVersao->setObjectName(QStringLiteral("lblVersao"));
    fc->addWidget(new QLabel(QStringLiteral("Tipo Declaração"), cabecalho), 0, 0);
    fc->addWidget(cbxTipoDeclaracao, 0, 1);
    fc->addWidget(new QLabel(QStringLiteral("Tipo de Tributação do Imposto"), cabecalho), 0, 2);
    fc->addWidget(cbxTributacaoImposto, 0, 3);
    fc->addWidget(new QLabel(QStringLiteral("Forma de Tributação do Imposto"), cabecalho), 1, 0);
    fc->addWidget(cbxFormaTributacao, 1, 1);
    fc->addWidget(new QLabel(QStringLiteral("Tipo do Contribuinte"), cabecalho), 1, 2);
    fc->addWidget(cbxTipoContribuinte, 1, 3);
    fc->addWidget(cbxTrocaMunicipio, 2, 0, 1, 2);
    lblVersao->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    fc->addWidget(lblVersao, 2, 2, 1, 2);

    auto* responsavel = new QGroupBox(QStringLiteral("Responsável"), ClientArea);
    auto* fr = new QGridLayout(responsavel);
    dbeContador = edit("dbeContador", responsavel);
    dbeCpf = edit("dbeCpf", responsavel);
    dbeCRC = edit("dbeCRC", responsavel);
    dbeEmail = edit("dbeEmail", responsavel);
    dbeTelefone = edit("dbeTelefone", responsavel);
    dbeUF = edit("dbeUF", responsavel);
    dbeUF->setMaxLength(2);
    const std::pair<const char*, QLineEdit*> campos[] = { { "Contador", dbeContador }, { "CPF", dbeCpf },
        { "CRC", dbeCRC }, { "E-mail", dbeEmail }, { "Telefone", dbeTelefone }, { "UF", dbeUF } };
    for (int i = 0; i < 6; ++i) {
        fr->addWidget(new QLabel(QString::fromUtf8(campos[i].first), responsavel), i / 2, (i % 2) * 2);
        fr->addWidget(campos[i].second, i / 2, (i % 2) * 2 + 1);
    }

    // Pages.
    pgcImpostos = new QTabWidget(ClientArea);
    pgcImpostos->setObjectName(QStringLiteral("pgcImpostos"));

    tabAnoAnterior = new QWidget(pgcImpostos);
    auto* la = new QVBoxLayout(tabAnoAnterior);
    cbxGeraDados = new QCheckBox(QStringLiteral("Gera Dados do Ano Anterior"), tabAnoAnterior);
    cbxGeraDados->setObjectName(QStringLiteral("cbxGeraDados"));
    grdEstoque = grade("grdEstoque", tabAnoAnterior, &Q_Estoque);
    grdEstoque->setColumns(
        { coluna("ESTOQUE", "Estoque", 260), coluna("INICIAL", "Inicial", 120, "##,###,##0.00", true),
            coluna("FINAL", "Final", 120, "##,###,##0.00", true) });
    grdDespesas = grade("grdDespesas", tabAnoAnterior, &Q_Despesas);
    grdDespesas->setColumns(
        { coluna("DESPESA", "Despesa", 380), coluna("V_VALUE", "Valor", 120, "##,###,##0.00", true) });
    auto* be = new QGroupBox(QStringLiteral("Livro de Inventário Estoque no Ano Anterior"), tabAnoAnterior);
    (new QVBoxLayout(be))->addWidget(grdEstoque);
    auto* bd = new QGroupBox(QStringLiteral("Despesas do Ano Anterior"), tabAnoAnterior);
    (new QVBoxLayout(bd))->addWidget(grdDespesas);
    la->addWidget(cbxGeraDados);
    la->addWidget(be);
    la->addWidget(bd);

    tabAnexoIII = new QWidget(pgcImpostos);
    auto* lx = new QVBoxLayout(tabAnexoIII);
    auto* bx = new QGroupBox(QStringLiteral("Imposto Devido Mês Referência"), tabAnexoIII);
    auto* lbx = new QVBoxLayout(bx);
    grdAnexoIII = grade("grdAnexoIII", bx, &Q_AnexoIII);
    grdAnexoIII->setColumns(
        { coluna("REFERENCIA", "Referência", 80), coluna("CODIGO", "Código da Receita", 130),
            coluna("DESCRICAO", "Descrição", 260), coluna("VALOR", "Valor ICMS", 110, "#,0.00"),
            coluna("RESSARCIMENTO", "Ressarcimento/Compensação", 190, "#,0.00"),
            coluna("VALOR_TOTAL", "Total", 110, "#,0.00", true) });
    auto* botoes = new QHBoxLayout;
    btnIncluirAnexoIII = new QPushButton(QStringLiteral("Incluir"), bx);
    btnIncluirAnexoIII->setObjectName(QStringLiteral("btnIncluirAnexoIII"));
    btnAlteraAnexoIII = new QPushButton(QStringLiteral("Alterar"), bx);
    btnAlteraAnexoIII->setObjectName(QStringLiteral("btnAlteraAnexoIII"));
    btnExcluirAnexoIII = new QPushButton(QStringLiteral("Excluir"), bx);
    btnExcluirAnexoIII->setObjectName(QStringLiteral("btnExcluirAnexoIII"));
    botoes->addWidget(btnIncluirAnexoIII);
    botoes->addWidget(btnAlteraAnexoIII);
    botoes->addWidget(btnExcluirAnexoIII);
    botoes->addStretch();
    lbx->addWidget(grdAnexoIII);
    lbx->addLayout(botoes);
    lx->addWidget(bx);

    tabApuracao = new QWidget(pgcImpostos);
    auto* lp = new QHBoxLayout(tabApuracao);
    grdDebitos = grade("grdDebitos", tabApuracao, &Q_88_Subtipo18_B);
    grdCreditos = grade("grdCreditos", tabApuracao, &Q_88_Subtipo19_B);
    grdApuracao = grade("grdApuracao", tabApuracao, &Q_88_Subtipo20_B);
    lp->addWidget(lista("Débito do Imposto", grdDebitos, tabApuracao));
    lp->addWidget(lista("Créditos do Imposto", grdCreditos, tabApuracao));
    lp->addWidget(lista("Apuração do Imposto", grdApuracao, tabApuracao));

    pgcImpostos->addTab(tabAnoAnterior, QStringLiteral("Ano Anterior"));
    pgcImpostos->addTab(tabAnexoIII, QStringLiteral("Anexo III"));
    pgcImpostos->addTab(tabApuracao, QStringLiteral("Apuração do ICMS"));

    auto* l = new QVBoxLayout(ClientArea);
    l->addWidget(cabecalho);
    l->addWidget(responsavel);
    l->addWidget(pgcImpostos, 1);

    // Queries.
    dief::AnexoIIIDIEF::prepara(Q_AnexoIII, v_Parametros.idApuracaoIcms);
    Q_AnexoIII.onNewRecord = [this](kdb::Dataset& ds) {
        dief::AnexoIIIDIEF::novaLinha(ds, v_Parametros.idApuracaoIcms, v_Parametros.dataInicial);
    };
    Q_AnexoIII.beforePost = [this](kdb::Dataset& ds) {
        if (const auto recusa = dief::AnexoIIIDIEF::recusaGravacao(ds)) {
            dialogs::information(*recusa, this);
            dialogs::abortSilently();
        }
    };
    const kdb::Params p = dief::ExportacaoDIEF::parametros(v_Parametros);
    for (kdb::Dataset* ds :
        { &Q_Estoque, &Q_Despesas, &Q_88_Subtipo18_B, &Q_88_Subtipo19_B, &Q_88_Subtipo20_B })
        for (auto it = p.cbegin(); it != p.cend(); ++it)
            ds->setParam(it.key(), it.value());
    // The balances read the branches of key 55.
    const auto filiais = [this](kdb::Dataset&) {
        dief::ExportacaoDIEF::carregaFiliais(Data_Base(), v_Parametros.codigoEmpresa);
    };
    Q_Estoque.beforeOpen = filiais;
    Q_Despesas.beforeOpen = filiais;

    dialogs::connectGuarded(
        btnIncluirAnexoIII, &QPushButton::clicked, this, [this](bool) { btnIncluirAnexoIIIClick(); });
    dialogs::connectGuarded(
        btnAlteraAnexoIII, &QPushButton::clicked, this, [this](bool) { btnAlteraAnexoIIIClick(); });
    dialogs::connectGuarded(
        btnExcluirAnexoIII, &QPushButton::clicked, this, [this](bool) { btnExcluirAnexoIIIClick(); });
    dialogs::connectGuarded(cbxGeraDados, &QCheckBox::clicked, this, [this](bool) { cbxGeraDadosClick(); });
    dialogs::connectGuarded(
        pgcImpostos, &QTabWidget::currentChanged, this, [this](int) { pgcImpostosChange(); });
    resize(1180, 660);
}

void TF_ExportacaoDIEF::FormShow()
{
    TF_Print_Form5::FormShow();
    pgcImpostos->setTabVisible(pgcImpostos->indexOf(tabAnoAnterior), v_Parametros.dataInicial.month() == 2);
    lblVersao->setText(QStringLiteral("Versão: ")
        + Data_Base()
              .selectValue(QStringLiteral("SELECT substr(korva_fis.pkg_apuracao_icms.BuscaVersaoDIEF("
                                          ":DATA_INICIAL), 1, 8) FROM DUAL"),
                  { { QStringLiteral("DATA_INICIAL"), v_Parametros.dataInicial.toString(Qt::ISODate) } })
              .toString());
    Q_AnexoIII.close();
    Q_AnexoIII.open();
    reabreResumo();
    mostraCabecalho(dief::CabecalhoDIEF::carrega(
        Data_Base(), v_Parametros.codigoEmpresa, v_Parametros.dataInicial, v_Parametros.dataFinal));
    cbxGeraDados->setChecked(false);
    pgcImpostos->setCurrentWidget(tabApuracao);
    cbxTipoDeclaracao->setFocus();
}

void TF_ExportacaoDIEF::mostraCabecalho(const dief::CabecalhoDIEF& c)
{
    seleciona(cbxTipoDeclaracao, c.tipoDeclaracao);
    seleciona(cbxTributacaoImposto, c.tipoTributacao);
    seleciona(cbxFormaTributacao, c.formaTributacao);
    seleciona(cbxTipoContribuinte, c.tipoContribuinte);
    cbxTrocaMunicipio->setChecked(c.trocaMunicipio == 1);
    dbeContador->setText(c.nomeContador);
    dbeCpf->setText(c.cpfContador);
    dbeCRC->setText(c.crcContador);
    dbeEmail->setText(c.emailContador);
    dbeTelefone->setText(c.telefoneContador);
    dbeUF->setText(c.ufContador);
}

dief::CabecalhoDIEF TF_ExportacaoDIEF::cabecalho() const
{
    dief::CabecalhoDIEF c;
    c.tipoDeclaracao = cbxTipoDeclaracao->currentData().toString();
    c.tipoTributacao = cbxTributacaoImposto->currentData().toInt();
    c.formaTributacao = cbxFormaTributacao->currentData().toInt();
    c.tipoContribuinte = cbxTipoContribuinte->currentData().toInt();
    c.trocaMunicipio = cbxTrocaMunicipio->isChecked() ? 1 : 0;
    c.nomeContador = dbeContador->text().trimmed();
    c.cpfContador = dbeCpf->text().trimmed();
    c.crcContador = dbeCRC->text().trimmed();
    c.emailContador = dbeEmail->text().trimmed();
    c.telefoneContador = dbeTelefone->text().trimmed();
    c.ufContador = dbeUF->text().trimmed().toUpper();
    // Outside February the box is hidden and stays unchecked.
    c.geraDadosAnoAnterior = cbxGeraDados->isChecked() && v_Parametros.dataInicial.month() == 2;
    return c;
}

void TF_ExportacaoDIEF::SetaValoresDefault()
{
    dief::CabecalhoDIEF c = cabecalho();
    c.valoresPadrao();
    mostraCabecalho(c);
    cbxGeraDados->setChecked(false);
}

void TF_ExportacaoDIEF::B_VisualizaClick(QObject* Sender)
{
    TF_Print_Form5::B_VisualizaClick(Sender);
    concluido_ = false;
    const dief::CabecalhoDIEF c = cabecalho();
    if (c.nomeContador.isEmpty()) {
        dialogs::warning(QStringLiteral("É necessário informar o responsável. Por favor, verifique!"), this);
        dbeContador->setFocus();
        dialogs::abortSilently();
    }
    dief::ExportacaoDIEF run(Data_Base(), v_Parametros, c);
    run.gerar();
    concluido_ = run.concluido();
}

void TF_ExportacaoDIEF::btnIncluirAnexoIIIClick()
{
    TF_ExportarDIEFDetImpostosDevidos editor(this, Q_AnexoIII);
    editor.NovoRegistro(&Q_AnexoIII);
}

void TF_ExportacaoDIEF::btnAlteraAnexoIIIClick()
{
    if (Q_AnexoIII.isEmpty())
        return;
    {
        TF_ExportarDIEFDetImpostosDevidos editor(this, Q_AnexoIII);
        editor.AlteraRegistro(&Q_AnexoIII);
    }
    Q_AnexoIII.close();
    Q_AnexoIII.open();
}

void TF_ExportacaoDIEF::btnExcluirAnexoIIIClick()
{
    if (Q_AnexoIII.isEmpty())
        return;
    {
        TF_ExportarDIEFDetImpostosDevidos editor(this, Q_AnexoIII);
        editor.ExcluiRegistro(&Q_AnexoIII, true);
    }
    Q_AnexoIII.close();
    Q_AnexoIII.open();
}

void TF_ExportacaoDIEF::cbxGeraDadosClick()
{
    reabreAnoAnterior();
}

void TF_ExportacaoDIEF::reabreAnoAnterior()
{
    Q_Estoque.close();
    Q_Despesas.close();
    if (cbxGeraDados->isChecked()) {
        Q_Despesas.open();
        Q_Estoque.open();
    }
}

void TF_ExportacaoDIEF::pgcImpostosChange()
{
    if (pgcImpostos->currentWidget() == tabApuracao)
        reabreResumo();
}

void TF_ExportacaoDIEF::reabreResumo()
{
    for (kdb::Dataset* ds : { &Q_88_Subtipo18_B, &Q_88_Subtipo19_B, &Q_88_Subtipo20_B }) {
        ds->close();
        ds->open();
    }
}
