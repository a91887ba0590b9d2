#include "Transaction.h"

namespace kdb {

Transaction::Transaction(Connection& c, Mode mode)
    : conn_(c)
{
    if (!conn_.inTransaction()) {
        conn_.startTransaction();
        started_ = true;
    } else if (mode == Mode::Write) {
        conn_.takeWriteLock();
    }
}

Transaction::~Transaction()
{
    if (done_)
        return;
    try {
        conn_.rollback();
    } catch (...) {
        // never throw from a destructor
    }
}

void Transaction::commit()
{
    if (done_)
        throw DbError(QStringLiteral("Transação já encerrada."));
    // A failed COMMIT leaves the transaction open: the destructor still rolls it back.
    conn_.commit();
    done_ = true;
}

void Transaction::rollback()
{
    if (done_)
        return;
    done_ = true;
    conn_.rollback();
}

} // namespace kdb
