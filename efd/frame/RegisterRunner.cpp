/*
 * Walks a family of registers depth first and writes its lines: each row of a register is handled,
 * then its children run under it before the next row is read. The first definition is the top of
 * the family, and the others hang from their parents by index. A child's query is either opened
 * anew for each parent row or, with a merge key, opened once and advanced alongside the parent's
 * rows. Column positions are cached per statement, and line counts are kept per node for a whole
 * run, then used to decide which register counts are stored.
 */
#include "RegisterRunner.h"

#include "EfdError.h"

namespace efd {

RegisterRunner::RegisterRunner(QList<RegisterDef> defs)
    : defs_(std::move(defs))
{
    if (defs_.isEmpty())
        throw EfdError(QStringLiteral("Família de registros vazia."));
    nodes_.resize(defs_.size());
    mergedQueries_.assign(defs_.size(), nullptr);
    for (int i = 1; i < defs_.size(); ++i) {
        int parent = -1;
        // Only earlier definitions are searched, so a parent always has a lower index than its
        // children and the tree cannot hold a cycle. If a code occurs more than once, the nearest
        // preceding one becomes the parent.
        for (int j = 0; j < i; ++j)
            if (defs_[j].code == defs_[i].parent)
                parent = j;
        if (parent < 0)
            throw EfdError(QStringLiteral("Registro %1: o pai %2 não o precede na família.")
                               .arg(defs_[i].code, defs_[i].parent));
        nodes_[parent].children << i;
    }
}

qint64 RegisterRunner::run(RunContext& ctx)
{
    for (Node& n : nodes_)
        n.written = 0;
    topRows_ = 0;
    const qint64 before = ctx.writer().count(defs_.front().code);
    runRegister(0, nullptr, ctx, QString());
    // Counts are stored only after the whole walk, when the lines written and the top-level rows
    // are final.
    for (int i = 0; i < defs_.size(); ++i) {
        const RegisterDef& s = defs_[i];
        switch (s.count) {
        case RegisterDef::Count::AfterFamily:
            ctx.writer().storeCount(s.code);
            break;
        case RegisterDef::Count::IfWritten:
            if (nodes_[i].written > 0)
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
    // The writer may already have counted lines of this register before the run, so the result is
    // the difference.
    return ctx.writer().count(defs_.front().code) - before;
}

bool RegisterRunner::hasRows(const RegisterDef& top, RunContext& ctx)
{
    if (top.query.isEmpty() || (top.when && !top.when(nullptr, ctx)))
        return false;
    // The query is left open on its first row, and runRegister then walks it from there without
    // binding or opening it again.
    kdb::Query& q = ctx.query(top);
    if (!q.isOpen()) {
        ctx.bindParams(q);
        q.open();
    }
    return !q.eof();
}

const std::vector<int>& RegisterRunner::parentColumns(int index, const kdb::Query& parentRow)
{
    Node& n = nodes_[index];
    if (n.parent == &parentRow && n.parentSql == parentRow.sql().constData())
        return n.parentColumns;
    const RegisterDef& def = defs_[index];
    n.parent = &parentRow;
    n.parentSql = parentRow.sql().constData();
    n.parentColumns.clear();
    QStringList names;
    for (const ParentBinding& b : def.bindings)
        names << b.column;
    // The merge column goes in last: runMerged takes it with back(), while the bindings keep their
    // own indexes in front of it.
    if (def.merge.isSet())
        names << def.merge.parentColumn;
    for (const QString& name : names) {
        const int col = parentRow.fieldIndex(name);
        if (col < 0)
            throw EfdError(QStringLiteral("Registro %1: o pai não tem a coluna %2.").arg(def.code, name),
                           parentRow.sql());
        n.parentColumns.push_back(col);
    }
    return n.parentColumns;
}

void RegisterRunner::checkControls(int index, const kdb::Query& q)
{
    Node& n = nodes_[index];
    // Runs in full once per statement; later parent rows reusing the same query and SQL return
    // here.
    if (n.checked == &q && n.checkedSql == q.sql().constData())
        return;
    const RegisterDef& def = defs_[index];
    // An empty name means nothing is read, and a name ending in "?" is optional, so both pass.
    const auto need = [&](const QString& column, const QString& reader) {
        if (column.isEmpty() || column.endsWith(u'?') || q.fieldIndex(column) >= 0)
            return;
        throw EfdError(QStringLiteral("Registro %1: a consulta não tem a coluna de controle %2 (%3).")
                           .arg(def.code, column, reader),
                       q.sql());
    };
    for (const HookNote& h : def.hooks)
        if (h.hook == Hook::OnRow || h.hook == Hook::RequiredChecked || h.hook == Hook::LineAfterChildren)
            for (const QString& c : h.columns)
                need(c, hookName(h.hook));
    need(def.document, QStringLiteral("document"));
    for (const ScratchFeed& f : def.feeds) {
        need(f.textColumn, QStringLiteral("feeds"));
        need(f.numberColumn, QStringLiteral("feeds"));
    }
    // Children's when and writeLines hooks, bindings and merge keys read this query's row as their
    // parent row. Checking them here reports a missing column even if this query returns no rows.
    for (int child : n.children) {
        const RegisterDef& c = defs_[child];
        for (const HookNote& h : c.hooks)
            if (h.hook == Hook::When || h.hook == Hook::WriteLines)
                for (const QString& col : h.columns)
                    need(col, QStringLiteral("%1 de %2").arg(hookName(h.hook), c.code));
        for (const ParentBinding& b : c.bindings)
            need(b.column, QStringLiteral("parâmetro %1 de %2").arg(b.param, c.code));
        if (c.merge.isSet())
            need(c.merge.parentColumn, QStringLiteral("chave de %1").arg(c.code));
    }
    // A column the statement lacks stays -1: row() then asks for it by name
    // and fails as it always did.
    const auto at = [&q](const QString& column) { return column.isEmpty() ? -1 : q.fieldIndex(column); };
    n.documentColumn = at(def.document);
    // One pair per feed in the order of def.feeds, since row() pairs them by index.
    n.feedColumns.clear();
    for (const ScratchFeed& f : def.feeds)
        n.feedColumns.emplace_back(at(f.textColumn), at(f.numberColumn));
    n.checked = &q;
    n.checkedSql = q.sql().constData();
}

void RegisterRunner::runRegister(int index, const kdb::Query* parentRow, RunContext& ctx, const QString& document)
{
    const RegisterDef& def = defs_[index];
    if (def.when && !def.when(parentRow, ctx))
        return;
    if (def.writeLines && parentRow) {
        // The hook's own lines count as written, so IfWritten sees them; returning here keeps the
        // children from running.
        nodes_[index].written += def.writeLines(*parentRow, ctx, document);
        return;
    }
    if (def.query.isEmpty())
        return;
    if (parentRow && def.merge.isSet()) {
        runMerged(index, *parentRow, ctx, document);
        return;
    }
    kdb::Query& q = ctx.query(def);
    // A top-level query the block opener already opened (to learn IND_MOV)
    // is walked as it stands.
    const bool alreadyOpen = !parentRow && q.isOpen();
    if (!alreadyOpen)
        ctx.bindParams(q);
    if (parentRow) {
        const std::vector<int>& cols = parentColumns(index, *parentRow);
        for (int i = 0; i < def.bindings.size(); ++i)
            q.setParam(def.bindings[i].param, parentRow->value(cols[std::size_t(i)]));
    }
    if (!alreadyOpen)
        q.open();
    checkControls(index, q);
    const bool once = def.occurrence == RegisterDef::Occurrence::AtMostOne;
    // written grows over the whole run, so this mark is what tells the lines under the current
    // parent row from those under earlier ones.
    const qint64 before = nodes_[index].written;
    for (; !q.eof(); q.next()) {
        // With AtMostOne the walk ends after the first row, even when onRow skipped that row's
        // line.
        if (!row(index, q, !parentRow, before, ctx, document) || once)
            break;
    }
    q.close();
    // Merged children span all rows of this walk. They are closed when it ends so that the next
    // walk of this register reads them from the start.
    for (int child : nodes_[index].children)
        closeMerged(child);
}

void RegisterRunner::runMerged(int index, const kdb::Query& parentRow, RunContext& ctx, const QString& document)
{
    const RegisterDef& def = defs_[index];
    Node& n = nodes_[index];
    kdb::Query& q = ctx.query(def);
    // Opened at the first parent row that reaches this point and kept open for the following ones,
    // with the cursor carrying over between calls.
    if (!n.merging) {
        ctx.bindParams(q);
        q.open();
        n.mergeColumn = q.fieldIndex(def.merge.childColumn);
        if (n.mergeColumn < 0)
            throw EfdError(QStringLiteral("Registro %1: a consulta não tem a coluna %2.")
                               .arg(def.code, def.merge.childColumn),
                           q.sql());
        checkControls(index, q);
        n.merging = true;
        mergedQueries_[std::size_t(index)] = &q;
    }
    const qint64 key = parentRow.columnInt(parentColumns(index, parentRow).back());
    // Rows of parents that were not walked are passed over.
    while (!q.eof() && q.columnInt(n.mergeColumn) < key)
        q.next();
    const bool once = def.occurrence == RegisterDef::Occurrence::AtMostOne;
    const qint64 before = n.written;
    bool done = false;
    for (; !q.eof() && q.columnInt(n.mergeColumn) == key; q.next()) {
        // Once done, the remaining rows of this key are still read past but not handled, leaving
        // the cursor at the next key.
        if (!done)
            done = !row(index, q, false, before, ctx, document) || once;
    }
}

void RegisterRunner::closeMerged(int index)
{
    Node& n = nodes_[index];
    // A node that was not merging has nothing open here: its children were closed when its own
    // walk ended, or were never opened.
    if (!n.merging)
        return;
    if (kdb::Query* q = mergedQueries_[std::size_t(index)])
        q->close();
    mergedQueries_[std::size_t(index)] = nullptr;
    n.merging = false;
    for (int child : n.children)
        closeMerged(child);
}

bool RegisterRunner::row(int index, kdb::Query& q, bool top, qint64 writtenBefore, RunContext& ctx,
                         const QString& document)
{
    const RegisterDef& def = defs_[index];
    Node& n = nodes_[index];
    // Counts rows, not lines, so IfFamily stores its counts even if onRow skipped every line.
    if (top)
        ++topRows_;
    // Feeds are collected before onRow is asked, so a row whose line is skipped still contributes
    // its values.
    for (qsizetype k = 0; k < def.feeds.size(); ++k) {
        const ScratchFeed& f = def.feeds[k];
        const auto [textColumn, numberColumn] = n.feedColumns[std::size_t(k)];
        QVariant text;
        QVariant number;
        if (!f.textColumn.isEmpty())
            text = textColumn >= 0 ? q.value(textColumn) : q.field(f.textColumn).value;
        if (!f.numberColumn.isEmpty()) {
            number = numberColumn >= 0 ? q.value(numberColumn) : q.field(f.numberColumn).value;
            // Leaves out the whole feed entry, its text included, when the number is null, zero or
            // negative.
            if (f.skipZeroNumber && (number.isNull() || number.toDouble() <= 0))
                continue;
        }
        // A Null headed for the scratch set is skipped, never an error.
        if ((f.textColumn.isEmpty() || text.isNull()) && (f.numberColumn.isEmpty() || number.isNull()))
            continue;
        ctx.scratch().insert(f.key, text, number);
    }
    const QString doc = def.document.isEmpty() ? document
                      : n.documentColumn >= 0 ? kdb::Field{q.value(n.documentColumn)}.asString().trimmed()
                                              : q.field(def.document).asString().trimmed();
    bool held = false;
    bool checkRequired = true;
    // A false answer skips only this row's line; the children below still run for the row.
    if (!def.onRow || def.onRow(q, ctx)) {
        if (!n.fields)
            n.fields = &ctx.fields(def.code);
        // A register of one line per parent never gets a second: the row is
        // recorded and its line, with what stands below it, left out.
        if (n.fields->once && n.written > writtenBefore) {
            ctx.writer().recordProblem(def.code, QString(), QStringLiteral("mais de uma linha sob o mesmo registro pai"),
                                       doc, QString());
            // False ends the parent row's share of this register, and the children of the surplus
            // row are not run.
            return false;
        }
        // Numbered by the lines written under the parent row, not by its rows.
        checkRequired = !def.requiredChecked || def.requiredChecked(q);
        held = bool(def.lineAfterChildren);
        // Holding starts before the provisional line, so that this line and those of the children
        // all fall inside the held family.
        if (held)
            ctx.writer().holdFamily();
        // The position passed is counted from the parent row's mark: with 5 lines before it and 7
        // written so far, this line is number 3.
        ctx.writer().writeRow(*n.fields, q, n.columns, def.numbered, n.written - writtenBefore + 1, doc,
                              checkRequired);
        ++n.written;
    }
    // Children read q's current row, so they must finish before the caller moves to the next one.
    for (int child : n.children)
        runRegister(child, &q, ctx, doc);
    if (held) {
        // Asked only now, when the children's rows have passed through their hooks and the sums
        // are complete. The values are held by reference, so the hook's storage must last until
        // writeValues returns. The line was already counted in written when first written and is
        // not counted there again.
        const std::vector<kdb::Query::Column>& full = def.lineAfterChildren(q, ctx);
        ctx.writer().finishFamily();
        ctx.writer().writeValues(*n.fields, full, doc, checkRequired);
        ctx.writer().releaseFamily();
    }
    return true;
}

} // namespace efd
