#include "RegrasSintegra.h"

#include <sqlite3.h>

#include <QByteArray>

namespace sintegra {

namespace {

QString digitos(const QString& t)
{
    QString d;
    for (QChar c : t)
        if (c >= u'0' && c <= u'9')
            d += c;
    return d;
}

bool exterior(const QVariant& uf)
{
    return uf.toString().trimmed().compare(QLatin1String("EX"), Qt::CaseInsensitive) == 0;
}

QVariant valor(sqlite3_value* v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_value_int64(v)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_value_double(v));
    default:
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
    }
}

void texto(sqlite3_context* ctx, const QString& t)
{
    const QByteArray u = t.toUtf8();
    sqlite3_result_text(ctx, u.constData(), int(u.size()), SQLITE_TRANSIENT);
}

} // namespace

QString cnpjParticipante(const QVariant& cpfCnpj, const QVariant& uf)
{
    if (exterior(uf))
        return QString(14, u'0');
    QString t = cpfCnpj.toString();
    t.remove(QStringLiteral("CPF"), Qt::CaseInsensitive);
    QString d = digitos(t);
    while (d.size() > 14 && d.front() == u'0')
        d.remove(0, 1);
    return d.size() >= 14 ? d : QString(14 - d.size(), u'0') + d;
}

QString ieParticipante(const QVariant& rgInscricao, const QVariant& tipoPessoa, const QVariant& uf)
{
    if (exterior(uf) || tipoPessoa.toString().trimmed().compare(QLatin1String("F"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("ISENTO");
    QString t = rgInscricao.toString().trimmed();
    for (const char* tira : {"SSP/MS", ".", "-", "RG", "SSP/MT", "SSPMS", "SSP/PR", "SSP/SP", "SSP/RN"})
        t.remove(QString::fromLatin1(tira));
    t.replace(QStringLiteral("I S E N T O"), QStringLiteral("ISENTO"));
    return t.trimmed();
}

qint64 numeroDocumento(const QVariant& numero, int digitos_)
{
    const QString d = digitos(numero.toString());
    return d.right(digitos_).toLongLong();
}

QString serieDocumento(const QVariant& serie)
{
    const QString d = digitos(serie.toString());
    return d.isEmpty() ? QStringLiteral("1") : d.left(3);
}

QString ieEmpresa(const QVariant& inscricao, const QVariant& uf)
{
    QString t = inscricao.toString().trimmed();
    for (const char* tira : {".", "-", "/"})
        t.remove(QString::fromLatin1(tira));
    if (!t.isEmpty() && uf.toString().trimmed() == QLatin1String("RO") && t.size() < 14)
        t = QString(14 - t.size(), u'0') + t;
    return t;
}

void registraFuncoes(sqlite3* db)
{
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    sqlite3_create_function_v2(
        db, "SINTEGRA_CNPJ", 2, flags, nullptr,
        [](sqlite3_context* c, int, sqlite3_value** a) { texto(c, cnpjParticipante(valor(a[0]), valor(a[1]))); },
        nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(
        db, "SINTEGRA_IE", 3, flags, nullptr,
        [](sqlite3_context* c, int, sqlite3_value** a) {
            texto(c, ieParticipante(valor(a[0]), valor(a[1]), valor(a[2])));
        },
        nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(
        db, "SINTEGRA_NUMERO", 2, flags, nullptr,
        [](sqlite3_context* c, int, sqlite3_value** a) {
            sqlite3_result_int64(c, numeroDocumento(valor(a[0]), sqlite3_value_int(a[1])));
        },
        nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(
        db, "SINTEGRA_SERIE", 1, flags, nullptr,
        [](sqlite3_context* c, int, sqlite3_value** a) { texto(c, serieDocumento(valor(a[0]))); }, nullptr,
        nullptr, nullptr);
    sqlite3_create_function_v2(
        db, "SINTEGRA_IE_EMPRESA", 2, flags, nullptr,
        [](sqlite3_context* c, int, sqlite3_value** a) { texto(c, ieEmpresa(valor(a[0]), valor(a[1]))); },
        nullptr, nullptr, nullptr);
}

} // namespace sintegra
