/*
 * Turns SQLite's trace events into totals per SQL text and prints them ranked. The constructor
 * hands SQLite a pointer to this object; event() then receives each finished run and passes it to
 * record(), which finds the text's Figures and adds the run to them. After countWrites() the start
 * of a statement is traced too, so that the byte counters can be compared between start and end.
 * Labels are looked up only when printing, so name() and nameResources() may be called before or
 * after the statements run.
 */
#include "QueryProfile.h"

#include <db/Connection.h>

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstring>

QueryProfile::QueryProfile(sqlite3* db)
    : db_(db)
{
    sqlite3_trace_v2(db_, SQLITE_TRACE_PROFILE, &QueryProfile::event, this);
}

QueryProfile::~QueryProfile()
{
    // An empty mask and a null callback stop the events, which would otherwise reach a destroyed
    // object. The connection must still be open here.
    sqlite3_trace_v2(db_, 0, nullptr, nullptr);
}

void QueryProfile::nameResources(kdb::Connection& db, const QString& folder,
                                 const std::function<QString(const QString&)>& load)
{
    QDirIterator it(folder, {QStringLiteral("*.sql")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (load) {
            // The text has to match byte for byte what sqlite3_sql() will return, hence the same
            // rewrite as the program's own statements get.
            name(db.rewrite(load(path)).toUtf8(), QFileInfo(path).completeBaseName());
            continue;
        }
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            name(db.rewrite(QString::fromUtf8(f.readAll())).toUtf8(), QFileInfo(path).completeBaseName());
    }
}

void QueryProfile::name(const QByteArray& sql, const QString& label)
{
    names_.insert(sql, label);
}

void QueryProfile::countWrites(qint64 (*counter)(), qint64 (*part)())
{
    counter_ = counter;
    part_ = part;
    // A connection holds one trace callback, so this call replaces the constructor's registration
    // and must ask for the profile events again.
    sqlite3_trace_v2(db_, SQLITE_TRACE_PROFILE | SQLITE_TRACE_STMT, &QueryProfile::event, this);
}

int QueryProfile::event(unsigned type, void* self, void* stmt, void* nanoseconds)
{
    auto* p = static_cast<QueryProfile*>(self);
    if (type == SQLITE_TRACE_STMT && p->counter_)
        p->writtenAtStart_.insert(static_cast<sqlite3_stmt*>(stmt), {p->counter_(), p->part_ ? p->part_() : 0});
    if (type == SQLITE_TRACE_PROFILE)
        static_cast<QueryProfile*>(self)->record(static_cast<sqlite3_stmt*>(stmt),
                                                 qint64(*static_cast<sqlite3_int64*>(nanoseconds)));
    return 0;
}

void QueryProfile::record(sqlite3_stmt* stmt, qint64 nanoseconds)
{
    const char* sql = sqlite3_sql(stmt);
    if (!sql)
        return;
    // A statement's address may be reused after it is finalized: the text decides.
    auto known = byStatement_.constFind(stmt);
    int index = -1;
    // The index is kept rather than a pointer, because figures_ may move its elements when it
    // grows.
    if (known != byStatement_.constEnd() && std::strcmp(figures_[std::size_t(*known)].sql.constData(), sql) == 0) {
        index = *known;
    } else {
        const QByteArray text(sql);
        auto found = bySql_.constFind(text);
        if (found == bySql_.constEnd()) {
            figures_.push_back({text});
            found = bySql_.insert(text, int(figures_.size()) - 1);
        }
        index = *found;
        byStatement_.insert(stmt, index);
        ++figures_[std::size_t(index)].statements;
    }
    // The run ends now; the runs that ended since it started ran inside it.
    const qint64 end =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    // Events arrive in order of ending, so inner runs are already in open_. With inner runs at
    // 100-200 and 300-450 and an outer one at 50-500, inner is 250 and the outer's own time is 450
    // - 250 = 200. The outer run then replaces both, so a run around it subtracts 450 once.
    const qint64 start = end - nanoseconds;
    qint64 inner = 0;
    while (!open_.empty() && open_.back().start >= start) {
        inner += open_.back().length;
        open_.pop_back();
    }
    open_.push_back({start, nanoseconds});
    Figures& f = figures_[std::size_t(index)];
    ++f.runs;
    f.nanoseconds += nanoseconds;
    // Zero is the floor when the inner lengths add up to more than the run itself.
    f.ownNanoseconds += std::max<qint64>(0, nanoseconds - inner);
    // The last argument resets the counter as it is read, so each run adds only its own steps.
    f.vmSteps += sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_VM_STEP, 1);
    f.fullScanSteps += sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_FULLSCAN_STEP, 1);
    f.sorts += sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_SORT, 1);
    f.autoIndexRows += sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_AUTOINDEX, 1);
    if (counter_) {
        const auto started = writtenAtStart_.constFind(stmt);
        // A statement already running when countWrites() was called has no starting figures and
        // adds no bytes.
        if (started != writtenAtStart_.constEnd()) {
            f.written += counter_() - started->first;
            if (part_)
                f.writtenPart += part_() - started->second;
            writtenAtStart_.erase(started);
        }
    }
}

QString QueryProfile::label(const QByteArray& sql) const
{
    const auto it = names_.constFind(sql);
    if (it != names_.constEnd())
        return *it;
    // An inline statement: its first 70 characters without comments.
    QString text = QString::fromUtf8(sql);
    static const QRegularExpression comment(QStringLiteral("--[^\n]*"));
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    // Comments go first, while the line breaks that end them still exist: "SELECT a -- x",
    // newline, "FROM t" becomes "SELECT a FROM t". With the blanks collapsed first, everything
    // after the dashes would be lost.
    text.remove(comment);
    text = text.replace(blanks, QStringLiteral(" ")).trimmed();
    return text.left(70);
}

void QueryProfile::print(QTextStream& out, int top) const
{
    std::vector<const Figures*> order;
    for (const Figures& f : figures_)
        order.push_back(&f);
    std::sort(order.begin(), order.end(),
              [](const Figures* a, const Figures* b) { return a->ownNanoseconds > b->ownNanoseconds; });
    out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8  %9\n")
               .arg(QStringLiteral("own s"), 8)
               .arg(QStringLiteral("incl s"), 8)
               .arg(QStringLiteral("runs"), 8)
               .arg(QStringLiteral("stmts"), 5)
               .arg(QStringLiteral("vm steps"), 11)
               .arg(QStringLiteral("scan steps"), 11)
               .arg(QStringLiteral("sorts"), 7)
               .arg(QStringLiteral("autoindex"), 10)
               .arg(QStringLiteral("statement"));
    // A top of zero or less prints just the heading and the totals.
    for (std::size_t i = 0; i < order.size() && int(i) < top; ++i) {
        const Figures& f = *order[i];
        out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8  %9\n")
                   .arg(double(f.ownNanoseconds) / 1e9, 8, 'f', 3)
                   .arg(double(f.nanoseconds) / 1e9, 8, 'f', 3)
                   .arg(f.runs, 8)
                   .arg(f.statements, 5)
                   .arg(f.vmSteps, 11)
                   .arg(f.fullScanSteps, 11)
                   .arg(f.sorts, 7)
                   .arg(f.autoIndexRows, 10)
                   .arg(label(f.sql));
    }
    // Own times are summed, not inclusive ones, which would count an inner statement again in each
    // statement around it.
    qint64 own = 0;
    qint64 steps = 0;
    for (const Figures& f : figures_) {
        own += f.ownNanoseconds;
        steps += f.vmSteps;
    }
    out << QStringLiteral("%1 s and %2 vm steps in %3 statements; the rest of the run is outside any statement\n")
               .arg(double(own) / 1e9, 0, 'f', 3)
               .arg(steps)
               .arg(figures_.size());
    if (!counter_)
        return;
    std::vector<const Figures*> written;
    for (const Figures& f : figures_)
        if (f.written > 0)
            written.push_back(&f);
    std::sort(written.begin(), written.end(),
              [](const Figures* a, const Figures* b) { return a->written > b->written; });
    out << QStringLiteral("statements that wrote (their inner statements' writes included): %1\n").arg(written.size());
    for (const Figures* f : written) {
        out << QStringLiteral("%1 KB  ").arg(double(f->written) / 1024.0, 10, 'f', 1);
        if (part_)
            out << QStringLiteral("(%1 KB sorts)  ").arg(double(f->writtenPart) / 1024.0, 10, 'f', 1);
        out << label(f->sql) << "\n";
    }
}
