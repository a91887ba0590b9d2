#include "DatabaseRoutines.h"

#include "RoutineValues.h"

#include <framework/core/FrameworkError.h>
#include <framework/database/TDataModule_Library.h>

#include <db/DbError.h>
#include <db/Query.h>

#include <QRegularExpression>

namespace {

bool isPlainIdentifier(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(text).hasMatch();
}

QString quoted(const QString& identifier)
{
    QString inner = identifier;
    inner.replace(u'"', QStringLiteral("\"\""));
    return u'"' + inner + u'"';
}

QVariant bindable(const QVariant& value)
{
    if (value.typeId() == QMetaType::QDate)
        return routines::isoDateText(value.toDate());
    if (value.typeId() == QMetaType::QDateTime)
        return routines::isoDateText(value.toDateTime());
    return value;
}

struct Relation {
    QString name;   // as the catalogue spells it
    QString schema; // "temp" or "main"
};

// The table or view a name written in code stands for, or a refusal.
Relation resolveRelation(kdb::Connection& c, const QString& table)
{
    // The rewriting turns an ERP name into the one quoted object name; a bare
    // name (DUAL) stays bare. Anything else is not a name at all.
    const QString rewritten = c.rewrite(table.trimmed());
    QString name;
    if (rewritten.size() > 2 && rewritten.startsWith(u'"') && rewritten.endsWith(u'"')
        && !rewritten.mid(1, rewritten.size() - 2).contains(u'"'))
        name = rewritten.mid(1, rewritten.size() - 2);
    else if (isPlainIdentifier(rewritten))
        name = rewritten;
    else
        throw FrameworkError(QStringLiteral("BuscaValorCampo: nome de tabela inválido: ") + table);

    // A TEMP object hides the main one of the same name, as SQLite resolves it.
    static const char* const lookups[][2] = {
        {"SELECT name FROM sqlite_temp_schema WHERE type IN ('table', 'view') AND name = :NOME COLLATE NOCASE",
         "temp"},
        {"SELECT name FROM sqlite_schema WHERE type IN ('table', 'view') AND name = :NOME COLLATE NOCASE", "main"},
    };
    for (const auto& lookup : lookups) {
        const QVariant found = c.selectValue(QString::fromLatin1(lookup[0]), {{QStringLiteral("NOME"), name}});
        if (!found.isNull())
            return {found.toString(), QString::fromLatin1(lookup[1])};
    }
    throw FrameworkError(QStringLiteral("BuscaValorCampo: tabela ou visão desconhecida: ") + table);
}

// The column of the relation a name written in code stands for, or a refusal.
QString resolveColumn(kdb::Connection& c, const Relation& relation, const QString& column)
{
    const QString name = column.trimmed();
    if (isPlainIdentifier(name)) {
        kdb::Query q(c, QStringLiteral("SELECT name FROM pragma_table_info(:TABELA, :ESQUEMA)"));
        q.setParam(QStringLiteral("TABELA"), relation.name);
        q.setParam(QStringLiteral("ESQUEMA"), relation.schema);
        for (q.open(); !q.eof(); q.next()) {
            const QString existing = q.value(0).toString();
            if (existing.compare(name, Qt::CaseInsensitive) == 0)
                return existing;
        }
    }
    throw FrameworkError(QStringLiteral("BuscaValorCampo: coluna desconhecida em ") + relation.name + QStringLiteral(": ")
                         + column);
}

QString technicalText(const kdb::DbError& e)
{
    return e.sql().isEmpty() ? e.databaseText() : e.databaseText() + QStringLiteral("\nSQL: ") + e.sql();
}

} // namespace

QVariant BuscaConfiguracao(const QString& coluna)
{
    const QString name = coluna.trimmed();
    // A bare name: SQLite would read an unknown double-quoted name as a string literal.
    if (!isPlainIdentifier(name))
        throw FrameworkError(QStringLiteral("BuscaConfiguracao: nome de coluna inválido: ") + coluna);
    return Data_Base().selectValue(QStringLiteral("SELECT ") + name + QStringLiteral(" FROM KORVA.CONFIG_KORVA"));
}

QVariant BuscaValorCampo(const QString& tabela, const QString& coluna, const QString& colunaChave,
                         const QString& condicao, const QVariant& valorChave)
{
    kdb::Connection& c = Data_Base();
    const Relation relation = resolveRelation(c, tabela);
    const QString column = resolveColumn(c, relation, coluna);
    const QString key = resolveColumn(c, relation, colunaChave);

    QString sql = QStringLiteral("SELECT ") + quoted(column) + QStringLiteral(" FROM ") + quoted(relation.name)
        + QStringLiteral(" WHERE ") + quoted(key) + QStringLiteral(" = :1");
    if (!condicao.isEmpty())
        sql += QStringLiteral("\nAND (") + condicao + u')';
    return c.selectValue(sql, {{QStringLiteral("1"), bindable(valorChave)}});
}

int RetornaEmpresa()
{
    const QVariant v = Data_Base().selectValue(QStringLiteral("SELECT KORVA.PKG_KORVA.Get_Empresa EMPRESA FROM dual"));
    return v.isNull() ? 0 : int(kdb::Field{v}.asInt());
}

QString RetornaNomeEmpresa(double codigoEmpresa)
{
    if (codigoEmpresa <= 0)
        return QStringLiteral("<Todas>");
    QString name = Data_Base()
                       .selectValue(QStringLiteral("SELECT RAZAO_SOCIAL NOME FROM KORVA_FIS.EMPRESA "
                                                   "WHERE Codigo_Empresa = :CODIGO_EMPRESA"),
                                    {{QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa}})
                       .toString();
    for (QChar& ch : name)
        if (ch >= u'a' && ch <= u'z')
            ch = QChar(ch.unicode() - (u'a' - u'A'));
    return name;
}

QImage RetornaLogotipoEmpresa()
{
    try {
        const QVariant v = Data_Base().selectValue(QStringLiteral(
            "SELECT LOGOTIPO FROM KORVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = KORVA.PKG_KORVA.GET_EMPRESA"));
        if (v.isNull())
            return {};
        QImage image;
        if (!image.loadFromData(v.toByteArray()))
            return {};
        return image;
    } catch (...) {
        // The reports print without a logo rather than fail.
        return {};
    }
}

QString RetornaUsuarioBanco()
{
    return Data_Base().selectValue(QStringLiteral("select user \"USER\" from dual")).toString();
}

QDateTime DataServidor()
{
    const QVariant v = Data_Base().selectValue(QStringLiteral("SELECT SYSDATE \"Data\" FROM DUAL"));
    const QDateTime now = kdb::Field{v}.asDateTime();
    if (!now.isValid())
        throw FrameworkError(QStringLiteral("Data do servidor inválida: ") + v.toString());
    return now;
}

double ProximoSequencial(const QString& nome)
{
    const QString name = nome.trimmed();
    const QString message = QStringLiteral("Sequence ") + name + QStringLiteral(" não existe!");
    QVariant v;
    try {
        // The name is bound, not joined into the statement.
        v = Data_Base().selectValue(QStringLiteral("SELECT NEXTVAL(:NOME) SEQUENCIAL FROM DUAL"),
                                    {{QStringLiteral("NOME"), name}});
    } catch (const kdb::DbError& e) {
        throw FrameworkError(message, technicalText(e));
    } catch (const std::exception& e) {
        throw FrameworkError(message, QString::fromUtf8(e.what()));
    }
    bool ok = false;
    const double next = v.toDouble(&ok);
    if (v.isNull() || !ok)
        throw FrameworkError(message, QStringLiteral("NEXTVAL sem valor numérico: ") + v.toString());
    return next;
}
