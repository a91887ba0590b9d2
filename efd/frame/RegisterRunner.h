#pragma once
// Runs a family of registers: the parent's rows in order, each row's line
// followed by the lines of its children, then the family's key-2 counts.
// A child query is prepared once and re-bound with each parent row's values,
// or, with a merge key, read once per walk of its parent and matched to the
// parent's rows by that key. Each statement is checked for the control
// columns the family reads of its rows as soon as it is prepared.
#include "RegisterDef.h"
#include "RunContext.h"

#include <QList>

#include <vector>

namespace efd {

class RegisterRunner {
public:
    // defs: a top-level register followed by its descendants, in the order
    // their lines stand under a parent row.
    explicit RegisterRunner(QList<RegisterDef> defs);

    // Writes the family; returns the number of lines of its top-level register.
    qint64 run(RunContext& ctx);

    // Opens the family's top-level query (when it runs at all) and tells
    // whether it has a row; run() then walks it without opening it again.
    static bool hasRows(const RegisterDef& top, RunContext& ctx);

    const QList<RegisterDef>& defs() const { return defs_; }

private:
    struct Node {
        QList<int> children;
        const RegisterFields* fields = nullptr; // looked up on the first line
        RowColumns columns;
        // the parent's columns of the bindings (or of the merge key), per parent query
        const kdb::Query* parent = nullptr;
        const QChar* parentSql = nullptr;
        std::vector<int> parentColumns;
        int mergeColumn = -1; // the child's key column, while merged rows are open
        // the statement whose control columns were checked, and where its
        // rows hold the document and the feeds' columns (-1: none)
        const kdb::Query* checked = nullptr;
        const QChar* checkedSql = nullptr;
        int documentColumn = -1;
        std::vector<std::pair<int, int>> feedColumns; // per feed: text, number
        bool merging = false;
        qint64 written = 0;
    };

    void runRegister(int index, const kdb::Query* parentRow, RunContext& ctx, const QString& document);
    void runMerged(int index, const kdb::Query& parentRow, RunContext& ctx, const QString& document);
    // The row's feeds, hook, line and children; false for a row beyond the
    // register's one line per parent (writtenBefore: its lines before this parent row).
    bool row(int index, kdb::Query& q, bool top, qint64 writtenBefore, RunContext& ctx, const QString& document);
    void closeMerged(int index);
    // Refuses the register's statement, once prepared, when it lacks a column
    // that its hooks, document, feeds or children's hooks and bindings read.
    void checkControls(int index, const kdb::Query& q);
    const std::vector<int>& parentColumns(int index, const kdb::Query& parentRow);

    QList<RegisterDef> defs_;
    std::vector<Node> nodes_;
    std::vector<kdb::Query*> mergedQueries_; // by index, while open
    qint64 topRows_ = 0;
};

} // namespace efd
