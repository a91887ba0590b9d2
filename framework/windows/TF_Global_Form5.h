#pragma once
// The common look of the module's windows: a white tool-bar panel on top
// (Panel_ToolBar with Bevel_Panel, Panel_TopToolBar and ToolBar1, buttons 70
// by 26 pixels) and the client area below it, where derived windows put their
// controls. Caption "<Inserir um Título>", centred on the screen.
//
// What every window shares:
// - Handlers: the show handler OnShow (FormShow unless detached) runs before the
//   window appears; FormActivate after it appears; FormClose decides whether a
//   close goes ahead, for every way of closing (close(), accept(), reject(), the
//   title bar). Errors in them go to the error handler; an error while closing
//   keeps the window open.
// - Pop-up menus: setPopupMenu gives a control (or the window) a menu; a key
//   press runs the short cut of an enabled entry of the innermost control's menu
//   that has it, then of the enclosing controls' menus, as the ERP's windows do.
// - Key preview: with KeyPreview on, Enter follows the Enter rule (FormKeyPress).
// - ShowModal goes through ModalShow, so tests answer for the user.
//
// Creation and destruction work of each class runs in its constructor and
// destructor (FormCreate / FormDestroy of the ERP's windows).
// Tool buttons, menus and their entries are what every derived window touches.
#include <QAction>
#include <QDialog>
#include <QHash>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <QToolButton>

#include <functional>

class QFrame;
class QHBoxLayout;
class QKeyEvent;

class TF_Global_Form5 : public QDialog {
    Q_OBJECT
public:
    explicit TF_Global_Form5(QWidget* parent = nullptr);
    ~TF_Global_Form5() override;

    QFrame* Panel_ToolBar = nullptr;
    QFrame* Bevel_Panel = nullptr;
    QWidget* Panel_TopToolBar = nullptr;
    QWidget* ToolBar1 = nullptr;
    // The area under the tool bar; derived windows give it their layout.
    QWidget* ClientArea = nullptr;

    // The show handler: runs each time the window is shown. Null when detached.
    std::function<void()> OnShow;
    // Enter follows the Enter rule of FormKeyPress when on.
    bool KeyPreview = false;

    // Runs the show handler, then shows the window modally (ModalShow::exec) and
    // returns its result. An error of the show handler reaches the caller and
    // the window is not shown; a show handler that closes the window (a lookup
    // that finds one row) returns that result without showing it.
    int ShowModal();
    // The same, modeless.
    void Show();

    // Takes the focus from every control; the focused data-aware edit or grid
    // cell writes its value into its field first.
    void TiraFoco();

    // Gives a control (or the window itself) a pop-up menu: shown on a right
    // click, its short cuts active while the focus is inside the control.
    void setPopupMenu(QWidget* control, QMenu* menu);
    QMenu* popupMenu(QWidget* control) const;
    // Runs the short cut of the entry that a key press on `focus` would find;
    // true when an entry ran.
    bool ExecutaAtalho(QWidget* focus, const QKeySequence& key);

    // Tool buttons hidden by the window stay hidden whether the window is shown or not.
    static bool visivel(const QWidget* control);

    // Where a window of frame `janela` goes on the screen area `area`: its
    // top-left stays while the window fits; one that would leave the area
    // is first made smaller, down to `minimo`, then moved back into it.
    static QRect encaixa(const QRect& janela, const QRect& area, const QSize& minimo = QSize());
    // The screen area the window is laid out on (its screen's available geometry).
    QRect areaTela() const;
    // The width the caption needs in the title bar, with the bar's buttons.
    int larguraTitulo() const;
    // Gives the window a new size with its top-left kept (see encaixa).
    void redimensiona(const QSize& tamanho);
    // The size the layout asks for, at least as wide as the caption, top-left kept.
    void ajustaAoConteudo();

protected:
    virtual void FormShow() { }
    virtual void FormActivate() { }
    // Set CanClose to false to keep the window open.
    virtual void FormClose(bool& CanClose) { (void)CanClose; }
    // The Enter rule, for windows with key preview; true when the key was used up.
    virtual bool FormKeyPress(QKeyEvent* event);
    // The Enter rule: in a data-aware grid the next column (from the last back to
    // the first; the key goes on to the grid); in a memo Enter is the memo's when
    // memosKeepEnter; anywhere else the key is swallowed and the focus moves on.
    bool RegraEnter(QKeyEvent* event, bool memosKeepEnter);

    // A tool button on ToolBar1 (before `before` when given).
    QToolButton* addToolButton(
        const QString& name, const QString& text, const QString& hint, QToolButton* before = nullptr);
    // Escape clicks `botao` ("&Sair", "&Cancela") while it is shown and enabled,
    // in windows whose menus give Escape no entry of their own.
    void saiComEscape(QToolButton* botao) { botaoEscape_ = botao; }
    // An entry of a pop-up menu; when `clicks` is given the entry clicks that button.
    QAction* addMenuEntry(QMenu* menu, const QString& name, const QString& text, const QKeySequence& shortcut,
        QToolButton* clicks = nullptr);

    void done(int r) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Puts the window at `tamanho` on its screen, as encaixa places it.
    void encaixaNaTela(const QSize& tamanho);

    QHBoxLayout* toolLayout_ = nullptr;
    QPointer<QToolButton> botaoEscape_;
    QHash<QWidget*, QPointer<QMenu>> popups_;
    bool showHandled_ = false;
    bool inShowHandler_ = false;
    int closedBeforeShow_ = -1;
    bool centred_ = false;
    bool closing_ = false;
};
