#include "RelatorioInconsistenciaContabil.h"

#include <framework/start/FormatSettings.h>

#include <report/Report.h>
#include <report/ReportColumns.h>
#include <report/ReportContext.h>

namespace {

using kreport::ReportItem;

const QList<kreport::ReportColumn> kColunas{
    {QStringLiteral("Empresa"), QStringLiteral("CODIGO_EMPRESA"), 0, 16},
    {QStringLiteral("Espécie"), QStringLiteral("ESPECIE"), 17, 22},
    {QStringLiteral("Documento"), QStringLiteral("DOCUMENTO"), 40, 26},
    {QStringLiteral("Descrição"), QStringLiteral("DESCRICAO_ERRO"), 67, 71},
    {QStringLiteral("Data"), QStringLiteral("DATA"), 139, 21},
    {QStringLiteral("Chave"), QStringLiteral("CHAVE"), 161, 29},
};

// The date of a row in the short date format, whether the model holds a date
// or the ISO text of the database.
QString dataDaLinha(const kreport::ReportContext& c)
{
    const QVariant v = c.value(QStringLiteral("DATA"));
    if (v.typeId() == QMetaType::QDate)
        return FormatSettings::dateToStr(v.toDate());
    if (v.typeId() == QMetaType::QDateTime)
        return FormatSettings::dateToStr(v.toDateTime());
    const QString text = v.toString();
    const QDate d = QDate::fromString(text.left(10), Qt::ISODate);
    return d.isValid() ? FormatSettings::dateToStr(d) : text;
}

} // namespace

std::unique_ptr<kreport::Report> RelatorioInconsistenciaContabil(QAbstractItemModel* rows, const QString& empresa,
                                                                 const QString& periodo, const QDateTime& emissao)
{
    auto r = std::make_unique<kreport::Report>();
    const QString titulo = QStringLiteral("Relação Inconsistências Contabilização");
    r->setDocumentTitle(titulo);
    r->setModel(rows);
    const double w = r->page().bodyWidthMm();

    r->pageHeader()
        .setHeight(31)
        .add(ReportItem::text({0, 0, w, 8}, titulo).setBold().setPointSize(13).setAlignment(Qt::AlignCenter))
        .add(ReportItem::text({0, 10, 20, 5}, QStringLiteral("Empresa:")).setBold())
        .add(ReportItem::text({20, 10, w - 20, 5}, empresa))
        .add(ReportItem::text({0, 16, 20, 5}, QStringLiteral("Período:")).setBold())
        .add(ReportItem::text({20, 16, w - 20, 5}, periodo))
        .add(ReportItem::line({0, 23}, {w, 23}));
    kreport::addColumnHeads(r->pageHeader(), kColunas, 24);
    r->pageHeader().add(ReportItem::line({0, 30.5}, {w, 30.5}));

    // The date in the short format; the whole error description wrapped.
    kreport::addDetailColumns(r->detail(), kColunas, [](const kreport::ReportColumn& c, const QRectF& rect) {
        if (c.field == QLatin1String("DATA"))
            return ReportItem::expression(rect, dataDaLinha);
        if (c.field == QLatin1String("DESCRICAO_ERRO"))
            return ReportItem::field(rect, c.field).setWordWrap();
        return ReportItem::field(rect, c.field);
    });

    r->pageFooter()
        .setHeight(8)
        .add(ReportItem::line({0, 1}, {w, 1}))
        .add(ReportItem::text({0, 2, 18, 5}, QStringLiteral("Emissão:")))
        .add(ReportItem::text({18, 2, 40, 5}, FormatSettings::dateToStr(emissao)))
        .add(ReportItem::pageNumber({w - 30, 2, 30, 5}, QStringLiteral("Pag.: "))
                 .setAlignment(Qt::AlignRight | Qt::AlignVCenter));
    return r;
}
