#include "TF_Relatorio_Default5.h"

#include <framework/routines/DatabaseRoutines.h>

#include <report/Report.h>

#include <stdexcept>

TF_Relatorio_Default5::TF_Relatorio_Default5()
{
    Page.paper = kreport::PageSetup::Paper::A4;
    Page.orientation = kreport::PageSetup::Orientation::Portrait;

    PageHeaderBand.height = 62;
    ReportElement logo;
    logo.name = QStringLiteral("QRImage1");
    logo.kind = ReportElement::Kind::Image;
    logo.left = 0;
    logo.top = 2;
    logo.width = 150;
    logo.height = 50;
    PageHeaderBand.add(logo);
    ReportElement title
        = ReportElement::label(QStringLiteral("QRLabel1"), tr("Título do Relatório"), 160, 12, 0, 30);
    title.width = bandWidth() - title.left;
    title.alignment = Qt::AlignRight;
    title.alignToBandRight = true;
    title.bold = true;
    title.fontSize = 12;
    PageHeaderBand.add(title);
    ReportElement headerLine;
    headerLine.name = QStringLiteral("QRShape1");
    headerLine.kind = ReportElement::Kind::Line;
    headerLine.top = 57;
    headerLine.stretchToBand = true;
    PageHeaderBand.add(headerLine);

    PageFooterBand.height = 26;
    PageFooterBand.fontSize = 8;
    ReportElement footerLine = headerLine;
    footerLine.name = QStringLiteral("QRShape2");
    footerLine.top = 2;
    PageFooterBand.add(footerLine);
    PageFooterBand.add(ReportElement::label(
        QStringLiteral("QRLabel4"), tr(" KORVA - Sistemas Corporativos"), 0, 6, 300, 18));
    PageFooterBand.add(ReportElement::label(QStringLiteral("QRLabel5"), tr("Emissão:"), 360, 6, 64, 18));
    ReportElement printed = ReportElement::label(QStringLiteral("QRSysData1"), QString(), 426, 6, 170, 18);
    printed.kind = ReportElement::Kind::PrintDateTime;
    PageFooterBand.add(printed);
    PageFooterBand.add(ReportElement::label(QStringLiteral("QRLabel6"), tr("Página:"), 600, 6, 60, 18));
    ReportElement page = ReportElement::label(QStringLiteral("QRSysData2"), QString(), 662, 6, 54, 18);
    page.kind = ReportElement::Kind::PageNumber;
    PageFooterBand.add(page);
}

TF_Relatorio_Default5::~TF_Relatorio_Default5() = default;

ReportElement& TF_Relatorio_Default5::element(ReportElementBand& band, const char* name)
{
    ReportElement* e = band.find(QString::fromLatin1(name));
    if (!e)
        throw std::logic_error(std::string("report element removed: ") + name);
    return *e;
}

ReportElement& TF_Relatorio_Default5::QRLabel1()
{
    return element(PageHeaderBand, "QRLabel1");
}
ReportElement& TF_Relatorio_Default5::QRImage1()
{
    return element(PageHeaderBand, "QRImage1");
}
ReportElement& TF_Relatorio_Default5::QRLabel4()
{
    return element(PageFooterBand, "QRLabel4");
}
ReportElement& TF_Relatorio_Default5::QRLabel5()
{
    return element(PageFooterBand, "QRLabel5");
}
ReportElement& TF_Relatorio_Default5::QRSysData1()
{
    return element(PageFooterBand, "QRSysData1");
}
ReportElement& TF_Relatorio_Default5::QRLabel6()
{
    return element(PageFooterBand, "QRLabel6");
}
ReportElement& TF_Relatorio_Default5::QRSysData2()
{
    return element(PageFooterBand, "QRSysData2");
}

double TF_Relatorio_Default5::bandWidth() const
{
    return Page.bodyWidthMm() / ReportElement::unitMm;
}

void TF_Relatorio_Default5::QuickRepBeforePrint()
{
    CarregaLogotipo();
}

void TF_Relatorio_Default5::QRBand2BeforePrint()
{
    CarregaLogotipo();
}

void TF_Relatorio_Default5::CarregaLogotipo()
{
    ReportElement& logo = QRImage1();
    if (!logo.enabled || logo.tag != 0)
        return;
    logo.tag = 1;
    // RetornaLogotipoEmpresa never throws; a null image means there is no logo to show.
    const QImage image = RetornaLogotipoEmpresa();
    if (!image.isNull())
        logo.picture = image;
}

std::unique_ptr<kreport::Report> TF_Relatorio_Default5::Relatorio(const QDateTime& printed)
{
    QuickRepBeforePrint();
    QRBand2BeforePrint();
    auto report = std::make_unique<kreport::Report>();
    report->page() = Page;
    report->setModel(DataSet);
    report->setDocumentTitle(QRLabel1().text);
    const double width = bandWidth();
    report->pageHeader().setHeight(PageHeaderBand.height * ReportElement::unitMm);
    PageHeaderBand.fill(report->pageHeader(), width, 0, printed);
    report->pageFooter().setHeight(PageFooterBand.height * ReportElement::unitMm);
    PageFooterBand.fill(report->pageFooter(), width, 0, printed);
    MontaBandas(*report, PageHeaderBand.height, printed);
    return report;
}

void TF_Relatorio_Default5::MontaBandas(kreport::Report&, double, const QDateTime&) const
{
}
