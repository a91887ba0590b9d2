#include "WindowTranslator.h"

#include "TextCatalog.h"

#include <QAbstractButton>
#include <QAction>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QToolButton>

namespace {

// Sets a text through its setter only when the catalog has it (as a caption
// or as a pattern with its values: "Página 2 de 4"), so that an unknown text
// costs a look-up and nothing more.
template <typename Get, typename Set>
void put(const TextCatalog& c, Get get, Set set)
{
    const QString now = get();
    if (now.isEmpty())
        return;
    const QString t = c.message(now);
    if (t != now)
        set(t);
}

void translateAction(const TextCatalog& c, QAction* a)
{
    put(c, [a] { return a->text(); }, [a](const QString& t) { a->setText(t); });
    put(c, [a] { return a->iconText(); }, [a](const QString& t) { a->setIconText(t); });
    put(c, [a] { return a->toolTip(); }, [a](const QString& t) { a->setToolTip(t); });
    put(c, [a] { return a->statusTip(); }, [a](const QString& t) { a->setStatusTip(t); });
}

void translateHeader(const TextCatalog& c, QHeaderView* h)
{
    QAbstractItemModel* m = h->model();
    if (!m)
        return;
    const int n = h->orientation() == Qt::Horizontal ? m->columnCount() : m->rowCount();
    for (int i = 0; i < n; ++i)
        put(c, [&] { return m->headerData(i, h->orientation()).toString(); },
            [&](const QString& t) { m->setHeaderData(i, h->orientation(), t); });
}

} // namespace

const char* const WindowTranslator::kDataProperty = "korvaDado";

WindowTranslator::WindowTranslator(QObject* parent)
    : QObject(parent)
{
}

void WindowTranslator::translateWidget(QWidget* w)
{
    const TextCatalog* c = TextCatalog::active();
    if (!c || !w || w->property(kDataProperty).toBool())
        return;
    if (w->isWindow())
        put(*c, [w] { return w->windowTitle(); }, [w](const QString& t) { w->setWindowTitle(t); });
    put(*c, [w] { return w->toolTip(); }, [w](const QString& t) { w->setToolTip(t); });
    put(*c, [w] { return w->statusTip(); }, [w](const QString& t) { w->setStatusTip(t); });
    if (auto* l = qobject_cast<QLabel*>(w))
        put(*c, [l] { return l->text(); }, [l](const QString& t) { l->setText(t); });
    else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        auto* tb = qobject_cast<QToolButton*>(w);
        if (tb && tb->defaultAction())
            translateAction(*c, tb->defaultAction());
        put(*c, [b] { return b->text(); }, [b](const QString& t) { b->setText(t); });
    } else if (auto* g = qobject_cast<QGroupBox*>(w))
        put(*c, [g] { return g->title(); }, [g](const QString& t) { g->setTitle(t); });
    else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
        for (int i = 0; i < tabs->count(); ++i) {
            put(*c, [&] { return tabs->tabText(i); }, [&](const QString& t) { tabs->setTabText(i, t); });
            put(*c, [&] { return tabs->tabToolTip(i); }, [&](const QString& t) { tabs->setTabToolTip(i, t); });
        }
    } else if (auto* h = qobject_cast<QHeaderView*>(w))
        translateHeader(*c, h);
    else if (auto* e = qobject_cast<QLineEdit*>(w))
        put(*c, [e] { return e->placeholderText(); }, [e](const QString& t) { e->setPlaceholderText(t); });
    for (QAction* a : w->actions())
        translateAction(*c, a);
}

void WindowTranslator::translateTree(QWidget* w)
{
    if (!TextCatalog::active() || !w)
        return;
    translateWidget(w);
    for (QWidget* child : w->findChildren<QWidget*>())
        translateWidget(child);
}

bool WindowTranslator::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Paint:
    case QEvent::WindowTitleChange:
    case QEvent::ToolTip:
        break;
    default:
        return false;
    }
    if (!TextCatalog::active() || !watched->isWidgetType())
        return false;
    auto* w = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::Show && w->isWindow())
        translateTree(w);
    else if (event->type() != QEvent::Paint || qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w)
             || qobject_cast<QGroupBox*>(w) || qobject_cast<QTabBar*>(w))
        translateWidget(w);
    return false;
}
