#pragma once
// Per-statement figures of one SQLite connection, from its profile events:
// how often each statement ran and from how many prepared statements; its wall time from first step to reset,
// which includes what its caller did between rows (so a parent query of a
// register family counts its children: "incl"), and that time less the
// statements that ran inside it ("own": the statement and the handling of
// its rows); its virtual machine steps and the steps of full scans, sorts
// and automatic indexes. Statements are named after the query file whose
// text they are, when one is given.
#include <QHash>
#include <QString>
#include <QTextStream>

#include <functional>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace kdb {
class Connection;
}

class QueryProfile {
public:
    // Starts recording on the connection's handle; stops in the destructor.
    explicit QueryProfile(sqlite3* db);
    ~QueryProfile();
    QueryProfile(const QueryProfile&) = delete;
    QueryProfile& operator=(const QueryProfile&) = delete;

    // Names the statements prepared from the .sql resources under folder
    // (":/efd"), by their text after the connection's rewrite; `load` reads a
    // resource's text as its program does (the file as it stands without it).
    void nameResources(kdb::Connection& db, const QString& folder,
                       const std::function<QString(const QString&)>& load = {});
    void name(const QByteArray& sql, const QString& label);

    // Counts, for each statement, what `counter` (a running total of bytes
    // written) grew by from its first step to its end: with a counter of
    // SQLite's temporary files, what the statement spilled to disk; `part`,
    // a counter of some of those bytes (the sorters'), is shown beside it.
    void countWrites(qint64 (*counter)(), qint64 (*part)() = nullptr);

    // The top statements by wall time, one line each; with a counter, then
    // every statement that wrote, by bytes.
    void print(QTextStream& out, int top) const;

private:
    struct Figures {
        QByteArray sql;
        qint64 runs = 0;
        qint64 statements = 0; // prepared statements seen with this text
        qint64 nanoseconds = 0;
        qint64 ownNanoseconds = 0;
        qint64 vmSteps = 0;
        qint64 fullScanSteps = 0;
        qint64 sorts = 0;
        qint64 autoIndexRows = 0;
        qint64 written = 0;
        qint64 writtenPart = 0;
    };
    static int event(unsigned type, void* self, void* stmt, void* nanoseconds);
    void record(sqlite3_stmt* stmt, qint64 nanoseconds);
    QString label(const QByteArray& sql) const;

    sqlite3* db_;
    std::vector<Figures> figures_;
    QHash<QByteArray, int> bySql_;
    QHash<sqlite3_stmt*, int> byStatement_;
    QHash<QByteArray, QString> names_;
    // Finished runs not yet inside a finished outer run: start, length (ns).
    struct Run {
        qint64 start;
        qint64 length;
    };
    std::vector<Run> open_;
    qint64 (*counter_)() = nullptr;
    qint64 (*part_)() = nullptr;
    // Both counters at each running statement's first step.
    QHash<sqlite3_stmt*, std::pair<qint64, qint64>> writtenAtStart_;
};
