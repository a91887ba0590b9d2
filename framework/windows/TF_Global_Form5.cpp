#include "TF_Global_Form5.h"

#include <framework/start/ModalShow.h>
#include <widgets/DbGrid.h>
#include <widgets/FieldBinder.h>

#include <dialogs/SlotGuard.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QFrame>
#include <QGuiApplication>
#include <QLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>

namespace {

QKeySequence sequenceOf(const QKeyEvent* e)
{
    int key = e->key();
    if (key == Qt::Key_Enter)
        key = Qt::Key_Return;
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    return QKeySequence(QKeyCombination(mods, Qt::Key(key)));
}

bool isModifierKey(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta
        || key == Qt::Key_AltGr || key == Qt::Key_unknown;
}

widgets::DbGrid* gridOf(QWidget* w)
{
    for (; w && !w->isWindow(); w = w->parentWidget())
        if (auto* g = qobject_cast<widgets::DbGrid*>(w))
            return g;
    return nullptr;
}

} // namespace

TF_Global_Form5::TF_Global_Form5(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("F_Global_Form5"));
    setWindowTitle(tr("<Inserir um Título>"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setSizeGripEnabled(false);
    resize(640, 420);

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);

    Panel_ToolBar = new QFrame(this);
    Panel_ToolBar->setObjectName(QStringLiteral("Panel_ToolBar"));
    Panel_ToolBar->setAutoFillBackground(true);
    QPalette white = Panel_ToolBar->palette();
    white.setColor(QPalette::Window, Qt::white);
    Panel_ToolBar->setPalette(white);
    auto* panel = new QVBoxLayout(Panel_ToolBar);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->setSpacing(0);

    Panel_TopToolBar = new QWidget(Panel_ToolBar);
    Panel_TopToolBar->setObjectName(QStringLiteral("Panel_TopToolBar"));
    auto* top = new QHBoxLayout(Panel_TopToolBar);
    top->setContentsMargins(4, 3, 4, 3);
    top->setSpacing(0);
    ToolBar1 = new QWidget(Panel_TopToolBar);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    toolLayout_ = new QHBoxLayout(ToolBar1);
    toolLayout_->setContentsMargins(0, 0, 0, 0);
    toolLayout_->setSpacing(1);
    toolLayout_->addStretch(1);
    top->addWidget(ToolBar1);
    panel->addWidget(Panel_TopToolBar);

    Bevel_Panel = new QFrame(Panel_ToolBar);
    Bevel_Panel->setObjectName(QStringLiteral("Bevel_Panel"));
    Bevel_Panel->setFrameShape(QFrame::HLine);
    Bevel_Panel->setFrameShadow(QFrame::Sunken);
    panel->addWidget(Bevel_Panel);
    main->addWidget(Panel_ToolBar);

    ClientArea = new QWidget(this);
    ClientArea->setObjectName(QStringLiteral("ClientArea"));
    main->addWidget(ClientArea, 1);

    OnShow = [this] { FormShow(); };
    // Key presses of the window's controls reach the window first (short cuts of
    // the pop-up menus, key preview), as in the ERP's windows.
    qApp->installEventFilter(this);
}

TF_Global_Form5::~TF_Global_Form5()
{
    qApp->removeEventFilter(this);
}

QToolButton* TF_Global_Form5::addToolButton(
    const QString& name, const QString& text, const QString& hint, QToolButton* before)
{
    auto* b = new QToolButton(ToolBar1);
    b->setObjectName(name);
    b->setText(text);
    b->setToolTip(hint);
    b->setStatusTip(hint);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setAutoRaise(true);
    // 70 by 26, wider when the caption (in the chosen language) needs it.
    b->setFixedSize(std::max(70, b->sizeHint().width()), 26);
    b->setFocusPolicy(Qt::NoFocus);
    const int at = before ? toolLayout_->indexOf(before) : -1;
    toolLayout_->insertWidget(at >= 0 ? at : toolLayout_->count() - 1, b);
    return b;
}

QAction* TF_Global_Form5::addMenuEntry(
    QMenu* menu, const QString& name, const QString& text, const QKeySequence& shortcut, QToolButton* clicks)
{
    auto* a = new QAction(text, this);
    a->setObjectName(name);
    a->setShortcut(shortcut);
    // Short cuts run through the pop-up chain of the focused control (ExecutaAtalho),
    // never through Qt's window-wide map, where equal keys of two menus would clash.
    a->setShortcutContext(Qt::WidgetShortcut);
    menu->addAction(a);
    if (clicks)
        dialogs::connectGuarded(a, &QAction::triggered, this, [clicks](auto&&...) { clicks->click(); });
    return a;
}

void TF_Global_Form5::setPopupMenu(QWidget* control, QMenu* menu)
{
    if (!control)
        return;
    popups_.insert(control, menu);
    control->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(control, &QWidget::customContextMenuRequested, this, [control, menu](const QPoint& pos) {
        if (menu)
            menu->popup(control->mapToGlobal(pos));
    });
}

QMenu* TF_Global_Form5::popupMenu(QWidget* control) const
{
    return popups_.value(control).data();
}

bool TF_Global_Form5::ExecutaAtalho(QWidget* focus, const QKeySequence& key)
{
    for (QWidget* w = focus ? focus : this; w; w = w->parentWidget()) {
        if (QMenu* menu = popups_.value(w).data()) {
            for (QAction* a : menu->actions()) {
                if (a->isEnabled() && !a->shortcut().isEmpty() && a->shortcut() == key) {
                    a->trigger();
                    return true;
                }
            }
        }
        if (w == this)
            break;
    }
    return false;
}

bool TF_Global_Form5::visivel(const QWidget* control)
{
    return control && control->isVisibleTo(control->window());
}

int TF_Global_Form5::ShowModal()
{
    closedBeforeShow_ = -1;
    if (OnShow) {
        inShowHandler_ = true;
        try {
            OnShow();
        } catch (...) {
            inShowHandler_ = false;
            throw;
        }
        inShowHandler_ = false;
    }
    if (closedBeforeShow_ >= 0) {
        setResult(closedBeforeShow_);
        closedBeforeShow_ = -1;
        return result();
    }
    showHandled_ = true;
    int r = QDialog::Rejected;
    try {
        r = ModalShow::exec(*this);
    } catch (...) {
        showHandled_ = false;
        throw;
    }
    showHandled_ = false;
    return r;
}

void TF_Global_Form5::Show()
{
    if (OnShow)
        OnShow();
    showHandled_ = true;
    show();
    showHandled_ = false;
}

void TF_Global_Form5::TiraFoco()
{
    QWidget* f = focusWidget();
    if (!f)
        return;
    if (QWidget* bound = widgets::FieldBinder::boundControl(f))
        widgets::FieldBinder::binderOf(bound)->commit(bound);
    if (widgets::DbGrid* g = gridOf(f))
        g->postEditor();
    f->clearFocus();
}

void TF_Global_Form5::done(int r)
{
    if (closing_)
        return;
    bool canClose = true;
    closing_ = true;
    try {
        FormClose(canClose);
    } catch (const dialogs::SilentAbort&) {
        canClose = false;
    } catch (...) {
        canClose = false;
        dialogs::reportException(std::current_exception());
    }
    closing_ = false;
    if (!canClose)
        return;
    if (inShowHandler_ && !isVisible()) {
        closedBeforeShow_ = r;
        return;
    }
    QDialog::done(r);
}

void TF_Global_Form5::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    if (!showHandled_ && OnShow)
        dialogs::guarded([this] { OnShow(); });
    showHandled_ = false;
    if (!centred_) {
        centred_ = true;
        // Centred, as wide as the caption, and never past the screen's edges.
        if (width() < larguraTitulo())
            resize(larguraTitulo(), height());
        const QRect area = areaTela();
        if (area.isValid()) {
            QRect janela(QPoint(0, 0), size());
            janela.moveCenter(area.center());
            setGeometry(encaixa(janela, area, minimumSizeHint().expandedTo(minimumSize())));
        }
    }
    // A layout that grew while the window was shown (its data, a window
    // manager that did not maximise it) is brought back onto the screen.
    QMetaObject::invokeMethod(this, [this] { encaixaNaTela(size()); }, Qt::QueuedConnection);
    dialogs::guarded([this] { FormActivate(); });
}

QRect TF_Global_Form5::encaixa(const QRect& janela, const QRect& area, const QSize& minimo)
{
    QRect r = janela;
    // Each direction alike: smaller first, down to the minimum, then moved.
    auto eixo = [](int inicio, int tamanho, int min, int areaInicio, int areaTamanho, int& novoInicio,
                   int& novoTamanho) {
        novoInicio = std::max(inicio, areaInicio);
        novoTamanho = tamanho;
        const int fim = areaInicio + areaTamanho;
        if (novoInicio + novoTamanho > fim)
            novoTamanho = std::min(tamanho, std::max(min, fim - novoInicio));
        if (novoInicio + novoTamanho > fim)
            novoInicio = std::max(areaInicio, fim - novoTamanho);
    };
    int x = 0, w = 0, y = 0, h = 0;
    eixo(r.x(), r.width(), minimo.width(), area.x(), area.width(), x, w);
    eixo(r.y(), r.height(), minimo.height(), area.y(), area.height(), y, h);
    return QRect(x, y, w, h);
}

QRect TF_Global_Form5::areaTela() const
{
    const QScreen* s = screen();
    if (!s)
        s = QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect();
}

int TF_Global_Form5::larguraTitulo() const
{
    // The title bar's font is the window manager's; the application's bold
    // font is a fair stand-in, and 120 pixels hold the icon and the buttons.
    QFont negrito = QApplication::font("QWorkspaceTitleBar");
    negrito.setBold(true);
    return QFontMetrics(negrito).horizontalAdvance(windowTitle()) + 120;
}

void TF_Global_Form5::redimensiona(const QSize& tamanho)
{
    // A control just hidden or shown: the window's minimum follows it now,
    // not at the next layout pass (it would keep a grown window grown).
    if (QLayout* l = layout())
        l->activate();
    const QSize minimo = minimumSizeHint().expandedTo(minimumSize());
    const QSize novo = tamanho.expandedTo(minimo).expandedTo(QSize(larguraTitulo(), 0));
    if (!isVisible()) {
        resize(novo);
        return;
    }
    encaixaNaTela(novo);
}

void TF_Global_Form5::encaixaNaTela(const QSize& tamanho)
{
    const QRect area = areaTela();
    if (!area.isValid()) {
        resize(tamanho);
        return;
    }
    // The frame (title bar and borders) counts for the screen; the client area is what changes.
    const QRect moldura = frameGeometry();
    const QSize borda = moldura.size() - size();
    const QSize minimo = minimumSizeHint().expandedTo(minimumSize());
    const QRect r = encaixa(QRect(moldura.topLeft(), tamanho + borda), area, minimo + borda);
    const QRect cliente(r.topLeft() + (geometry().topLeft() - moldura.topLeft()), r.size() - borda);
    if (cliente != geometry())
        setGeometry(cliente);
}

void TF_Global_Form5::ajustaAoConteudo()
{
    if (QLayout* l = layout())
        l->activate();
    redimensiona(sizeHint());
}

bool TF_Global_Form5::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        dialogs::guarded([this] { FormActivate(); });
    return QDialog::event(event);
}

void TF_Global_Form5::keyPressEvent(QKeyEvent* event)
{
    // Esc closes a window through its own menu entry (Sair1, Cancela1) or its exit button.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (botaoEscape_ && visivel(botaoEscape_) && botaoEscape_->isEnabled()) {
            botaoEscape_->click();
            event->accept();
            return;
        }
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TF_Global_Form5::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto* w = static_cast<QWidget*>(watched);
    if (w->window() != this)
        return false;
    // Once per key press: at the control that has the focus (not again while the
    // key travels up to its parents).
    QWidget* f = focusWidget();
    if (f ? w != f : w != this)
        return false;
    auto* ke = static_cast<QKeyEvent*>(event);
    if (isModifierKey(ke->key()))
        return false;
    bool used = false;
    dialogs::guarded([&] { used = ExecutaAtalho(w, sequenceOf(ke)); });
    if (used)
        return true;
    if (KeyPreview && (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter)) {
        dialogs::guarded([&] { used = FormKeyPress(ke); });
        return used;
    }
    return false;
}

bool TF_Global_Form5::FormKeyPress(QKeyEvent* event)
{
    return RegraEnter(event, true);
}

bool TF_Global_Form5::RegraEnter(QKeyEvent* event, bool memosKeepEnter)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    QWidget* f = focusWidget();
    if (!f)
        return false;
    if (widgets::DbGrid* g = gridOf(f)) {
        const bool editing = f != g && f != g->viewport();
        g->moveToNextColumn();
        // An open cell editor was posted and closed by the move: nothing is left to take the key.
        return editing;
    }
    if (memosKeepEnter && (qobject_cast<QPlainTextEdit*>(f) || qobject_cast<QTextEdit*>(f)))
        return false;
    focusNextChild();
    return true;
}
