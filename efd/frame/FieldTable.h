#pragma once
// The fields of every register of an EFD layout, read from a text table:
//
//   REG <code> <level> <occurrence>        occurrence 1 (at most one per parent) or N
//     <name> <type> <width> <decimals> <required>
//
// type C (text), N (number), D (date, written ddmmyyyy); width a number, "*"
// after it for a fixed length, "-" for no maximum; decimals "-" or a number;
// required O or OC. "#" starts a comment line. A C or N field of fixed length
// is a code; an N field with decimals a number; any other N a whole number.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace efd {

struct FieldDef {
    enum class Kind : quint8 { Text, Code, Number, Integer, Date };
    QString name;
    Kind kind = Kind::Text;
    int width = 0; // maximum (or, for a code, exact) length; 0: no maximum
    int decimals = 0;
    bool required = false;
};

struct RegisterFields {
    QString code;
    int level = 0;
    bool once = false; // at most one line under each parent line
    QList<FieldDef> fields;

    int size() const { return int(fields.size()); }
    int indexOf(const QString& name) const; // -1 when absent
};

class FieldTable {
public:
    // Parses a table; origin names it in errors. Throws kdb::DbError on a
    // malformed line (with its number) or a field named twice in a register.
    static FieldTable parse(const QString& text, const QString& origin = {});
    // parse() of a resource or file.
    static FieldTable load(const QString& path);

    // Registers of `changes` replace (or add) those of the same code.
    void patch(const FieldTable& changes);
    void remove(const QString& code) { registers_.remove(code); }

    const RegisterFields* find(const QString& code) const;
    // Throws kdb::DbError when the register has no table.
    const RegisterFields& at(const QString& code) const;
    QStringList codes() const { return order_; }
    bool isEmpty() const { return registers_.isEmpty(); }

private:
    QHash<QString, RegisterFields> registers_;
    QStringList order_;
};

} // namespace efd
