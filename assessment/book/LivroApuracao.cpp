/*
 * Lays out one assessment book as a single paged document. monta() picks the parts of the book;
 * each part function fills an item model from DadosLivro, places bands over it and returns a
 * renderer, which monta() appends to the ones before. Secao carries what the parts share: the
 * data, the numbering and the count of pages already laid out, from which the headings work out
 * their numbers. Parts therefore have to be built and joined in printing order. The statement gets
 * its amounts as finished text, while the CFOP summaries and the observations keep them numeric so
 * that the report can sum them.
 */
#include "LivroApuracao.h"

#include <report/Report.h>
#include <report/ReportContext.h>
#include <report/ReportRenderer.h>

#include <QLocale>
#include <QStandardItemModel>

#include <cmath>

namespace {

using kreport::ReportContext;
using kreport::ReportItem;
using Livro = LivroApuracao::Livro;

constexpr double kLargura = 190; // A4 portrait less the margins

// Rounds to cents before formatting, halves away from zero. The comparison with 0 also catches
// negative zero: -0.004 rounds to -0.0, which would otherwise print with a minus sign, and comes
// out as "0,00".
QString moeda(double v)
{
    static const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    const double r = std::round(v * 100.0) / 100.0;
    return br.toString(r == 0 ? 0.0 : r, 'f', 2);
}

// Formats the numbers that the report itself prints, such as fields with decimals and sums. These
// don't pass through moeda(), so its rounding step and its treatment of negative zero don't apply
// to them.
void formatoNumeros(kreport::Report& r)
{
    r.setNumberFormatter([](double v, int decimals) {
        static const QLocale br(QLocale::Portuguese, QLocale::Brazil);
        return br.toString(v, 'f', decimals);
    });
}

// The header labels double as the column names by which fields, sums, groups and expressions refer
// to the data, so a renamed label has to be renamed there too.
std::unique_ptr<QStandardItemModel> modelo(const QStringList& colunas)
{
    auto m = std::make_unique<QStandardItemModel>(0, int(colunas.size()));
    m->setHorizontalHeaderLabels(colunas);
    return m;
}

// Values are matched to columns by position only, so their order must follow the list given to
// modelo(). EditRole keeps the type of each QVariant, which leaves doubles summable. The model
// takes ownership of the items in appendRow().
void linha(QStandardItemModel& m, const QVariantList& valores)
{
    QList<QStandardItem*> itens;
    for (const QVariant& v : valores) {
        auto* i = new QStandardItem;
        i->setData(v, Qt::EditRole);
        itens << i;
    }
    m.appendRow(itens);
}

// One report of a book: its heading numbers its pages from `inicio` on.
struct Secao {
    // These three are references: a Secao must not outlive the arguments of monta(). The titles
    // and the page count are its own copies.
    const DadosLivro& dados;
    const NumeracaoLivro& numeracao;
    const LivroApuracao::Opcoes& opcoes;
    QString titulo;
    QString subtitulo;
    int inicio; // pages of the book before this report

    // Heading (height 25) and footer of every page.
    void moldura(kreport::Report& r, double alturaExtra) const
    {
        formatoNumeros(r);
        r.setDocumentTitle(titulo);
        // Copied into locals so that the lambdas below capture values and not this Secao, which is
        // only a temporary in the calls made by monta().
        const NumeracaoLivro n = numeracao;
        const int antes = inicio;
        r.pageHeader()
            .setHeight(25 + alturaExtra)
            .add(ReportItem::text({ 0, 0, kLargura, 7 }, titulo)
                     .setBold()
                     .setPointSize(12)
                     .setAlignment(Qt::AlignCenter))
            .add(ReportItem::text({ 0, 7, kLargura, 4.5 }, subtitulo)
                     .setPointSize(8)
                     .setAlignment(Qt::AlignCenter))
            .add(ReportItem::text({ 0, 12, 16, 4.5 }, QStringLiteral("Empresa:")).setBold().setPointSize(8))
            .add(ReportItem::text({ 16, 12, 120, 4.5 }, dados.razaoSocial).setPointSize(8))
            .add(ReportItem::text({ 130, 12, 15, 4.5 }, QStringLiteral("Período:")).setBold().setPointSize(8))
            .add(ReportItem::text({ 145, 12, 45, 4.5 }, dados.periodo())
                     .setPointSize(8)
                     .setAlignment(Qt::AlignRight | Qt::AlignVCenter))
            .add(ReportItem::text({ 0, 17, 12, 4.5 }, QStringLiteral("CNPJ:")).setBold().setPointSize(8))
            .add(ReportItem::text({ 12, 17, 40, 4.5 }, DadosLivro::mascaraCnpj(dados.cnpj)).setPointSize(8))
            .add(ReportItem::text({ 56, 17, 32, 4.5 }, QStringLiteral("Inscrição Estadual:"))
                     .setBold()
                     .setPointSize(8))
            .add(ReportItem::text({ 88, 17, 40, 4.5 }, DadosLivro::mascaraIe(dados.inscricaoEstadual))
                     .setPointSize(8))
            .add(ReportItem::text({ 140, 17, 11, 4.5 }, QStringLiteral("Livro:")).setBold().setPointSize(8))
            .add(ReportItem::expression({ 151, 17, 14, 4.5 },
                [n, antes](const ReportContext& c) {
                    // The page within this report is turned into the page within the book before
                    // the numbering is asked. If an earlier part took 2 pages, the first page here
                    // is em(3); with folhaInicio 2 and no page limit this gives 2 + 2 = 4, printed
                    // as "004" in the sheet field.
                    return NumeracaoLivro::formata(n.em(antes + c.pageNumber()).livro);
                }).setPointSize(8))
            .add(ReportItem::text({ 166, 17, 11, 4.5 }, QStringLiteral("Folha:")).setBold().setPointSize(8))
            .add(ReportItem::expression({ 177, 17, 13, 4.5 },
                [n, antes](const ReportContext& c) {
                    // Book and sheet must be asked for the same page, as both may change together.
                    // With 3 pages per book, new books starting at 2, and a start at book 1, sheet
                    // 2, pages 1 to 4 get sheets 2, 3, 2, 3 in books 1, 1, 2, 2.
                    return NumeracaoLivro::formata(n.em(antes + c.pageNumber()).folha);
                }).setPointSize(8))
            .add(ReportItem::line({ 0, 23 }, { kLargura, 23 }).setPenWidth(0.3));
        const QString usuario = dados.usuario;
        const QString emissao = opcoes.emissao.toString(QStringLiteral("dd/MM/yyyy hh:mm"));
        r.pageFooter()
            .setHeight(8)
            .add(ReportItem::line({ 0, 1 }, { kLargura, 1 }))
            .add(ReportItem::text({ 0, 2, 50, 4.5 }, QStringLiteral("TOLVARIN Software")).setPointSize(7))
            .add(ReportItem::text({ 55, 2, 50, 4.5 }, QStringLiteral("Usuário: ") + usuario).setPointSize(7))
            .add(ReportItem::text({ 108, 2, 50, 4.5 }, QStringLiteral("Emissão: ") + emissao).setPointSize(7))
            .add(ReportItem::expression({ 160, 2, 30, 4.5 },
                [antes](const ReportContext& c) {
                    // Counts plainly from 1 across the parts of the book, regardless of the
                    // starting sheet or of a change of book in the heading.
                    return QStringLiteral("Página ") + QString::number(antes + c.pageNumber());
                })
                     .setPointSize(7)
                     .setAlignment(Qt::AlignRight | Qt::AlignVCenter));
    }
};

// --- invoices by CFOP, subtotalled by the CFOP's first digit

struct ColunaCfop {
    const char* titulo;
    const char* coluna;
};

QString rotuloGrupo(const QString& digito)
{
    static const QHash<QString, const char*> k {
        { QStringLiteral("1"), "1.00 DO ESTADO" },
        { QStringLiteral("2"), "2.00  DE OUTROS ESTADOS" },
        { QStringLiteral("3"), "3.00  DO EXTERIOR" },
        { QStringLiteral("5"), "5.00 DO ESTADO" },
        { QStringLiteral("6"), "6.00  DE OUTROS ESTADOS" },
        { QStringLiteral("7"), "7.00  DO EXTERIOR" },
    };
    // A digit without an entry still gets a label made from itself: "4" becomes "4.00".
    const auto it = k.constFind(digito);
    return it == k.constEnd() ? digito + QStringLiteral(".00") : QString::fromUtf8(*it);
}

// One function serves four tables: `saida` picks the headings for outgoing or incoming invoices
// and `ipi` the set and order of the columns. An empty list still yields a report with its heading
// and totals, unlike observacoes(), which returns null.
std::shared_ptr<kreport::ReportRenderer> resumoCfop(
    const Secao& s, const std::vector<DadosLivro::LinhaCfop>& linhas, bool saida, bool ipi)
{
    std::vector<ColunaCfop> colunas;
    if (ipi) {
        colunas = { { "VALOR CONTÁBIL", "VALOR_CONTABIL" },
            { saida ? "IMPOSTO DEBITADO" : "IMPOSTO CREDITADO", "IMPOSTO" },
            { "BASE DE CÁLCULO", "BASE_CALCULO" }, { "OUTRAS", "OUTRAS" }, { "ISENTAS", "ISENTAS" } };
    } else {
        colunas = { { "VALOR CONTÁBIL", "VALOR_CONTABIL" }, { "BASE DE CÁLCULO", "BASE_CALCULO" },
            { saida ? "IMPOSTO DEBITADO" : "IMPOSTO CREDITADO", "IMPOSTO" }, { "ISENTAS", "ISENTAS" },
            { "OUTRAS", "OUTRAS" }, { "IPI", "IPI" }, { "Substituição", "SUBSTITUICAO" },
            { "Difal", "DIFAL" } };
    }
    // The model has the same ten columns for both taxes; `colunas` alone decides which are
    // printed. The order here must match the values passed in the loop below.
    auto m = modelo({ QStringLiteral("CFOP"), QStringLiteral("GRUPO"), QStringLiteral("VALOR_CONTABIL"),
        QStringLiteral("BASE_CALCULO"), QStringLiteral("IMPOSTO"), QStringLiteral("ISENTAS"),
        QStringLiteral("OUTRAS"), QStringLiteral("IPI"), QStringLiteral("SUBSTITUICAO"),
        QStringLiteral("DIFAL") });
    for (const auto& l : linhas)
        linha(*m,
            { l.cfop, l.cfop.left(1), l.valorContabil, l.baseCalculo, l.imposto, l.isentas, l.outras, l.ipi,
                l.substituicao, l.difal });

    kreport::Report r;
    // The extra 12 makes the page header 37 high, room for the table headings that are added from
    // 24.5 down to the rule at 36.8.
    s.moldura(r, 12);
    // The report is given a bare pointer while `m` remains the owner, so the model has to stay
    // alive until the renderer has been built at the end of this function.
    r.setModel(m.get());
    const double wCfop = 22;
    // The width left beside the CFOP column is shared equally: (190 - 22) / 5 = 33.6 for IPI and
    // (190 - 22) / 8 = 21 otherwise.
    const double w = (kLargura - wCfop) / double(colunas.size());
    r.pageHeader()
        .add(ReportItem::text(
            { 0, 24.5, kLargura, 4 }, saida ? QStringLiteral("SAÍDAS") : QStringLiteral("ENTRADAS"))
                 .setBold()
                 .setPointSize(8))
        .add(ReportItem::text({ 0, 28.5, wCfop, 8 }, QStringLiteral("CODIFICAÇÃO"))
                 .setBold()
                 .setPointSize(6.5));
    // The headings contain accented letters and need fromUtf8(); the column names are plain ASCII,
    // so fromLatin1() is enough for them. Word wrap lets the longer headings use the 8 units of
    // height.
    for (std::size_t i = 0; i < colunas.size(); ++i)
        r.pageHeader().add(
            ReportItem::text({ wCfop + w * double(i), 28.5, w, 8 }, QString::fromUtf8(colunas[i].titulo))
                .setBold()
                .setPointSize(6.5)
                .setWordWrap()
                .setAlignment(Qt::AlignRight | Qt::AlignVCenter));
    r.pageHeader().add(ReportItem::line({ 0, 36.8 }, { kLargura, 36.8 }));

    r.detail().setHeight(4.5).add(
        ReportItem::field({ 2, 0, wCfop - 2, 4.5 }, QStringLiteral("CFOP")).setPointSize(7.5));
    for (std::size_t i = 0; i < colunas.size(); ++i)
        r.detail().add(
            ReportItem::field({ wCfop + w * double(i), 0, w, 4.5 }, QString::fromLatin1(colunas[i].coluna))
                .setDecimals(2)
                .setPointSize(7.5)
                .setAlignment(Qt::AlignRight | Qt::AlignVCenter));

    kreport::ReportGroup& g = r.addGroup(QStringLiteral("GRUPO"));
    // The subtotal's name on its own line, its sums under it.
    g.footer()
        .setHeight(10)
        .add(ReportItem::line({ 0, 0.3 }, { kLargura, 0.3 }).setPenWidth(0.1))
        .add(ReportItem::expression({ 0, 0.8, 80, 4.5 },
            [](const ReportContext& c) { return rotuloGrupo(c.text(QStringLiteral("GRUPO"))); })
                 .setBold()
                 .setPointSize(7));
    // The same x and width formula is used in the page header, detail, group footer and summary;
    // changing it in one place would put the amounts out of line. The last argument is the scope
    // of the sum: 0 for the one group added above, where the summary passes Whole.
    for (std::size_t i = 0; i < colunas.size(); ++i)
        g.footer().add(ReportItem::sum(
            { wCfop + w * double(i), 4.8, w, 4.5 }, QString::fromLatin1(colunas[i].coluna), 2, 0)
                           .setBold()
                           .setPointSize(7.5));

    r.summary()
        .setHeight(7)
        .add(ReportItem::line({ 0, 0.5 }, { kLargura, 0.5 }).setPenWidth(0.3))
        .add(ReportItem::text({ 0, 1.5, wCfop, 5 }, QStringLiteral("TOTAIS")).setBold().setPointSize(8));
    for (std::size_t i = 0; i < colunas.size(); ++i)
        r.summary().add(ReportItem::sum({ wCfop + w * double(i), 1.5, w, 5 },
            QString::fromLatin1(colunas[i].coluna), 2, ReportContext::Whole)
                            .setBold()
                            .setPointSize(7.5));
    return std::make_shared<kreport::ReportRenderer>(r);
}

// --- the statement: debits, credits, balances and the lists under them

enum Nivel { Titulo = 0, Item = 1, Lancamento = 2, Total = 3 };

// Collects the statement's lines in printing order, each tagged with a Nivel that later selects
// its style. Amounts are stored as text, since nothing in this report is summed.
struct Demonstrativo {
    std::unique_ptr<QStandardItemModel> m = modelo({ QStringLiteral("NIVEL"), QStringLiteral("TEXTO"),
        QStringLiteral("VALOR"), QStringLiteral("FUNDAMENTACAO") });

    void titulo(const QString& t) { linha(*m, { int(Titulo), t, QString(), QString() }); }
    void item(const QString& t, double v, Nivel n = Item) { linha(*m, { int(n), t, moeda(v), QString() }); }
    void lista(const DadosLivro::Listas& listas, const QString& categoria)
    {
        // A category without an entry in the map adds no rows. Entries are listed whatever their
        // total is, unlike in observacoes().
        const auto it = listas.find(categoria);
        if (it == listas.end())
            return;
        for (const DadosLivro::ItemLista& i : it->second)
            linha(*m, { int(Lancamento), i.descricao, moeda(i.valor), i.fundamentacao });
    }
};

// The figures of one statement, by role.
struct Figuras {
    // Both functions that fill this struct do so by position. All fields but the last are doubles,
    // so two swapped values would compile and print under the wrong caption; a new field has to be
    // added at the same place in both lists.
    double debito, outrosDebitos, estornoCreditos, totalDebito;
    double credito, outrosCreditos, estornoDebitos, devolucao, subtotal, saldoAnterior, totalCredito;
    double saldoDevedor, deducoes, aRecolher, saldoCredor;
    bool temDevolucao;
};

// Does no arithmetic: totals and balances are printed as they come in `f`, and nothing checks that
// they agree with the lists between them. The order of the calls below is the order on paper.
std::shared_ptr<kreport::ReportRenderer> demonstrativo(
    const Secao& s, const Figuras& f, const DadosLivro::Listas& listas, double valorGuia)
{
    Demonstrativo d;
    d.titulo(QStringLiteral("DÉBITO DO IMPOSTO"));
    d.item(QStringLiteral("Por Saídas com Débito do Imposto"), f.debito);
    d.item(QStringLiteral("Outros Débitos"), f.outrosDebitos);
    d.lista(listas, QStringLiteral("OD"));
    d.item(QStringLiteral("Estorno de Créditos"), f.estornoCreditos);
    d.lista(listas, QStringLiteral("EC"));
    d.item(QStringLiteral("TOTAL"), f.totalDebito, Total);
    d.titulo(QStringLiteral("CRÉDITO DO IMPOSTO"));
    d.item(QStringLiteral("Por entradas com Crédito do Imposto"), f.credito);
    // Only the state books set this flag. For ICMS and IPI the value is read into the struct as
    // well but gets no line.
    if (f.temDevolucao)
        d.item(QStringLiteral("Devolução de Notas de Saída"), f.devolucao);
    d.item(QStringLiteral("Outros Créditos"), f.outrosCreditos);
    d.lista(listas, QStringLiteral("OC"));
    d.item(QStringLiteral("Estorno de Débitos"), f.estornoDebitos);
    d.lista(listas, QStringLiteral("ED"));
    d.titulo(QStringLiteral("APURAÇÃO DE SALDOS"));
    d.item(QStringLiteral("Subtotal"), f.subtotal);
    d.item(QStringLiteral("Saldo Credor do Período Anterior"), f.saldoAnterior);
    d.item(QStringLiteral("TOTAL"), f.totalCredito, Total);
    d.item(QStringLiteral("Saldo Devedor"), f.saldoDevedor);
    d.item(QStringLiteral("Deduções"), f.deducoes);
    d.item(QStringLiteral("Imposto a Recolher"), f.aRecolher, Total);
    d.item(QStringLiteral("Saldo Credor a Transportar para o Período Seguinte"), f.saldoCredor, Total);

    kreport::Report r;
    s.moldura(r, 0);
    r.setModel(d.m.get());
    const auto nivel = [](const ReportContext& c) { return c.value(QStringLiteral("NIVEL")).toInt(); };
    // Makes a text expression that is empty unless the row has level `n`. The detail band stacks
    // the items of all four levels in the same place, and this filter leaves just one level
    // visible: a Total row fills the two bold items at 4 and 150, and the others print nothing.
    // The captures are copies because the returned lambda outlives this call.
    const auto se = [nivel](int n, const QString& coluna) {
        return
            [nivel, n, coluna](const ReportContext& c) { return nivel(c) == n ? c.text(coluna) : QString(); };
    };
    r.detail()
        .setHeight(5)
        .add(ReportItem::expression({ 0, 0, 150, 5 }, se(Titulo, QStringLiteral("TEXTO")))
                 .setBold()
                 .setPointSize(9))
        .add(ReportItem::expression({ 4, 0, 140, 5 }, se(Item, QStringLiteral("TEXTO"))).setPointSize(8.5))
        .add(ReportItem::expression({ 150, 0, 40, 5 }, se(Item, QStringLiteral("VALOR")))
                 .setPointSize(8.5)
                 .setAlignment(Qt::AlignRight | Qt::AlignVCenter))
        .add(ReportItem::expression({ 4, 0, 140, 5 }, se(Total, QStringLiteral("TEXTO")))
                 .setBold()
                 .setPointSize(8.5))
        .add(ReportItem::expression({ 150, 0, 40, 5 }, se(Total, QStringLiteral("VALOR")))
                 .setBold()
                 .setPointSize(8.5)
                 .setAlignment(Qt::AlignRight | Qt::AlignVCenter))
        .add(
            ReportItem::expression({ 10, 0, 70, 5 }, se(Lancamento, QStringLiteral("TEXTO"))).setPointSize(7))
        .add(ReportItem::expression({ 82, 0, 60, 5 }, se(Lancamento, QStringLiteral("FUNDAMENTACAO")))
                 .setPointSize(7))
        .add(ReportItem::expression({ 118, 0, 28, 5 }, se(Lancamento, QStringLiteral("VALOR")))
                 .setPointSize(7)
                 .setAlignment(Qt::AlignRight | Qt::AlignVCenter));

    // The id is a double, and fixed notation without decimals prints it in full; the default
    // format of QString::number() would turn 1234567 into "1.23457e+06".
    const QString numero = QString::number(s.dados.idApuracao, 'f', 0);
    // The boxes end at 35, inside the band height of 36. The date is the text typed by the user,
    // unparsed, and the amount is the one monta() passes, the tax to be paid.
    r.summary()
        .setHeight(36)
        .add(ReportItem::text({ 0, 4, kLargura, 5 }, QStringLiteral("INFORMAÇÕES COMPLEMENTARES"))
                 .setBold()
                 .setPointSize(9))
        .add(ReportItem::box({ 0, 10, 93, 25 }))
        .add(ReportItem::box({ 97, 10, 93, 25 }))
        .add(ReportItem::text({ 2, 11, 89, 4.5 }, QStringLiteral("Guia de Recolhimento (GA)"))
                 .setBold()
                 .setPointSize(8))
        .add(ReportItem::text({ 2, 16.5, 20, 4.5 }, QStringLiteral("Número")).setPointSize(8))
        .add(ReportItem::text({ 24, 16.5, 60, 4.5 }, numero).setPointSize(8))
        .add(ReportItem::text({ 2, 21.5, 20, 4.5 }, QStringLiteral("Data")).setPointSize(8))
        .add(ReportItem::text({ 24, 21.5, 60, 4.5 }, s.opcoes.dataImpressao).setPointSize(8))
        .add(ReportItem::text({ 2, 26.5, 20, 4.5 }, QStringLiteral("Valor")).setPointSize(8))
        .add(ReportItem::text({ 24, 26.5, 40, 4.5 }, moeda(valorGuia)).setPointSize(8))
        .add(ReportItem::text({ 2, 31, 40, 4 }, QStringLiteral("Orgão Arrecadador")).setPointSize(7))
        .add(ReportItem::text({ 99, 11, 89, 4.5 }, QStringLiteral("Guia de Informação (DMA)"))
                 .setBold()
                 .setPointSize(8))
        .add(ReportItem::text({ 99, 16.5, 30, 4.5 }, QStringLiteral("Data Entrega")).setPointSize(8))
        .add(ReportItem::text({ 99, 21.5, 30, 4.5 }, QStringLiteral("Local Entrega")).setPointSize(8));
    return std::make_shared<kreport::ReportRenderer>(r);
}

// --- observations: per category the codes, their value and legal basis

std::shared_ptr<kreport::ReportRenderer> observacoes(const Secao& s, const DadosLivro::Listas& listas)
{
    static const std::pair<const char*, const char*> kCategorias[] = { { "OD", "Outros Débitos" },
        { "OC", "Outros Créditos" }, { "EC", "Estorno de Créditos" }, { "ED", "Estorno de Débitos" } };
    auto m = modelo({ QStringLiteral("CATEGORIA"), QStringLiteral("TEXTO"), QStringLiteral("VALOR"),
        QStringLiteral("FUNDAMENTACAO") });
    for (const auto& [codigo, nome] : kCategorias) {
        const QString c = QString::fromLatin1(codigo);
        // A category whose total comes out as 0 is left out even if it has entries. The test also
        // has to stop categories missing from the map, since at() throws for an absent key.
        if (DadosLivro::total(listas, c) == 0)
            continue;
        // The amount stays a double here, as the group footer sums this column. Rows of one
        // category are added together, so each category forms a single run for the grouping below.
        for (const DadosLivro::ItemLista& i : listas.at(c))
            linha(*m, { QString::fromUtf8(nome), i.descricao, i.valor, i.fundamentacao });
    }
    // Null tells monta() to leave this part out, so an empty list of observations neither prints a
    // page nor moves the numbering.
    if (m->rowCount() == 0)
        return nullptr;
    kreport::Report r;
    s.moldura(r, 0);
    r.setModel(m.get());
    r.title().setHeight(8).add(
        ReportItem::text({ 0, 1, kLargura, 6 }, QStringLiteral("OBSERVAÇÕES")).setBold().setPointSize(10));
    r.setTitleBelowPageHeader(true);
    kreport::ReportGroup& g = r.addGroup(QStringLiteral("CATEGORIA"));
    g.header().setHeight(6).add(
        ReportItem::field({ 0, 1, 120, 5 }, QStringLiteral("CATEGORIA")).setBold().setPointSize(8.5));
    r.detail()
        .setHeight(4.5)
        .add(ReportItem::field({ 4, 0, 80, 4.5 }, QStringLiteral("TEXTO")).setPointSize(7.5))
        .add(ReportItem::field({ 86, 0, 24, 4.5 }, QStringLiteral("VALOR"))
                 .setDecimals(2)
                 .setPointSize(7.5)
                 .setAlignment(Qt::AlignRight | Qt::AlignVCenter))
        .add(ReportItem::field({ 114, 0, 76, 4.5 }, QStringLiteral("FUNDAMENTACAO")).setPointSize(7.5));
    g.footer()
        .setHeight(6)
        .add(ReportItem::line({ 60, 0.3 }, { 110, 0.3 }).setPenWidth(0.1))
        .add(ReportItem::text({ 60, 0.8, 24, 4.5 }, QStringLiteral("Total")).setBold().setPointSize(7.5))
        .add(
            ReportItem::sum({ 86, 0.8, 24, 4.5 }, QStringLiteral("VALOR"), 2, 0).setBold().setPointSize(7.5));
    return std::make_shared<kreport::ReportRenderer>(r);
}

// Serves IPI as well as ICMS: the tax name replaces %1 in each column name, so "OUTROS_DEBITOS_%1"
// is read as OUTROS_DEBITOS_IPI for the IPI book. The order of the values must follow the fields
// of Figuras.
Figuras figurasIcms(const ResumoApuracao& r, bool ipi)
{
    const QString t = ipi ? QStringLiteral("IPI") : QStringLiteral("ICMS");
    const auto v = [&](const char* c) { return r.valor(QString::fromLatin1(c).arg(t)); };
    return { v("VALOR_IMPOSTO_%1_DEBITO"), v("OUTROS_DEBITOS_%1"), v("ESTORNOS_CREDITO_%1"),
        v("TOTAL_DEBITO_IMPOSTO_%1"), v("VALOR_IMPOSTO_%1_CREDITO"), v("OUTROS_CREDITO_%1"),
        v("ESTORNOS_DEBITO_%1"), v("DEVOLUCAO_%1"), v("SUBTOTAL_%1"), v("SALDO_CREDOR_%1"),
        v("TOTAL_CREDITO_IMPOSTO_%1"), v("SALDO_DEVEDOR_%1"), v("DEDUCAO_%1"), v("IMPOSTO_RECOLHER_%1"),
        v("SALDOCR_TRANS_SEGUINTE_%1"), false };
}

// Reads the same column names as figurasIcms(), but from the row of one state. The ICMS ST book
// uses the columns ending in ICMS; only the DIFAL book switches to those ending in DIFAL. The
// closing `true` turns on the line for returned invoices.
Figuras figurasEstado(const ResumoEstados::Linha& l, bool difal)
{
    const QString t = difal ? QStringLiteral("DIFAL") : QStringLiteral("ICMS");
    const auto v = [&](const char* c) { return l.valor(QString::fromLatin1(c).arg(t)); };
    return { v("VALOR_IMPOSTO_%1_DEBITO"), v("OUTROS_DEBITOS_%1"), v("ESTORNOS_CREDITO_%1"),
        v("TOTAL_DEBITO_IMPOSTO_%1"), v("VALOR_IMPOSTO_%1_CREDITO"), v("OUTROS_CREDITO_%1"),
        v("ESTORNOS_DEBITO_%1"), v("DEVOLUCAO_%1"), v("SUBTOTAL_%1"), v("SALDO_CREDOR_%1"),
        v("TOTAL_CREDITO_IMPOSTO_%1"), v("SALDO_DEVEDOR_%1"), v("DEDUCAO_%1"), v("IMPOSTO_RECOLHER_%1"),
        v("SALDOCR_TRANS_SEGUINTE_%1"), true };
}

} // namespace

QString LivroApuracao::valor(double v)
{
    return moeda(v);
}

QString LivroApuracao::titulo(Livro livro)
{
    switch (livro) {
    case Livro::Icms:
        return QStringLiteral("Registro de Apuração do ICMS");
    case Livro::Ipi:
        return QStringLiteral("Registro de Apuração do IPI");
    case Livro::St:
        return QStringLiteral("Registro de Apuração do ICMS ST");
    case Livro::Difal:
        return QStringLiteral("Registro de Apuração do DIFAL");
    }
    // Reached only by a value outside the enumerators, which gets an empty title.
    return {};
}

std::shared_ptr<kreport::ReportRenderer> LivroApuracao::monta(
    Livro livro, const DadosLivro& dados, const NumeracaoLivro& numeracao, const Opcoes& opcoes)
{
    // Remains null until a part is joined. The ST and DIFAL books without a state row therefore
    // return null, and a caller has to check for that before using the result.
    std::shared_ptr<kreport::ReportRenderer> livroTodo;
    int paginas = 0;
    const auto junta = [&](const std::shared_ptr<kreport::ReportRenderer>& parte) {
        if (!parte)
            return;
        // The book starts as a copy of the first part, so that appending the later ones leaves
        // that part's own renderer unchanged.
        if (!livroTodo)
            livroTodo = std::make_shared<kreport::ReportRenderer>(*parte);
        else
            livroTodo->append(*parte);
        // secao() reads this count when it is called, so each part must be joined before the next
        // one's Secao is made. After parts of 2 and 3 pages the next gets inicio 5, and its first
        // page is page 6 of the book.
        paginas += parte->pageCount();
    };
    const auto secao = [&](const QString& titulo, const QString& subtitulo) {
        return Secao { dados, numeracao, opcoes, titulo, subtitulo, paginas };
    };

    switch (livro) {
    case Livro::Icms:
    case Livro::Ipi: {
        const bool ipi = livro == Livro::Ipi;
        const QString t = titulo(livro);
        // Incoming invoices come first, then outgoing ones. Both summaries are built even when
        // their lists are empty, so these two books are never null.
        junta(resumoCfop(secao(t, QStringLiteral("Resumo por CFOP")),
            ipi ? dados.cfopIpiEntradas : dados.cfopEntradas, false, ipi));
        junta(resumoCfop(secao(t, QStringLiteral("Resumo por CFOP")),
            ipi ? dados.cfopIpiSaidas : dados.cfopSaidas, true, ipi));
        const Figuras f = figurasIcms(dados.resumo, ipi);
        // The tax to be paid is passed twice: within `f` for its line in the statement, and as the
        // amount in the payment slip box.
        junta(demonstrativo(
            secao(t, QStringLiteral("Apuração")), f, ipi ? dados.listasIpi : dados.listasIcms, f.aRecolher));
        junta(observacoes(secao(t, QStringLiteral("Observações")), ipi ? dados.listasIpi : dados.listasIcms));
        break;
    }
    case Livro::St:
    case Livro::Difal: {
        const bool difal = livro == Livro::Difal;
        // All states go into the same book and the page count isn't reset between them, so the
        // second state continues the numbering of the first. Each title gets the state in
        // brackets, as in "Registro de Apuração do ICMS ST (SP)".
        for (const DadosLivro::Estado& e : difal ? dados.difal : dados.st) {
            const QString t = titulo(livro) + QStringLiteral(" (") + e.uf + u')';
            // `origem` matters only in the DIFAL book, where "F" marks the rows of the poverty
            // fund; any other value takes the subtitle for the rate difference.
            const QString sub = !difal           ? QStringLiteral("Substituição tributária")
                : e.origem == QLatin1String("F") ? QStringLiteral("Fundo de Combate à Pobreza (FCP)")
                                                 : QStringLiteral("Diferencial de alíquotas");
            const Figuras f = figurasEstado(e.linha, difal);
            junta(demonstrativo(secao(t, sub), f, e.listas, f.aRecolher));
            junta(observacoes(secao(t, sub + QStringLiteral(" - Observações")), e.listas));
        }
        break;
    }
    }
    return livroTodo;
}
