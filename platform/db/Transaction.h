#pragma once
// A unit of atomic work: starts a transaction only when none is active;
// commit() commits whatever transaction is active (also one a caller began);
// leaving the scope without commit rolls the active transaction back.
//
// A transaction started here begins IMMEDIATE: it takes the database's write
// lock before its first read, waiting up to the connection's busy timeout for
// another connection to release it. Mode::Write also makes a transaction
// that the caller began and that has not written yet take the lock, so that
// checks read inside it stay true until the commit.
#include "Connection.h"

namespace kdb {

class Transaction {
public:
    enum class Mode {
        Join,  // an active transaction is joined as it is
        Write, // the write lock is held when the constructor returns
    };

    // Throws DbError (busy()) when the lock cannot be taken in time; nothing
    // is left begun then.
    explicit Transaction(Connection& c, Mode mode = Mode::Join);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // Throws DbError on a second call. When COMMIT fails (DbError) the
    // transaction stays active and the destructor rolls it back.
    void commit();
    void rollback();
    bool startedHere() const { return started_; }

private:
    Connection& conn_;
    bool started_ = false;
    bool done_ = false;
};

} // namespace kdb
