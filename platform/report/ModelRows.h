#pragma once
// Reading a model the way the report layer does: rows fetched on demand from a streaming
// model, and a cell's value as stored (Qt::EditRole), else as shown (Qt::DisplayRole).
#include <QVariant>

class QAbstractItemModel;

namespace kreport {

class ModelRows {
public:
    // Whether the row exists, fetching more rows while the model can give them.
    static bool has(QAbstractItemModel& model, int row);
    static QVariant value(const QAbstractItemModel& model, int row, int column);
};

} // namespace kreport
