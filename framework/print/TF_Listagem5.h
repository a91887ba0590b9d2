#pragma once
// The listing report of the browse windows: one column per grid column, its
// caption in the column-header band and its cells in the detail band, as
// wide as the grid shows them. Number columns are right-aligned.
//
// Columns are placed left to right, each 10 units after the one before. A
// column that would end beyond a portrait page turns the page landscape (the
// footer's date and page number move right with it); one that still does not
// fit is left out.
#include "TF_Relatorio_Default5.h"

#include <memory>

class QTableView;
class QWidget;
class ListagemRowsModel;

class TF_Listagem5 : public TF_Relatorio_Default5 {
public:
    // The kind of grid a browse window names for its listing: the data-aware
    // grid (`Grid`), a table view (`cxGridTV`) or a banded table view
    // (`cxGridBandTV`). The views also right-align text and date columns.
    enum class GridKind { DataAware, TableView, BandedTableView };

    // Units the footer's date and page number move when the page turns landscape.
    static constexpr double landscapeShift = 328;

    TF_Listagem5();
    ~TF_Listagem5() override;

    ReportElementBand ColumnHeaderBand;
    ReportElementBand DetailBand;

    // Builds the columns from a data-aware grid.
    void CriaRelatorio(QTableView* Grid);
    // Builds the columns from a grid of the given kind. The report prints the
    // rows of the grid's model; without a model nothing is built. Columns the
    // grid hides are not listed. The grid's model must outlive the report.
    void CriaRelatorio(QTableView* grid, GridKind kind);

    // The listing of a browse window ("&Imprime"): builds it from the grid,
    // titles it `title` (the browse window's translated "Listagem " and its
    // caption) and shows it in a preview window owned by `owner`, modally.
    static void Visualiza(QTableView* grid, GridKind kind, const QString& title, QWidget* owner);
    // Makes Visualiza the listing of the browse windows' "&Imprime"
    // (TF_EntryGrid5::ExecutaListagem); the kind follows which of the window's
    // Grid, cxGridTV and cxGridBandTV the grid is. Run once at the module's start.
    static void Instala();

protected:
    void MontaBandas(
        kreport::Report& report, double pageHeaderBottom, const QDateTime& printed) const override;

private:
    void turnLandscape();

    std::unique_ptr<ListagemRowsModel> rows_;
};
