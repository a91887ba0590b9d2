#pragma once
// The footer row of a DbGrid: one cell under each column with its count or sum.
#include <QWidget>

namespace widgets {

class DbGrid;

class DbGridFooter : public QWidget {
    Q_OBJECT
public:
    explicit DbGridFooter(DbGrid* grid);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DbGrid* grid_;
};

} // namespace widgets
