#pragma once
// Runs a family of registers: the parent's rows in order, each row's line
// followed by the lines of its children (each child query prepared once and
// re-bound with the parent row's values), then the family's key-2 counts.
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
    void runRegister(int index, const kdb::Query* parentRow, RunContext& ctx);
    QList<int> childrenOf(const QString& code) const;

    QList<RegisterDef> defs_;
    std::vector<QList<int>> children_; // by index
    struct BindingColumns {
        const kdb::Query* parent = nullptr;
        QString sql;
        std::vector<int> columns; // parent columns of the bindings, in order
    };
    std::vector<BindingColumns> bindingColumns_; // by index
    std::vector<qint64> written_; // lines by index
    qint64 topRows_ = 0;
};

} // namespace efd
