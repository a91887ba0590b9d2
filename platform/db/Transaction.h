#pragma once
// A unit of atomic work: starts a transaction only when none is active;
// commit() commits whatever transaction is active (also one a caller began);
// leaving the scope without commit rolls the active transaction back.
#include "Connection.h"

namespace kdb {

class Transaction {
public:
    explicit Transaction(Connection& c);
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
