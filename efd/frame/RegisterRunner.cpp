#include "RegisterRunner.h"

#include <db/DbError.h>

namespace efd {

RegisterRunner::RegisterRunner(QList<RegisterDef> defs)
    : defs_(std::move(defs))
{
    if (defs_.isEmpty())
        throw kdb::DbError(QStringLiteral("Família de registros vazia."));
    for (int i = 1; i < defs_.size(); ++i) {
        bool found = false;
        for (int j = 0; j < i; ++j)
            found = found || defs_[j].code == defs_[i].parent;
        if (!found)
            throw kdb::DbError(QStringLiteral("Registro %1: o pai %2 não o precede na família.")
                                   .arg(defs_[i].code, defs_[i].parent));
    }
    children_.resize(defs_.size());
    bindingColumns_.resize(defs_.size());
    for (int i = 0; i < defs_.size(); ++i)
        children_[i] = childrenOf(defs_[i].code);
}

QList<int> RegisterRunner::childrenOf(const QString& code) const
{
    QList<int> out;
    for (int i = 1; i < defs_.size(); ++i)
        if (defs_[i].parent == code)
            out << i;
    return out;
}

qint64 RegisterRunner::run(RunContext& ctx)
{
    written_.assign(defs_.size(), 0);
    topRows_ = 0;
    const qint64 before = ctx.writer().count(defs_.front().code);
    runRegister(0, nullptr, ctx);
    for (int i = 0; i < defs_.size(); ++i) {
        const RegisterDef& s = defs_[i];
        switch (s.count) {
        case RegisterDef::Count::AfterFamily:
            ctx.writer().storeCount(s.code);
            break;
        case RegisterDef::Count::IfWritten:
            if (written_[i] > 0)
                ctx.writer().storeCount(s.code);
            break;
        case RegisterDef::Count::IfFamily:
            if (topRows_ > 0)
                ctx.writer().storeCount(s.code);
            break;
        case RegisterDef::Count::Never:
            break;
        }
    }
    return ctx.writer().count(defs_.front().code) - before;
}

bool RegisterRunner::hasRows(const RegisterDef& top, RunContext& ctx)
{
    if (top.queryFile.isEmpty() || (top.when && !top.when(nullptr, ctx)))
        return false;
    kdb::Query& q = ctx.query(top);
    if (!q.isOpen()) {
        ctx.bindParams(q);
        q.open();
    }
    return !q.eof();
}

void RegisterRunner::runRegister(int index, const kdb::Query* parentRow, RunContext& ctx)
{
    const RegisterDef& def = defs_[index];
    if (def.when && !def.when(parentRow, ctx))
        return;
    if (def.queryFile.isEmpty())
        return;
    kdb::Query& q = ctx.query(def);
    // A top-level query the block opener already opened (to learn IND_MOV)
    // is walked as it stands.
    const bool alreadyOpen = !parentRow && q.isOpen();
    if (!alreadyOpen)
        ctx.bindParams(q);
    if (parentRow) {
        // The parent's columns are looked up once per parent query.
        BindingColumns& cols = bindingColumns_[index];
        if (cols.parent != parentRow || cols.sql.constData() != parentRow->sql().constData()) {
            cols.parent = parentRow;
            cols.sql = parentRow->sql();
            cols.columns.clear();
            for (const ParentBinding& b : def.bindings) {
                const int col = parentRow->fieldIndex(b.column);
                if (col < 0)
                    throw kdb::DbError(QStringLiteral("Registro %1: o pai não tem a coluna %2.").arg(def.code, b.column),
                                       parentRow->sql());
                cols.columns.push_back(col);
            }
        }
        for (int i = 0; i < def.bindings.size(); ++i)
            q.setParam(def.bindings[i].param, parentRow->value(cols.columns[i]));
    }
    const QList<int>& children = children_[index];
    if (!alreadyOpen)
        q.open();
    qint64 position = 0;
    for (; !q.eof(); q.next()) {
        ++position;
        if (!parentRow)
            ++topRows_;
        for (const ScratchFeed& f : def.feeds) {
            QVariant text;
            QVariant number;
            if (!f.textColumn.isEmpty())
                text = q.field(f.textColumn).value;
            if (!f.numberColumn.isEmpty()) {
                number = q.field(f.numberColumn).value;
                if (f.skipZeroNumber && (number.isNull() || number.toDouble() <= 0))
                    continue;
            }
            // A Null headed for the scratch set is skipped, never an error.
            if ((f.textColumn.isEmpty() || text.isNull()) && (f.numberColumn.isEmpty() || number.isNull()))
                continue;
            ctx.scratch().insert(f.key, text, number);
        }
        const bool write = !def.onRow || def.onRow(q, ctx);
        if (write) {
            ctx.writer().writeRow(def.code, q, def.fields, def.numberedField, position);
            ++written_[index];
        }
        for (int child : children)
            runRegister(child, &q, ctx);
        if (def.occurrence == RegisterDef::Occurrence::AtMostOne)
            break;
    }
    q.close();
}

} // namespace efd
