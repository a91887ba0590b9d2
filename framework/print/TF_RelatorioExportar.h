#pragma once
// The export dialog: a path, the format "Excel" or "PDF", and "&Salvar",
// which writes the rows (Excel) or the report (PDF) there through a hidden
// print window. Created for one use and released after it.
#include <framework/windows/TF_Consult_Form5.h>

#include <memory>

class QAbstractItemModel;
class QComboBox;
class QLabel;
class QLineEdit;
class TF_Print_Form5;

namespace kreport {
class Report;
}

class TF_RelatorioExportar : public TF_Consult_Form5 {
    Q_OBJECT
public:
    explicit TF_RelatorioExportar(QWidget* parent = nullptr);
    ~TF_RelatorioExportar() override;

    QLabel* Label1 = nullptr;
    QLineEdit* caminho = nullptr;
    QToolButton* b_arquivo = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* cxComboFormaExportar = nullptr;

    // What to export; not owned, they must outlive the dialog.
    QAbstractItemModel* Q_Registro = nullptr;
    const kreport::Report* ppRelatorio = nullptr;
    int NumeroTotalColunas = 0;

    // The hidden window that runs the exports.
    TF_Print_Form5* F_Print_Form5 = nullptr;

    // The save dialog (default extension "xlsx"); its file name goes into the path box.
    void b_arquivoClick();
    // "&Salvar": refuses an empty path, else exports in the chosen format: the
    // rows to the path, or the report to the path with ".pdf" (in place of a
    // ".xlsx" the save dialog may have added).
    void B_LocalizaClick() override;

    // The PDF file the path box names.
    static QString caminhoPdf(const QString& caminho);

protected:
    void FormShow() override;
};
