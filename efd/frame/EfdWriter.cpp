#include "EfdWriter.h"

#include <textfile/AnsiTextFile.h>
#include <textfile/NumberFormat.h>

#include <sqlite3.h>

#include <charconv>
#include <string>

#include <db/DbError.h>

#include <QUtf8StringView>

namespace efd {

namespace {

const QString kEnd = QStringLiteral("#FIM#");

QString clean(QString s)
{
    for (QChar& c : s) {
        if (c == u'\r' || c == u'\n' || c == u'\t' || c == u'|')
            c = u' ';
    }
    // Blanks and control characters at both ends go, as the record writer trims.
    qsizetype b = 0;
    qsizetype e = s.size();
    while (b < e && (s[b].isSpace() || s[b].category() == QChar::Other_Control))
        ++b;
    while (e > b && (s[e - 1].isSpace() || s[e - 1].category() == QChar::Other_Control))
        --e;
    return s.mid(b, e - b);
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
    line += u'|';
    for (const QString& f : fields) {
        line += clean(f);
        line += u'|';
    }
    file_.writeLine(line);
}

namespace {

bool blankByte(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7F;
}

// One field of a row into the line, as clean() leaves its text: built on the
// row's UTF-8 bytes, the common case of every line of the file. A text whose
// ends are not plain ASCII goes through clean() for its Unicode blanks.
void appendField(std::string& line, const kdb::Query& row, int i)
{
    switch (row.columnType(i)) {
    case SQLITE_NULL:
        return;
    case SQLITE_INTEGER: {
        char buf[32];
        const auto r = std::to_chars(buf, buf + sizeof buf, row.columnInt(i));
        line.append(buf, r.ptr);
        return;
    }
    case SQLITE_FLOAT: {
        char buf[textfile::kNumberTextSize];
        line.append(buf, textfile::writeNumberText(buf, sizeof buf, row.columnDouble(i), 0,
                                                   textfile::NumberText::Unformatted));
        return;
    }
    case SQLITE_TEXT: {
        std::string_view t = row.columnUtf8(i);
        while (!t.empty() && blankByte(t.front()))
            t.remove_prefix(1);
        while (!t.empty() && blankByte(t.back()))
            t.remove_suffix(1);
        if (!t.empty() && (static_cast<unsigned char>(t.front()) >= 0x80 || static_cast<unsigned char>(t.back()) >= 0x80)) {
            line += clean(QString::fromUtf8(t.data(), qsizetype(t.size()))).toUtf8().toStdString();
            return;
        }
        for (char c : t)
            line += (c == '\r' || c == '\n' || c == '\t' || c == '|') ? ' ' : c;
        return;
    }
    default:
        line += clean(EfdWriter::fieldText(row.value(i))).toUtf8().toStdString();
        return;
    }
}

bool isEnd(const kdb::Query& row, int i)
{
    return row.columnType(i) == SQLITE_TEXT && row.columnUtf8(i) == std::string_view("#FIM#");
}

} // namespace

void EfdWriter::writeRow(const QString& reg, const kdb::Query& row, int fields, int numberedField, qint64 number)
{
    int n = fields;
    if (fields > 0) {
        if (row.fieldCount() < fields)
            throw kdb::DbError(QStringLiteral("Registro %1: a consulta tem %2 colunas, o registro pede %3.")
                                   .arg(reg)
                                   .arg(row.fieldCount())
                                   .arg(fields),
                               row.sql());
    } else {
        n = -1;
        for (int i = 0; i < row.fieldCount(); ++i) {
            if (isEnd(row, i)) {
                n = i;
                break;
            }
        }
        if (n < 0)
            throw kdb::DbError(QStringLiteral("Registro %1: a consulta não tem a coluna final \"#FIM#\".").arg(reg),
                               row.sql());
    }
    line_.clear();
    line_ += '|';
    for (int i = 0; i < n; ++i) {
        if (i == numberedField) {
            char buf[32];
            const auto r = std::to_chars(buf, buf + sizeof buf, number);
            line_.append(buf, r.ptr);
        } else {
            appendField(line_, row, i);
        }
        line_ += '|';
    }
    if (QUtf8StringView(line_.data(), qsizetype(line_.size())).isValidUtf8())
        file_.writeLineUtf8(line_);
    else // bytes that are no UTF-8 (stored by some other program): as Qt reads them
        file_.writeLine(QString::fromUtf8(line_.data(), qsizetype(line_.size())));
    ++counts_[reg];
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
    emitLine({QStringLiteral("9990"), QString::number(blockLines_ + 2)});
    ++fileLines_;
    emitLine({QStringLiteral("9999"), QString::number(fileLines_ + 1)});
    ++fileLines_;
}

} // namespace efd
