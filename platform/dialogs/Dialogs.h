#pragma once
// The one seam for message boxes and file dialogs. Windows call these
// functions; tests install scripted answers instead of real modal loops.
#include <QString>
#include <QStringList>

#include <memory>

class QWidget;

namespace dialogs {

enum class Icon { None, Information, Warning, Error, Question };
enum Button { Ok = 0x1, Cancel = 0x2, Yes = 0x4, No = 0x8, Abort = 0x10, Retry = 0x20, Ignore = 0x40 };

class Provider {
public:
    virtual ~Provider() = default;
    // Shows a message with the given buttons; returns the button pressed.
    virtual int message(QWidget* parent, Icon icon, const QString& caption, const QString& text, int buttons,
                        int defaultButton) = 0;
    // Empty when cancelled. filter uses Qt's form ("Excel XLSX (*.xlsx);;...").
    virtual QString saveFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
                                 const QString& defaultSuffix) = 0;
    virtual QString openFileName(QWidget* parent, const QString& caption, const QString& dir,
                                 const QString& filter) = 0;
    virtual QString directory(QWidget* parent, const QString& caption, const QString& dir) = 0;
    // A line of text typed by the user; ok false when cancelled.
    virtual QString text(QWidget* parent, const QString& caption, const QString& label, const QString& value,
                         bool* ok) = 0;
};

// The provider in use (real dialogs unless replaced).
Provider& provider();
// Replaces the provider; returns the previous one. Passing null restores the real dialogs.
std::unique_ptr<Provider> setProvider(std::unique_ptr<Provider> p);

// Shorthands with the module's usual captions.
void information(const QString& text, QWidget* parent = nullptr);
void warning(const QString& text, QWidget* parent = nullptr);
void error(const QString& text, QWidget* parent = nullptr);
// Yes/No question; true on Yes.
bool confirm(const QString& text, QWidget* parent = nullptr);
// Yes/No/Cancel question; returns Yes, No or Cancel.
int askYesNoCancel(const QString& text, QWidget* parent = nullptr);
// The save dialog of a text file ("Salvar como", text files or all files,
// extension TXT); empty when cancelled.
QString saveTextFileName(const QString& proposedPath, QWidget* parent = nullptr);

// The captions above, in the language the application's translators speak
// (context "dialogs").
QString captionInformation();
QString captionWarning();
QString captionError();
QString captionQuestion();

} // namespace dialogs
