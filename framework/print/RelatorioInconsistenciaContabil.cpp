#include "RelatorioInconsistenciaContabil.h"

#include <framework/start/FormatSettings.h>

#include <report/Report.h>
#include <report/ReportContext.h>

namespace {

using kreport::ReportItem;

// Column layout in millimetres: left edge and width of each head and field.
struct Coluna {
    const char* cabecalho;
    const char* campo;
    double left;
    double width;
};

constexpr Coluna kColunas[] = {
    { "Empresa", "CODIGO_EMPRESA", 0, 16 },
    { "Espécie", "ESPECIE", 17, 22 },
    { "Documento", "DOCUMENTO", 40, 26 },
    { "Descrição", "DESCRICAO_ERRO", 67, 71 },
    { "Data", "DATA", 139, 21 },
    { "Chave", "CHAVE", 161, 29 },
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

std::unique_ptr<kreport::Report> RelatorioInconsistenciaContabil(
    QAbstractItemModel* rows, const QString& empresa, const QString& periodo, const QDateTime& emissao)
{
    auto r = std::make_unique<kreport::Report>();
    const QString titulo = QStringLiteral("Relação Inconsistências Contabilização");
    r->setDocumentTitle(titulo);
    r->setModel(rows);
    const double w = r->page().bodyWidthMm();

    r->pageHeader()
        .setHeight(31)
        .add(
            ReportItem::text({ 0, 0, w, 8 }, titulo).setBold().setPointSize(13).setAlignment(Qt::AlignCenter))
        .add(ReportItem::text({ 0, 10, 20, 5 }, QStringLiteral("Empresa:")).setBold())
        .add(ReportItem::text({ 20, 10, w - 20, 5 }, empresa))
        .add(ReportItem::text({ 0, 16, 20, 5 }, QStringLiteral("Período:")).setBold())
        .add(ReportItem::text({ 20, 16, w - 20, 5 }, periodo))
        .add(ReportItem::line({ 0, 23 }, { w, 23 }));
    for (const Coluna& c : kColunas)
        r->pageHeader().add(
            ReportItem::text({ c.left, 24, c.width, 6 }, QString::fromUtf8(c.cabecalho)).setBold());
    r->pageHeader().add(ReportItem::line({ 0, 30.5 }, { w, 30.5 }));

    r->detail().setHeight(5);
    for (const Coluna& c : kColunas) {
        const QRectF rect(c.left, 0.5, c.width, 4.5);
        const QString campo = QString::fromLatin1(c.campo);
        if (campo == QLatin1String("DATA"))
            r->detail().add(ReportItem::expression(rect, dataDaLinha));
        else if (campo == QLatin1String("DESCRICAO_ERRO"))
            r->detail().add(ReportItem::field(rect, campo).setWordWrap());
        else
            r->detail().add(ReportItem::field(rect, campo));
    }

    r->pageFooter()
        .setHeight(8)
        .add(ReportItem::line({ 0, 1 }, { w, 1 }))
        .add(ReportItem::text({ 0, 2, 18, 5 }, QStringLiteral("Emissão:")))
        .add(ReportItem::text({ 18, 2, 40, 5 }, FormatSettings::dateToStr(emissao)))
        .add(ReportItem::pageNumber({ w - 30, 2, 30, 5 }, QStringLiteral("Pag.: "))
                 .setAlignment(Qt::AlignRight | Qt::AlignVCenter));
    return r;
}
