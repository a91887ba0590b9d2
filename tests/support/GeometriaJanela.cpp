#include "GeometriaJanela.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QWidget>

#include <QKeySequence>

#include <functional>
#include <map>

namespace geometria {

namespace {

QString semAtalho(QString t)
{
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    t.remove(u'&');
    t.replace(u'\x01', u'&');
    return t;
}

QString nomeDe(const QWidget* w)
{
    QString nome = QString::fromLatin1(w->metaObject()->className()) + u' '
        + (w->objectName().isEmpty() ? QStringLiteral("(sem nome)") : w->objectName());
    // The nearest named parent tells where an unnamed control is.
    if (w->objectName().isEmpty() && !w->isWindow())
        for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
            if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_"))) {
                nome += QStringLiteral(" em ") + p->objectName();
                break;
            }
    return nome;
}

bool mostrado(const QWidget* w)
{
    return w->isVisibleTo(w->window()) && w->width() > 0;
}

// The window's own controls: not those of the windows it owns.
QList<QWidget*> controles(QWidget& janela)
{
    QList<QWidget*> r;
    for (QWidget* w : janela.findChildren<QWidget*>())
        if (w->window() == &janela)
            r << w;
    return r;
}

// Runs `f` on every page of the tab widgets under `raiz` (nested ones
// included) that `f` has not seen yet: each page but the current one is made
// current in turn; the current page comes back.
void paginasDe(QWidget* raiz, QWidget& janela, const std::function<void()>& f)
{
    for (QTabWidget* abas : raiz->findChildren<QTabWidget*>()) {
        if (abas->window() != &janela || !mostrado(abas))
            continue;
        // Only the tab widgets right under `raiz`: those inside their pages come with their page.
        bool direto = true;
        for (QWidget* p = abas->parentWidget(); p && p != raiz; p = p->parentWidget())
            if (qobject_cast<QTabWidget*>(p)) {
                direto = false;
                break;
            }
        if (!direto)
            continue;
        const int atual = abas->currentIndex();
        for (int i = 0; i < abas->count(); ++i) {
            if (!abas->isTabVisible(i))
                continue;
            if (i != atual) {
                abas->setCurrentIndex(i);
                QApplication::processEvents();
                f();
            }
            paginasDe(abas->widget(i), janela, f);
        }
        abas->setCurrentIndex(atual);
        QApplication::processEvents();
    }
}

// Runs `f` with each page of every tab widget current, once at least.
void emCadaPagina(QWidget& janela, const std::function<void()>& f)
{
    f();
    paginasDe(&janela, janela, f);
}

// The tab pages now current, as "[Fechamento][GIA]".
QString paginaAtual(QWidget& janela)
{
    QString pagina;
    for (QWidget* w : controles(janela))
        if (auto* abas = qobject_cast<QTabWidget*>(w); abas && mostrado(abas))
            pagina += QStringLiteral(" [") + abas->tabText(abas->currentIndex()) + u']';
    return pagina;
}

QString textoDe(const QWidget* w)
{
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    if (auto* g = qobject_cast<const QGroupBox*>(w))
        return g->title();
    return {};
}

// The width a text takes in a control, or -1 for a control not looked at.
int larguraTexto(const QWidget* w, int& disponivel)
{
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        if (l->wordWrap() || l->text().isEmpty() || !l->pixmap().isNull())
            return -1;
        disponivel = l->contentsRect().width() - 2 * l->margin() - 2 * qMax(l->indent(), 0);
        if (Qt::mightBeRichText(l->text())) {
            QTextDocument d;
            d.setDefaultFont(l->font());
            d.setHtml(l->text());
            d.setDocumentMargin(0);
            return int(d.idealWidth());
        }
        return l->fontMetrics().horizontalAdvance(semAtalho(l->text()));
    }
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
        if (b->text().isEmpty())
            return -1;
        disponivel = b->width();
        // A check box or radio button: the style's own size for its text,
        // whose trailing blanks need not be seen.
        if (qobject_cast<const QCheckBox*>(b) || qobject_cast<const QRadioButton*>(b)) {
            const QString t = b->text();
            qsizetype fim = t.size();
            while (fim > 0 && t.at(fim - 1) == u' ')
                --fim;
            return b->sizeHint().width() - b->fontMetrics().horizontalAdvance(t.mid(fim));
        }
        // A push or tool button: its text, with its icon, within the button.
        const int icone = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
        return b->fontMetrics().horizontalAdvance(semAtalho(b->text())) + icone;
    }
    if (auto* g = qobject_cast<const QGroupBox*>(w)) {
        if (g->title().isEmpty())
            return -1;
        disponivel = g->width();
        return g->fontMetrics().horizontalAdvance(semAtalho(g->title())) + 16;
    }
    return -1;
}

} // namespace

QStringList problemas(QWidget& janela, int larguraTitulo)
{
    QStringList p;
    const QString onde = nomeDe(&janela) + QStringLiteral(" / ");
    // A maximised window has no borders of its own to count.
    auto moldura = [&](const QString& pagina) {
        // What the layout needs counts too: a window manager keeps a window at least that big.
        const QSize m = janela.size().expandedTo(janela.minimumSizeHint())
            + (janela.isMaximized() ? QSize() : kMoldura);
        const QString linha = QStringLiteral("%1%2: %3 x %4 com a moldura, a tela tem %5 x %6")
                                  .arg(nomeDe(&janela), pagina)
                                  .arg(m.width())
                                  .arg(m.height())
                                  .arg(kTela.width())
                                  .arg(kTela.height());
        if ((m.width() > kTela.width() || m.height() > kTela.height()) && !p.contains(linha))
            p << linha;
    };
    if (larguraTitulo > janela.width())
        p << QStringLiteral("%1: título \"%2\" pede %3, a janela tem %4")
                 .arg(nomeDe(&janela), janela.windowTitle())
                 .arg(larguraTitulo)
                 .arg(janela.width());
    emCadaPagina(janela, [&] {
        moldura(paginaAtual(janela));
        for (QWidget* w : controles(janela)) {
            if (!mostrado(w) || qobject_cast<QComboBox*>(w->parentWidget()))
                continue;
            int disponivel = 0;
            const int largura = larguraTexto(w, disponivel);
            QString linha;
            if (largura > disponivel)
                linha = QStringLiteral("%1: \"%2\" cortado (%3 de %4)")
                            .arg(nomeDe(w), textoDe(w))
                            .arg(disponivel)
                            .arg(largura);
            if (auto* tabs = qobject_cast<QTabBar*>(w); tabs && tabs->count() > 0) {
                const QRect barra = tabs->rect();
                const QRect ultima = tabs->tabRect(tabs->count() - 1);
                if (ultima.right() > barra.right())
                    linha = QStringLiteral("%1: abas fora da barra").arg(nomeDe(w));
            }
            if (!linha.isEmpty() && !p.contains(onde + linha))
                p << onde + linha;
        }
    });
    return p;
}

QStringList textos(QWidget& janela)
{
    QStringList t{janela.windowTitle()};
    emCadaPagina(janela, [&] {
        for (QWidget* w : controles(janela)) {
            if (!mostrado(w))
                continue;
            QString s;
            if (auto* l = qobject_cast<QLabel*>(w))
                s = l->text();
            else if (auto* b = qobject_cast<QAbstractButton*>(w))
                s = b->text();
            else if (auto* g = qobject_cast<QGroupBox*>(w))
                s = g->title();
            else if (auto* tabs = qobject_cast<QTabBar*>(w))
                for (int i = 0; i < tabs->count(); ++i)
                    t << tabs->tabText(i);
            if (!s.isEmpty() && !t.contains(s))
                t << s;
        }
    });
    return t;
}

} // namespace geometria

namespace geometria {

QStringList atalhosRepetidos(QWidget& janela)
{
    QStringList p;
    emCadaPagina(janela, [&] {
        // The Alt keys of what is visible now: buttons, labels of a buddy, tabs.
        std::map<int, QString> teclas;
        auto conta = [&](const QString& texto, const QString& onde) {
            const QKeySequence tecla = QKeySequence::mnemonic(texto);
            if (tecla.isEmpty())
                return;
            const QString nome = semAtalho(texto) + QStringLiteral(" (") + onde + u')';
            const auto [outro, novo] = teclas.emplace(tecla[0].toCombined(), nome);
            if (novo)
                return;
            const QString linha = QStringLiteral("%1%2: %3 em \"%4\" e \"%5\"")
                                      .arg(nomeDe(&janela), paginaAtual(janela),
                                           tecla.toString(QKeySequence::PortableText), outro->second, nome);
            if (!p.contains(linha))
                p << linha;
        };
        for (QWidget* w : controles(janela)) {
            if (!mostrado(w))
                continue;
            if (auto* b = qobject_cast<QAbstractButton*>(w))
                conta(b->text(), nomeDe(w));
            else if (auto* l = qobject_cast<QLabel*>(w); l && l->buddy())
                conta(l->text(), nomeDe(w));
            else if (auto* g = qobject_cast<QGroupBox*>(w); g && g->isCheckable())
                conta(g->title(), nomeDe(w));
            else if (auto* tabs = qobject_cast<QTabBar*>(w))
                for (int i = 0; i < tabs->count(); ++i)
                    if (tabs->isTabVisible(i))
                        conta(tabs->tabText(i), nomeDe(w));
        }
    });
    return p;
}

} // namespace geometria
