#pragma once
// The rows of a grid as a listing prints them: every cell is the text the grid
// shows (its display role, formats applied), and each column is named by its
// position in the grid's model, "C0", "C1", ..., so that report fields find
// it whatever its caption.
#include <QIdentityProxyModel>

class ListagemRowsModel : public QIdentityProxyModel {
    Q_OBJECT
public:
    explicit ListagemRowsModel(QAbstractItemModel* source, QObject* parent = nullptr);

    // The name a report field gives the source model's column.
    static QString columnName(int sourceColumn);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
};
