#include "GridExport.h"

#include <framework/core/FrameworkError.h>

#include <dialogs/Dialogs.h>
#include <report/XlsxExport.h>

#include <QAbstractItemView>
#include <QFileInfo>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTreeView>

namespace {

// The grid's model without the columns the grid hides.
class VisibleColumns : public QSortFilterProxyModel {
public:
    explicit VisibleColumns(QAbstractItemView* view)
        : view_(view)
    {
        setSourceModel(view->model());
    }

protected:
    bool filterAcceptsColumn(int column, const QModelIndex&) const override
    {
        if (auto* table = qobject_cast<QTableView*>(view_))
            return !table->isColumnHidden(column);
        if (auto* tree = qobject_cast<QTreeView*>(view_))
            return !tree->isColumnHidden(column);
        return true;
    }

private:
    QAbstractItemView* view_;
};

void exportModel(QAbstractItemModel& model, QWidget* parent)
{
    const QString fileName = SelecionaArquivoExcel(parent);
    if (fileName.isEmpty())
        return;
    // The old binary .xls format cannot be written; a workbook under that name
    // would not open as what it claims to be.
    if (QFileInfo(fileName).suffix().compare(QLatin1String("xlsx"), Qt::CaseInsensitive) != 0)
        throw FrameworkError(QStringLiteral("Extensão de arquivo não suportada!"));
    kreport::XlsxExport::write(model, fileName);
    dialogs::information(QStringLiteral("Exportação do grid concluída."), parent);
}

} // namespace

QString SelecionaArquivoExcel(QWidget* parent)
{
    const QString fileName = dialogs::provider().saveFileName(
        parent, QStringLiteral("Exportar dados do grid"), QString(),
        QStringLiteral("Excel XLSX (*.xlsx);;Excel XLS (*.xls)"), QStringLiteral("xlsx"));
    if (fileName.isEmpty())
        return {};
    if (QFileInfo::exists(fileName) && !dialogs::confirm(QStringLiteral("Arquivo já existe. Deseja substituí-lo?"), parent))
        return {};
    return fileName;
}

void ExportaGridExcel(QAbstractItemView* grid)
{
    if (!grid || !grid->model())
        throw FrameworkError(QStringLiteral("ExportaGridExcel: grid sem dados."));
    VisibleColumns visible(grid);
    exportModel(visible, grid->window());
}

void ExportaGridExcel(QAbstractItemModel* model, QWidget* parent)
{
    if (!model)
        throw FrameworkError(QStringLiteral("ExportaGridExcel: grid sem dados."));
    exportModel(*model, parent);
}
