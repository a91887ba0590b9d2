#include "TF_Erro.h"

#include "TF_ProcessarContabilizacaoInconsistencia.h"

#include <framework/core/FrameworkError.h>
#include <framework/database/TDataModule_Library.h>
#include <framework/start/ModalShow.h>

#include <db/Dataset.h>
#include <db/DbError.h>
#include <db/Query.h>
#include <dialogs/SlotGuard.h>
#include <erp/ErpDatabase.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstdio>
#include <memory>

TF_Erro* F_Erro = nullptr;

namespace {

const QString kCtbOnline = QStringLiteral("CTB_ONLINE");

void toStderr(const QString& text) noexcept
{
    try {
        std::fprintf(stderr, "korva: %s\n", text.toLocal8Bit().constData());
    } catch (...) {
    }
}

} // namespace

TF_Erro::TF_Erro(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("F_Erro"));
    setWindowTitle(QStringLiteral("Mensagem"));
    setModal(true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::Base, Qt::white);
    setPalette(pal);
    resize(460, 220);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(48, 48));
    Image1->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);

    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("&OK"));
    SpeedButton1->setMinimumWidth(90);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Copiarinformaestcnicas1 = PopupMenu1->addAction(QStringLiteral("Copiar informações técnicas"));
    Copiarinformaestcnicas1->setObjectName(QStringLiteral("Copiarinformaestcnicas1"));
    Fechar1 = PopupMenu1->addAction(QStringLiteral("Fechar"));
    Fechar1->setObjectName(QStringLiteral("Fechar1"));
    Fechar1->setShortcut(QKeySequence(Qt::Key_Return));
    // The short cut works while the window is up, menu open or not.
    addAction(Fechar1);
    Fechar1->setShortcutContext(Qt::WindowShortcut);

    auto* top = new QHBoxLayout;
    top->addWidget(Image1);
    top->addWidget(Memo1, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(SpeedButton1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->addLayout(top, 1);
    layout->addLayout(bottom);

    dialogs::connectGuarded(SpeedButton1, &QToolButton::clicked, this, [this](bool) { SpeedButton1Click(); });
    dialogs::connectGuarded(Fechar1, &QAction::triggered, this, [this](bool) { SpeedButton1Click(); });
    dialogs::connectGuarded(Copiarinformaestcnicas1, &QAction::triggered, this,
                            [this](bool) { Copiarinformaestcnicas1Click(); });
    dialogs::connectGuarded(Memo1, &QPlainTextEdit::customContextMenuRequested, this,
                            [this](const QPoint& at) { PopupMenu1->popup(Memo1->mapToGlobal(at)); });
}

TF_Erro::~TF_Erro()
{
    if (F_Erro == this)
        F_Erro = nullptr;
}

void TF_Erro::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect r = frameGeometry();
        r.moveCenter(screen->availableGeometry().center());
        move(r.topLeft());
    }
}

void TF_Erro::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    // Without a frame the window needs an edge of its own.
    QPainter p(this);
    p.setPen(QColor(0x9a, 0x9a, 0x9a));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TF_Erro::SpeedButton1Click()
{
    done(QDialog::Accepted);
}

QString TF_Erro::TechnicalInformation() const
{
    // Every line ends with CR LF; the memo's text ends with its own line break,
    // so two empty lines stand between the message and the technical heading.
    const QString crlf = QStringLiteral("\r\n");
    QString memo = Memo1->toPlainText();
    memo.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    memo.replace(u'\r', u'\n');
    memo.replace(u'\n', crlf);
    memo += crlf;
    return QStringLiteral("****** Mensagem Exibida ******") + crlf + memo + crlf + crlf
        + QStringLiteral("****** Mensagem Técnica ******") + crlf + sMensagemTecnica + crlf;
}

void TF_Erro::Copiarinformaestcnicas1Click()
{
    QGuiApplication::clipboard()->setText(TechnicalInformation());
}

TF_Erro::ErrorText TF_Erro::textOf(const std::exception& error)
{
    ErrorText t;
    if (const auto* fw = dynamic_cast<const FrameworkError*>(&error)) {
        t.message = fw->message();
        t.technical = fw->technicalText().isEmpty() ? fw->message() : fw->technicalText();
        return t;
    }
    if (const auto* db = dynamic_cast<const kdb::DbError*>(&error)) {
        // SQLite's "database is locked" tells a user nothing about what to do.
        if (db->busy()) {
            t.message = tr("O banco de dados está em uso por outro usuário. Aguarde alguns instantes e tente novamente.");
            t.technical = db->databaseText();
            return t;
        }
        t.message = db->databaseText();
    } else if (const auto* erp = dynamic_cast<const erp::ErpError*>(&error))
        t.message = erp->text();
    else
        t.message = QString::fromUtf8(error.what());
    t.technical = t.message;
    return t;
}

void TF_Erro::Translate(std::exception_ptr error) noexcept
{
    if (!error)
        return;
    try {
        std::rethrow_exception(error);
    } catch (const dialogs::SilentAbort&) {
    } catch (const std::exception& e) {
        Translate(e);
    } catch (...) {
        const QString unknown = QStringLiteral("Erro desconhecido.");
        translateText({unknown, unknown});
    }
}

void TF_Erro::Translate(const std::exception& error) noexcept
{
    if (dynamic_cast<const dialogs::SilentAbort*>(&error))
        return;
    ErrorText text;
    try {
        text = textOf(error);
    } catch (...) {
        toStderr(QStringLiteral("erro sem texto"));
        return;
    }
    translateText(text);
}

void TF_Erro::translateText(const ErrorText& text)
{
    try {
        if (showing_) {
            // An error raised while this window is up gets a window of its own.
            TF_Erro nested;
            nested.translateText(text);
            return;
        }
        if (text.message.contains(kCtbOnline))
            accountingInconsistency(text);
        else
            showPlain(text);
    } catch (...) {
        showRaw(text);
    }
}

QString TF_Erro::databaseWording(const QString& message)
{
    kdb::Query q(Data_Base());
    q.setSql(QStringLiteral("SELECT korva.pkg_erro.mensagem_erro(:1) AS mensagem FROM dual"));
    q.setParam(QStringLiteral("1"), message);
    q.open();
    const QString wording = q.eof() ? QString() : q.field(QStringLiteral("mensagem")).asString();
    q.close();
    return wording;
}

void TF_Erro::showPlain(const ErrorText& text)
{
    sMensagemTecnica = text.technical;
    QString shown;
    try {
        shown = databaseWording(text.message);
    } catch (...) {
        // No wording from the database (the connection itself may have failed):
        // the raw text is the best the user can get.
        shown.clear();
    }
    Memo1->setPlainText(shown.isEmpty() ? text.message : shown);
    showModal();
}

void TF_Erro::showRaw(const ErrorText& text) noexcept
{
    try {
        sMensagemTecnica = text.technical;
        Memo1->setPlainText(text.message);
        if (!showing_)
            showModal();
    } catch (...) {
        showing_ = false;
        toStderr(text.message);
    }
}

void TF_Erro::showModal()
{
    showing_ = true;
    try {
        ModalShow::exec(*this);
    } catch (...) {
        showing_ = false;
        throw;
    }
    showing_ = false;
}

void TF_Erro::clearAccountingInconsistencies()
{
    kdb::Connection& db = Data_Base();
    db.execute(QStringLiteral("SELECT KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia()"));
    db.execute(QStringLiteral("DELETE FROM KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO"));
}

void TF_Erro::accountingInconsistency(const ErrorText& text)
{
    Data_Base().execute(QStringLiteral("SELECT KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia()"));
    bool shown = false;
    try {
        auto window = std::make_unique<TF_ProcessarContabilizacaoInconsistencia>();
        window->Q_Inconsistencia.close();
        window->Q_Inconsistencia.open();
        if (!window->Q_Inconsistencia.isEmpty()) {
            window->ShowModal();
            shown = true;
        }
    } catch (...) {
        clearAccountingInconsistencies();
        throw;
    }
    clearAccountingInconsistencies();
    // Nothing listed: the user must still learn that the operation failed.
    if (!shown)
        showPlain(text);
}
