#pragma once
// Rows written as one transaction (each statement on its own would begin
// and commit one): a savepoint taken when made and released by release(),
// whose failure throws; a scope left without it releases the savepoint when
// it ends normally and rolls it back first when it ends by an exception.
// Nested savepoints and a transaction the caller began are joined as SQLite
// joins them.
#include "Connection.h"

#include <QString>

#include <exception>

namespace kdb {

class Savepoint {
public:
    // `name` is the code's own identifier, never outside input.
    Savepoint(Connection& connection, QString name)
        : conn_(connection)
        , name_(std::move(name))
        , exceptions_(std::uncaught_exceptions())
    {
        conn_.execute(QStringLiteral("SAVEPOINT ") + name_);
    }
    // Throws DbError.
    void release()
    {
        done_ = true;
        conn_.execute(QStringLiteral("RELEASE ") + name_);
    }
    ~Savepoint()
    {
        if (done_)
            return;
        try {
            if (std::uncaught_exceptions() > exceptions_)
                conn_.execute(QStringLiteral("ROLLBACK TO ") + name_);
            conn_.execute(QStringLiteral("RELEASE ") + name_);
        } catch (...) {
            // the first failure is the one to report
        }
    }
    Savepoint(const Savepoint&) = delete;
    Savepoint& operator=(const Savepoint&) = delete;

private:
    Connection& conn_;
    QString name_;
    int exceptions_;
    bool done_ = false;
};

} // namespace kdb
