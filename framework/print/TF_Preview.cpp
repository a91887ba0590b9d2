#include "TF_Preview.h"

#include "PrinterDialog.h"
#include "TNumEdit.h"

#include <framework/start/ModalShow.h>

#include <dialogs/Dialogs.h>
#include <dialogs/SlotGuard.h>
#include <report/ReportPreviewWidget.h>
#include <report/ReportRenderer.h>

#include <QAction>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Zoom list entries after "Largura da Página", "Página Inteira" and "Tamanho Normal".
constexpr int kZoomPercents[] = { 10, 25, 50, 75, 100, 150 };
constexpr int kScrollPageSteps = 10;

QToolButton* toolButton(QWidget* parent, const char* name, const QString& text, const QString& hint)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(text);
    b->setToolTip(hint);
    b->setAutoRaise(true);
    return b;
}

QToolButton* pageButton(QWidget* parent, const char* name, QStyle::StandardPixmap icon, const QString& hint)
{
    QToolButton* b = toolButton(parent, name, QString(), hint);
    b->setIcon(parent->style()->standardIcon(icon));
    b->setFixedSize(26, 26);
    return b;
}

} // namespace

TF_Preview::TF_Preview(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("F_Preview"));
    setWindowTitle(tr("Visualização"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    resize(900, 700);

    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("Panel_ToolBar"));
    bar->setAutoFillBackground(true);
    QPalette white = bar->palette();
    white.setColor(QPalette::Window, Qt::white);
    bar->setPalette(white);

    B_Sair = toolButton(bar, "B_Sair", tr("&Sair"), tr("Fechar a janela"));
    B_Imprime = toolButton(bar, "B_Imprime", tr("&Imprime"), tr("Imprimir o relatório"));
    B_Exportar = toolButton(bar, "B_Exportar", tr("E&xportar"), tr("Exportar"));
    for (QToolButton* b : { B_Sair, B_Imprime, B_Exportar }) {
        b->setFixedSize(70, 26);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    }
    SpeedButton3 = pageButton(bar, "SpeedButton3", QStyle::SP_MediaSkipBackward, tr("Primeira página"));
    SpeedButton4 = pageButton(bar, "SpeedButton4", QStyle::SP_ArrowLeft, tr("Página anterior"));
    SpeedButton5 = pageButton(bar, "SpeedButton5", QStyle::SP_ArrowRight, tr("Próxima página"));
    SpeedButton6 = pageButton(bar, "SpeedButton6", QStyle::SP_MediaSkipForward, tr("Última página"));

    auto* pagesLabel = new QLabel(tr("Paginação"), bar);
    pagesLabel->setObjectName(QStringLiteral("Label1"));
    NumEdit1 = new TNumEdit(bar);
    NumEdit1->setObjectName(QStringLiteral("NumEdit1"));
    NumEdit1->setToolTip(tr("Ir para a página ..."));
    NumEdit1->setAlignment(Qt::AlignHCenter);
    NumEdit1->setDecimals(0);
    NumEdit1->setValue(1);
    NumEdit1->setFixedWidth(60);
    NumEdit1->installEventFilter(this);

    auto* zoomLabel = new QLabel(tr("Zoom"), bar);
    zoomLabel->setObjectName(QStringLiteral("Label2"));
    AdrockComboBox1 = new QComboBox(bar);
    AdrockComboBox1->setObjectName(QStringLiteral("AdrockComboBox1"));
    AdrockComboBox1->setToolTip(tr("Zoom"));
    AdrockComboBox1->addItem(tr("Largura da Página"));
    AdrockComboBox1->addItem(tr("Página Inteira"));
    AdrockComboBox1->addItem(tr("Tamanho Normal"), 1.0);
    for (int percent : kZoomPercents)
        AdrockComboBox1->addItem(QStringLiteral("%1%").arg(percent), percent / 100.0);

    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(4, 2, 4, 2);
    barLayout->addWidget(B_Sair);
    barLayout->addWidget(B_Imprime);
    barLayout->addWidget(B_Exportar);
    barLayout->addSpacing(12);
    barLayout->addWidget(SpeedButton3);
    barLayout->addWidget(SpeedButton4);
    barLayout->addWidget(SpeedButton5);
    barLayout->addWidget(SpeedButton6);
    barLayout->addSpacing(12);
    barLayout->addWidget(pagesLabel);
    barLayout->addWidget(NumEdit1);
    barLayout->addSpacing(12);
    barLayout->addWidget(zoomLabel);
    barLayout->addWidget(AdrockComboBox1);
    barLayout->addStretch();

    ppViewer1 = new kreport::ReportPreviewWidget(this);
    ppViewer1->setObjectName(QStringLiteral("ppViewer1"));
    ppViewer1->setToolBarVisible(false);

    L_Status = new QLabel(this);
    L_Status->setObjectName(QStringLiteral("L_Status"));
    L_Status->setContentsMargins(6, 2, 6, 2);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(ppViewer1, 1);
    layout->addWidget(L_Status);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    auto menuAction = [this](const char* name, const QString& text, const QKeySequence& key) {
        auto* a = new QAction(text, this);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(key);
        a->setShortcutContext(Qt::WindowShortcut);
        PopupMenu1->addAction(a);
        addAction(a);
        return a;
    };
    Imprime1 = menuAction("Imprime1", tr("Imprime"), QKeySequence(Qt::CTRL | Qt::Key_P));
    Irparapgina1 = menuAction("Irparapgina1", tr("Ir para página ..."), QKeySequence(Qt::CTRL | Qt::Key_G));
    Zoom1 = menuAction("Zoom1", tr("Zoom"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    Exportar1 = menuAction("Exportar1", tr("Exportar"), QKeySequence(Qt::CTRL | Qt::Key_E));
    Sair1 = menuAction("Sair1", tr("Sair"), QKeySequence(Qt::Key_Escape));
    setContextMenuPolicy(Qt::CustomContextMenu);

    using dialogs::connectGuarded;
    connectGuarded(B_Sair, &QToolButton::clicked, this, [this](bool) { B_SairClick(); });
    connectGuarded(B_Imprime, &QToolButton::clicked, this, [this](bool) { B_ImprimeClick(); });
    connectGuarded(SpeedButton3, &QToolButton::clicked, this, [this](bool) { SpeedButton3Click(); });
    connectGuarded(SpeedButton4, &QToolButton::clicked, this, [this](bool) { SpeedButton4Click(); });
    connectGuarded(SpeedButton5, &QToolButton::clicked, this, [this](bool) { SpeedButton5Click(); });
    connectGuarded(SpeedButton6, &QToolButton::clicked, this, [this](bool) { SpeedButton6Click(); });
    connectGuarded(AdrockComboBox1, &QComboBox::activated, this, [this](int) { AdrockComboBox1Change(); });
    connectGuarded(ppViewer1, &kreport::ReportPreviewWidget::currentPageChanged, this,
        [this](int) { ppViewer1PageChange(); });
    connectGuarded(NumEdit1, &QLineEdit::editingFinished, this, [this] { NumEdit1Exit(); });
    connectGuarded(Imprime1, &QAction::triggered, this, [this](bool) { B_ImprimeClick(); });
    connectGuarded(B_Exportar, &QToolButton::clicked, this, [this](bool) { B_ExportarClick(); });
    connectGuarded(Exportar1, &QAction::triggered, this, [this](bool) { B_ExportarClick(); });
    connectGuarded(Irparapgina1, &QAction::triggered, this, [this](bool) {
        NumEdit1->setFocus(Qt::ShortcutFocusReason);
        NumEdit1->selectAll();
    });
    connectGuarded(Zoom1, &QAction::triggered, this,
        [this](bool) { AdrockComboBox1->setFocus(Qt::ShortcutFocusReason); });
    connectGuarded(Sair1, &QAction::triggered, this, [this](bool) {
        // Escape in the open Zoom list closes the list (the list has done it), not the preview.
        if (escapeNaLista_) {
            escapeNaLista_ = false;
            return;
        }
        B_SairClick();
    });
    AdrockComboBox1->view()->installEventFilter(this);
    connectGuarded(this, &QWidget::customContextMenuRequested, this,
        [this](const QPoint& at) { PopupMenu1->popup(mapToGlobal(at)); });

    ppViewer1PageChange();
}

TF_Preview::~TF_Preview() = default;

void TF_Preview::Execute(const kreport::Report& report)
{
    // Laid out before the window shows, so a report that does not fit its
    // model fails in the caller's handler instead of an empty window.
    Execute(std::make_shared<const kreport::ReportRenderer>(report));
}

void TF_Preview::Execute(std::shared_ptr<const kreport::ReportRenderer> renderer)
{
    ppViewer1->setRenderer(std::move(renderer));
    Executed = true;
    setWindowState(windowState() | Qt::WindowMaximized);
    ModalShow::exec(*this);
}

void TF_Preview::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    dialogs::guarded([this] { FormShow(); });
}

void TF_Preview::FormShow()
{
    AdrockComboBox1->setCurrentIndex(0);
    ppViewer1->fitWidth();
    NumEdit1->setFocus(Qt::OtherFocusReason);
    ppViewer1PageChange();
}

void TF_Preview::B_SairClick()
{
    close();
}

void TF_Preview::B_ImprimeClick()
{
    const auto& renderer = ppViewer1->renderer();
    if (!renderer || renderer->pageCount() == 0)
        return;
    QPrinter printer(QPrinter::HighResolution);
    if (!PrinterDialog::ask(printer, this, 1, renderer->pageCount()))
        return;
    renderer->print(printer);
}

void TF_Preview::B_ExportarClick()
{
    const auto& renderer = ppViewer1->renderer();
    if (!renderer)
        return;
    const QString arquivo = dialogs::provider().saveFileName(
        this, tr("Exportar"), QString(), tr("Arquivo PDF (*.pdf)"), QStringLiteral("pdf"));
    if (arquivo.isEmpty())
        return;
    if (QFileInfo::exists(arquivo)
        && dialogs::provider().message(this, dialogs::Icon::Warning, tr("Atenção"),
               tr("O Arquivo informado já existe. ") + QLatin1Char('\n')
                   + tr("Deseja sobrescrever o arquivo existente?"),
               dialogs::Yes | dialogs::No, dialogs::Yes)
            != dialogs::Yes)
        return;
    renderer->writePdf(arquivo);
    dialogs::information(tr("Relatório exportado com sucesso"), this);
}

void TF_Preview::SpeedButton3Click()
{
    ppViewer1->firstPage();
}

void TF_Preview::SpeedButton4Click()
{
    ppViewer1->previousPage();
}

void TF_Preview::SpeedButton5Click()
{
    ppViewer1->nextPage();
}

void TF_Preview::SpeedButton6Click()
{
    ppViewer1->lastPage();
}

void TF_Preview::AdrockComboBox1Change()
{
    const int index = AdrockComboBox1->currentIndex();
    if (index == 0)
        ppViewer1->fitWidth();
    else if (index == 1)
        ppViewer1->fitWholePage();
    else if (index > 1)
        ppViewer1->setZoomFactor(AdrockComboBox1->itemData(index).toDouble());
    NumEdit1->setFocus(Qt::OtherFocusReason);
}

void TF_Preview::NumEdit1Exit()
{
    ppViewer1->goToPage(int(NumEdit1->Value()));
    // A number beyond the pages shows the page the viewer stayed on.
    ppViewer1PageChange();
}

void TF_Preview::ppViewer1PageChange()
{
    NumEdit1->setValue(ppViewer1->currentPage());
    L_Status->setText(ppViewer1->statusText());
}

bool TF_Preview::eventFilter(QObject* watched, QEvent* event)
{
    // The open list sees Escape before the window's shortcut does, and closes itself.
    if (watched == AdrockComboBox1->view()
        && (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        escapeNaLista_ = true;
        QTimer::singleShot(0, this, [this] { escapeNaLista_ = false; });
    }
    if (watched == NumEdit1 && event->type() == QEvent::KeyPress) {
        bool handled = false;
        dialogs::guarded([&] { handled = pageBoxKey(static_cast<QKeyEvent*>(event)); });
        if (handled)
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

bool TF_Preview::pageBoxKey(QKeyEvent* event)
{
    auto* scroll = ppViewer1->findChild<QScrollArea*>(QStringLiteral("pageScroll"));
    if (!scroll)
        return false;
    QScrollBar* v = scroll->verticalScrollBar();
    QScrollBar* h = scroll->horizontalScrollBar();
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        NumEdit1Exit();
        NumEdit1->selectAll();
        return true;
    case Qt::Key_PageUp:
        if (v->value() > v->minimum())
            v->setValue(v->value() - kScrollPageSteps * v->singleStep());
        else if (ppViewer1->currentPage() > 1) {
            ppViewer1->previousPage();
            v->setValue(v->maximum());
        }
        return true;
    case Qt::Key_PageDown:
        if (v->value() < v->maximum())
            v->setValue(v->value() + kScrollPageSteps * v->singleStep());
        else if (ppViewer1->currentPage() < ppViewer1->pageCount())
            ppViewer1->nextPage();
        return true;
    case Qt::Key_Home:
        if (ctrl)
            ppViewer1->firstPage();
        else
            v->setValue(v->minimum());
        return true;
    case Qt::Key_End:
        if (ctrl)
            ppViewer1->lastPage();
        else
            v->setValue(v->maximum());
        return true;
    case Qt::Key_Up:
        v->setValue(v->value() - v->singleStep());
        return true;
    case Qt::Key_Down:
        v->setValue(v->value() + v->singleStep());
        return true;
    case Qt::Key_Left:
        h->setValue(h->value() - h->singleStep());
        return true;
    case Qt::Key_Right:
        h->setValue(h->value() + h->singleStep());
        return true;
    default:
        return false;
    }
}
