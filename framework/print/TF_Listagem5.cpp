#include "TF_Listagem5.h"

#include "ListagemRowsModel.h"
#include "TF_Preview.h"

#include <framework/windows/TF_EntryGrid5.h>

#include <widgets/DbGrid.h>

#include <report/Report.h>

#include <QHeaderView>
#include <QRegularExpression>
#include <QTableView>

#include <report/ValueTypes.h>

namespace {

enum class ColumnKind { Number, Text, Date, Other };

bool isNumberType(int typeId)
{
    return kreport::isNumericType(typeId);
}

// The kind of a column: from the dataset's field kinds for a data grid, else
// from the first value the model holds in it.
ColumnKind kindOf(const QTableView& grid, int column)
{
    if (const auto* db = qobject_cast<const widgets::DbGrid*>(&grid)) {
        if (db->datasetModel()->column(column).checkBox)
            return ColumnKind::Other;
        switch (db->datasetModel()->kindOf(column)) {
        case widgets::FieldKind::Number:
            return ColumnKind::Number;
        case widgets::FieldKind::Date:
            return ColumnKind::Date;
        case widgets::FieldKind::Text:
            return ColumnKind::Text;
        }
    }
    static const QRegularExpression isoDate(
        QStringLiteral("^\\d{4}-\\d{2}-\\d{2}([ T]\\d{2}:\\d{2}(:\\d{2})?)?$"));
    const QAbstractItemModel& model = *grid.model();
    for (int row = 0; row < model.rowCount(); ++row) {
        const QVariant v = model.data(model.index(row, column), Qt::EditRole);
        if (v.isNull())
            continue;
        if (isNumberType(v.typeId()))
            return ColumnKind::Number;
        if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime)
            return ColumnKind::Date;
        if (v.typeId() == QMetaType::QString)
            return isoDate.match(v.toString()).hasMatch() ? ColumnKind::Date : ColumnKind::Text;
        return ColumnKind::Other;
    }
    return ColumnKind::Text;
}

bool rightAligned(ColumnKind kind, TF_Listagem5::GridKind grid)
{
    if (grid == TF_Listagem5::GridKind::DataAware)
        return kind == ColumnKind::Number;
    return kind != ColumnKind::Other;
}

} // namespace

TF_Listagem5::TF_Listagem5()
{
    QRLabel1().fontSize = 14;
    PageFooterBand.fontSize = 10;
    ColumnHeaderBand.height = 20;
    DetailBand.height = 17;
}

TF_Listagem5::~TF_Listagem5() = default;

void TF_Listagem5::CriaRelatorio(QTableView* Grid)
{
    CriaRelatorio(Grid, GridKind::DataAware);
}

void TF_Listagem5::turnLandscape()
{
    Page.orientation = kreport::PageSetup::Orientation::Landscape;
    for (ReportElement* e : { &QRLabel5(), &QRSysData1(), &QRLabel6(), &QRSysData2() })
        e->left += landscapeShift;
}

void TF_Listagem5::CriaRelatorio(QTableView* grid, GridKind kind)
{
    if (!grid || !grid->model())
        return;
    rows_ = std::make_unique<ListagemRowsModel>(grid->model());
    DataSet = rows_.get();

    const QHeaderView* header = grid->horizontalHeader();
    for (int visual = 0; visual < header->count(); ++visual) {
        const int column = header->logicalIndex(visual);
        if (grid->isColumnHidden(column))
            continue;
        const Qt::Alignment align
            = rightAligned(kindOf(*grid, column), kind) ? Qt::AlignRight : Qt::AlignLeft;
        const double width = grid->columnWidth(column);
        const QString suffix = QString::number(column);

        ReportElement label = ReportElement::label(QStringLiteral("QRLabelCol") + suffix,
            grid->model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString(),
            ColumnHeaderBand.nextLeft(), 2, width, 16);
        label.bold = true;
        label.transparent = true;
        label.alignment = align;
        ColumnHeaderBand.add(label);

        ReportElement field = ReportElement::dataField(QStringLiteral("QRDBTextCol") + suffix,
            ListagemRowsModel::columnName(column), label.left, 1, width, 15);
        field.alignment = align;
        DetailBand.add(field);

        if (field.right() > bandWidth() && isPortrait())
            turnLandscape();
        if (field.right() > bandWidth()) {
            ColumnHeaderBand.remove(label.name);
            DetailBand.remove(field.name);
        }
    }
}

void TF_Listagem5::MontaBandas(
    kreport::Report& report, double pageHeaderBottom, const QDateTime& printed) const
{
    if (!ColumnHeaderBand.isEmpty()) {
        ColumnHeaderBand.fill(report.pageHeader(), bandWidth(), pageHeaderBottom, printed);
        report.pageHeader().setHeight((pageHeaderBottom + ColumnHeaderBand.height) * ReportElement::unitMm);
    }
    report.detail().setHeight(DetailBand.height * ReportElement::unitMm);
    DetailBand.fill(report.detail(), bandWidth(), 0, printed);
}

void TF_Listagem5::Visualiza(QTableView* grid, GridKind kind, const QString& title, QWidget* owner)
{
    TF_Listagem5 listing;
    listing.CriaRelatorio(grid, kind);
    listing.QRLabel1().text = title;
    const std::unique_ptr<kreport::Report> report = listing.Relatorio();
    TF_Preview preview(owner);
    preview.Execute(*report);
}

void TF_Listagem5::Instala()
{
    TF_EntryGrid5::ExecutaListagem = [](QWidget* owner, widgets::DbGrid& grid, const QString& titulo) {
        GridKind kind = GridKind::DataAware;
        if (const auto* browse = qobject_cast<const TF_EntryGrid5*>(owner)) {
            if (&grid == browse->cxGridTV)
                kind = GridKind::TableView;
            else if (&grid == browse->cxGridBandTV)
                kind = GridKind::BandedTableView;
        }
        Visualiza(&grid, kind, titulo, owner);
    };
}
