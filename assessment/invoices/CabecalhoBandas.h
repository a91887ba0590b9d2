#pragma once
// The band headers over a grid's column titles: each band a caption spanning
// a run of consecutive columns (a band without caption is an empty box). It
// follows the grid's column widths, hidden columns and horizontal scrolling.
#include <QString>
#include <QVector>
#include <QWidget>

class QTableView;

class CabecalhoBandas : public QWidget {
    Q_OBJECT
public:
    struct Banda {
        QString titulo;
        int primeira = 0;  // first column
        int quantidade = 0;
    };

    CabecalhoBandas(QTableView* grade, QWidget* parent = nullptr);
    void setBandas(const QVector<Banda>& bandas);
    const QVector<Banda>& bandas() const { return bandas_; }
    // The band a column belongs to (its caption), empty when none.
    QString bandaDa(int coluna) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QTableView* grade_;
    QVector<Banda> bandas_;
};
