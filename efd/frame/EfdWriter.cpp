#include "EfdWriter.h"

#include <textfile/AnsiTextFile.h>
#include <textfile/NumberFormat.h>

#include <db/DbError.h>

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

void EfdWriter::writeRow(const QString& reg, const kdb::Query& row, int fields)
{
    QStringList values;
    if (fields > 0) {
        if (row.fieldCount() < fields)
            throw kdb::DbError(QStringLiteral("Registro %1: a consulta tem %2 colunas, o registro pede %3.")
                                   .arg(reg)
                                   .arg(row.fieldCount())
                                   .arg(fields),
                               row.sql());
        for (int i = 0; i < fields; ++i)
            values << fieldText(row.value(i));
    } else {
        int end = -1;
        for (int i = 0; i < row.fieldCount(); ++i) {
            if (fieldText(row.value(i)) == kEnd) {
                end = i;
                break;
            }
        }
        if (end < 0)
            throw kdb::DbError(QStringLiteral("Registro %1: a consulta não tem a coluna final \"#FIM#\".").arg(reg),
                               row.sql());
        for (int i = 0; i < end; ++i)
            values << fieldText(row.value(i));
    }
    writeFields(reg, values);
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
