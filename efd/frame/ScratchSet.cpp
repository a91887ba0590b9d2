/*
 * Writes scratch rows to the table and remembers each one, except those of key 2, as a string in
 * seen_, so repeats are caught without reading the database. Clearing a key must empty both sides,
 * or a value inserted again afterwards would be taken for a repeat and not written.
 */
#include "ScratchSet.h"

namespace efd {

ScratchSet::ScratchSet(kdb::Connection& db)
    : db_(db)
    , clear_(db, QStringLiteral("DELETE FROM KORVA.CLAUSULA_IN WHERE CHAVE = :CHAVE"))
    , insert_(db, QStringLiteral(
                      "INSERT INTO KORVA.CLAUSULA_IN (CHAVE, CARACTER, NUMERO) VALUES (:CHAVE, :CARACTER, :NUMERO)"))
{
}

void ScratchSet::clear(int key)
{
    clear_.setParam(QStringLiteral("CHAVE"), key);
    clear_.execSql();
    // The separator belongs to the prefix: clearing key 1 must not forget the rows of key 12.
    const QString prefix = QString::number(key) + u'\x1f';
    for (auto it = seen_.begin(); it != seen_.end();) {
        if (it->startsWith(prefix))
            it = seen_.erase(it);
        else
            ++it;
    }
}

void ScratchSet::clear(std::initializer_list<int> keys)
{
    for (int k : keys)
        clear(k);
}

namespace {

// Null has its own mark, so it differs from empty text, and 17 significant digits keep unequal
// doubles apart.
QString rowId(int key, const QVariant& text, const QVariant& number)
{
    return QString::number(key) + u'\x1f' + (text.isNull() ? QStringLiteral("\x1e") : text.toString()) + u'\x1f'
         + (number.isNull() ? QStringLiteral("\x1e") : QString::number(number.toDouble(), 'g', 17));
}

} // namespace

bool ScratchSet::contains(int key, const QVariant& text, const QVariant& number) const
{
    // Key 2 rows are never remembered, so the answer for them is always false.
    return key != 2 && seen_.contains(rowId(key, text, number));
}

bool ScratchSet::insert(int key, const QVariant& text, const QVariant& number)
{
    // Key 2 holds counts, which may repeat legitimately (a closer stored twice
    // is still one register); every other key is a set.
    if (key != 2) {
        const QString id = rowId(key, text, number);
        if (seen_.contains(id))
            return false;
        seen_.insert(id);
    }
    insert_.setParam(QStringLiteral("CHAVE"), key);
    insert_.setParam(QStringLiteral("CARACTER"), text.isNull() ? QVariant() : QVariant(text.toString()));
    insert_.setParam(QStringLiteral("NUMERO"), number.isNull() ? QVariant() : QVariant(number.toDouble()));
    insert_.execSql();
    return true;
}

} // namespace efd
