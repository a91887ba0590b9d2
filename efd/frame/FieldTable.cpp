/*
 * Turns the text of a field table into registers with their ordered fields, and serves lookups on
 * them by code. parse() goes line by line, a heading opening a register and the field lines after
 * it filling that register, and the first malformed line throws, so no partial table is returned.
 * The registers live in a hash, which has no useful order, so order_ keeps the codes in sequence
 * and has to change along with it. patch() lays one parsed table over another.
 */
#include "FieldTable.h"

#include "EfdError.h"

#include <QFile>
#include <QSet>

namespace efd {

// A linear search that gives the first match; parse() refuses a repeated name within a register,
// so a parsed table has no second one.
int RegisterFields::indexOf(const QString& name) const
{
    for (int i = 0; i < fields.size(); ++i)
        if (fields[i].name == name)
            return i;
    return -1;
}

int RegisterFields::indexOf(QLatin1StringView name) const
{
    for (int i = 0; i < fields.size(); ++i)
        if (fields[i].name == name)
            return i;
    return -1;
}

// The cached places hold while the field list keeps the same storage address and size. A new
// object starts with size -1, which no list has, so the first call does the lookup even for a
// register without fields.
const KnownFields& RegisterFields::known() const
{
    if (knownOf_ == fields.constData() && knownSize_ == fields.size())
        return known_;
    // Designated initializers must follow the declaration order of KnownFields, so a new member
    // goes in the same position in both.
    known_ = {
        .cnpj = indexOf(QLatin1StringView("CNPJ")),
        .cpf = indexOf(QLatin1StringView("CPF")),
        .codPart = indexOf(QLatin1StringView("COD_PART")),
        .uf = indexOf(QLatin1StringView("UF")),
        .codMun = indexOf(QLatin1StringView("COD_MUN")),
        .indOper = indexOf(QLatin1StringView("IND_OPER")),
        .codMod = indexOf(QLatin1StringView("COD_MOD")),
        .ser = indexOf(QLatin1StringView("SER")),
        .serie = indexOf(QLatin1StringView("SERIE")),
        .numDoc = indexOf(QLatin1StringView("NUM_DOC")),
        .nrSat = indexOf(QLatin1StringView("NR_SAT")),
        .numCfe = indexOf(QLatin1StringView("NUM_CFE")),
        .indEmit = indexOf(QLatin1StringView("IND_EMIT")),
    };
    knownOf_ = fields.constData();
    knownSize_ = fields.size();
    return known_;
}

namespace {

[[noreturn]] void malformed(const QString& origin, int line, const QString& why)
{
    throw EfdError(QStringLiteral("Tabela de campos %1, linha %2: %3").arg(origin).arg(line).arg(why));
}

int number(QStringView s, bool* ok)
{
    return s.toInt(ok);
}

} // namespace

FieldTable FieldTable::parse(const QString& text, const QString& origin)
{
    FieldTable t;
    RegisterFields* current = nullptr;
    QSet<QString> names;
    // Lines and words are read as views of the text.
    int n = -1;
    // The views point into `text`, so whatever outlives the loop is copied with toString(). n
    // counts from 0 and messages give n + 1, the first line being 1; blank and comment lines count
    // too.
    for (const QStringView whole : QStringView(text).tokenize(u'\n')) {
        ++n;
        const QStringView line = whole.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        // Only blanks separate words, in runs of any length; a tab inside a line stays part of its
        // word.
        const QList<QStringView> w = line.split(u' ', Qt::SkipEmptyParts);
        // A heading has 4 words; the field named REG has 5.
        if (w.front() == QLatin1String("REG") && w.size() == 4) {
            bool ok = false;
            RegisterFields r;
            r.code = w[1].toString();
            r.level = number(w[2], &ok);
            if (!ok)
                malformed(origin, n + 1, QStringLiteral("nível inválido \"%1\"").arg(w[2]));
            if (w[3] != QLatin1String("1") && w[3] != QLatin1String("N"))
                malformed(origin, n + 1, QStringLiteral("ocorrência inválida \"%1\"").arg(w[3]));
            r.once = w[3] == QLatin1String("1");
            if (t.registers_.contains(r.code))
                malformed(origin, n + 1, QStringLiteral("registro %1 repetido").arg(r.code));
            t.order_ << r.code;
            // Points into the hash, where a later insertion may move entries. It stays usable
            // because the only insertion in this loop is this one, which sets it anew.
            current = &*t.registers_.insert(r.code, r);
            names.clear();
            continue;
        }
        if (!current)
            malformed(origin, n + 1, QStringLiteral("campo fora de um registro"));
        // Five words are the minimum; the sixth and seventh are the optional check and "truncado".
        if (w.size() < 5 || w.size() > 7)
            malformed(origin, n + 1,
                      QStringLiteral("um campo tem nome, tipo, tamanho, decimais, obrigatoriedade e, se houver, "
                                     "verificação e truncado"));
        FieldDef f;
        f.name = w[0].toString();
        if (names.contains(f.name))
            malformed(origin, n + 1, QStringLiteral("campo %1 repetido em %2").arg(f.name, current->code));
        names.insert(f.name);
        QStringView width = w[2];
        // "14*" gives a fixed width of 14, "60" a maximum of 60 and "-" a width of 0, meaning no
        // maximum. "-*" is refused, since a fixed length needs a number.
        const bool fixed = width.endsWith(u'*');
        if (fixed)
            width.chop(1);
        // Starts true because "-" never reaches number(), which would otherwise set it.
        bool ok = true;
        f.width = width == QLatin1String("-") ? 0 : number(width, &ok);
        if (!ok || f.width < 0 || (fixed && f.width == 0))
            malformed(origin, n + 1, QStringLiteral("tamanho inválido \"%1\"").arg(w[2]));
        f.decimals = w[3] == QLatin1String("-") ? 0 : number(w[3], &ok);
        if (!ok || f.decimals < 0 || f.decimals > 12)
            malformed(origin, n + 1, QStringLiteral("decimais inválidos \"%1\"").arg(w[3]));
        if (w[4] == QLatin1String("O"))
            f.required = true;
        else if (w[4] != QLatin1String("OC"))
            malformed(origin, n + 1, QStringLiteral("obrigatoriedade inválida \"%1\"").arg(w[4]));
        // The asterisk outweighs the type letter and the decimals: "N 14* -" is a Code, while "N -
        // 2" is a Number and "N 6 -" an Integer. A date takes its kind from the letter alone.
        if (w[1] == QLatin1String("D"))
            f.kind = FieldDef::Kind::Date;
        else if (w[1] == QLatin1String("C"))
            f.kind = fixed ? FieldDef::Kind::Code : FieldDef::Kind::Text;
        else if (w[1] == QLatin1String("N"))
            f.kind = fixed ? FieldDef::Kind::Code : f.decimals > 0 ? FieldDef::Kind::Number : FieldDef::Kind::Integer;
        else
            malformed(origin, n + 1, QStringLiteral("tipo inválido \"%1\"").arg(w[1]));
        // From here to the end of the loop body this name hides the function number().
        const bool number = f.kind == FieldDef::Kind::Number || f.kind == FieldDef::Kind::Integer;
        // "truncado" counts only as the last word after the five required ones. With seven words
        // the last must be "truncado", as the sixth is then the check.
        if (w.back() == QLatin1String("truncado") && w.size() > 5) {
            if (f.kind != FieldDef::Kind::Number)
                malformed(origin, n + 1, QStringLiteral("truncado num campo sem decimais"));
            f.truncated = true;
        } else if (w.size() == 7) {
            malformed(origin, n + 1, QStringLiteral("verificação inválida \"%1\"").arg(w[6]));
        }
        // Leaving out "truncado", six words mean that w[5] is a check. Six words ending in
        // "truncado" come to 5 and have none; seven come to 6.
        if (w.size() - (f.truncated ? 1 : 0) == 6) {
            static const QHash<QString, FieldDef::Check> checks{
                {QStringLiteral("cnpj"), FieldDef::Check::Cnpj},
                {QStringLiteral("cpf"), FieldDef::Check::Cpf},
                {QStringLiteral("cnpj-cpf"), FieldDef::Check::CnpjCpf},
                {QStringLiteral("chave"), FieldDef::Check::AccessKey},
                {QStringLiteral("chave-ref"), FieldDef::Check::OtherAccessKey},
                {QStringLiteral("periodo"), FieldDef::Check::InPeriod},
                {QStringLiteral("fim"), FieldDef::Check::NotAfterPeriod},
                {QStringLiteral("inventario"), FieldDef::Check::InventoryDate},
                {QStringLiteral("cfop"), FieldDef::Check::Cfop},
            };
            // "sinal" sets a flag instead of a check, so it is not in the map; on a text, code or
            // date field it falls through to the lookup and is refused as unknown.
            if (w[5] == QLatin1String("sinal") && number)
                f.sign = true;
            else if (const auto c = checks.constFind(w[5].toString()); c != checks.cend())
                f.check = *c;
            else
                malformed(origin, n + 1, QStringLiteral("verificação inválida \"%1\"").arg(w[5]));
            // The three period checks need a field of type D; the remaining checks are not tied to
            // a kind here.
            if (f.check == FieldDef::Check::InPeriod || f.check == FieldDef::Check::NotAfterPeriod
                || f.check == FieldDef::Check::InventoryDate) {
                if (f.kind != FieldDef::Kind::Date)
                    malformed(origin, n + 1, QStringLiteral("verificação de data num campo que não é data"));
            }
        }
        // IND_OPER: a CFOP's direction; COD_PART: a participant of 0150.
        if (f.check != FieldDef::Check::None || f.name == QLatin1String("IND_OPER")
            || f.name == QLatin1String("COD_PART"))
            current->checked = true;
        current->fields << f;
    }
    return t;
}

// The path also serves as the origin named in parse errors, and the content is read as UTF-8.
FieldTable FieldTable::load(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw EfdError(QStringLiteral("Tabela de campos não encontrada: ") + path);
    return parse(QString::fromUtf8(f.readAll()), path);
}

// A register is replaced whole, not merged field by field. A known code keeps its place in the
// order and a new one goes to the end: C100, C170 patched with C170, D100 gives C100, C170, D100.
// Pointers taken from find() earlier must not be used afterwards, since inserting can move or
// overwrite entries.
void FieldTable::patch(const FieldTable& changes)
{
    for (const QString& code : changes.order_) {
        if (!registers_.contains(code))
            order_ << code;
        registers_.insert(code, changes.registers_.value(code));
    }
}

const RegisterFields* FieldTable::find(const QString& code) const
{
    auto it = registers_.constFind(code);
    return it == registers_.cend() ? nullptr : &*it;
}

// Edits made through this pointer change the table itself; null when the code is absent.
RegisterFields* FieldTable::find(const QString& code)
{
    auto it = registers_.find(code);
    return it == registers_.end() ? nullptr : &*it;
}

// For callers that cannot go on without the register; find() is the lookup that tolerates a
// missing one.
const RegisterFields& FieldTable::at(const QString& code) const
{
    const RegisterFields* r = find(code);
    if (!r)
        throw EfdError(QStringLiteral("Registro %1 sem tabela de campos.").arg(code));
    return *r;
}

} // namespace efd
