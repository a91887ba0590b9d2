#include "RecordWriter.h"

#include "RoutineValues.h"

#include <framework/core/FrameworkError.h>

#include <db/Query.h>
#include <textfile/AnsiTextFile.h>

namespace {

QString cleaned(QString value, const QString& separator, bool separatorVisible, bool trim)
{
    for (QChar& ch : value)
        if (ch == u'\r' || ch == u'\n' || ch == u'\t')
            ch = u' ';
    if (separatorVisible)
        value.replace(separator, QStringLiteral(" "));
    return trim ? routines::trimControls(value) : value;
}

// sepAfterLast: false only for mode 0 in the counted form.
QString line(const QStringList& values, const QString& separator, int mode, bool sepAfterLast)
{
    const bool separatorVisible = !routines::trimControls(separator).isEmpty();
    const bool trim = separatorVisible && (mode == 1 || mode == 9);
    QString out;
    if (mode == 1)
        out += separator;
    for (qsizetype i = 0; i < values.size(); ++i) {
        out += cleaned(values.at(i), separator, separatorVisible, trim);
        if (i + 1 < values.size() || sepAfterLast)
            out += separator;
    }
    return out;
}

QString compactSql(const QString& sql)
{
    QString s = sql.simplified();
    if (s.size() > 160)
        s = s.left(160) + QStringLiteral("...");
    return s;
}

} // namespace

void GravaLinhaRegistro(kdb::Query& query, int count, const QString& separator, AnsiTextFile& file, int mode)
{
    if (!query.isOpen())
        throw FrameworkError(QStringLiteral("Registro não gravado: a consulta não está aberta: ")
                                 + compactSql(query.sql()),
                             query.sql());
    const int columns = query.fieldCount();
    QStringList values;
    if (count > 0) {
        if (count > columns)
            throw FrameworkError(QStringLiteral("Registro não gravado: a consulta tem %1 colunas, %2 pedidas: ")
                                         .arg(columns)
                                         .arg(count)
                                     + compactSql(query.sql()),
                                 query.sql());
        for (int i = 0; i < count; ++i)
            values << routines::valueText(query.value(i));
        file.writeLine(line(values, separator, mode, mode != 0));
        return;
    }
    // The end column is found before anything is written, so a query without
    // one leaves no half line behind.
    for (int i = 0; i < columns; ++i) {
        const QString text = routines::valueText(query.value(i));
        if (text == QLatin1String("#FIM#")) {
            file.writeLine(line(values, separator, mode, true));
            return;
        }
        values << text;
    }
    throw FrameworkError(QStringLiteral("Registro não gravado: a consulta não tem a coluna \"#FIM#\": ")
                             + compactSql(query.sql()),
                         query.sql());
}

void GravaLinhaRegistro(const QStringList& values, const QString& separator, AnsiTextFile& file, int mode)
{
    file.writeLine(line(values, separator, mode, mode != 0));
}
