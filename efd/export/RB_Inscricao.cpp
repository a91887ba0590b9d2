#include "RB_Inscricao.h"

#include <report/Report.h>

namespace {

using kreport::ReportItem;

struct Coluna {
    const char* legenda;
    const char* valor;
    double left;
    double width;
};

constexpr Coluna kColunas[] = {
    {"coluna_codigo", "codigo", 0, 38},
    {"coluna_nome", "nome", 39, 86},
    {"coluna_detalhe", "rg_inscricao", 126, 48},
    {"coluna_uf", "uf", 175, 15},
};

} // namespace

std::unique_ptr<kreport::Report> RB_Inscricao(QAbstractItemModel* linhas)
{
    auto r = std::make_unique<kreport::Report>();
    r->setDocumentTitle(QStringLiteral("Inconsistências"));
    r->setModel(linhas);
    const double w = r->page().bodyWidthMm();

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
    for (const Coluna& c : kColunas)
        g.header().add(ReportItem::field({c.left, 13, c.width, 6}, QString::fromLatin1(c.legenda)).setBold());

    r->detail().setHeight(5);
    for (const Coluna& c : kColunas)
        r->detail().add(ReportItem::field({c.left, 0.5, c.width, 4.5}, QString::fromLatin1(c.valor)));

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
