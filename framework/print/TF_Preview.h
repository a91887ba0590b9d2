#pragma once
// The report preview window: the pages of a report with first, previous,
// next and last page, a page box (go to the page typed; Page Up and Page Down
// scroll and turn pages), a zoom list, printing through the printer dialog,
// export to a PDF file and a status line. Created for one report and released
// after it.
#include <QDialog>

#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QToolButton;
class TNumEdit;

namespace kreport {
class Report;
class ReportPreviewWidget;
class ReportRenderer;
}

class TF_Preview : public QDialog {
    Q_OBJECT
public:
    explicit TF_Preview(QWidget* parent = nullptr);
    ~TF_Preview() override;

    kreport::ReportPreviewWidget* ppViewer1 = nullptr;
    QToolButton* B_Sair = nullptr;
    QToolButton* B_Imprime = nullptr;
    QToolButton* B_Exportar = nullptr;
    QToolButton* SpeedButton3 = nullptr; // first page
    QToolButton* SpeedButton4 = nullptr; // previous page
    QToolButton* SpeedButton5 = nullptr; // next page
    QToolButton* SpeedButton6 = nullptr; // last page
    TNumEdit* NumEdit1 = nullptr; // page box
    QComboBox* AdrockComboBox1 = nullptr; // zoom list
    QLabel* L_Status = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Imprime1 = nullptr;
    QAction* Irparapgina1 = nullptr;
    QAction* Zoom1 = nullptr;
    QAction* Exportar1 = nullptr;
    QAction* Sair1 = nullptr;

    // The report was laid out into the viewer.
    bool Executed = false;

    // Lays the report out and shows it modally (through ModalShow); returns
    // when the window closes. The report must live until then. Throws
    // kreport::ReportError when the report does not fit its model; the window
    // is then not shown.
    void Execute(const kreport::Report& report);
    // The same for a report already laid out.
    void Execute(std::shared_ptr<const kreport::ReportRenderer> renderer);

    void FormShow();
    void B_SairClick();
    // Prints the pages through the printer dialog; a cancelled dialog prints nothing.
    void B_ImprimeClick();
    // Writes the pages to a PDF file chosen in the save dialog; asks before
    // replacing an existing file. A path that cannot be written throws
    // kreport::ReportError and leaves no file.
    void B_ExportarClick();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    // Applies the zoom chosen in the list, then gives the page box the focus.
    void AdrockComboBox1Change();
    // Goes to the page typed in the page box.
    void NumEdit1Exit();
    // Writes the viewer's page into the page box and its status into the status line.
    void ppViewer1PageChange();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool pageBoxKey(QKeyEvent* event);

private:
    // Escape reached the open Zoom list: the shortcut that follows closes nothing.
    bool escapeNaLista_ = false;
};
