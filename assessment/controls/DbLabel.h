#pragma once
// A read-only text that shows one field of a dataset's current row (a
// data-aware label), under an optional display format.
#include <db/Dataset.h>

#include <QLabel>
#include <QPointer>

class DbLabel : public QLabel {
    Q_OBJECT
public:
    DbLabel(kdb::Dataset* dataset, const QString& field, QWidget* parent = nullptr,
        const QString& displayFormat = {});

    void setDataset(kdb::Dataset* dataset);
    const QString& field() const { return field_; }
    // Shows the current row's value again.
    void refresh();

private:
    QPointer<kdb::Dataset> ds_;
    QString field_;
    QString format_;
    QList<QMetaObject::Connection> links_;
};
