#include "Dialogs.h"

#include <i18n/TextCatalog.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace dialogs {

namespace {

QMessageBox::StandardButtons toQt(int buttons)
{
    QMessageBox::StandardButtons b;
    if (buttons & Ok)
        b |= QMessageBox::Ok;
    if (buttons & Cancel)
        b |= QMessageBox::Cancel;
    if (buttons & Yes)
        b |= QMessageBox::Yes;
    if (buttons & No)
        b |= QMessageBox::No;
    if (buttons & Abort)
        b |= QMessageBox::Abort;
    if (buttons & Retry)
        b |= QMessageBox::Retry;
    if (buttons & Ignore)
        b |= QMessageBox::Ignore;
    return b;
}

int fromQt(int qt)
{
    switch (qt) {
    case QMessageBox::Ok:
        return Ok;
    case QMessageBox::Cancel:
        return Cancel;
    case QMessageBox::Yes:
        return Yes;
    case QMessageBox::No:
        return No;
    case QMessageBox::Abort:
        return Abort;
    case QMessageBox::Retry:
        return Retry;
    case QMessageBox::Ignore:
        return Ignore;
    default:
        return Cancel;
    }
}

// The window a box is centred on: the caller's, else the modal window or
// the active one, else the module's visible window (right after the start
// none is active yet, and a box without one opens in a corner).
QWidget* dono(QWidget* parent)
{
    if (parent)
        return parent;
    if (QWidget* w = QApplication::activeModalWidget())
        return w;
    if (QWidget* w = QApplication::activeWindow())
        return w;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !w->isMinimized() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip)
            return w;
    return nullptr;
}

class RealDialogs : public Provider {
public:
    int message(QWidget* parent, Icon icon, const QString& caption, const QString& text, int buttons,
                int defaultButton) override
    {
        QMessageBox box(dono(parent));
        box.setWindowTitle(caption);
        box.setText(text);
        switch (icon) {
        case Icon::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case Icon::Warning:
            box.setIcon(QMessageBox::Warning);
            break;
        case Icon::Error:
            box.setIcon(QMessageBox::Critical);
            break;
        case Icon::Question:
            box.setIcon(QMessageBox::Question);
            break;
        case Icon::None:
            break;
        }
        box.setStandardButtons(toQt(buttons));
        if (defaultButton)
            box.setDefaultButton(QMessageBox::StandardButton(int(toQt(defaultButton))));
        return fromQt(box.exec());
    }
    QString saveFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
                         const QString& defaultSuffix) override
    {
        QFileDialog d(parent, caption, dir, filter);
        d.setAcceptMode(QFileDialog::AcceptSave);
        // The caller asks its own overwrite question.
        d.setOption(QFileDialog::DontConfirmOverwrite, true);
        if (!defaultSuffix.isEmpty())
            d.setDefaultSuffix(defaultSuffix);
        if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
            return {};
        return d.selectedFiles().front();
    }
    QString openFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter) override
    {
        return QFileDialog::getOpenFileName(parent, caption, dir, filter);
    }
    QString directory(QWidget* parent, const QString& caption, const QString& dir) override
    {
        return QFileDialog::getExistingDirectory(parent, caption, dir);
    }
    QString text(QWidget* parent, const QString& caption, const QString& label, const QString& value,
                 bool* ok) override
    {
        return QInputDialog::getText(parent, caption, label, QLineEdit::Normal, value, ok);
    }
};

std::unique_ptr<Provider>& slot()
{
    static std::unique_ptr<Provider> p = std::make_unique<RealDialogs>();
    return p;
}

// Puts the windows' messages and dialog captions in the user's language
// before they reach the provider in use.
class TranslatedDialogs : public Provider {
public:
    int message(QWidget* parent, Icon icon, const QString& caption, const QString& text, int buttons,
                int defaultButton) override
    {
        return slot()->message(parent, icon, TextCatalog::tr(caption), TextCatalog::trMessage(text), buttons,
                               defaultButton);
    }
    QString saveFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
                         const QString& defaultSuffix) override
    {
        return slot()->saveFileName(parent, TextCatalog::tr(caption), dir, translatedFilter(filter), defaultSuffix);
    }
    QString openFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter) override
    {
        return slot()->openFileName(parent, TextCatalog::tr(caption), dir, translatedFilter(filter));
    }
    QString directory(QWidget* parent, const QString& caption, const QString& dir) override
    {
        return slot()->directory(parent, TextCatalog::tr(caption), dir);
    }
    QString text(QWidget* parent, const QString& caption, const QString& label, const QString& value,
                 bool* ok) override
    {
        return slot()->text(parent, TextCatalog::tr(caption), TextCatalog::trMessage(label), value, ok);
    }

private:
    // "Arquivo Texto (*.txt);;Todos (*.*)": the name before each pattern.
    static QString translatedFilter(const QString& filter)
    {
        QStringList parts = filter.split(QStringLiteral(";;"));
        for (QString& p : parts) {
            const qsizetype paren = p.lastIndexOf(u'(');
            if (paren > 0)
                p = TextCatalog::tr(p.left(paren)) + p.mid(paren);
            else
                p = TextCatalog::tr(p);
        }
        return parts.join(QStringLiteral(";;"));
    }
};

} // namespace

Provider& provider()
{
    static TranslatedDialogs translated;
    return translated;
}

std::unique_ptr<Provider> setProvider(std::unique_ptr<Provider> p)
{
    std::unique_ptr<Provider> old = std::move(slot());
    slot() = p ? std::move(p) : std::make_unique<RealDialogs>();
    return old;
}

void information(const QString& text, QWidget* parent)
{
    provider().message(parent, Icon::Information, captionInformation(), text, Ok, Ok);
}

void warning(const QString& text, QWidget* parent)
{
    provider().message(parent, Icon::Warning, captionWarning(), text, Ok, Ok);
}

void error(const QString& text, QWidget* parent)
{
    provider().message(parent, Icon::Error, captionError(), text, Ok, Ok);
}

bool confirm(const QString& text, QWidget* parent)
{
    return provider().message(parent, Icon::Question, captionQuestion(), text, Yes | No, No) == Yes;
}

int askYesNoCancel(const QString& text, QWidget* parent)
{
    return provider().message(parent, Icon::Question, captionQuestion(), text, Yes | No | Cancel, Yes);
}

QString saveTextFileName(const QString& proposedPath, QWidget* parent)
{
    const QString filter = QCoreApplication::translate("dialogs", "Arquivo Texto") + QStringLiteral(" (*.txt *.TXT);;")
        + QCoreApplication::translate("dialogs", "Todos") + QStringLiteral(" (*.*)");
    return provider().saveFileName(parent, QCoreApplication::translate("dialogs", "Salvar como"), proposedPath, filter,
                                   QStringLiteral("TXT"));
}

QString captionInformation()
{
    return QCoreApplication::translate("dialogs", "Informação");
}

QString captionWarning()
{
    return QCoreApplication::translate("dialogs", "Atenção");
}

QString captionError()
{
    return QCoreApplication::translate("dialogs", "Erro");
}

QString captionQuestion()
{
    return QCoreApplication::translate("dialogs", "Confirmação");
}

} // namespace dialogs
