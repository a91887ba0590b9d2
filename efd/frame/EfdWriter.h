#pragma once
// Writes the lines of an EFD file and keeps every count the file needs:
// lines per register, lines of the current block and of the whole file, the
// key-2 rows of block 9, the block closers and block 9 itself.
//
// A register line is "|" + field 1 + "|" + ... + field n + "|" CR LF, its
// fields those of the register's field table, each read by name from the
// query's row and formatted from its kind:
//   text and code  trimmed; CR, LF, TAB, "|" and every other control
//                  character become a blank; NFC; a character that
//                  Windows-1252 cannot hold becomes "?"
//   number         the field's decimals, half away from zero, decimal comma
//   whole number   no decimals
//   date           an ISO date (YYYY-MM-DD...) as ddmmyyyy
// and checked against the table: a required field left empty, a text longer
// than its field (cut to it), a number wider than its field, a code of
// another length, an unmappable character, a value of the wrong kind, a
// negative number in a field without a sign, and what a field's check says
// (FieldTable.h: CNPJ and CPF check digits, access keys against their line's
// document, dates against the period, a CFOP against IND_OPER). Each
// problem is recorded (problems(), and key 21 of the scratch set with
// register, field, problem, document and value, tab-separated); the line is
// still written, and never with another field count.
//
// The checks of a key's issuer read the file's own lines: the declarant is
// the level-0 line (its CNPJ or CPF and UF), a participant every line with
// COD_PART and a CNPJ or CPF (0150: its COD_MUN gives its state). A
// COD_PART that no 0150 line declared is recorded.
#include "FieldTable.h"
#include "LineStyle.h"
#include "ScratchSet.h"

#include <db/Query.h>

#include <QHash>
#include <QSet>
#include <QList>
#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class AnsiTextFile;

namespace efd {

// Scratch key of the field problems a run recorded.
inline constexpr int kChaveProblemaCampo = 21;

struct FieldProblem {
    QString reg;
    QString field;
    QString problem;
    QString document;
    QString value;
};

// Where each field of a register is read in a query's rows, worked out once
// per query (see EfdWriter::columns()).
struct RowColumns {
    const kdb::Query* query = nullptr;
    const QChar* sql = nullptr;
    std::vector<int> columns;            // per field: the column, or kFromCode / kNumbered
    std::string code;                    // the register's code, as the line writes it
    static constexpr int kFromCode = -1; // the field REG
    static constexpr int kNumbered = -2; // the line's position under its parent
};

// A register line as written, for the checks and observers that read it:
// each field's text as it stands in the file, and the lines it stands under.
class LineView {
public:
    const RegisterFields& reg() const { return *reg_; }
    std::string_view field(int index) const;
    // The field of this line; empty when the register has no such field.
    std::string_view field(QLatin1StringView name) const;
    // The field of this line, else of the nearest line it stands under that has it.
    std::string_view inherited(QLatin1StringView name) const;
    // The same for one of the fields the writer knows by place.
    std::string_view inherited(int KnownFields::*known) const;
    // A number field's text ("1234,56") as a number; 0 when empty.
    static double number(std::string_view text);

private:
    friend class EfdWriter;
    struct Line {
        const RegisterFields* reg = nullptr;
        std::string text;
        std::vector<std::pair<quint32, quint32>> spans; // per field: start, end in text
    };
    static constexpr int kLevels = 8;
    const RegisterFields* reg_ = nullptr;
    const std::string* text_ = nullptr;
    const std::vector<std::pair<quint32, quint32>>* spans_ = nullptr;
    const std::array<Line, kLevels>* above_ = nullptr; // lines by level; those below this line's level
    int level_ = 0;
};

class EfdWriter {
public:
    EfdWriter(AnsiTextFile& file, ScratchSet& scratch);

    // The run's period, for the date checks (unset: no date check).
    void setPeriod(const QDate& first, const QDate& last);
    // Called with every register line as it is written (not with the
    // frame's own lines: openers, closers, block 9).
    void addLineObserver(std::function<void(const LineView&)> observer) { observers_.push_back(std::move(observer)); }

    // The layout's line style; the EFD's unless set.
    void setLineStyle(const LineStyle& style) { style_ = style; }
    const LineStyle& lineStyle() const { return style_; }

    // The columns of `row` that feed the register's fields; `numbered` names a
    // field written as the line's position (empty: none). Recomputed only when
    // the query (or its SQL) differs from the cached one. Throws EfdError
    // naming register and field when the query has no column for a field.
    static const std::vector<int>& columns(const RegisterFields& reg, const kdb::Query& row, RowColumns& cache,
                                           const QString& numbered = {});

    // One register line from the query's current row. `number` feeds the
    // numbered field; `document` names the line's document in problems.
    // checkRequired false: an empty required field is not a problem on this line.
    void writeRow(const RegisterFields& reg, const kdb::Query& row, RowColumns& cache, const QString& numbered = {},
                  qint64 number = 0, const QString& document = {}, bool checkRequired = true);
    // One register line from values the layout computed itself: one per field
    // after REG, in the field table's order, checked and formatted as a
    // query's columns are.
    void writeValues(const RegisterFields& reg, const std::vector<kdb::Query::Column>& values,
                     const QString& document = {}, bool checkRequired = true);
    // One register line from values already formatted (the frame's own lines).
    void writeFields(const QString& reg, const QStringList& fields);

    // A block opener resets the block's line count before it is written.
    void beginBlock() { blockLines_ = 0; }
    // "|X990|n|": n counts the opener, the block's lines and the closer.
    void closeBlock(const QString& closer);
    // Stores the count of a register family in key 2 (0 included).
    void storeCount(const QString& reg);
    // Block 9: 9001, a 9900 line per register with lines, 9900 lines for 9900,
    // 9990 and 9999, then 9990 and 9999.
    void writeBlock9();

    qint64 count(const QString& reg) const { return counts_.value(reg); }
    qint64 blockLines() const { return blockLines_; }
    qint64 fileLines() const { return fileLines_; }
    void reset();

    const QList<FieldProblem>& problems() const { return problems_; }
    // A problem found outside a field's own check (a register beyond its occurrence).
    void recordProblem(const QString& reg, const QString& field, const QString& problem, const QString& document,
                       const QString& value);

    // The text of a value as a field without a table shows it.
    static QString fieldText(const QVariant& v);
    // The value as a code of `width` (a field's zeroFill): blanks cut at both
    // ends, then zeros put before it up to `width`, or cut to it (plain ASCII
    // on its bytes, other text on its characters); null for no value or one
    // of blanks alone. A number is taken as SQLite writes it as text. The
    // text lives in `buffer`, or is the value's own when it has the width.
    static kdb::Query::Column zeroFilled(const kdb::Query::Column& value, int width, std::string& buffer);
    // The value as a plain text field (a field's plain): CR, LF and TAB taken
    // out, then the accents of a text beyond ASCII (NFD without its
    // combining marks, NFC again); null stays null. The text lives in `buffer`.
    static kdb::Query::Column plainText(const kdb::Query::Column& value, std::string& buffer);

    // A family whose first line needs what its children sum: holdFamily()
    // before its first line, which is then written provisionally (the lines
    // below it read it, nothing counts or checks it); the lines after it are
    // held in memory with their problems. finishFamily() before the first
    // line is written again, now in full and in its place; the family's lines
    // then go to the file and its problems after the first line's, in file
    // order.
    void holdFamily();
    void finishFamily();
    void releaseFamily();

private:
    void emitLine(const QStringList& fields);
    void beginLine(const RegisterFields& reg, const QString& document, bool checkRequired);
    void endLine(const RegisterFields& reg);
    void writeOut(const std::string& line);
    void hold(const std::string& line);
    void appendField(const FieldDef& f, const kdb::Query::Column& value);
    void appendText(const FieldDef& f, std::string_view utf8);
    void problem(const FieldDef& f, const QString& what, const QString& value);
    void record(FieldProblem p);
    void checkLine(const LineView& line);
    void checkField(const FieldDef& f, std::string_view text, const LineView& line);
    void checkAccessKey(const FieldDef& f, std::string_view key, const LineView& line);

    // An issuer as the file declares it: CNPJ, or 000 and the CPF; IBGE state code (0: unknown).
    struct Issuer {
        std::string id;
        int uf = 0;
    };

    AnsiTextFile& file_;
    ScratchSet& scratch_;
    QHash<QString, qint64> counts_;
    qint64 blockLines_ = 0;
    qint64 fileLines_ = 0;
    std::string line_;   // the line being built, reused
    std::string field_;  // the field being built, reused
    std::string filled_; // a zero-filled code being built, reused
    QList<FieldProblem> problems_;
    qint64 recorded_ = 0; // problems recorded, held ones included
    enum class Hold { None, Provisional, Held, Final };
    Hold hold_ = Hold::None;
    std::vector<std::string> held_;       // the family's lines, its first line first
    std::size_t heldLines_ = 0;           // those of held_ that the family holds
    QList<FieldProblem> heldProblems_;    // the problems of the lines below the first
    const RegisterFields* reg_ = nullptr; // the register being written
    const QString* document_ = nullptr;
    bool checkRequired_ = true;
    LineStyle style_;
    std::vector<std::pair<quint32, quint32>> spans_; // the fields of the line being built
    std::array<LineView::Line, LineView::kLevels> above_;
    std::vector<std::function<void(const LineView&)>> observers_;
    QDate periodFirst_;
    QDate periodLast_;
    Issuer declarant_;
    QHash<QString, Issuer> participants_; // by COD_PART
    QSet<QString> declaredParts_;         // the COD_PART of every 0150 line
};

} // namespace efd
