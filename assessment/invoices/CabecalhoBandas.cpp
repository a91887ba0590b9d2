#include "CabecalhoBandas.h"

#include <i18n/TextCatalog.h>

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>

CabecalhoBandas::CabecalhoBandas(QTableView* grade, QWidget* parent)
    : QWidget(parent)
    , grade_(grade)
{
    setObjectName(QStringLiteral("CabecalhoBandas"));
    auto repinta = [this] { update(); };
    connect(grade->horizontalHeader(), &QHeaderView::sectionResized, this, repinta);
    connect(grade->horizontalHeader(), &QHeaderView::geometriesChanged, this, repinta);
    connect(grade->horizontalScrollBar(), &QScrollBar::valueChanged, this, repinta);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void CabecalhoBandas::setBandas(const QVector<Banda>& bandas)
{
    bandas_ = bandas;
    update();
}

QString CabecalhoBandas::bandaDa(int coluna) const
{
    for (const Banda& b : bandas_)
        if (coluna >= b.primeira && coluna < b.primeira + b.quantidade)
            return b.titulo;
    return {};
}

QSize CabecalhoBandas::sizeHint() const
{
    return {200, fontMetrics().height() + 8};
}

void CabecalhoBandas::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QHeaderView* h = grade_->horizontalHeader();
    // The titles start where the grid's viewport starts.
    const int origem = grade_->viewport()->mapToGlobal(QPoint(0, 0)).x() - mapToGlobal(QPoint(0, 0)).x();
    p.fillRect(rect(), palette().color(QPalette::Button));
    p.setClipRect(QRect(origem, 0, grade_->viewport()->width(), height()));
    QFont negrito = font();
    negrito.setBold(true);
    p.setFont(negrito);
    for (const Banda& b : bandas_) {
        int x0 = -1;
        int x1 = -1;
        for (int c = b.primeira; c < b.primeira + b.quantidade; ++c) {
            if (h->isSectionHidden(c))
                continue;
            const int x = h->sectionViewportPosition(c);
            if (x0 < 0 || x < x0)
                x0 = x;
            x1 = std::max(x1, x + h->sectionSize(c));
        }
        if (x0 < 0)
            continue;
        const QRect r(origem + x0, 0, x1 - x0 - 1, height() - 1);
        p.setPen(palette().color(QPalette::Mid));
        p.drawRect(r);
        p.setPen(palette().color(QPalette::ButtonText));
        p.drawText(r, Qt::AlignCenter, TextCatalog::tr(b.titulo));
    }
}
