#pragma once
// One register of an EFD layout, as data: where its rows come from, how many
// fields it writes, under which parent it stands, and what its rows feed.
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace kdb {
class Query;
}

namespace efd {

class RunContext;

// A child query parameter bound from a column of the parent's current row.
struct ParentBinding {
    QString param;
    QString column;
};

// A value of each row collected into a scratch key (for block 0).
struct ScratchFeed {
    int key = 0;
    QString textColumn;   // empty: no text
    QString numberColumn; // empty: no number
    bool skipZeroNumber = false; // a number not above 0 is not collected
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
    QString queryFile;  // resource path of the SQL; empty when lines come from the hook
    int fields = 0;     // fields written; 0: up to the "#FIM#" column
    QString parent;     // empty for a register that stands on its own
    QList<ParentBinding> bindings;
    Occurrence occurrence = Occurrence::EveryRow;
    Count count = Count::AfterFamily;
    // A field (0-based; -1: none) written as the row's position among the
    // query's rows for the parent row (1, 2, ...), whatever the column holds.
    int numberedField = -1;
    // Whether the register runs at all for the parent's current row (or the run).
    std::function<bool(const kdb::Query* parentRow, RunContext&)> when;
    // Called for every row before its line is written; returns false to skip the line.
    std::function<bool(kdb::Query& row, RunContext&)> onRow;
    QList<ScratchFeed> feeds;
};

} // namespace efd
