#pragma once
// The fields of every register of an EFD layout, read from a text table:
//
//   REG <code> <level> <occurrence>        occurrence 1 (at most one per parent) or N
//     <name> <type> <width> <decimals> <required> [<check>] [truncado]
//
// type C (text), N (number), D (date, written ddmmyyyy); width a number, "*"
// after it for a fixed length, "-" for no maximum; decimals "-" or a number;
// required O or OC. "#" starts a comment line. A C or N field of fixed length
// is a code; an N field with decimals a number; any other N a whole number.
// A number never carries a sign unless its check is "sinal". A number is
// rounded half away from zero to its decimals, or cut to them ("truncado":
// the layout's amounts truncated, as its guide's years wrote them). The other checks
// say what the value is, and the writer checks it as the line is written:
//   cnpj, cpf      check digits; cnpj-cpf: either, by its length
//   chave          an access key: 44 digits, its check digit, and the model,
//                  series and number of the line's document (C100 and D100:
//                  an electronic document's series as the key's 3 digits),
//                  its issuer and state when the line tells who issued it
//                  (IND_EMIT, or no COD_PART: an own document)
//   chave-ref      an access key of another document: its check digit only
//   periodo        a date inside the run's period; fim: not after its end
//   inventario     an inventory's date: not after the period's end nor before
//                  the first day of the second month before the period
//   cfop           a CFOP whose first digit agrees with IND_OPER (entry 1 to
//                  3, exit 5 to 7) of the line or of the line it stands under
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace efd {

struct FieldDef {
    enum class Kind : quint8 { Text, Code, Number, Integer, Date };
    enum class Check : quint8 {
        None,
        Cnpj,
        Cpf,
        CnpjCpf,
        AccessKey,
        OtherAccessKey,
        InPeriod,
        NotAfterPeriod,
        InventoryDate,
        Cfop
    };
    QString name;
    Kind kind = Kind::Text;
    int width = 0; // maximum (or, for a code, exact) length; 0: no maximum
    int decimals = 0;
    bool required = false;
    bool sign = false;      // a number that may be negative
    bool truncated = false; // cut to its decimals instead of rounded
    Check check = Check::None;
    // Above 0: the value is written as a code of this length, its blanks cut
    // and zeros put before it (or cut to it); set by the register that
    // declares it (RegisterDef::zeroFilled), not by the table.
    int zeroFill = 0;
    // Written without accents, with CR, LF and TAB taken out (not made
    // blanks); set by the register (RegisterDef::plainText).
    bool plain = false;
};

// Where a register has the fields the writer reads of every line it checks
// (-1: it has none of that name).
struct KnownFields {
    int cnpj = -1;
    int cpf = -1;
    int codPart = -1;
    int uf = -1;
    int codMun = -1;
    int indOper = -1;
    int codMod = -1;
    int ser = -1;
    int serie = -1;
    int numDoc = -1;
    int nrSat = -1;
    int numCfe = -1;
    int indEmit = -1;
};

struct RegisterFields {
    QString code;
    int level = 0;
    bool once = false; // at most one line under each parent line
    QList<FieldDef> fields;
    bool checked = false; // a field has a check, or the register has IND_OPER

    int size() const { return int(fields.size()); }
    int indexOf(const QString& name) const; // -1 when absent
    int indexOf(QLatin1StringView name) const;
    // The fields above by name, looked up again only when the fields change.
    const KnownFields& known() const;

private:
    mutable KnownFields known_;
    mutable const FieldDef* knownOf_ = nullptr;
    mutable qsizetype knownSize_ = -1;
};

class FieldTable {
public:
    // Parses a table; origin names it in errors. Throws EfdError on a
    // malformed line (with its number) or a field named twice in a register.
    static FieldTable parse(const QString& text, const QString& origin = {});
    // parse() of a resource or file.
    static FieldTable load(const QString& path);

    // Registers of `changes` replace (or add) those of the same code.
    void patch(const FieldTable& changes);
    void remove(const QString& code)
    {
        registers_.remove(code);
        order_.removeAll(code);
    }

    const RegisterFields* find(const QString& code) const;
    RegisterFields* find(const QString& code);
    // Throws EfdError when the register has no table.
    const RegisterFields& at(const QString& code) const;
    QStringList codes() const { return order_; }
    bool isEmpty() const { return registers_.isEmpty(); }

private:
    QHash<QString, RegisterFields> registers_;
    QStringList order_;
};

} // namespace efd
