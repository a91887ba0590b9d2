#pragma once
// The error window: every unexpected error of the module ends here. It shows
// the database's user-facing wording of the error (korva.pkg_erro) and keeps
// the raw text for "Copiar informações técnicas". Errors of the on-line
// accounting ("CTB_ONLINE") open the accounting-inconsistency window instead.
//
// Translate never throws: when the database cannot give its wording, or the
// accounting road fails, the raw text is shown.
#include <QDialog>
#include <QString>

#include <exception>

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QToolButton;

class TF_Erro : public QDialog {
    Q_OBJECT
public:
    explicit TF_Erro(QWidget* parent = nullptr);
    ~TF_Erro() override;

    QLabel* Image1 = nullptr; // the icon
    QPlainTextEdit* Memo1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Copiarinformaestcnicas1 = nullptr;
    QAction* Fechar1 = nullptr;

    // Raw text of the last error shown.
    QString sMensagemTecnica;

    // The application's error handler. A SilentAbort shows nothing.
    void Translate(std::exception_ptr error) noexcept;
    void Translate(const std::exception& error) noexcept;

    // Closes the window with the OK result ("&OK", "Fechar", Enter).
    void SpeedButton1Click();
    // Puts TechnicalInformation() on the clipboard.
    void Copiarinformaestcnicas1Click();
    // The shown message and the raw text, as CR LF lines with their headings.
    QString TechnicalInformation() const;

    // The text an error carries: the database's text of a data-layer error,
    // the message of any other; the technical text is the raw text unless the
    // error carries one of its own.
    struct ErrorText {
        QString message;
        QString technical;
    };
    static ErrorText textOf(const std::exception& error);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void translateText(const ErrorText& text);
    void showPlain(const ErrorText& text);
    void showRaw(const ErrorText& text) noexcept;
    void showModal();
    void accountingInconsistency(const ErrorText& text);
    static QString databaseWording(const QString& message);
    static void clearAccountingInconsistencies();

    bool showing_ = false;
};

// The global error window, from start to LibExit.
extern TF_Erro* F_Erro;
