#include "TF_ProcessarContabilizacaoInconsistencia.h"

#include <framework/database/TDataModule_Library.h>
#include <framework/print/DatasetRowsModel.h>
#include <framework/print/RelatorioInconsistenciaContabil.h>
#include <framework/routines/DatabaseRoutines.h>
#include <framework/start/FormatSettings.h>

#include <dialogs/SlotGuard.h>
#include <report/Report.h>
#include <report/ReportRenderer.h>
#include <widgets/DbGrid.h>

#include <QFile>
#include <QPrinter>
#include <QPrinterInfo>
#include <QToolButton>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

QString loadSql(const QString& resource)
{
    QFile f(resource);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("missing resource " + resource.toStdString());
    return QString::fromUtf8(f.readAll());
}

TF_ProcessarContabilizacaoInconsistencia::PrintFunction& printFunction()
{
    static TF_ProcessarContabilizacaoInconsistencia::PrintFunction f;
    return f;
}

// The report goes straight to the printer, as "print without preview" does.
void printOnDefaultPrinter(const kreport::Report& report)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        throw std::runtime_error("Nenhuma impressora disponível para imprimir o relatório.");
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(report.documentTitle());
    kreport::ReportRenderer(report).print(printer);
}

} // namespace

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget* parent)
    : TF_Single_Form5(parent)
    , Q_Inconsistencia(Data_Base(), loadSql(QStringLiteral(":/framework/error/Q_Inconsistencia.sql")))
{
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    setWindowTitle(QStringLiteral("Inconsistências Contábeis"));
    resize(860, 480);

    B_Imprime = addToolButton(QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"),
                              QStringLiteral("Imprimir o relatório"), B_Sair);

    using widgets::DbGridColumn;
    cxGrid1 = new widgets::DbGrid(ClientArea);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setReadOnly(true);
    DbGridColumn empresa = DbGridColumn::field(QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("Empresa"), 70);
    empresa.footer = DbGridColumn::Footer::Count;
    empresa.footerFormat = QStringLiteral("Total:,0");
    cxGrid1->setColumns({empresa,
                         DbGridColumn::field(QStringLiteral("DATA"), QStringLiteral("Data"), 80, QStringLiteral("dd/mm/yyyy")),
                         DbGridColumn::field(QStringLiteral("CHAVE"), QStringLiteral("Chave"), 110),
                         DbGridColumn::field(QStringLiteral("ESPECIE"), QStringLiteral("Espécie"), 70),
                         DbGridColumn::field(QStringLiteral("DOCUMENTO"), QStringLiteral("Documento"), 90),
                         DbGridColumn::field(QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 400)});
    cxGrid1->setDataset(&Q_Inconsistencia);
    auto* layout = new QVBoxLayout(ClientArea);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(cxGrid1);

    dialogs::connectGuarded(B_Imprime, &QToolButton::clicked, this, [this](bool) { B_ImprimeClick(); });
    FormCreate();
}

TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia()
{
    // The grid lets go of the dataset before it goes.
    cxGrid1->setDataset(nullptr);
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate()
{
    sEmpresaContabil = RetornaNomeEmpresa(RetornaEmpresa());
    const QString hoje = FormatSettings::dateToStr(DataServidor());
    sPeriodoContabil = hoje + QStringLiteral(" a ") + hoje;
}

std::unique_ptr<kreport::Report> TF_ProcessarContabilizacaoInconsistencia::Relatorio(QAbstractItemModel* rows) const
{
    return RelatorioInconsistenciaContabil(rows, sEmpresaContabil, sPeriodoContabil);
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick()
{
    DatasetRowsModel rows(Q_Inconsistencia);
    const auto report = Relatorio(&rows);
    const PrintFunction f = printFunction();
    if (f)
        f(*report);
    else
        printOnDefaultPrinter(*report);
}

TF_ProcessarContabilizacaoInconsistencia::PrintFunction
TF_ProcessarContabilizacaoInconsistencia::setPrintFunction(PrintFunction f)
{
    PrintFunction previous = std::move(printFunction());
    printFunction() = std::move(f);
    return previous;
}

void TF_ProcessarContabilizacaoInconsistencia::printToPdf(const kreport::Report& report, const QString& path)
{
    kreport::ReportRenderer(report).writePdf(path);
}
