#pragma once
// The printed-report base: an A4 portrait page whose header shows the company
// logo (QRImage1), the title (QRLabel1, against the right edge) and a line,
// and whose footer shows " KORVA - Sistemas Corporativos", "Emissão:" with the
// print date and time and "Página:" with the page number.
//
// A derived report adds its bands in MontaBandas and sets DataSet, the model
// whose rows it prints (not owned; it must outlive the report made from it).
// Relatorio() makes the kreport::Report to preview, print or export.
#include "ReportElementBand.h"

#include <report/PageSetup.h>

#include <QCoreApplication>
#include <QDateTime>

#include <memory>

class QAbstractItemModel;

namespace kreport {
class Report;
}

class TF_Relatorio_Default5 {
    Q_DECLARE_TR_FUNCTIONS(TF_Relatorio_Default5)
public:
    TF_Relatorio_Default5();
    virtual ~TF_Relatorio_Default5();
    TF_Relatorio_Default5(const TF_Relatorio_Default5&) = delete;
    TF_Relatorio_Default5& operator=(const TF_Relatorio_Default5&) = delete;

    kreport::PageSetup Page;
    ReportElementBand PageHeaderBand;
    ReportElementBand PageFooterBand;
    QAbstractItemModel* DataSet = nullptr;

    // The elements of the two bands, by their names.
    ReportElement& QRLabel1(); // title
    ReportElement& QRImage1(); // logo
    ReportElement& QRLabel4(); // " KORVA - Sistemas Corporativos"
    ReportElement& QRLabel5(); // "Emissão:"
    ReportElement& QRSysData1(); // print date and time
    ReportElement& QRLabel6(); // "Página:"
    ReportElement& QRSysData2(); // page number

    // Width of the bands in report units: the page between its margins.
    double bandWidth() const;
    bool isPortrait() const { return Page.orientation == kreport::PageSetup::Orientation::Portrait; }

    // Both load the company logo once (CarregaLogotipo).
    void QuickRepBeforePrint();
    void QRBand2BeforePrint();
    // When QRImage1 is enabled and not loaded yet (tag 0): marks it loaded and
    // sets its picture to the company's logo; a logo that cannot be read
    // leaves the picture as it was.
    void CarregaLogotipo();

    // The report as the bands stand now, printed at `printed`. Runs
    // QuickRepBeforePrint first.
    std::unique_ptr<kreport::Report> Relatorio(const QDateTime& printed = QDateTime::currentDateTime());

protected:
    // Adds the derived report's bands. `pageHeaderBottom` is where, in report
    // units, the base's page header ends inside the report's page header band.
    virtual void MontaBandas(
        kreport::Report& report, double pageHeaderBottom, const QDateTime& printed) const;

private:
    ReportElement& element(ReportElementBand& band, const char* name);
};
