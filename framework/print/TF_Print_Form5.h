#pragma once
// The print window: the base of every window that generates a file or a
// report. Its tool bar holds "&Visualiza", "&Imprime", the hidden "E&xportar"
// and "&Envia", and "&Sair".
//
// A derived window puts its work in B_VisualizaClick and B_ImprimeClick
// (calling the base's first). The buttons run them through the guards
// InterceptaVisualiza / InterceptaImprime: the focused control gives up the
// focus first (its pending edit reaches its field), and a press while one of
// them is still running (an export that lets events through) ends silently.
//
// The export helpers write through temporary files, so an export that fails
// leaves no half-written file under the chosen name (an earlier file stays).
#include <framework/windows/TF_Global_Form5.h>

#include <QString>

#include <functional>
#include <memory>

class QAbstractItemModel;
class QPrinter;
class QToolButton;

namespace kdb {
class Dataset;
}
namespace kreport {
class Report;
}

class TF_Print_Form5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_Print_Form5(QWidget* parent = nullptr);
    ~TF_Print_Form5() override;

    QToolButton* B_Visualiza = nullptr;
    QToolButton* B_Imprime = nullptr;
    QToolButton* B_Exportar = nullptr; // hidden
    QToolButton* B_Envia = nullptr; // hidden
    QToolButton* B_Sair = nullptr;

    // A guarded handler is running.
    bool BotaoClicado = false;
    // What the guards run: the derived window's click handlers unless replaced.
    std::function<void(QObject* Sender)> EventoVisualizaFilho;
    std::function<void(QObject* Sender)> EventoImprimeFilho;

    // Declared for derived windows; the base does not use them.
    kdb::Dataset* MainTable = nullptr;
    kreport::Report* ppRelatorio = nullptr;
    int QuantidadeColunas = 0;
    QString forma_exportar;
    QString caminho;

    // Makes `botao` the window's generate button: caption "&Gerar Arquivo" in
    // the chosen language, hint `dica`.
    void botaoGerarArquivo(QToolButton* botao, const QString& dica);

    // The printer that B_ConfiguraClick sets up.
    QPrinter& printer();

    // Base handlers with no effect of their own.
    virtual void B_VisualizaClick(QObject* Sender);
    virtual void B_ImprimeClick(QObject* Sender);
    void B_SairClick();
    void ToolButton6Click();
    // The printer dialog (with page numbers) for printer().
    void B_ConfiguraClick();

    // The guards of the two buttons (see above). Throw dialogs::SilentAbort on
    // a second activation; let the handler's errors pass, the flag cleared.
    void InterceptaVisualiza(QObject* Sender);
    void InterceptaImprime(QObject* Sender);

    // Shows the report in a preview window owned by this one, modally; the
    // preview window is released afterwards, also after an error.
    void Preview(QObject* Sender, const kreport::Report& Report);

    // The spreadsheet of the automation export: the first NumeroTotalColunas
    // columns (all when 0) of the rows, the header texts in row 1; a text that
    // reads as a number goes as a number, else one that reads as a date as a
    // date. Asks before replacing an existing file (No writes nothing); ends
    // with "Relatório exportado com sucesso". Errors reach the caller
    // (kreport::ReportError for a path that cannot be written).
    void exportar_excel(QAbstractItemModel& Q_Registro, const QString& arquivo, int NumeroTotalColunas);
    void exportar_excel(kdb::Dataset& Q_Registro, const QString& arquivo, int NumeroTotalColunas);
    // The spreadsheet of the export dialog: sheet "Relatório", the header texts
    // in row 0, then the rows with their values typed. Then asks whether to
    // open it (AbrePlanilha). Errors end in a message, never in the caller: a
    // path that cannot be written names the file and the reason.
    void exportar_excel2(QAbstractItemModel& Q_Registro, const QString& arquivo);
    void exportar_excel2(kdb::Dataset& Q_Registro, const QString& arquivo);
    // The report as a PDF file. Asks before replacing an existing file (No
    // writes nothing); ends with "Relatório exportado com sucesso". Errors
    // reach the caller (kreport::ReportError).
    void exportar_pdf(const kreport::Report& relatorio, const QString& arquivo);
    // Shows the export dialog for the rows and the report, modally, and releases it.
    void exportar_relatorio(
        QAbstractItemModel* Q_Registro, const kreport::Report* relatorio, int NumeroTotalColunas);
    // Opens the file in the desktop's program for it (DesktopOpener); warns
    // when none takes it.
    void AbrePlanilha(const QString& arquivo);

protected:
    // Lets pending events run, hands the buttons to the guards, clears the flag.
    void FormCreate();
    void FormShow() override { }

private:
    // Runs the handler under the guard of BotaoClicado.
    void intercepta(const std::function<void(QObject*)>& handler, QObject* Sender);
    // The overwrite question; true to go on.
    bool podeGravar(const QString& arquivo);

    std::unique_ptr<QPrinter> printer_;
};
