/*
 * Edits an EFD layout in memory and turns query names into SQL text. Registers sit in the families
 * of the blocks' steps, while their field tables sit apart in `fields`, so dropping a register has
 * to touch both. A patch starts as the copy made by patched() and is then changed by remove(),
 * insertAfter() and the step methods; markFieldRules() comes after those edits, since it writes
 * the registers' rules into the field tables. Lookups scan in file order and take the first match.
 * querySql() follows `sqlFolders` from the front, so the folder patched() puts first wins.
 */
#include "LayoutDef.h"

#include "QueryPatch.h"
#include "RunContext.h"

#include "EfdError.h"

#include <QFile>

#include <functional>

namespace efd {

void BlockDef::addFamily(QList<RegisterDef> family)
{
    BlockStep s;
    // The name is read before the list is moved away on the next line; an empty list gives a step
    // without a name that isFamily() does not count as a family.
    s.name = family.isEmpty() ? QString() : family.front().code;
    s.family = std::move(family);
    steps << std::move(s);
}

void BlockDef::addPass(const QString& name, std::function<void(RunContext&)> pass,
                       std::function<bool(RunContext&)> stepWhen)
{
    BlockStep s;
    s.name = name;
    s.pass = std::move(pass);
    s.when = std::move(stepWhen);
    steps << std::move(s);
}

// The pointer goes into `steps`, so inserting or removing a step afterwards can leave it dangling.
BlockStep* BlockDef::step(const QString& name)
{
    for (BlockStep& s : steps)
        if (s.name == name)
            return &s;
    return nullptr;
}

namespace {

// The position of a block's step of that name; -1 when absent.
int indexOfStep(const BlockDef& b, const QString& name)
{
    for (int i = 0; i < b.steps.size(); ++i)
        if (b.steps[i].name == name)
            return i;
    return -1;
}

// Lets the two patching methods fail before they change anything: the throw comes while the index
// is being worked out, so `steps` stays as it was.
int existingStep(const BlockDef& b, const QString& name)
{
    const int i = indexOfStep(b, name);
    if (i < 0)
        throw EfdError(QStringLiteral("Bloco %1: passo %2 não encontrado.").arg(b.code, name));
    return i;
}

} // namespace

void BlockDef::insertStepAfter(const QString& name, BlockStep s)
{
    steps.insert(existingStep(*this, name) + 1, std::move(s));
}

void BlockDef::replaceStep(const QString& name, BlockStep s)
{
    // The whole step is exchanged, its name, pass and `when` included, so later calls have to use
    // the new step's name.
    steps[existingStep(*this, name)] = std::move(s);
}

// Takes out the step alone; the field tables of a family's registers stay, unlike with
// LayoutDef::remove().
bool BlockDef::removeStep(const QString& name)
{
    const int i = indexOfStep(*this, name);
    if (i >= 0)
        steps.removeAt(i);
    return i >= 0;
}

LayoutDef LayoutDef::patched(const QString& cod, const QString& sqlFolder) const
{
    LayoutDef l = *this;
    // `codVer` is this layout's own, not the copy's: a layout "B" patched as "A" gives codVer "A"
    // and newer "B".
    l.newer = codVer;
    l.codVer = cod;
    // With no folder given, the copy looks its queries up in exactly the folders of this layout.
    if (!sqlFolder.isEmpty())
        l.sqlFolders.prepend(sqlFolder);
    return l;
}

BlockDef* LayoutDef::block(const QString& code)
{
    for (BlockDef& b : blocks)
        if (b.code == code)
            return &b;
    return nullptr;
}

RegisterDef* LayoutDef::find(const QString& reg)
{
    for (BlockDef& b : blocks)
        for (BlockStep& step : b.steps)
            for (RegisterDef& s : step.family)
                if (s.code == reg)
                    return &s;
    return nullptr;
}

void LayoutDef::markFieldRules()
{
    for (const BlockDef& b : blocks)
        for (const BlockStep& step : b.steps)
            for (const RegisterDef& s : step.family) {
                // A register without rules is passed over before its table is needed, so one that
                // has no field table does no harm here.
                if (s.zeroFilled.isEmpty() && s.plainText.isEmpty())
                    continue;
                RegisterFields* reg = fields.find(s.code);
                const auto campo = [&](const QString& name) -> FieldDef& {
                    // A missing table and a missing field both end as -1 and throw; fields marked
                    // before the throw stay marked.
                    const int i = reg ? reg->indexOf(name) : -1;
                    if (i < 0)
                        throw EfdError(
                            QStringLiteral("Registro %1: não há o campo %2 da regra do registro.").arg(s.code, name));
                    return reg->fields[i];
                };
                for (const auto& [name, width] : s.zeroFilled)
                    campo(name).zeroFill = width;
                for (const QString& name : s.plainText)
                    campo(name).plain = true;
            }
}

RegisterDef* LayoutDef::find(const QString& reg, const QString& query)
{
    for (BlockDef& b : blocks)
        for (BlockStep& step : b.steps)
            for (RegisterDef& s : step.family)
                if (s.code == reg && s.query == query)
                    return &s;
    return nullptr;
}

// The count goes up once for each definition found under a listed code; descendants that go along
// with it are not counted.
int LayoutDef::remove(const QStringList& codes, Removal what)
{
    // removeFirst() drops field tables together with the lines, so Removal::Lines needs this copy
    // to put them back at the end.
    const FieldTable before = fields;
    int n = 0;
    for (const QString& code : codes) {
        // Repeats until no definition is left, as one code can stand in several families: three
        // definitions of a code add 3.
        if (what != Removal::FieldTable)
            while (removeFirst(code))
                ++n;
        // Also reaches a code that had a table but no definition, which the loop above never
        // touches.
        if (what != Removal::Lines)
            fields.remove(code);
    }
    if (what == Removal::Lines)
        fields = before;
    return n;
}

bool LayoutDef::removeBlock(const QString& code)
{
    for (int i = 0; i < blocks.size(); ++i) {
        if (blocks[i].code != code)
            continue;
        // Tables are matched by prefix, so with code "C" the tables of C001 and C100 go, whether
        // or not a step holds those registers.
        for (const QString& reg : fields.codes())
            if (reg.startsWith(code))
                fields.remove(reg);
        blocks.removeAt(i);
        return true;
    }
    return false;
}

bool LayoutDef::removeFirst(const QString& reg)
{
    for (BlockDef& b : blocks) {
        for (int f = 0; f < b.steps.size(); ++f) {
            auto& family = b.steps[f].family;
            for (int i = 0; i < family.size(); ++i) {
                if (family[i].code != reg)
                    continue;
                // Collects the codes whose field tables go; it also serves as the set of removed
                // parents for the scan below.
                QStringList gone{reg};
                if (i == 0) {
                    // The codes are gathered first because `family` lives inside the step that is
                    // about to be removed.
                    for (const RegisterDef& d : family)
                        gone << d.code;
                    b.steps.removeAt(f);
                } else {
                    // the register and every register below it
                    family.removeAt(i);
                    // After the removal, index i holds the next register. A child is dropped when
                    // its parent is already in `gone`, so descendants must follow their parent in
                    // the list. Removing C170 from C100, C170, C171 (parent C170), C190 (parent
                    // C100) takes C171 too and keeps C190. `j` stays put after a removal, since
                    // the next entry has moved into its place.
                    for (int j = i; j < family.size();) {
                        if (gone.contains(family[j].parent)) {
                            gone << family[j].code;
                            family.removeAt(j);
                        } else {
                            ++j;
                        }
                    }
                }
                for (const QString& code : gone)
                    fields.remove(code);
                return true;
            }
        }
    }
    return false;
}

// Changes the first matching family and adds no field table. With `after` given, the register
// lands directly behind the anchor, ahead of any descendants the anchor has; with it empty, the
// family is found through def.parent.
void LayoutDef::insertAfter(const QString& after, const RegisterDef& def)
{
    for (BlockDef& b : blocks) {
        for (BlockStep& step : b.steps) {
            auto& family = step.family;
            for (int i = 0; i < family.size(); ++i) {
                const bool anchor = after.isEmpty() ? family[i].code == def.parent : family[i].code == after;
                if (!anchor)
                    continue;
                if (after.isEmpty())
                    family.append(def);
                else
                    family.insert(i + 1, def);
                return;
            }
        }
    }
    throw EfdError(QStringLiteral("Leiaute %1: registro %2 não encontrado para incluir %3.")
                       .arg(codVer, after.isEmpty() ? def.parent : after, def.code));
}

// A code with several definitions comes out once for each of them.
QStringList LayoutDef::registerCodes() const
{
    QStringList out;
    for (const BlockDef& b : blocks)
        for (const BlockStep& step : b.steps)
            for (const RegisterDef& s : step.family)
                out << s.code;
    return out;
}

// Gives the first file found even when that is a patch file, so reading this path is not the same
// as calling querySql().
QString LayoutDef::queryPath(const QString& query) const
{
    if (query.startsWith(u':') || query.startsWith(u'/'))
        return query;
    for (const QString& folder : sqlFolders) {
        const QString path = folder + u'/' + query + QStringLiteral(".sql");
        if (QFile::exists(path))
            return path;
    }
    throw EfdError(QStringLiteral("Leiaute %1: consulta %2 não encontrada em %3.")
                       .arg(codVer, query, sqlFolders.join(QStringLiteral(", "))));
}

QString LayoutDef::querySql(const QString& query) const
{
    // A direct path is loaded without looking for a patch in it.
    if (query.startsWith(u':') || query.startsWith(u'/'))
        return withoutRegionMarkers(loadSql(query));
    // The text of the first file of `name` at or after folder `from`, its
    // patch applied to the text below it: the same name in the later
    // folders, or the base it names as this layout resolves it.
    std::function<QString(const QString&, qsizetype, int)> resolve = [&](const QString& name, qsizetype from,
                                                                         int depth) -> QString {
        // Two queries naming each other as base would recurse forever; depths 0 to 16 are let
        // through and 17 throws.
        if (depth > 16)
            throw EfdError(QStringLiteral("Leiaute %1: consulta %2: bases em ciclo.").arg(codVer, query));
        for (qsizetype i = from; i < sqlFolders.size(); ++i) {
            const QString path = sqlFolders[i] + u'/' + name + QStringLiteral(".sql");
            if (!QFile::exists(path))
                continue;
            const QString text = loadSql(path);
            if (!isQueryPatch(text))
                return text;
            const QString base = queryPatchBase(text);
            // A patch without a base goes on at folder i + 1, so it cannot find itself again. With
            // folders [A, B] and the query in both, A's patch is applied to B's text. A named base
            // starts again at folder 0, so a patch of the base in a front folder counts too.
            return applyQueryPatch(base.isEmpty() ? resolve(name, i + 1, depth + 1) : resolve(base, 0, depth + 1),
                                   text, path);
        }
        throw EfdError(QStringLiteral("Leiaute %1: consulta %2 não encontrada em %3.")
                           .arg(codVer, name, sqlFolders.mid(from).join(QStringLiteral(", "))));
    };
    // Markers are stripped once the whole chain is applied, so this code hands each patch the text
    // below it with its markers still in.
    return withoutRegionMarkers(resolve(query, 0, 0));
}

} // namespace efd
