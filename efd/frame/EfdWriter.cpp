/*
 * Builds the lines of the export from query rows or value lists, checks their fields on the way
 * and keeps the counts that the closing registers report. A line runs through beginLine,
 * appendField for its fields and endLine, which checks the finished text, keeps it for the lines
 * below and writes or holds it. These steps share line_, spans_, reg_ and document_, so only one
 * line can be under construction. A bad value is recorded as a problem and the line still goes
 * out, while a missing column, a wrong number of values or a family call out of order throws.
 * Register counts must be stored before writeBlock9, which reads them back from the database.
 */
#include "EfdWriter.h"

#include "EfdError.h"

#include <textfile/AnsiTextFile.h>
#include <textfile/NumberFormat.h>
#include <textfile/Windows1252.h>

#include <checks/ContentChecks.h>
#include <statereg/FiscalIds.h>

#include <sqlite3.h>

#include <QUtf8StringView>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace efd {

namespace {

// Space, the control bytes below it and DEL count as blank.
bool blankByte(char c)
{
    // Without the cast, a platform with signed char would see the bytes of a UTF-8 accent as
    // negative, and so as blank.
    const auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7F;
}

// The decoded-text counterpart of blankByte's controls, which also takes in the controls from
// U+0080 to U+009F. The pipe is included because inside a value it would split the field in two.
bool controlChar(QChar c)
{
    return c.category() == QChar::Other_Control || c == u'|';
}

// Any qint64 takes at most 20 characters with its sign, so the buffer always suffices and the
// result's error code needs no test.
void appendInt(std::string& out, qint64 v)
{
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}

void appendNumber(std::string& out, double v, int decimals, bool truncated = false)
{
    // Most amounts are 0, which every rounding writes as 0 and the decimals' zeros.
    static constexpr char kZero[] = "0,000000000000000000000000000000";
    // The text is cut from kZero: 2 decimals take 4 characters, "0,00", and 0 decimals take the
    // single "0". The limit of 30 keeps the cut inside the constant. Negative zero also compares
    // equal to 0 and so is written without a sign.
    if (v == 0 && decimals >= 0 && decimals <= 30) {
        out.append(kZero, decimals > 0 ? std::size_t(decimals) + 2 : 1);
        return;
    }
    char buf[textfile::kNumberTextSize];
    out.append(buf,
               textfile::writeNumberText(buf, sizeof buf, v, decimals,
                                         truncated ? textfile::NumberText::Truncated : textfile::NumberText::Rounded));
}

// The result is a view into the caller's bytes, so it lasts only as long as they do.
std::string_view trimmed(std::string_view t)
{
    while (!t.empty() && blankByte(t.front()))
        t.remove_prefix(1);
    while (!t.empty() && blankByte(t.back()))
        t.remove_suffix(1);
    return t;
}

// Prepares a value for a problem record. Controls become spaces because record joins its columns
// with tabs, and a tab inside the value would add a column; the text is also cut to 120
// characters.
QString show(const QString& v)
{
    QString s = v;
    for (QChar& c : s)
        if (c.category() == QChar::Other_Control)
            c = u' ';
    return s.left(120);
}

// Empty text is not digits, so callers need no separate test before they index or convert.
bool allDigits(std::string_view t)
{
    return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The published layout writes the series of an NF-e or NFC-e in C100, and of
// a CT-e or CT-e OS in D100, with three positions, as the access key holds it.
bool seriesOfThree(const QString& reg, std::string_view model)
{
    if (reg == QLatin1String("C100"))
        return model == "55" || model == "65";
    if (reg == QLatin1String("D100"))
        return model == "57" || model == "67";
    return false;
}

// A date as the file writes it (ddmmyyyy).
QDate fileDate(std::string_view ddmmyyyy)
{
    // Reads n digits at a fixed offset without testing them; checkField calls fileDate only for a
    // text of exactly 8 digits. "31012024" gives 2024, 1 and 31, and a day the calendar lacks
    // gives an invalid QDate.
    const auto part = [&](std::size_t at, std::size_t n) {
        int v = 0;
        std::from_chars(ddmmyyyy.data() + at, ddmmyyyy.data() + at + n, v);
        return v;
    };
    return QDate(part(4, 4), part(2, 2), part(0, 2));
}

// Decodes into a string of its own, which can be kept as a key or in a problem after line_ has
// been reused.
QString qs(std::string_view t)
{
    return QString::fromUtf8(t.data(), qsizetype(t.size()));
}

} // namespace

// An index of -1, for a field the register lacks, yields an empty view, so callers can pass a
// lookup's result untested. The view points into the line's text and must not be kept past it.
std::string_view LineView::field(int index) const
{
    if (index < 0 || std::size_t(index) >= spans_->size())
        return {};
    // A span holds the byte offsets of the field's start and of the position after its end,
    // separators excluded.
    const auto [b, e] = (*spans_)[std::size_t(index)];
    return std::string_view(*text_).substr(b, e - b);
}

std::string_view LineView::field(QLatin1StringView name) const
{
    return field(reg_->indexOf(name));
}

// Finds a field on this line or, failing that, on the nearest line above whose register has it. A
// register that has the field settles the search even when its value is empty: the levels above
// are then not consulted.
std::string_view LineView::inherited(int KnownFields::*known) const
{
    if (const int i = reg_->known().*known; i >= 0)
        return field(i);
    for (int level = level_ - 1; level >= 0; --level) {
        const Line& l = (*above_)[std::size_t(level)];
        // A level without a register is one that endLine or reset has closed; its old text and
        // spans are still there and must not be read.
        if (!l.reg)
            continue;
        if (const int i = l.reg->known().*known; i >= 0 && std::size_t(i) < l.spans.size()) {
            const auto [b, e] = l.spans[std::size_t(i)];
            return std::string_view(l.text).substr(b, e - b);
        }
    }
    return {};
}

// Follows the same rule as the search by known field, but looks the name up again in each register
// it passes.
std::string_view LineView::inherited(QLatin1StringView name) const
{
    if (const int i = reg_->indexOf(name); i >= 0)
        return field(i);
    for (int level = level_ - 1; level >= 0; --level) {
        const Line& l = (*above_)[std::size_t(level)];
        if (!l.reg)
            continue;
        if (const int i = l.reg->indexOf(name); i >= 0 && std::size_t(i) < l.spans.size()) {
            const auto [b, e] = l.spans[std::size_t(i)];
            return std::string_view(l.text).substr(b, e - b);
        }
    }
    return {};
}

// Reads a number as the file writes it: "1234,56" gives 1234.56. Empty text and text that starts
// with no number give 0. The text must carry no thousands separators, since every comma becomes a
// decimal point and reading stops at the first character that does not fit.
double LineView::number(std::string_view text)
{
    if (text.empty())
        return 0;
    std::string t(text);
    std::replace(t.begin(), t.end(), ',', '.');
    double v = 0;
    std::from_chars(t.data(), t.data() + t.size(), v);
    return v;
}

EfdWriter::EfdWriter(AnsiTextFile& file, ScratchSet& scratch)
    : file_(file)
    , scratch_(scratch)
{
}

// The period steers the date checks of checkField: an invalid last date turns them off, and an
// invalid first date turns off the lower limit for inventories.
void EfdWriter::setPeriod(const QDate& first, const QDate& last)
{
    periodFirst_ = first;
    periodLast_ = last;
}

// Clears what belongs to one run. The period, the style and the observers are not touched and stay
// as they were set.
void EfdWriter::reset()
{
    declarant_ = {};
    participants_.clear();
    declaredParts_.clear();
    // Dropping the register is enough to close a level, because the searches of LineView skip it;
    // the strings keep their memory for the next run.
    for (LineView::Line& l : above_)
        l.reg = nullptr;
    counts_.clear();
    blockLines_ = 0;
    fileLines_ = 0;
    problems_.clear();
    recorded_ = 0;
    hold_ = Hold::None;
    heldLines_ = 0;
    heldProblems_.clear();
}

QString EfdWriter::fieldText(const QVariant& v)
{
    // Tested before the type, because a null variant can still carry a numeric type and would then
    // be written as 0 instead of an empty field.
    if (v.isNull() || !v.isValid())
        return {};
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return textfile::formatUnformatted(v.toDouble());
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return QString::number(v.toLongLong());
    default:
        return v.toString();
    }
}

// Writes the fields straight to the file, as "|a|b|" with outer separators and as "a|b" without.
// It neither checks the values nor counts the line, so each caller adds to the counters itself,
// and a pipe inside a value would shift the fields after it.
void EfdWriter::emitLine(const QStringList& fields)
{
    QString line;
    line.reserve(16 + fields.size() * 8);
    if (style_.outerSeparators)
        line += u'|';
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0 && !style_.outerSeparators)
            line += u'|';
        line += style_.trimValues ? fields[i].trimmed() : fields[i];
        if (style_.outerSeparators)
            line += u'|';
    }
    file_.writeLine(line);
}

// Maps each field of the register to a column of the query once and reuses the map for the
// following rows. The register's code and the numbered field are not part of the test for reuse,
// so a cache must serve a single register and a single numbered field: writeRow takes the REG text
// from it.
const std::vector<int>& EfdWriter::columns(const RegisterFields& reg, const kdb::Query& row, RowColumns& cache,
                                           const QString& numbered)
{
    if (cache.query == &row && cache.sql == row.sql().constData() && int(cache.columns.size()) == reg.size())
        return cache.columns;
    cache.query = &row;
    cache.sql = row.sql().constData();
    cache.code = reg.code.toStdString();
    cache.columns.clear();
    for (const FieldDef& f : reg.fields) {
        // REG and the numbered field get marker values instead of a column index, so the query
        // need not supply them.
        if (f.name == QLatin1String("REG")) {
            cache.columns.push_back(RowColumns::kFromCode);
        } else if (!numbered.isEmpty() && f.name == numbered) {
            cache.columns.push_back(RowColumns::kNumbered);
        } else {
            const int c = row.fieldIndex(f.name);
            // Stops at the first row instead of exporting an empty field. The cache is then left
            // with fewer columns than the register has fields, so a later call resolves it anew.
            if (c < 0)
                throw EfdError(
                    QStringLiteral("Registro %1: a consulta não tem a coluna do campo %2.").arg(reg.code, f.name),
                    row.sql());
            cache.columns.push_back(c);
        }
    }
    return cache.columns;
}

// Takes register and document from the line being built; outside beginLine and endLine both are
// empty, which is why recordProblem receives them as arguments.
void EfdWriter::problem(const FieldDef& f, const QString& what, const QString& value)
{
    record({reg_ ? reg_->code : QString(), f.name, what, document_ ? *document_ : QString(), show(value)});
}

void EfdWriter::recordProblem(const QString& reg, const QString& field, const QString& problem,
                              const QString& document, const QString& value)
{
    record({reg, field, problem, document, show(value)});
}

void EfdWriter::record(FieldProblem p)
{
    // The provisional first line of a family is written a second time when complete, and its
    // problems count only then; otherwise each would appear twice.
    if (hold_ == Hold::Provisional)
        return;
    // Counted even while held, because appendField compares this counter to learn whether a field
    // already has a problem.
    ++recorded_;
    if (hold_ == Hold::Held) {
        heldProblems_ << std::move(p);
        return;
    }
    // One text with five tab-separated columns in a fixed order: register, field, problem,
    // document, value.
    scratch_.insertText(kChaveProblemaCampo, QStringList{p.reg, p.field, p.problem, p.document, p.value}.join(u'\t'));
    problems_ << std::move(p);
}

// Text and codes: the common case is plain ASCII, built on the row's bytes.
void EfdWriter::appendText(const FieldDef& f, std::string_view utf8)
{
    // With trimming on, blanks at both ends go before any length is measured, so padding cannot
    // make a value too long or a code the wrong size.
    std::string_view t = style_.trimValues ? trimmed(utf8) : utf8;
    // Printable ASCII that fits its field goes to the line as it stands.
    bool plain = true;
    for (char c : t) {
        const auto u = static_cast<unsigned char>(c);
        plain = plain && ((u > 0x20 && u < 0x7F && c != '|') || c == ' ');
    }
    if (plain && (f.kind != FieldDef::Kind::Text || f.width <= 0 || t.size() <= std::size_t(f.width))) {
        // A code of the wrong size is reported but still written as it stands. An empty one is no
        // problem here, since appendField decides whether the field is required.
        if (f.kind == FieldDef::Kind::Code && !t.empty() && t.size() != std::size_t(f.width))
            problem(f, QStringLiteral("código de tamanho diferente de %1").arg(f.width), qs(t));
        line_ += t;
        return;
    }
    bool ascii = true;
    for (char c : t)
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    qsizetype length = 0;
    field_.clear();
    if (ascii) {
        // Each blank or pipe is replaced by one space rather than dropped, so the length stays the
        // same and no separator reaches the line.
        for (char c : t)
            field_ += (blankByte(c) || c == '|') ? ' ' : c;
        length = qsizetype(field_.size());
    } else {
        // Composing first turns a letter followed by a combining accent into one character. An "a"
        // with U+0301 becomes "á", which Windows-1252 has, where the loose accent would have ended
        // as "?".
        QString s = QString::fromUtf8(t.data(), qsizetype(t.size())).normalized(QString::NormalizationForm_C);
        QString out;
        out.reserve(s.size());
        bool unmappable = false;
        for (qsizetype i = 0; i < s.size(); ++i) {
            const QChar c = s[i];
            // A surrogate pair is one character to the reader, so it takes one "?" and one
            // position of the field's width.
            if (c.isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
                out += u'?';
                ++i;
                unmappable = true;
            } else if (controlChar(c)) {
                out += u' ';
            } else if (!textfile::emWindows1252(c.unicode())) {
                out += u'?';
                unmappable = true;
            } else {
                out += c;
            }
        }
        // Trimmed again because the first pass saw only ASCII blanks: a no-break space, or a
        // control just turned into a space, may still stand at either end.
        if (style_.trimValues) {
            qsizetype b = 0;
            qsizetype e = out.size();
            while (b < e && out[b].isSpace())
                ++b;
            while (e > b && out[e - 1].isSpace())
                --e;
            out = out.mid(b, e - b);
        }
        // Reports the text from before the replacement, so that the character can be recognised.
        if (unmappable)
            problem(f, QStringLiteral("caractere que o Windows-1252 não representa"), s);
        // The width is measured in characters, not UTF-8 bytes, since each takes one byte in
        // Windows-1252: "São" counts 3 here although it has 4 bytes.
        if (f.kind == FieldDef::Kind::Text && f.width > 0 && out.size() > f.width) {
            problem(f, QStringLiteral("texto maior que o campo (%1)").arg(f.width), out);
            out.truncate(f.width);
            // The cut can fall just after a space: "ABCD EFG" in a field of 5 becomes "ABCD " and
            // then "ABCD".
            while (!out.isEmpty() && out.back().isSpace())
                out.chop(1);
        }
        length = out.size();
        field_ = out.toStdString();
    }
    // The same cut for text that was ASCII but not plain, such as one with a tab or a pipe inside;
    // the branch above has already dealt with the rest.
    if (ascii && f.kind == FieldDef::Kind::Text && f.width > 0 && length > f.width) {
        problem(f, QStringLiteral("texto maior que o campo (%1)").arg(f.width), QString::fromStdString(field_));
        field_.resize(std::size_t(f.width));
        while (!field_.empty() && field_.back() == ' ')
            field_.pop_back();
        length = qsizetype(field_.size());
    }
    if (f.kind == FieldDef::Kind::Code && length != 0 && length != f.width)
        problem(f, QStringLiteral("código de tamanho diferente de %1").arg(f.width), QString::fromStdString(field_));
    line_ += field_;
}

// Fits a value to exactly width characters: zeros are added on the left and an excess is cut from
// the right. With width 3, the integer 7 gives "007" and "12345" gives "123". Null, blank text or
// a width of 0 or less returns a default column. The result may point into buffer or into the
// given value, so both must outlive its use.
kdb::Query::Column EfdWriter::zeroFilled(const kdb::Query::Column& value, int width, std::string& buffer)
{
    kdb::Query::Column out;
    char number[64];
    std::string_view t;
    switch (value.type) {
    case SQLITE_NULL:
        return out;
    case SQLITE_INTEGER: {
        const auto end = std::to_chars(number, number + sizeof number, value.integer).ptr;
        t = std::string_view(number, std::size_t(end - number));
        break;
    }
    case SQLITE_FLOAT:
        // The "!" flag keeps a decimal point in the text: a real 5 reads "5.0", and with width 6
        // it becomes "0005.0".
        sqlite3_snprintf(int(sizeof number), number, "%!.15g", value.number);
        t = number;
        break;
    default:
        t = value.text;
    }
    while (!t.empty() && t.front() == ' ')
        t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ')
        t.remove_suffix(1);
    if (t.empty() || width <= 0)
        return out;
    const bool ascii = std::all_of(t.begin(), t.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    const std::size_t n = std::size_t(width);
    // The type test matters: only the text of a stored value outlives this call. The digits of a
    // number lie in the local array and have to be copied to buffer even when their length already
    // fits.
    if (ascii && t.size() == n && value.type == SQLITE_TEXT) {
        // A stored code of its width is its own text.
        out.type = SQLITE_TEXT;
        out.text = t;
        return out;
    }
    if (ascii) {
        if (t.size() >= n) {
            buffer.assign(t.data(), n);
        } else {
            buffer.resize(n);
            std::fill_n(buffer.begin(), n - t.size(), '0');
            std::copy(t.begin(), t.end(), buffer.begin() + std::ptrdiff_t(n - t.size()));
        }
    } else {
        // Counted in characters, because counting bytes would pad too little and could cut an
        // accented letter in the middle of its sequence.
        QString s = QString::fromUtf8(t.data(), qsizetype(t.size()));
        s = s.size() >= width ? s.left(width) : QString(width - s.size(), u'0') + s;
        buffer = s.toStdString();
    }
    out.type = SQLITE_TEXT;
    out.text = buffer;
    return out;
}

// Returns the value as text without accents, tabs or line breaks. Numbers become text as well, so
// a later step sees SQLITE_TEXT for everything but null. The result points into buffer and changes
// with it.
kdb::Query::Column EfdWriter::plainText(const kdb::Query::Column& value, std::string& buffer)
{
    if (value.type == SQLITE_NULL)
        return value;
    char number[64];
    std::string_view t;
    if (value.type == SQLITE_INTEGER) {
        const auto end = std::to_chars(number, number + sizeof number, value.integer).ptr;
        t = std::string_view(number, std::size_t(end - number));
    } else if (value.type == SQLITE_FLOAT) {
        sqlite3_snprintf(int(sizeof number), number, "%!.15g", value.number);
        t = number;
    } else {
        t = value.text;
    }
    buffer.clear();
    bool ascii = true;
    for (char c : t) {
        // These are dropped, not replaced: "A\tB" becomes "AB", where appendText alone would have
        // left a space between the letters.
        if (c == '\r' || c == '\n' || c == '\t')
            continue;
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
        buffer += c;
    }
    if (!ascii) {
        // Decomposing splits a letter from its accent, so that the loop can leave the accent out:
        // "São" becomes "Sao" and "ç" becomes "c". What remains is composed again afterwards.
        const QString d =
            QString::fromUtf8(buffer.data(), qsizetype(buffer.size())).normalized(QString::NormalizationForm_D);
        QString semAcentos;
        semAcentos.reserve(d.size());
        for (QChar c : d)
            if (c.category() != QChar::Mark_NonSpacing)
                semAcentos += c;
        buffer = semAcentos.normalized(QString::NormalizationForm_C).toStdString();
    }
    kdb::Query::Column out;
    out.type = SQLITE_TEXT;
    out.text = buffer;
    return out;
}

// Appends one value to line_ by the field's kind. Whatever the outcome, the text between start and
// the end of line_ is the field, and the later tests of sign, width and emptiness read it there.
void EfdWriter::appendField(const FieldDef& f, const kdb::Query::Column& value)
{
    // Zero filling takes precedence over plain text. Both use filled_, so col is valid only until
    // the next field is converted.
    const kdb::Query::Column col = f.zeroFill > 0 ? zeroFilled(value, f.zeroFill, filled_)
                                 : f.plain        ? plainText(value, filled_)
                                                  : value;
    const std::size_t start = line_.size();
    const qint64 problemsBefore = recorded_;
    const int type = col.type;
    switch (f.kind) {
    case FieldDef::Kind::Text:
    case FieldDef::Kind::Code:
        if (type == SQLITE_INTEGER) {
            std::string digits;
            appendInt(digits, col.integer);
            appendText(f, digits);
        } else if (type == SQLITE_FLOAT) {
            const std::string t = textfile::formatUnformatted(col.number).toStdString();
            appendText(f, t);
        } else if (type != SQLITE_NULL) {
            appendText(f, col.text);
        }
        break;
    case FieldDef::Kind::Number:
    case FieldDef::Kind::Integer: {
        const int decimals = f.kind == FieldDef::Kind::Number ? f.decimals : 0;
        if (type == SQLITE_INTEGER) {
            if (decimals == 0)
                appendInt(line_, col.integer);
            else
                appendNumber(line_, double(col.integer), decimals, f.truncated);
        } else if (type == SQLITE_FLOAT) {
            const double v = col.number;
            // An infinity or NaN has no text in the file: the field stays empty and the problem
            // recorded here keeps the required check below from adding a second one.
            if (!std::isfinite(v)) {
                problem(f, QStringLiteral("número inválido"), QString::number(v));
                break;
            }
            appendNumber(line_, v, decimals, f.truncated);
        } else if (type == SQLITE_TEXT) {
            const std::string_view t = trimmed(col.text);
            if (t.empty()) {
                // Blank text is left blank instead of becoming 0, and a style that does not trim
                // keeps its spaces.
                if (!style_.trimValues)
                    line_.append(col.text);
                break;
            }
            // A whole number given as digits keeps them as they stand (leading zeros included).
            bool digits = decimals == 0;
            for (char c : t)
                digits = digits && c >= '0' && c <= '9';
            // "007" is copied as "007"; going through a double would turn it into "7".
            if (digits) {
                line_.append(t);
                break;
            }
            bool ok = false;
            // Accepts a point or a comma as the decimal sign, so "12,5" and "12.5" read alike.
            // "1.234,5" would hold two points after the replacement and is reported as invalid.
            const double v = QString::fromUtf8(t.data(), qsizetype(t.size())).replace(u',', u'.').toDouble(&ok);
            if (!ok || !std::isfinite(v)) {
                problem(f, QStringLiteral("número inválido"), QString::fromUtf8(t.data(), qsizetype(t.size())));
                break;
            }
            appendNumber(line_, v, decimals, f.truncated);
        }
        // Judges the written text, not the value, so an amount that rounding has changed is seen
        // as the file will show it.
        if (!f.sign && line_.size() > start && line_[start] == '-')
            if (const QString fault = checks::sign(std::string_view(line_).substr(start)); !fault.isEmpty())
                problem(f, fault, QString::fromStdString(line_.substr(start)));
        // The minus sign does not count towards the width, but the comma and the decimals do:
        // "-123,45" has 6 positions. A number that is too long is reported and still written
        // whole, since cutting it would change the amount.
        if (f.width > 0) {
            std::size_t len = line_.size() - start;
            if (len > 0 && line_[start] == '-')
                --len;
            if (len > std::size_t(f.width))
                problem(f, QStringLiteral("número maior que o campo (%1)").arg(f.width),
                        QString::fromStdString(line_.substr(start)));
        }
        break;
    }
    case FieldDef::Kind::Date: {
        if (type == SQLITE_NULL)
            break;
        // Integers and reals yield an empty view here and fall through to the invalid-date
        // problem; only blank text leaves quietly.
        const std::string_view t = trimmed(type == SQLITE_TEXT ? col.text : std::string_view());
        if (t.empty() && type == SQLITE_TEXT) {
            if (!style_.trimValues)
                line_.append(col.text);
            break;
        }
        auto digit = [](char c) { return c >= '0' && c <= '9'; };
        // Takes an ISO date with or without a time after it: "2024-01-31 10:00" is written as
        // 31012024. The length is tested first, so the indexes are within the text.
        if (t.size() >= 10 && t[4] == '-' && t[7] == '-' && digit(t[0]) && digit(t[1]) && digit(t[2]) && digit(t[3])
            && digit(t[5]) && digit(t[6]) && digit(t[8]) && digit(t[9])
            && (t.size() == 10 || t[10] == ' ' || t[10] == 'T')) {
            line_.append(t.substr(8, 2));
            line_.append(t.substr(5, 2));
            line_.append(t.substr(0, 4));
        } else if (t.size() == 8 && std::all_of(t.begin(), t.end(), digit)) {
            line_.append(t); // already ddmmyyyy
        } else {
            problem(f, QStringLiteral("data inválida"),
                    type == SQLITE_TEXT    ? QString::fromUtf8(col.text.data(), qsizetype(col.text.size()))
                    : type == SQLITE_FLOAT ? textfile::formatUnformatted(col.number)
                                           : QString::number(col.integer));
        }
        break;
    }
    }
    // An empty required field is reported only if nothing else was recorded for it, so an invalid
    // date or number is not also called missing.
    if (f.required && checkRequired_ && line_.size() == start && recorded_ == problemsBefore)
        problem(f, QStringLiteral("campo obrigatório vazio"), {});
}

// Writes one register line from the current row. REG and the numbered field are put in directly;
// every other field goes through appendField.
void EfdWriter::writeRow(const RegisterFields& reg, const kdb::Query& row, RowColumns& cache, const QString& numbered,
                         qint64 number, const QString& document, bool checkRequired)
{
    // Resolved before beginLine, so a missing column throws before a new line has been started.
    const std::vector<int>& cols = columns(reg, row, cache, numbered);
    beginLine(reg, document, checkRequired);
    const kdb::Query::RowHold hold(row);
    spans_.resize(std::size_t(reg.size()));
    for (int i = 0; i < reg.size(); ++i) {
        if (i > 0 && !style_.outerSeparators)
            line_ += '|';
        const int c = cols[std::size_t(i)];
        const auto start = quint32(line_.size());
        if (c == RowColumns::kFromCode)
            line_ += cache.code;
        else if (c == RowColumns::kNumbered)
            appendInt(line_, number);
        else
            appendField(reg.fields[i], row.column(c));
        // The span ends before the closing separator, so the checks and the lines below read the
        // bare value.
        spans_[std::size_t(i)] = {start, quint32(line_.size())};
        if (style_.outerSeparators)
            line_ += '|';
    }
    endLine(reg);
}

// Writes a line from values in the order of the fields, without one for REG, which comes from the
// register: a register of 4 fields takes 3 values.
void EfdWriter::writeValues(const RegisterFields& reg, const std::vector<kdb::Query::Column>& values,
                            const QString& document, bool checkRequired)
{
    if (values.size() + 1 != std::size_t(reg.size()))
        throw EfdError(
            QStringLiteral("Registro %1: %2 valores para %3 campos.").arg(reg.code).arg(values.size()).arg(reg.size() - 1));
    beginLine(reg, document, checkRequired);
    spans_.resize(std::size_t(reg.size()));
    // The start is taken after beginLine, which may already have put a separator in the line.
    spans_[0] = {quint32(line_.size()), 0};
    if (std::all_of(reg.code.begin(), reg.code.end(), [](QChar c) { return c.unicode() < 0x80; }))
        for (const QChar c : reg.code)
            line_ += char(c.unicode());
    else
        line_ += reg.code.toStdString();
    spans_[0].second = quint32(line_.size());
    // A separator goes before each field and, with outer ones, after the last, which gives the
    // same layout as writeRow.
    for (int i = 1; i < reg.size(); ++i) {
        line_ += '|';
        const auto start = quint32(line_.size());
        appendField(reg.fields[i], values[std::size_t(i - 1)]);
        spans_[std::size_t(i)] = {start, quint32(line_.size())};
    }
    if (style_.outerSeparators)
        line_ += '|';
    endLine(reg);
}

// Keeps pointers to the register and the document, so both arguments must live until endLine
// clears them.
void EfdWriter::beginLine(const RegisterFields& reg, const QString& document, bool checkRequired)
{
    checkRequired_ = checkRequired;
    reg_ = &reg;
    document_ = &document;
    line_.clear();
    if (style_.outerSeparators)
        line_ += '|';
}

// Completes the line in a fixed order: checks and observers see it first, then it becomes readable
// for the lines below, and last it is written or held.
void EfdWriter::endLine(const RegisterFields& reg)
{
    const int level = std::clamp(reg.level, 0, LineView::kLevels - 1);
    const bool provisional = hold_ == Hold::Provisional;
    // A provisional line is neither checked nor observed, since it comes again in its final form.
    if (!provisional && (reg.checked || !observers_.empty())) {
        LineView v;
        v.reg_ = &reg;
        v.text_ = &line_;
        v.spans_ = &spans_;
        v.above_ = &above_;
        v.level_ = level;
        if (reg.checked)
            checkLine(v);
        for (const auto& observe : observers_)
            observe(v);
    }
    // What the lines below this one may read of it.
    if (reg.checked) {
        LineView::Line& l = above_[std::size_t(level)];
        l.reg = &reg;
        l.text = line_;
        l.spans = spans_;
    } else {
        above_[std::size_t(level)].reg = nullptr;
    }
    // A new line ends everything under the previous one of its level, so nothing deeper may still
    // be inherited.
    for (int k = level + 1; k < LineView::kLevels; ++k)
        above_[std::size_t(k)].reg = nullptr;
    reg_ = nullptr;
    document_ = nullptr;
    switch (hold_) {
    case Hold::Provisional:
        // The first line only reserves slot 0 with an empty string and returns before the
        // counters; it is counted when its final version arrives.
        heldLines_ = 0;
        hold(std::string());
        hold_ = Hold::Held;
        return;
    case Hold::Held:
        hold(line_);
        break;
    case Hold::Final:
        // The final version goes into the reserved slot, ahead of the lines that were held in the
        // meantime.
        held_.front() = line_;
        break;
    case Hold::None:
        writeOut(line_);
        break;
    }
    ++counts_[reg.code];
    ++blockLines_;
    ++fileLines_;
}

// held_ never shrinks here, so heldLines_ alone tells how many entries are current: after a family
// of 5 lines, one of 3 uses slots 0 to 2 and the last two are stale.
void EfdWriter::hold(const std::string& line)
{
    // The strings of earlier families are reused.
    if (heldLines_ < held_.size())
        held_[heldLines_].assign(line);
    else
        held_.push_back(line);
    ++heldLines_;
}

void EfdWriter::writeOut(const std::string& line)
{
    if (QUtf8StringView(line.data(), qsizetype(line.size())).isValidUtf8())
        file_.writeLineUtf8(line);
    else // bytes that are no UTF-8 (stored by some other program): as Qt reads them
        file_.writeLine(QString::fromUtf8(line.data(), qsizetype(line.size())));
}

// Starts a family whose first line can only be completed after its children. The order is
// holdFamily, the first line, the children, finishFamily, the first line again, releaseFamily.
// There is a single store for held lines, so families cannot be nested.
void EfdWriter::holdFamily()
{
    if (hold_ != Hold::None)
        throw EfdError(QStringLiteral("Família retida dentro de outra."));
    hold_ = Hold::Provisional;
}

// The next line written must be the complete first line, because endLine now puts whatever it
// receives into slot 0.
void EfdWriter::finishFamily()
{
    if (hold_ != Hold::Held)
        throw EfdError(QStringLiteral("Família sem primeira linha retida."));
    hold_ = Hold::Final;
}

// Hands the family over: first the problems of the children, then all lines in their order.
// Problems of the final first line were recorded directly and so already stand before them.
void EfdWriter::releaseFamily()
{
    if (hold_ != Hold::Final)
        throw EfdError(QStringLiteral("Família retida sem a primeira linha completa."));
    hold_ = Hold::None;
    for (FieldProblem& p : heldProblems_) {
        // The problem was counted when it was held and record counts it again, so one is taken off
        // first.
        --recorded_;
        record(std::move(p));
    }
    heldProblems_.clear();
    for (std::size_t i = 0; i < heldLines_; ++i)
        writeOut(held_[i]);
    heldLines_ = 0;
}

// Checks a finished line and then learns from it: participants and issuers gathered here are what
// later lines are compared with, so the order in which lines are written matters.
void EfdWriter::checkLine(const LineView& line)
{
    const RegisterFields& reg = line.reg();
    for (int i = 0; i < reg.size(); ++i) {
        const FieldDef& f = reg.fields[i];
        if (f.check == FieldDef::Check::None)
            continue;
        const std::string_view text = line.field(i);
        // An empty field has nothing to check; whether it may be empty was settled in appendField.
        if (!text.empty())
            checkField(f, text, line);
    }
    const KnownFields& known = reg.known();
    // The issuers that the access keys of later lines are checked against.
    auto issuer = [&](int ufCode) {
        // Both kinds of id end up with 14 characters: a CPF of 11 digits gets "000" in front, and
        // a CNPJ is preferred when the line has both. checkAccessKey relies on that length and
        // prefix.
        Issuer who;
        if (const std::string_view cnpj = line.field(known.cnpj); !cnpj.empty())
            who.id = std::string(cnpj);
        else if (const std::string_view cpf = line.field(known.cpf); !cpf.empty())
            who.id = "000" + std::string(cpf);
        who.uf = ufCode;
        return who;
    };
    // Every participant a line names has its 0150, written in block 0 before them.
    if (const int i = known.codPart; i >= 0 && !line.field(i).empty()) {
        const QString part = qs(line.field(i));
        if (reg.code == QLatin1StringView("0150"))
            declaredParts_.insert(part);
        else if (!declaredParts_.contains(part))
            problem(reg.fields[i], QStringLiteral("participante sem registro 0150"), part);
    }
    // A checked line of level 0 sets the declarant, whose state comes from its abbreviation. Other
    // lines that name a participant and have a CNPJ or CPF field set that participant instead.
    if (reg.level == 0) {
        const std::string_view uf = line.field(known.uf);
        declarant_ = issuer(statereg::CodigoUfIbge(uf));
    } else if (const std::string_view part = line.field(known.codPart);
               !part.empty() && (known.cnpj >= 0 || known.cpf >= 0)) {
        const std::string_view mun = line.field(known.codMun);
        // The first two digits of the 7-digit municipality code are the state's: "3550308" gives 3
        // * 10 + 5 = 35. Any other text gives 0.
        const int uf = mun.size() == 7 && allDigits(mun) ? (mun[0] - '0') * 10 + (mun[1] - '0') : 0;
        // A later line with the same participant code replaces the earlier entry.
        participants_.insert(qs(part), issuer(uf));
    }
}

// Runs the one check its field is marked with on a text that is not empty, and reports at most one
// fault of its own; the comparison of a key with its line reports separately.
void EfdWriter::checkField(const FieldDef& f, std::string_view text, const LineView& line)
{
    using Check = FieldDef::Check;
    QString fault;
    switch (f.check) {
    case Check::None:
        break;
    case Check::Cnpj:
        fault = checks::cnpj(text);
        break;
    case Check::Cpf:
        fault = checks::cpf(text);
        break;
    case Check::CnpjCpf:
        fault = checks::cnpjOrCpf(text);
        break;
    case Check::AccessKey:
    case Check::OtherAccessKey:
        fault = checks::accessKey(text);
        // The key is compared with its line only once it has proved valid, because checkAccessKey
        // reads its parts without testing them.
        if (fault.isEmpty() && f.check == Check::AccessKey)
            checkAccessKey(f, text, line);
        break;
    case Check::InPeriod:
    case Check::NotAfterPeriod:
    case Check::InventoryDate:
        // A text that is no ddmmyyyy is the kind's own problem.
        if (periodLast_.isValid() && text.size() == 8 && allDigits(text)) {
            const QDate d = fileDate(text);
            fault = checks::date(d, periodFirst_, periodLast_,
                                 f.check == Check::InPeriod ? checks::Period::Within : checks::Period::NotAfter);
            // An inventory goes in the file of the first or second month after its date.
            if (fault.isEmpty() && f.check == Check::InventoryDate && periodFirst_.isValid()
                && d < QDate(periodFirst_.year(), periodFirst_.month(), 1).addMonths(-2))
                fault = QStringLiteral("inventário de data anterior ao segundo mês antes do período");
        }
        break;
    case Check::Cfop: {
        // The direction usually stands on a line above the one with the CFOP. Without it, or with
        // a value other than 0 or 1, either direction is accepted.
        const std::string_view op = line.inherited(&KnownFields::indOper);
        fault = checks::cfop(text, op == "0"   ? checks::Direction::Entry
                                   : op == "1" ? checks::Direction::Exit
                                               : checks::Direction::Any);
        break;
    }
    }
    if (!fault.isEmpty())
        problem(f, fault, qs(text));
}

// A valid key against its own line: model, series and number (a CF-e: the
// SAT's serial number and the coupon's number; the series of C100's NF-e and
// D100's CT-e as the key's three digits), the issuer (the declarant
// when the line says own issue, else its participant) and the issuer's state.
void EfdWriter::checkAccessKey(const FieldDef& f, std::string_view key, const LineView& line)
{
    const RegisterFields& reg = line.reg();
    const KnownFields& known = reg.known();
    // Keeps a field the register lacks apart from one that is present but empty: the first leaves
    // the value unset, the second passes an empty text on.
    const auto field = [&](int i) -> std::optional<std::string_view> {
        return i >= 0 ? std::optional(line.field(i)) : std::nullopt;
    };
    checks::KeyDocument doc;
    if (const std::string_view model = line.field(known.codMod); !model.empty())
        doc.model = model;
    doc.series = field(known.ser);
    if (!doc.series)
        doc.series = field(known.serie);
    doc.number = field(known.numDoc);
    doc.satSerial = field(known.nrSat);
    doc.couponNumber = field(known.numCfe);
    // Who issued: IND_EMIT says; a line without it is an own document unless
    // it names a participant, whose role (issuer or recipient) it leaves open.
    const std::string_view emitente = line.field(known.indEmit);
    // With no statement of the issuer and a participant field in the register, nothing is set, so
    // neither issuer nor state is compared.
    if (!emitente.empty() || known.codPart < 0) {
        const bool own = emitente.empty() || emitente == "0";
        const Issuer* who = own ? &declarant_ : nullptr;
        if (!own) {
            auto it = participants_.constFind(qs(line.field(known.codPart)));
            // An unknown participant leaves no issuer to compare with.
            who = it == participants_.cend() ? nullptr : &*it;
        }
        if (who && who->id.size() == 14) {
            // Own issue: the key holds a CNPJ of the declarant's company (its
            // root); a third party's: the participant's own CNPJ or CPF.
            doc.issuer = who->id;
            // Only an own CNPJ is compared by its root; an id with the "000" prefix is compared
            // whole, as is a third party's.
            doc.issuerRoot = own && who->id.compare(0, 3, "000") != 0;
            doc.uf = who->uf;
        }
    }
    for (const QString& fault : checks::keyAgainstDocument(key, doc))
        problem(f, fault, qs(key));
    // A series that agrees with the key as a number, written without its zeros.
    const int serie = known.ser >= 0 ? known.ser : known.serie;
    // Reading the result without a test depends on checkField having found the key valid. The
    // series is likewise set whenever serie is not -1, since both come from the same two fields.
    const statereg::ChaveAcesso k = *statereg::LeChaveAcesso(key);
    // With "001" in the key and "1" on the line, the comparison by series alone finds no fault but
    // the texts differ, and that is the case reported here. A series that disagrees as a number
    // was already reported above.
    if (serie >= 0 && k.modelo != "59" && seriesOfThree(reg.code, doc.model ? *doc.model : k.modelo)
        && *doc.series != k.serie && checks::keyAgainstDocument(key, {.series = doc.series}).isEmpty())
        problem(reg.fields[serie], QStringLiteral("série sem as três posições da chave de acesso"), qs(*doc.series));
}

// Writes a ready-made line with its counts, but past the checks, the observers and the store of
// held lines: used while a family is held, it would reach the file before that family.
void EfdWriter::writeFields(const QString& reg, const QStringList& fields)
{
    emitLine(fields);
    ++counts_[reg];
    ++blockLines_;
    ++fileLines_;
}

// Stores the register's total so far, so it belongs after the register's last line and once only,
// as block 9 adds up repeated entries.
void EfdWriter::storeCount(const QString& reg)
{
    scratch_.storeCount(reg, counts_.value(reg));
}

void EfdWriter::closeBlock(const QString& closer)
{
    // The closer counts itself: after 7 lines it reports 8. Its own count is stored directly as 1,
    // because emitLine does not touch counts_.
    emitLine({closer, QString::number(blockLines_ + 1)});
    ++fileLines_;
    scratch_.storeCount(closer, 1);
}

void EfdWriter::writeBlock9()
{
    beginBlock();
    writeFields(QStringLiteral("9001"), {QStringLiteral("9001"), QStringLiteral("0")});
    // Stored before the query runs, so that 9001 gets a 9900 line as well.
    storeCount(QStringLiteral("9001"));

    // One 9900 line per register: counts stored twice for one register are summed.
    kdb::Query q(scratch_.connection(),
                 QStringLiteral("SELECT CARACTER, SUM(NUMERO) FROM KORVA.CLAUSULA_IN WHERE CHAVE = 2 "
                                "GROUP BY CARACTER HAVING SUM(NUMERO) > 0 ORDER BY CARACTER"));
    q.open();
    qint64 r = 0;
    for (; !q.eof(); q.next()) {
        writeFields(QStringLiteral("9900"),
                    {QStringLiteral("9900"), q.value(0).toString(), QString::number(q.value(1).toLongLong())});
        ++r;
    }
    // The 9900 lines number the r just written plus three more, for 9900 itself, 9990 and 9999: 10
    // registers give 13.
    writeFields(QStringLiteral("9900"), {QStringLiteral("9900"), QStringLiteral("9900"), QString::number(r + 3)});
    writeFields(QStringLiteral("9900"), {QStringLiteral("9900"), QStringLiteral("9990"), QStringLiteral("1")});
    writeFields(QStringLiteral("9900"), {QStringLiteral("9900"), QStringLiteral("9999"), QStringLiteral("1")});
    // Adds this line and, if the style wants it, the 9999 line that follows. With blockLines_ at
    // 14 it reports 15 or 16.
    emitLine({QStringLiteral("9990"), QString::number(blockLines_ + (style_.block9CountsTrailer ? 2 : 1))});
    ++fileLines_;
    // fileLines_ must already include the 9990 line, hence the increment just before; the 1 added
    // here is the 9999 line itself.
    emitLine({QStringLiteral("9999"), QString::number(fileLines_ + 1)});
    ++fileLines_;
}

} // namespace efd
