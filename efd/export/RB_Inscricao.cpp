#include "RB_Inscricao.h"

#include <report/DrawingUnits.h>
#include <report/Report.h>
#include <report/ReportColumns.h>

#include <QAbstractItemModel>
#include <QFontMetricsF>
#include <QRegularExpression>

#include <algorithm>
#include <numeric>

namespace {

using kreport::ReportItem;

// Each column: the model column of its head (the caption its section's rows
// carry) and of its text.
struct Coluna {
    const char* cabecalho;
    const char* campo;
};
constexpr Coluna kColunas[] = {
    {"coluna_codigo", "codigo"},
    {"coluna_nome", "nome"},
    {"coluna_detalhe", "rg_inscricao"},
    {"coluna_uf", "uf"},
};
constexpr int kNumeroColunas = int(std::size(kColunas));
constexpr double kEspacoMm = 1.0; // between two columns
constexpr double kFolgaMm = 1.0;  // beside a column's widest text
constexpr double kMinimaMm = 8.0;

double larguraMm(const QFontMetricsF& fm, const QString& texto)
{
    return fm.horizontalAdvance(texto) / kreport::DrawingUnits::perMm;
}

int colunaDoModelo(const QAbstractItemModel& m, const char* nome)
{
    for (int c = 0; c < m.columnCount(); ++c)
        if (m.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString() == QLatin1String(nome))
            return c;
    return -1;
}

// The columns' widths from the rows' texts: each as wide as its widest text
// when they all fit on the page (what is left over shared in proportion);
// otherwise every column that needs more than a common width gets that
// width (never narrower than its widest word), the others what they need,
// the common width the widest that fills the page; a text wider than its
// column wraps. A column's head is one of its texts (bold).
QList<kreport::ReportColumn> colunas(const kreport::Report& r, const QAbstractItemModel* m)
{
    QFont negrito = r.defaultFont();
    negrito.setBold(true);
    const QFontMetricsF normal(kreport::DrawingUnits::font(r.defaultFont()));
    const QFontMetricsF cabecalho(kreport::DrawingUnits::font(negrito));
    static const QRegularExpression espacos(QStringLiteral("\\s+"));

    double natural[kNumeroColunas];
    double minima[kNumeroColunas];
    for (int i = 0; i < kNumeroColunas; ++i) {
        natural[i] = minima[i] = kMinimaMm;
        if (!m)
            continue;
        const int c = colunaDoModelo(*m, kColunas[i].cabecalho);
        const int t = colunaDoModelo(*m, kColunas[i].campo);
        for (int row = 0; row < m->rowCount(); ++row) {
            for (const auto& [coluna, fm] : {std::pair{c, &cabecalho}, std::pair{t, &normal}}) {
                if (coluna < 0)
                    continue;
                const QString texto = m->index(row, coluna).data().toString();
                natural[i] = std::max(natural[i], larguraMm(*fm, texto) + kFolgaMm);
                for (const QString& palavra : texto.split(espacos, Qt::SkipEmptyParts))
                    minima[i] = std::max(minima[i], larguraMm(*fm, palavra) + kFolgaMm);
            }
        }
    }
    const double pagina = r.page().bodyWidthMm() - kEspacoMm * (kNumeroColunas - 1);
    const double somaNatural = std::accumulate(std::begin(natural), std::end(natural), 0.0);
    double largura[kNumeroColunas];
    const auto larguras = [&](double comum) {
        double soma = 0;
        for (int i = 0; i < kNumeroColunas; ++i)
            soma += largura[i] = std::min(natural[i], std::max(minima[i], comum));
        return soma;
    };
    if (somaNatural <= pagina) {
        for (int i = 0; i < kNumeroColunas; ++i)
            largura[i] = natural[i] * pagina / somaNatural;
    } else if (larguras(0) < pagina) {
        double abaixo = 0;
        double acima = pagina;
        for (int passo = 0; passo < 40; ++passo) {
            const double meio = (abaixo + acima) / 2;
            (larguras(meio) > pagina ? acima : abaixo) = meio;
        }
        larguras(abaixo);
    } // else each column its widest word, past the page's edge
    QList<kreport::ReportColumn> out;
    double esquerda = 0;
    for (int i = 0; i < kNumeroColunas; ++i) {
        out.append({QString::fromLatin1(kColunas[i].cabecalho), QString::fromLatin1(kColunas[i].campo), esquerda,
                    largura[i]});
        esquerda += largura[i] + kEspacoMm;
    }
    return out;
}

} // namespace

std::unique_ptr<kreport::Report> RB_Inscricao(QAbstractItemModel* linhas)
{
    auto r = std::make_unique<kreport::Report>();
    r->setDocumentTitle(QStringLiteral("Inconsistências"));
    r->setModel(linhas);
    const double w = r->page().bodyWidthMm();
    const QList<kreport::ReportColumn> cols = colunas(*r, linhas);

    kreport::ReportGroup& g = r->addGroup(QStringLiteral("Relatorio"));
    // A long title takes a second line.
    g.header()
        .setHeight(20)
        .add(ReportItem::field({0, 1, w, 10}, QStringLiteral("Relatorio"))
                 .setBold()
                 .setPointSize(10)
                 .setWordWrap()
                 .setAlignment(Qt::AlignRight | Qt::AlignBottom))
        .add(ReportItem::line({0, 12}, {w, 12}));
    kreport::addColumnHeads(g.header(), cols, 13, kreport::HeadSource::ModelColumn);
    kreport::addDetailColumns(r->detail(), cols, [](const kreport::ReportColumn& c, const QRectF& rect) {
        return ReportItem::field(rect, c.field).setWordWrap();
    });

    g.footer()
        .setHeight(10)
        .add(ReportItem::line({0, 1}, {w, 1}))
        .add(ReportItem::text({0, 2, 72, 6}, QStringLiteral("Numero de inconsistências encontradas: ")))
        .add(ReportItem::sum({72, 2, 20, 6}, QStringLiteral("contador"), 0, 0)
                 .setBold()
                 .setAlignment(Qt::AlignLeft | Qt::AlignVCenter))
        .add(ReportItem::line({0, 8.5}, {w, 8.5}));
    return r;
}
