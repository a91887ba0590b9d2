#include "EfdWriter.h"

#include <db/DbError.h>
#include <textfile/AnsiTextFile.h>
#include <textfile/NumberFormat.h>
#include <textfile/Windows1252.h>

#include <sqlite3.h>

#include <QUtf8StringView>

#include <charconv>
#include <cmath>

namespace efd {

namespace {

bool blankByte(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7F;
}

bool controlChar(QChar c)
{
    return c.category() == QChar::Other_Control || c == u'|';
}

void appendInt(std::string& out, qint64 v)
{
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}

void appendNumber(std::string& out, double v, int decimals)
{
    char buf[textfile::kNumberTextSize];
    out.append(buf, textfile::writeNumberText(buf, sizeof buf, v, decimals, textfile::NumberText::Rounded));
}

std::string_view trimmed(std::string_view t)
{
    while (!t.empty() && blankByte(t.front()))
        t.remove_prefix(1);
    while (!t.empty() && blankByte(t.back()))
        t.remove_suffix(1);
    return t;
}

QString show(const QString& v)
{
    QString s = v;
    for (QChar& c : s)
        if (c.category() == QChar::Other_Control)
            c = u' ';
    return s.left(120);
}

} // namespace

EfdWriter::EfdWriter(AnsiTextFile& file, ScratchSet& scratch)
    : file_(file)
    , scratch_(scratch)
{
}

void EfdWriter::reset()
{
    counts_.clear();
    blockLines_ = 0;
    fileLines_ = 0;
    problems_.clear();
}

QString EfdWriter::fieldText(const QVariant& v)
{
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
        if (f.name == QLatin1String("REG")) {
            cache.columns.push_back(RowColumns::kFromCode);
        } else if (!numbered.isEmpty() && f.name == numbered) {
            cache.columns.push_back(RowColumns::kNumbered);
        } else {
            const int c = row.fieldIndex(f.name);
            if (c < 0)
                throw kdb::DbError(QStringLiteral("Registro %1: a consulta não tem a coluna do campo %2.")
                                       .arg(reg.code, f.name),
                                   row.sql());
            cache.columns.push_back(c);
        }
    }
    return cache.columns;
}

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
    scratch_.insertText(kChaveProblemaCampo, QStringList{p.reg, p.field, p.problem, p.document, p.value}.join(u'\t'));
    problems_ << std::move(p);
}

// Text and codes: the common case is plain ASCII, built on the row's bytes.
void EfdWriter::appendText(const FieldDef& f, std::string_view utf8)
{
    std::string_view t = style_.trimValues ? trimmed(utf8) : utf8;
    bool ascii = true;
    for (char c : t)
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    qsizetype length = 0;
    field_.clear();
    if (ascii) {
        for (char c : t)
            field_ += (blankByte(c) || c == '|') ? ' ' : c;
        length = qsizetype(field_.size());
    } else {
        QString s = QString::fromUtf8(t.data(), qsizetype(t.size())).normalized(QString::NormalizationForm_C);
        QString out;
        out.reserve(s.size());
        bool unmappable = false;
        for (qsizetype i = 0; i < s.size(); ++i) {
            const QChar c = s[i];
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
        if (style_.trimValues) {
            qsizetype b = 0;
            qsizetype e = out.size();
            while (b < e && out[b].isSpace())
                ++b;
            while (e > b && out[e - 1].isSpace())
                --e;
            out = out.mid(b, e - b);
        }
        if (unmappable)
            problem(f, QStringLiteral("caractere que o Windows-1252 não representa"), s);
        if (f.kind == FieldDef::Kind::Text && f.width > 0 && out.size() > f.width) {
            problem(f, QStringLiteral("texto maior que o campo (%1)").arg(f.width), out);
            out.truncate(f.width);
            while (!out.isEmpty() && out.back().isSpace())
                out.chop(1);
        }
        length = out.size();
        field_ = out.toStdString();
    }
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

void EfdWriter::appendField(const FieldDef& f, const kdb::Query::Column& col)
{
    const std::size_t start = line_.size();
    const qsizetype problemsBefore = problems_.size();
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
                appendNumber(line_, double(col.integer), decimals);
        } else if (type == SQLITE_FLOAT) {
            const double v = col.number;
            if (!std::isfinite(v)) {
                problem(f, QStringLiteral("número inválido"), QString::number(v));
                break;
            }
            appendNumber(line_, v, decimals);
        } else if (type == SQLITE_TEXT) {
            const std::string_view t = trimmed(col.text);
            if (t.empty()) {
                if (!style_.trimValues)
                    line_.append(col.text);
                break;
            }
            // A whole number given as digits keeps them as they stand (leading zeros included).
            bool digits = decimals == 0;
            for (char c : t)
                digits = digits && c >= '0' && c <= '9';
            if (digits) {
                line_.append(t);
                break;
            }
            bool ok = false;
            const double v = QString::fromUtf8(t.data(), qsizetype(t.size())).replace(u',', u'.').toDouble(&ok);
            if (!ok || !std::isfinite(v)) {
                problem(f, QStringLiteral("número inválido"), QString::fromUtf8(t.data(), qsizetype(t.size())));
                break;
            }
            appendNumber(line_, v, decimals);
        }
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
        const std::string_view t = trimmed(type == SQLITE_TEXT ? col.text : std::string_view());
        if (t.empty() && type == SQLITE_TEXT) {
            if (!style_.trimValues)
                line_.append(col.text);
            break;
        }
        auto digit = [](char c) { return c >= '0' && c <= '9'; };
        if (t.size() >= 10 && t[4] == '-' && t[7] == '-' && digit(t[0]) && digit(t[1]) && digit(t[2]) && digit(t[3])
            && digit(t[5]) && digit(t[6]) && digit(t[8]) && digit(t[9]) && (t.size() == 10 || t[10] == ' ' || t[10] == 'T')) {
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
    if (f.required && checkRequired_ && line_.size() == start && problems_.size() == problemsBefore)
        problem(f, QStringLiteral("campo obrigatório vazio"), {});
}

void EfdWriter::writeRow(const RegisterFields& reg, const kdb::Query& row, RowColumns& cache, const QString& numbered,
                         qint64 number, const QString& document, bool checkRequired)
{
    const std::vector<int>& cols = columns(reg, row, cache, numbered);
    beginLine(reg, document, checkRequired);
    const kdb::Query::RowHold hold(row);
    for (int i = 0; i < reg.size(); ++i) {
        if (i > 0 && !style_.outerSeparators)
            line_ += '|';
        const int c = cols[std::size_t(i)];
        if (c == RowColumns::kFromCode)
            line_ += cache.code;
        else if (c == RowColumns::kNumbered)
            appendInt(line_, number);
        else
            appendField(reg.fields[i], row.column(c));
        if (style_.outerSeparators)
            line_ += '|';
    }
    endLine(reg);
}

void EfdWriter::writeValues(const RegisterFields& reg, const std::vector<kdb::Query::Column>& values,
                            const QString& document)
{
    if (values.size() + 1 != std::size_t(reg.size()))
        throw kdb::DbError(QStringLiteral("Registro %1: %2 valores para %3 campos.")
                               .arg(reg.code)
                               .arg(values.size())
                               .arg(reg.size() - 1));
    beginLine(reg, document, true);
    line_ += reg.code.toStdString();
    for (int i = 1; i < reg.size(); ++i) {
        line_ += '|';
        appendField(reg.fields[i], values[std::size_t(i - 1)]);
    }
    if (style_.outerSeparators)
        line_ += '|';
    endLine(reg);
}

void EfdWriter::beginLine(const RegisterFields& reg, const QString& document, bool checkRequired)
{
    checkRequired_ = checkRequired;
    reg_ = &reg;
    document_ = &document;
    line_.clear();
    if (style_.outerSeparators)
        line_ += '|';
}

void EfdWriter::endLine(const RegisterFields& reg)
{
    reg_ = nullptr;
    document_ = nullptr;
    if (QUtf8StringView(line_.data(), qsizetype(line_.size())).isValidUtf8())
        file_.writeLineUtf8(line_);
    else // bytes that are no UTF-8 (stored by some other program): as Qt reads them
        file_.writeLine(QString::fromUtf8(line_.data(), qsizetype(line_.size())));
    ++counts_[reg.code];
    ++blockLines_;
    ++fileLines_;
}

void EfdWriter::writeFields(const QString& reg, const QStringList& fields)
{
    emitLine(fields);
    ++counts_[reg];
    ++blockLines_;
    ++fileLines_;
}

void EfdWriter::storeCount(const QString& reg)
{
    scratch_.storeCount(reg, counts_.value(reg));
}

void EfdWriter::closeBlock(const QString& closer)
{
    emitLine({closer, QString::number(blockLines_ + 1)});
    ++fileLines_;
    scratch_.storeCount(closer, 1);
}

void EfdWriter::writeBlock9()
{
    beginBlock();
    writeFields(QStringLiteral("9001"), {QStringLiteral("9001"), QStringLiteral("0")});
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
    writeFields(QStringLiteral("9900"), {QStringLiteral("9900"), QStringLiteral("9900"), QString::number(r + 3)});
    writeFields(QStringLiteral("9900"), {QStringLiteral("9900"), QStringLiteral("9990"), QStringLiteral("1")});
    writeFields(QStringLiteral("9900"), {QStringLiteral("9900"), QStringLiteral("9999"), QStringLiteral("1")});
    emitLine({QStringLiteral("9990"), QString::number(blockLines_ + (style_.block9CountsTrailer ? 2 : 1))});
    ++fileLines_;
    emitLine({QStringLiteral("9999"), QString::number(fileLines_ + 1)});
    ++fileLines_;
}

} // namespace efd
