/*
 * Builds register declarations, keeps the notes on their hooks and reads hook columns by position.
 * A declaration starts in registro, may be pointed at another query, and gets one note per hook
 * from declareHook, which later layouts extend through wrapHook. The notes hold column names and
 * sources only; the hook functions are set on the register separately, and wrapHook looks at them
 * to decide whether a note stays.
 */
#include "RegisterDef.h"

#include <db/Query.h>

namespace efd {

int HookColumn::index(const kdb::Query& row) const
{
    // The statement is recognised by the addresses of the query and of its SQL buffer, which is
    // cheaper per row than comparing text. Both are stored only after the lookup succeeds, so a
    // column that was not found is looked up again on the next call.
    if (query_ != &row || sql_ != row.sql().constData()) {
        index_ = row.requiredFieldIndex(name_);
        query_ = &row;
        sql_ = row.sql().constData();
    }
    return index_;
}

qint64 HookColumn::integer(const kdb::Query& row) const
{
    return row.columnInt(index(row));
}

QString HookColumn::text(const kdb::Query& row) const
{
    return kdb::Field{row.value(index(row))}.asString();
}

kdb::Field HookColumn::field(const kdb::Query& row) const
{
    return kdb::Field{row.value(index(row))};
}

namespace {

// The source file from the repository's efd/ folder on, whatever folder it was built in.
QString sourceFile(const std::source_location& where)
{
    const QString path = QString::fromUtf8(where.file_name());
    // "/src/efd/layout014_017/Layout016.cpp" gives "efd/layout014_017/Layout016.cpp"; a path
    // without "efd/" stays whole.
    const qsizetype at = path.lastIndexOf(QStringLiteral("efd/"));
    return at < 0 ? path : path.mid(at);
}

HookNote* note(RegisterDef& r, Hook hook)
{
    for (HookNote& n : r.hooks)
        if (n.hook == hook)
            return &n;
    return nullptr;
}

bool isSet(const RegisterDef& r, Hook hook)
{
    switch (hook) {
    case Hook::OnRow: return bool(r.onRow);
    case Hook::When: return bool(r.when);
    case Hook::RequiredChecked: return bool(r.requiredChecked);
    case Hook::WriteLines: return bool(r.writeLines);
    case Hook::LineAfterChildren: return bool(r.lineAfterChildren);
    }
    return false;
}

} // namespace

void declareHook(RegisterDef& r, Hook hook, QStringList columns, std::source_location where)
{
    HookNote* n = note(r, hook);
    if (!n) {
        r.hooks << HookNote{.hook = hook};
        n = &r.hooks.back();
    }
    // Declaring a hook again starts its note over: source and columns are replaced and earlier
    // wrappers forgotten.
    n->source = sourceFile(where);
    n->wrapped.clear();
    n->columns = std::move(columns);
}

void wrapHook(RegisterDef& r, Hook hook, const QString& layout, QStringList columns, std::source_location where)
{
    HookNote* n = note(r, hook);
    // Reads the function itself, so a layout must assign or clear the hook before it calls this.
    if (!isSet(r, hook)) {
        if (n)
            r.hooks.removeIf([hook](const HookNote& h) { return h.hook == hook; });
        return;
    }
    if (!n) {
        // With no note to extend, the wrapping layout's file becomes the source and is not listed
        // as a wrapper.
        r.hooks << HookNote{.hook = hook, .source = sourceFile(where)};
        n = &r.hooks.back();
    } else {
        n->wrapped << QStringLiteral("%1 (%2)").arg(layout, sourceFile(where));
    }
    // Columns are joined without duplicates, keeping those of the wrapped hook, as the wrapper may
    // still call it.
    for (const QString& c : columns)
        if (!n->columns.contains(c))
            n->columns << c;
}

const HookNote* hookNote(const RegisterDef& r, Hook hook)
{
    for (const HookNote& n : r.hooks)
        if (n.hook == hook)
            return &n;
    return nullptr;
}

QString hookName(Hook hook)
{
    switch (hook) {
    case Hook::OnRow: return QStringLiteral("onRow");
    case Hook::When: return QStringLiteral("when");
    case Hook::RequiredChecked: return QStringLiteral("requiredChecked");
    case Hook::WriteLines: return QStringLiteral("writeLines");
    case Hook::LineAfterChildren: return QStringLiteral("lineAfterChildren");
    }
    return {};
}

RegisterDef registro(const QString& code, RegisterDef::Count count, const QString& parent,
                     QList<ParentBinding> bindings, RegisterDef::Occurrence occurrence)
{
    RegisterDef r;
    r.code = code;
    r.query = QStringLiteral("Q_Registro") + code;
    r.parent = parent;
    r.bindings = std::move(bindings);
    r.occurrence = occurrence;
    r.count = count;
    return r;
}

RegisterDef lidoDe(RegisterDef r, const QString& query)
{
    // Only the query changes; the code stays, and with it the field table and count the register
    // is written under.
    r.query = query;
    return r;
}

} // namespace efd
