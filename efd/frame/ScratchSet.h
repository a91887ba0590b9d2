#pragma once
// The keyed scratch set KORVA.CLAUSULA_IN as an EFD run uses it: keys cleared
// at the start, values inserted through one prepared statement each, repeated
// (key, text, number) values inserted once.
#include <db/Connection.h>
#include <db/Query.h>

#include <QSet>
#include <QString>
#include <QVariant>

#include <memory>

namespace efd {

class ScratchSet {
public:
    explicit ScratchSet(kdb::Connection& db);

    void clear(int key);
    void clear(std::initializer_list<int> keys);
    // One (key, text, number) row; text or number may be Null. False when
    // the run had already inserted that row (nothing is written then).
    bool insert(int key, const QVariant& text, const QVariant& number);
    bool insertText(int key, const QString& text) { return insert(key, text, QVariant()); }
    bool insertNumber(int key, double number) { return insert(key, QVariant(), number); }
    // Whether the run inserted that row (rows other statements wrote are not known).
    bool contains(int key, const QVariant& text, const QVariant& number) const;
    // Per-register line count for block 9 (key 2).
    void storeCount(const QString& reg, qint64 lines) { insert(2, reg, double(lines)); }
    kdb::Connection& connection() const { return db_; }

private:
    kdb::Connection& db_;
    kdb::Query clear_;
    kdb::Query insert_;
    QSet<QString> seen_;
};

} // namespace efd
