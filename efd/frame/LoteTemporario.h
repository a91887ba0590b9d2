#pragma once
// Rows written to the run's temporary tables as one transaction: a savepoint
// taken when made and released when it goes, however the caller's loop ends
// (each statement on its own would begin and commit one).
#include <db/Connection.h>

#include <QString>

namespace efd {

class LoteTemporario {
public:
    LoteTemporario(kdb::Connection& db, QString nome)
        : db_(db)
        , nome_(std::move(nome))
    {
        db_.execute(QStringLiteral("SAVEPOINT ") + nome_);
    }
    ~LoteTemporario()
    {
        try {
            db_.execute(QStringLiteral("RELEASE ") + nome_);
        } catch (...) {
        }
    }
    LoteTemporario(const LoteTemporario&) = delete;
    LoteTemporario& operator=(const LoteTemporario&) = delete;

private:
    kdb::Connection& db_;
    QString nome_;
};

} // namespace efd
