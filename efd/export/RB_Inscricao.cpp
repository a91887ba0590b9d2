#include "RB_Inscricao.h"

#include <report/Report.h>
#include <report/ReportColumns.h>

namespace {

using kreport::ReportItem;

// Each head is the caption its section's rows carry.
const QList<kreport::ReportColumn> kColunas{
    {QStringLiteral("coluna_codigo"), QStringLiteral("codigo"), 0, 38},
    {QStringLiteral("coluna_nome"), QStringLiteral("nome"), 39, 86},
    {QStringLiteral("coluna_detalhe"), QStringLiteral("rg_inscricao"), 126, 48},
    {QStringLiteral("coluna_uf"), QStringLiteral("uf"), 175, 15},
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
    kreport::addColumnHeads(g.header(), kColunas, 13, kreport::HeadSource::ModelColumn);
    kreport::addDetailColumns(r->detail(), kColunas);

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
