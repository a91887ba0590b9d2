#pragma once
// One register of an EFD layout, as data: where its rows come from, under
// which parent it stands, how its rows are matched to the parent's, and
// what its rows feed. Its fields are the layout's field table for its code.
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>
#include <source_location>

#include <db/Query.h>

namespace efd {

class RunContext;

// A child query parameter bound from a column of the parent's current row.
struct ParentBinding {
    QString param;
    QString column;
};

// A child read once per walk of its parent, its rows ordered as the parent's
// and matched to them by an ascending whole-number key: the rows whose
// childColumn equals the parent row's parentColumn stand under that row.
struct MergeKey {
    QString parentColumn;
    QString childColumn;
    bool isSet() const { return !parentColumn.isEmpty(); }
};

// A value of each row collected into a scratch key (for block 0).
struct ScratchFeed {
    int key = 0;
    QString textColumn;          // empty: no text
    QString numberColumn;        // empty: no number
    bool skipZeroNumber = false; // a number not above 0 is not collected
};

// A hook of a register, as the listings show it and the runner checks it.
enum class Hook { OnRow, When, RequiredChecked, WriteLines, LineAfterChildren };

// Where a hook was set, the layouts that wrapped or replaced it since, and
// the control columns it reads: of the register's own row (onRow,
// requiredChecked) or of its parent's (when, writeLines). A column ending in
// "?" is read only when the query has it.
struct HookNote {
    Hook hook = Hook::OnRow;
    QString source;      // "efd/layout014_017/BlocoC100EFD017.cpp"
    QStringList wrapped; // "016 (efd/layout014_017/Layout016.cpp)", in patch order
    QStringList columns;
};

// A control column a hook reads of its rows, by position: looked up by name
// once per statement (query and SQL) and read by index on every row after.
// Throws, as Query::field, when the statement has no such column.
class HookColumn {
public:
    explicit HookColumn(QString name)
        : name_(std::move(name))
    {
    }
    const QString& name() const { return name_; }
    int index(const kdb::Query& row) const;
    // A whole-number column (a flag the query computes) as SQLite reads it.
    qint64 integer(const kdb::Query& row) const;
    // The value as Query::field(name).asString() gives it.
    QString text(const kdb::Query& row) const;
    // The value as Query::field(name) gives it.
    kdb::Field field(const kdb::Query& row) const;

private:
    QString name_;
    mutable const kdb::Query* query_ = nullptr;
    mutable const QChar* sql_ = nullptr;
    mutable int index_ = -1;
};

struct RegisterDef {
    enum class Occurrence { EveryRow, AtMostOne };
    enum class Count {
        AfterFamily, // key 2 receives the count after the top-level loop, 0 included
        IfWritten,   // only when the register wrote a line
        IfFamily,    // after the top-level loop, 0 included, only when the top-level register had rows
        Never,
    };

    QString code;
    // The query: a component name ("Q_RegistroC100"), looked up in the
    // layout's query folders, or a resource or file path (":/...", "/...").
    // Empty: the register writes no lines of its own.
    QString query;
    QString parent; // empty for a register that stands on its own
    QList<ParentBinding> bindings;
    MergeKey merge; // set: read once per walk of the parent instead of per row
    // At most one line per parent row also when the field table says so.
    Occurrence occurrence = Occurrence::EveryRow;
    Count count = Count::AfterFamily;
    // A field written as the line's position among its parent row's lines
    // (1, 2, ...: rows whose line onRow skips take no number), whatever the
    // query holds; empty: none.
    QString numbered;
    // Fields whose codes the ERP keeps without their leading zeros: each
    // written filled with zeros to the length given (EfdWriter::zeroFilled).
    QList<std::pair<QString, int>> zeroFilled;
    // Text fields written without accents and with CR, LF and TAB taken out
    // (EfdWriter::plainText).
    QStringList plainText;
    // The column that names a row's document in field problems; the lines
    // below it name the same document unless they name their own.
    QString document;
    // Whether a row's empty required fields are recorded (empty: always); a
    // row the layout lets leave them empty (a cancelled document) says no.
    std::function<bool(const kdb::Query& row)> requiredChecked;
    // Whether the register runs at all for the parent's current row (or the run).
    std::function<bool(const kdb::Query* parentRow, RunContext&)> when;
    // Called for every row before its line is written; returns false to skip the line.
    std::function<bool(kdb::Query& row, RunContext&)> onRow;
    // Lines the layout writes itself under the parent's current row, from
    // what its hooks gathered, in place of a query's rows (and of its
    // children's: they are its own to write); returns the lines written.
    std::function<qint64(const kdb::Query& parentRow, RunContext&, const QString& document)> writeLines;
    // Set: a row's line needs what its children's rows sum. The line is
    // written provisionally from the row (its children read it), the
    // children's lines are held, and the hook then gives the line's values in
    // full (one per field after REG, as EfdWriter::writeValues takes them),
    // written in its place before them (EfdWriter::holdFamily).
    std::function<const std::vector<kdb::Query::Column>&(const kdb::Query& row, RunContext&)> lineAfterChildren;
    QList<ScratchFeed> feeds;
    // The hooks' notes (declareHook, wrapHook): the runner checks their
    // columns when the statement they read is prepared.
    QList<HookNote> hooks;
};

// Declares that the register's hook reads these control columns; the
// caller's source file is where the hook is defined.
void declareHook(RegisterDef& r, Hook hook, QStringList columns,
                 std::source_location where = std::source_location::current());
// Records that layout `layout` wrapped or replaced the register's hook (a
// hook set to nothing drops its note); `columns` are those the wrapper reads
// beyond the hook it wraps.
void wrapHook(RegisterDef& r, Hook hook, const QString& layout, QStringList columns = {},
              std::source_location where = std::source_location::current());
// The hook's note, or null.
const HookNote* hookNote(const RegisterDef& r, Hook hook);
// "onRow", "when", ...
QString hookName(Hook hook);

// The one way a layout declares a register: read from its own query
// Q_Registro<code>, with the count policy every declaration states; no
// parent, no bindings and a line per parent row unless the declaration says
// otherwise.
RegisterDef registro(const QString& code, RegisterDef::Count count, const QString& parent = {},
                     QList<ParentBinding> bindings = {},
                     RegisterDef::Occurrence occurrence = RegisterDef::Occurrence::EveryRow);
// The register read from another query than its own: a component of the
// layout's folders ("Q_RegistroK235_DESOSSA") or a path.
RegisterDef lidoDe(RegisterDef r, const QString& query);

} // namespace efd
