#include "TF_Print_Form5.h"

#include "DatasetRowsModel.h"
#include "DesktopOpener.h"
#include "PrinterDialog.h"
#include "TF_Preview.h"
#include "TF_RelatorioExportar.h"

#include <framework/start/FormatSettings.h>
#include <framework/windows/CursorEspera.h>

#include <dialogs/Dialogs.h>
#include <dialogs/SlotGuard.h>
#include <report/ReportError.h>
#include <report/ReportRenderer.h>
#include <report/XlsxExport.h>

#include <QAbstractTableModel>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPrinter>
#include <QToolButton>
#include <QUrl>

#include <algorithm>

namespace {

// The cells the automation export wrote: values kept as they are, except text
// that Excel would read as a number or a date.
class AutomationCells : public QAbstractTableModel {
public:
    AutomationCells(QAbstractItemModel& source, int columns)
        : source_(source)
        , columns_(columns > 0 ? qMin(columns, source.columnCount()) : source.columnCount())
    {
    }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : source_.rowCount();
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : columns_; }
    bool canFetchMore(const QModelIndex& parent) const override
    {
        return !parent.isValid() && source_.canFetchMore({});
    }
    void fetchMore(const QModelIndex& parent) override
    {
        if (parent.isValid())
            return;
        const int before = source_.rowCount();
        source_.fetchMore({});
        const int after = source_.rowCount();
        if (after > before) {
            beginInsertRows({}, before, after - 1);
            endInsertRows();
        }
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        return source_.headerData(section, orientation, role);
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
            return {};
        const QModelIndex at = source_.index(index.row(), index.column());
        QVariant v = source_.data(at, Qt::EditRole);
        if (!v.isValid())
            v = source_.data(at, Qt::DisplayRole);
        if (v.typeId() != QMetaType::QString)
            return v;
        const QString text = v.toString().trimmed();
        bool ok = false;
        const double number = QLocale::c().toDouble(text, &ok);
        if (ok)
            return number;
        const double local = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(text, &ok);
        if (ok)
            return local;
        const QDate date = FormatSettings::strToDate(text);
        if (date.isValid())
            return date;
        return v; // ISO dates become dates in XlsxExport
    }

private:
    QAbstractItemModel& source_;
    int columns_;
};

} // namespace

TF_Print_Form5::TF_Print_Form5(QWidget* parent)
    : TF_Global_Form5(parent)
{
    setObjectName(QStringLiteral("F_Print_Form5"));
    setWindowTitle(tr("Relatorio"));
    KeyPreview = true;

    B_Visualiza
        = addToolButton(QStringLiteral("B_Visualiza"), tr("&Visualiza"), tr("Exibir o relatório em vídeo"));
    B_Imprime = addToolButton(QStringLiteral("B_Imprime"), tr("&Imprime"), tr("Imprimir o relatório"));
    B_Exportar = addToolButton(QStringLiteral("B_Exportar"), tr("E&xportar"), tr("Exportar"));
    B_Exportar->setVisible(false);
    B_Envia = addToolButton(QStringLiteral("B_Envia"), tr("&Envia"), tr("Enviar E-mail"));
    B_Envia->setVisible(false);
    B_Sair = addToolButton(QStringLiteral("B_Sair"), tr("&Sair"), tr("Fechar a janela"));
    saiComEscape(B_Sair);

    using dialogs::connectGuarded;
    connectGuarded(
        B_Visualiza, &QToolButton::clicked, this, [this](bool) { InterceptaVisualiza(B_Visualiza); });
    connectGuarded(B_Imprime, &QToolButton::clicked, this, [this](bool) { InterceptaImprime(B_Imprime); });
    connectGuarded(B_Sair, &QToolButton::clicked, this, [this](bool) { B_SairClick(); });
    FormCreate();
}

TF_Print_Form5::~TF_Print_Form5() = default;

void TF_Print_Form5::FormCreate()
{
    QCoreApplication::processEvents();
    // Dispatched at click time, so they reach the derived window's overrides.
    EventoVisualizaFilho = [this](QObject* Sender) { B_VisualizaClick(Sender); };
    EventoImprimeFilho = [this](QObject* Sender) { B_ImprimeClick(Sender); };
    BotaoClicado = false;
}

void TF_Print_Form5::botaoGerarArquivo(QToolButton* botao, const QString& dica)
{
    botao->setText(tr("&Gerar Arquivo"));
    botao->setFixedWidth(std::max(70, botao->sizeHint().width()));
    botao->setToolTip(dica);
    botao->setStatusTip(dica);
}

QPrinter& TF_Print_Form5::printer()
{
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

void TF_Print_Form5::B_VisualizaClick(QObject*)
{
}

void TF_Print_Form5::B_ImprimeClick(QObject*)
{
}

void TF_Print_Form5::B_SairClick()
{
    close();
}

void TF_Print_Form5::ToolButton6Click()
{
    close();
}

void TF_Print_Form5::B_ConfiguraClick()
{
    PrinterDialog::ask(printer(), this, 1, 9999);
}

void TF_Print_Form5::InterceptaVisualiza(QObject* Sender)
{
    intercepta(EventoVisualizaFilho, Sender);
}

void TF_Print_Form5::InterceptaImprime(QObject* Sender)
{
    intercepta(EventoImprimeFilho, Sender);
}

void TF_Print_Form5::intercepta(const std::function<void(QObject*)>& handler, QObject* Sender)
{
    TiraFoco();
    if (BotaoClicado)
        dialogs::abortSilently();
    BotaoClicado = true;
    try {
        if (handler)
            handler(Sender);
    } catch (...) {
        BotaoClicado = false;
        throw;
    }
    BotaoClicado = false;
}

void TF_Print_Form5::Preview(QObject*, const kreport::Report& Report)
{
    TF_Preview F_Preview(this);
    F_Preview.Execute(Report);
}

bool TF_Print_Form5::podeGravar(const QString& arquivo)
{
    if (!QFileInfo::exists(arquivo))
        return true;
    return dialogs::provider().message(this, dialogs::Icon::Warning, tr("Atenção"),
               tr("O Arquivo informado já existe. ") + QLatin1Char('\n')
                   + tr("Deseja sobrescrever o arquivo existente?"),
               dialogs::Yes | dialogs::No, dialogs::Yes)
        == dialogs::Yes;
}

void TF_Print_Form5::exportar_excel(
    QAbstractItemModel& Q_Registro, const QString& arquivo, int NumeroTotalColunas)
{
    if (!podeGravar(arquivo))
        return;
    {
        CursorEspera espera;
        AutomationCells cells(Q_Registro, NumeroTotalColunas);
        kreport::XlsxExport::write(cells, arquivo);
    }
    dialogs::information(tr("Relatório exportado com sucesso"), this);
}

void TF_Print_Form5::exportar_excel(kdb::Dataset& Q_Registro, const QString& arquivo, int NumeroTotalColunas)
{
    DatasetRowsModel rows(Q_Registro);
    exportar_excel(rows, arquivo, NumeroTotalColunas);
}

void TF_Print_Form5::exportar_excel2(QAbstractItemModel& Q_Registro, const QString& arquivo)
{
    try {
        kreport::XlsxExport::Options options;
        options.sheetName = tr("Relatório");
        kreport::XlsxExport::write(Q_Registro, arquivo, options);
    } catch (const kreport::ReportError& e) {
        // The folder is missing or cannot be written: the user can mend that,
        // so the message says what went wrong with which file.
        dialogs::information(QString::fromUtf8(e.what()), this);
        return;
    } catch (...) {
        dialogs::information(tr("Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: "
                                "Office ou OpenOffice."),
            this);
        return;
    }
    const int answer
        = dialogs::provider().message(this, dialogs::Icon::Question, tr(".:: Processo Concluído ::."),
            tr("Exportação concluída! ") + QLatin1Char('\n') + tr("Deseja visualizar a planilha?"),
            dialogs::Yes | dialogs::No, dialogs::Yes);
    if (answer == dialogs::Yes)
        AbrePlanilha(arquivo);
}

void TF_Print_Form5::exportar_excel2(kdb::Dataset& Q_Registro, const QString& arquivo)
{
    DatasetRowsModel rows(Q_Registro);
    exportar_excel2(rows, arquivo);
}

void TF_Print_Form5::exportar_pdf(const kreport::Report& relatorio, const QString& arquivo)
{
    if (!podeGravar(arquivo))
        return;
    {
        CursorEspera espera;
        kreport::ReportRenderer(relatorio).writePdf(arquivo);
    }
    dialogs::information(tr("Relatório exportado com sucesso"), this);
}

void TF_Print_Form5::exportar_relatorio(
    QAbstractItemModel* Q_Registro, const kreport::Report* relatorio, int NumeroTotalColunas)
{
    TF_RelatorioExportar F_RelatorioExportar(this);
    F_RelatorioExportar.Q_Registro = Q_Registro;
    F_RelatorioExportar.ppRelatorio = relatorio;
    F_RelatorioExportar.NumeroTotalColunas = NumeroTotalColunas;
    F_RelatorioExportar.ShowModal();
}

void TF_Print_Form5::AbrePlanilha(const QString& arquivo)
{
    if (DesktopOpener::open(QUrl::fromLocalFile(QFileInfo(arquivo).absoluteFilePath())))
        return;
    dialogs::provider().message(this, dialogs::Icon::Warning, tr(".:: Advertência ::."),
        tr("Não foi possível iniciar o Microsoft Excel ou o OpenOffice.") + QLatin1Char('\n')
            + tr("Verifique se algum destes softwares estão instalado!"),
        dialogs::Ok, dialogs::Ok);
}
