#include "TF_ExportacaoDIME.h"

#include <declarations/common/ErroDeclaracao.h>
#include <framework/database/TDataModule_Library.h>

#include <dialogs/Dialogs.h>
#include <dialogs/SlotGuard.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

QList<QPair<int, QString>> pares(std::initializer_list<std::pair<int, const char*>> l)
{
    QList<QPair<int, QString>> r;
    for (const auto& [id, texto] : l)
        r << qMakePair(id, QString::fromUtf8(texto));
    return r;
}

} // namespace

const QList<QPair<int, QString>>& TF_ExportacaoDIME::legendas(int quadro)
{
    static const std::array<QList<QPair<int, QString>>, 5> l{
        pares({{10, "Resumo no inicio de exercicio"}, {20, "Estoque no fim do exercicio "},
               {30, "Receita de vendas o serviços "}}),
        pares({{110, "(=) Circulante"}, {111, "(+) Disponibilidades"}, {113, "(+) Contas a Receber do Circulante"},
               {121, "(+) Estoque de Mercadorias e Matéria-Prima"}, {123, "(+) Outros Estoques"},
               {128, "(+) Outras Contas do Ativo Circulante"}, {130, "(=) Realizável a longo prazo"},
               {131, "(+) Contas a Receber do Realizável"}, {148, "(+) Outras Contas do Realizável"},
               {150, "(=) Permanente"}, {151, "(+) Investimentos"}, {155, "(+) Imobilizado (Líquido)"},
               {157, "(+) Diferido"}, {199, "(=) Total Geral do Ativo"}}),
        pares({{210, "(=) Circulante"}, {211, "(+) Fornecedores"}, {213, "(+) Empréstimos e Financiamentos"},
               {215, "(+) Outras Contas do Passivo Circulante"}, {230, "(=) Exigível a Longo Prazo"},
               {240, "(=) Resultados de Exercícios Futuros"}, {269, "(=) Passivo a Descoberto"},
               {270, "(=) Patrimônio Líquido"}, {271, "(+) Capital Social"},
               {278, "(+) Outras Contas do Patrimônio Líquido"},
               {279, "(-) Outras Contas do Patrimônio Líquido (de valor negativo)"},
               {299, "(=) Total Geral do Passivo"}}),
        pares({{310, "(+) Receita Bruta Vendas/Serviços"}, {311, "(-) Deduções da Receita Bruta"},
               {320, "(=) Receita Líquida Vendas/Serviços"},
               {323, "(-) Custo da Mercadoria ou Produtos Vendida(os) ou dos Serviços Prestados"},
               {330, "(=) Lucro Bruto"}, {331, "(=) Prejuízo Bruto"}, {333, "(+) Outras Receitas Operacionais"},
               {335, "(-) Despesas Operacionais"}, {340, "(=) Lucro Operacional"}, {341, "(=) Prejuízo Operacional"},
               {343, "(+) Receitas não Operacionais"}, {345, "(-) Despesas não Operacionais"},
               {350, "(=) Resultado antes do I.R. e da Contribuição Social"},
               {351, "(=) Resultado Negativo antes do I.R. e da Contribuição Social"},
               {353, "(-) Provisão para o I.R. e para a Contribuição Social"},
               {360, "(=) Resultado após o I.R. e a Contribuição Social"},
               {361, "(=) Resultado Negativo após o I.R. e a Contribuição Social"},
               {363, "(-) Participações e Contribuições"}, {398, "(=) Prejuízo do Exercício"},
               {399, "(=) Lucro do Exercício"}}),
        pares({{411, "(+) Pró-Labore"}, {412, "(+) Comissões, Salários, Ordenados"}, {421, "(+) Encargos Sociais"},
               {422, "(+) Tributos Federais"}, {423, "(+) Tributos Estaduais"}, {424, "(+) Tributos Municipais"},
               {431, "(+) Combustíveis e Lubrificantes"}, {432, "(+) Água e Telefone"},
               {433, "(+) Energia Elétrica"}, {441, "(+) Aluguéis"}, {442, "(+) Seguros"},
               {443, "(+) Fretes e Carretos"}, {451, "(+) Serviços Profissionais"},
               {461, "(+) Despesas Financeiras"}, {498, "(+) Outras Despesas"}, {499, "(=) Total"}})};
    return l[quadro];
}

QGroupBox* TF_ExportacaoDIME::grupo(const QString& titulo, const QList<QPair<int, QString>>& botoes, int padrao)
{
    auto* g = new QGroupBox(titulo);
    auto* l = new QVBoxLayout(g);
    // Tight boxes: the window fits a 768-pixel screen.
    l->setSpacing(2);
    l->setContentsMargins(6, 2, 6, 2);
    for (const auto& [codigo, texto] : botoes) {
        const int n = int(codigos_.size());
        auto* b = new QRadioButton(texto, g);
        b->setObjectName(QStringLiteral("RadioButton%1").arg(n));
        b->setChecked(codigo == padrao);
        RadioButton[n] = b;
        codigos_ << codigo;
        l->addWidget(b);
    }
    l->addStretch();
    return g;
}

int TF_ExportacaoDIME::marcado(int primeiro, int ultimo) const
{
    for (int i = primeiro; i <= ultimo; ++i)
        if (RadioButton[i]->isChecked())
            return codigos_[i];
    return codigos_[primeiro];
}

TF_ExportacaoDIME::TF_ExportacaoDIME(QWidget* AOwner, int CodigoEmpresa, int IdApuracao, const QDate& dataInicial,
                                     const QDate&, const QString& caminhoArquivo)
    : TF_Print_Form5(AOwner)
    , v_CodigoEmpresa(CodigoEmpresa)
    , v_idApuracaoIcms(IdApuracao)
    , v_Mes(dataInicial.month())
    , v_Ano(dataInicial.year())
    , v_caminhoArquivo(caminhoArquivo.trimmed())
{
    setObjectName(QStringLiteral("F_ExportacaoDIME"));
    setWindowTitle(QStringLiteral("Declaração de Informações do ICMS e Movimento Econômico"));
    botaoGerarArquivo(B_Visualiza, QStringLiteral("Gerar arquivo"));
    B_Imprime->setVisible(false);
    codigos_ << 0;

    // Header: the monthly declaration always, the annual on request; type
    // and regime fixed at their defaults.
    CheckBox1 = new QCheckBox(QStringLiteral("Declaração ICMS"), ClientArea);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(true);
    CheckBox1->setEnabled(false);
    CheckBox1->setVisible(false);
    CheckBox2 = new QCheckBox(QStringLiteral("Declaração Complementar Anual  "), ClientArea);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    QGroupBox* tipo = grupo(QStringLiteral("Tipo de Declaração"),
                            pares({{1, "1 - Normal"}, {2, "2 - Encerramento de Atividades"},
                                   {3, "3 - Saída do Regime de Estimativa Fiscal"}}),
                            1);
    QGroupBox* regime = grupo(QStringLiteral("Regime de Apuração"),
                              pares({{2, "2 - Normal"}, {3, "3 - Estimativa Fiscal"},
                                     {7, "7 - Bares, Restaurantes e Similares"},
                                     {9, "9 - Produtor Primário (Se o Declarante tiver inscrição no CPP)"}}),
                              2);
    tipo->setEnabled(false);
    regime->setEnabled(false);

    PageControl1 = new QTabWidget(ClientArea);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabSheet1 = new QWidget;
    TabSheet2 = new QWidget;
    PageControl1->addTab(TabSheet1, QStringLiteral("Declaração de ICMS"));
    PageControl1->addTab(TabSheet2, QStringLiteral("Declaração Complementar Anual"));

    auto* respostas = new QGridLayout;
    respostas->addWidget(grupo(QStringLiteral("Porte Empresa"),
                               pares({{1, "1 - MicroEmpresa"}, {2, "2 - Empresa de Pequeno Porte"}, {3, "3 - Normal"},
                                      {9, "9 - Produtor Primário"}}),
                               3),
                         0, 0);
    respostas->addWidget(grupo(QStringLiteral("Apuração Consolidada"),
                               pares({{1, "1 - Não é Apuração Consolidada"}, {2, "2- É Estabelecimento Consolidador"},
                                      {3, "3 - Estabelecimento Consolidado"}}),
                               1),
                         0, 1);
    respostas->addWidget(grupo(QStringLiteral("Transferência Créditos no Período"),
                               pares({{1, "1 - Não Transferiu nem Recebeu Créditos"}, {2, "2- Transferiu Créditos"},
                                      {3, "3 -Recebeu Créditos"}, {4, "4 -Transferiu e Recebeu Créditos "}}),
                               1),
                         0, 2);
    RadioGroup1 = new QGroupBox(QStringLiteral("Tem Créditos Presumidos"));
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1Itens = new QButtonGroup(RadioGroup1);
    {
        auto* l = new QVBoxLayout(RadioGroup1);
        l->setSpacing(2);
        l->setContentsMargins(6, 2, 6, 2);
        const QStringList itens{QStringLiteral("Sim"), QStringLiteral("Não")};
        for (int i = 0; i < itens.size(); ++i) {
            auto* b = new QRadioButton(itens[i], RadioGroup1);
            RadioGroup1Itens->addButton(b, i);
            l->addWidget(b);
        }
        RadioGroup1Itens->button(1)->setChecked(true);
        l->addStretch();
    }
    respostas->addWidget(RadioGroup1, 1, 0);
    respostas->addWidget(grupo(QStringLiteral("Tem Créditos por Incentivos Fiscais"),
                               pares({{1, "1 - Sim"}, {2, "2- Não"}, {3, "3 -Informação Desnecessária"}}), 3),
                         1, 1);
    RadioGroup2 = new QGroupBox(QStringLiteral("Movimento"));
    RadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
    RadioGroup2Itens = new QButtonGroup(RadioGroup2);
    {
        auto* l = new QVBoxLayout(RadioGroup2);
        l->setSpacing(2);
        l->setContentsMargins(6, 2, 6, 2);
        const QStringList itens{QStringLiteral("1- Sem Movimento e Sem Saldos            "),
                                QStringLiteral("2- Sem Movimento e Com Saldos            "),
                                QStringLiteral("3- Com Movimento                         ")};
        for (int i = 0; i < itens.size(); ++i) {
            auto* b = new QRadioButton(itens[i], RadioGroup2);
            RadioGroup2Itens->addButton(b, i);
            l->addWidget(b);
        }
        RadioGroup2Itens->button(2)->setChecked(true);
        l->addStretch();
    }
    respostas->addWidget(RadioGroup2, 1, 2);
    respostas->addWidget(grupo(QStringLiteral("Substituto Tributário"),
                               pares({{1, "1 - Sim"}, {2, "2- Não"}, {3, "3 -Substituto Solidário"}}), 1),
                         2, 0);
    respostas->addWidget(grupo(QStringLiteral("Escrita Contábil"),
                               pares({{1, "1 - Sim é Estabelecimento Principal"}, {2, "2- Não"},
                                      {3, "3 -Sim, dados informados no Estabelecimento Principal"}}),
                               1),
                         2, 1);
    auto* trabalhadores = new QGroupBox(QStringLiteral("Quantidade de Trabalhadores"));
    cxSpinEdit1 = new QSpinBox(trabalhadores);
    cxSpinEdit1->setObjectName(QStringLiteral("cxSpinEdit1"));
    cxSpinEdit1->setRange(1, 99999);
    cxSpinEdit1->setValue(1);
    (new QVBoxLayout(trabalhadores))->addWidget(cxSpinEdit1);
    respostas->addWidget(trabalhadores, 2, 2, Qt::AlignTop);
    // Only the normal declaration and regime are offered.
    for (int i : {2, 3, 5, 6, 7})
        RadioButton[i]->setEnabled(false);

    using Coluna = GradeQuadro::Coluna;
    PageControl2 = new QTabWidget;
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    Q_Tipo33 = new GradeQuadro(QStringLiteral("Q_Tipo33"),
                               {Coluna{QStringLiteral("ORIGEM"), QStringLiteral("Origem")},
                                Coluna{QStringLiteral("CODIGO_RECEITA"), QStringLiteral("Receita")},
                                Coluna{QStringLiteral("DATA"), QStringLiteral("Vencimento"), true},
                                Coluna{QStringLiteral("VALOR"), QStringLiteral("Valor"), false, false, true},
                                Coluna{QStringLiteral("CLASSE"), QStringLiteral("Classe")},
                                Coluna{QStringLiteral("ACORDO"), QStringLiteral("Nº Acordo")}});
    Q_Tipo46 = new GradeQuadro(QStringLiteral("Q_Tipo46"),
                               {Coluna{QStringLiteral("IDENT_COD_REG"), QStringLiteral("Identificação Regime Especial")},
                                Coluna{QStringLiteral("VALOR"), QStringLiteral("Valor"), false, false, true},
                                Coluna{QStringLiteral("ORIGEM"), QStringLiteral("Origem")}});
    Q_Tipo47 = new GradeQuadro(QStringLiteral("Q_Tipo47"),
                               {Coluna{QStringLiteral("COD_MUNICIPIO"), QStringLiteral("Código Municipio")},
                                Coluna{QStringLiteral("VALOR_COMPRA"), QStringLiteral("Valor Compra"), false, false, true}});
    PageControl2->addTab(Q_Tipo33, QStringLiteral("Quadro 12"));
    PageControl2->addTab(Q_Tipo46, QStringLiteral("Quadro 46"));
    PageControl2->addTab(Q_Tipo47, QStringLiteral("Quadro 47"));

    auto* pagina1 = new QVBoxLayout(TabSheet1);
    pagina1->addLayout(respostas);
    pagina1->addWidget(PageControl2, 1);

    PageControl3 = new QTabWidget;
    PageControl3->setObjectName(QStringLiteral("PageControl3"));
    for (int q = 0; q < 5; ++q) {
        Q_Tipo8x[q] = new GradeQuadro(QStringLiteral("Q_Tipo%1").arg(80 + q),
                                      {Coluna{QStringLiteral("ITEM"), QStringLiteral("Item")},
                                       Coluna{QStringLiteral("DS"), QString(), false, true},
                                       Coluna{QStringLiteral("CONTEUDO"), QStringLiteral("Contéudo"), false, false, true}});
        Q_Tipo8x[q]->setLegenda(QStringLiteral("DS"), QStringLiteral("ITEM"), [this](const QVariant& item) {
            for (const auto& [id, ds] : Query1)
                if (item.isValid() && id == item.toInt())
                    return ds;
            return QString();
        });
        PageControl3->addTab(Q_Tipo8x[q], QStringLiteral("Quadro %1").arg(80 + q));
    }
    (new QVBoxLayout(TabSheet2))->addWidget(PageControl3);

    ProgressBar1 = new QProgressBar(ClientArea);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setValue(0);

    auto* topo = new QHBoxLayout;
    topo->addWidget(CheckBox1);
    topo->addWidget(tipo);
    topo->addWidget(regime);
    topo->addWidget(CheckBox2, 0, Qt::AlignTop);
    topo->addStretch();
    auto* l = new QVBoxLayout(ClientArea);
    l->addLayout(topo);
    l->addWidget(PageControl1, 1);
    l->addWidget(ProgressBar1);

    using dialogs::connectGuarded;
    connectGuarded(CheckBox1, &QCheckBox::clicked, this, [this](bool) { CheckBox1Click(); });
    connectGuarded(CheckBox2, &QCheckBox::clicked, this, [this](bool) { CheckBox2Click(); });
    connectGuarded(PageControl3, &QTabWidget::currentChanged, this, [this](int) { PageControl3Change(); });

    // FormCreate: the annual page hidden, the grids empty, first pages, the
    // captions of quadro 80.
    PageControl1->setTabVisible(1, false);
    PageControl1->setCurrentIndex(0);
    PageControl2->setCurrentIndex(0);
    PageControl3->setCurrentIndex(0);
    PageControl3Change();
    resize(900, 720);
}

void TF_ExportacaoDIME::CheckBox1Click()
{
    PageControl1->setTabVisible(0, CheckBox1->isChecked());
}

void TF_ExportacaoDIME::CheckBox2Click()
{
    const bool anual = CheckBox2->isChecked();
    PageControl1->setTabVisible(1, anual);
    // Unchecked discards what was typed; checked opens the grids empty.
    for (GradeQuadro* g : Q_Tipo8x)
        g->limpa();
    if (anual) {
        PageControl3->setCurrentIndex(0);
        PageControl3Change();
    }
}

void TF_ExportacaoDIME::PageControl3Change()
{
    const int q = PageControl3->currentIndex();
    Query1 = legendas(q < 0 ? 0 : q);
    if (q < 0)
        return;
    GradeQuadro* g = Q_Tipo8x[q];
    // An empty grid of the annual declaration starts with a new row.
    if (CheckBox2->isChecked() && g->Grid->model()->rowCount() == 0)
        g->insere();
    g->atualizaLegendas();
}

dime::RespostasDIME TF_ExportacaoDIME::respostas() const
{
    dime::RespostasDIME r;
    r.TIPO_DECLARACAO = marcado(1, 3);
    r.REGIME_APURACAO = marcado(4, 7);
    r.PORTE_EMPRESA = marcado(8, 11);
    r.APURACAO_CONSOLIDADA = marcado(12, 14);
    r.APURACAO_CENTRALIZADA = 1;
    r.TRANSFERENCIA_CREDITO = marcado(15, 18);
    r.CREDITOS_PRESUMIDOS = RadioGroup1Itens->checkedId() + 1;
    r.CREDITOS_INCENTIVOS_FISCAIS = marcado(19, 21);
    r.MOVIMENTO = RadioGroup2Itens->checkedId() + 1;
    r.SUBSTITUTO_TRIBUTARIO = marcado(22, 24);
    r.ESCRITA_CONTABIL = marcado(25, 27);
    r.QUANTIDADE_TRABALHADORES = cxSpinEdit1->value();
    return r;
}

dime::QuadrosDIME TF_ExportacaoDIME::quadros() const
{
    dime::QuadrosDIME q;
    for (int r : Q_Tipo33->linhas())
        q.quadro12 << dime::LinhaQuadro12{Q_Tipo33->numero(r, QStringLiteral("ORIGEM")),
                                          Q_Tipo33->numero(r, QStringLiteral("CODIGO_RECEITA")),
                                          Q_Tipo33->texto(r, QStringLiteral("DATA")),
                                          Q_Tipo33->numero(r, QStringLiteral("VALOR")),
                                          Q_Tipo33->numero(r, QStringLiteral("CLASSE")),
                                          Q_Tipo33->numero(r, QStringLiteral("ACORDO"))};
    for (int r : Q_Tipo46->linhas())
        q.quadro46 << dime::LinhaQuadro46{Q_Tipo46->numero(r, QStringLiteral("IDENT_COD_REG")),
                                          Q_Tipo46->numero(r, QStringLiteral("VALOR")),
                                          Q_Tipo46->numero(r, QStringLiteral("ORIGEM"))};
    for (int r : Q_Tipo47->linhas())
        q.quadro47 << dime::LinhaQuadro47{Q_Tipo47->numero(r, QStringLiteral("COD_MUNICIPIO")),
                                          Q_Tipo47->numero(r, QStringLiteral("VALOR_COMPRA"))};
    q.complementarAnual = CheckBox2->isChecked();
    if (q.complementarAnual)
        for (int i = 0; i < 5; ++i)
            for (int r : Q_Tipo8x[i]->linhas())
                q.anuais[i] << dime::LinhaAnual{Q_Tipo8x[i]->numero(r, QStringLiteral("ITEM")),
                                                Q_Tipo8x[i]->numero(r, QStringLiteral("CONTEUDO"))};
    return q;
}

void TF_ExportacaoDIME::B_VisualizaClick(QObject* Sender)
{
    TF_Print_Form5::B_VisualizaClick(Sender);
    concluido_ = false;
    for (GradeQuadro* g : {Q_Tipo33, Q_Tipo46, Q_Tipo47})
        g->grava();
    dime::ExportacaoDIME run(Data_Base(), v_CodigoEmpresa, v_idApuracaoIcms, QDate(v_Ano, v_Mes, 1), QDate(),
                             v_caminhoArquivo);
    run.progresso = [this](int passo, int passos) {
        ProgressBar1->setMaximum(passos);
        ProgressBar1->setValue(passo);
    };
    run.respostas = respostas();
    run.quadros = quadros();
    try {
        run.verificaAnual();
    } catch (const decl::ErroDeclaracao& e) {
        dialogs::information(e.mensagem(), this);
        throw dialogs::SilentAbort();
    }
    try {
        run.verificaVencimentos();
    } catch (const decl::ErroDeclaracao& e) {
        dialogs::error(e.mensagem(), this);
        throw dialogs::SilentAbort();
    }
    ProgressBar1->setValue(0);
    try {
        run.validaQuadros();
        run.executa();
    } catch (const std::exception& e) {
        // The earlier file stays; the user learns why nothing was written.
        dialogs::error(QStringLiteral("Erro no  Processo !\n\n") + QString::fromUtf8(e.what()), this);
        return;
    }
    concluido_ = true;
    dialogs::information(run.mensagemConclusao(), this);
    ProgressBar1->setValue(0);
}
