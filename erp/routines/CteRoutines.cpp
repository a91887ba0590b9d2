// The CT-e access key of a freight document:
//   KORVA_NFE.CHAVE_ACESSO_CTE(uf_ibge, data_emissao, codigo_empresa, modelo, serie, numero, id)
//     cUF (2) AAMM (4) the company's CNPJ (14, KORVA_FIS.EMPRESA.CGC) mod (2)
//     serie (3) nCT (9) tpEmis "1" cCT (8, the id's last digits) and the check
//     digit (weights 2 to 9 from the right, modulo 11; 0 for a rest of 0 or
//     1). Null when an argument is Null, the company has no CNPJ of 14
//     digits or a part does not fit its positions.
#include "Session.h"

namespace erp {

namespace {

QString digitosDe(const QVariant& v)
{
    QString d;
    const QString t = v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'f', 0) : v.toString();
    for (QChar c : t)
        if (c.isDigit())
            d += c;
    return d;
}

// The digits left-padded with zeros to `n` positions; empty when they do not fit.
QString posicoes(const QString& d, int n)
{
    return d.isEmpty() || d.size() > n ? QString() : d.rightJustified(n, u'0');
}

QChar digitoVerificador(const QString& chave43)
{
    int soma = 0;
    int peso = 2;
    for (qsizetype i = chave43.size() - 1; i >= 0; --i) {
        soma += chave43.at(i).digitValue() * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    return QChar(u'0' + (resto < 2 ? 0 : 11 - resto));
}

void registerCteRoutines(sqlite3* db)
{
    defineRoutine(db, "KORVA_NFE.CHAVE_ACESSO_CTE", 7, [](Session&, sqlite3* h, const QVariantList& a) {
        for (const QVariant& v : a)
            if (v.isNull())
                return QVariant();
        const QString emissao = a.value(1).typeId() == QMetaType::QDate
            ? a.value(1).toDate().toString(Qt::ISODate)
            : a.value(1).toString().left(10);
        const QDate data = QDate::fromString(emissao, Qt::ISODate);
        const QString cnpj = digitosDe(selectValue(
            h, QStringLiteral("SELECT CGC FROM \"KORVA_FIS.EMPRESA\" WHERE CODIGO_EMPRESA = ?1"), {a.value(2)}));
        const QStringList partes{posicoes(digitosDe(a.value(0)), 2),
                                 data.isValid() ? data.toString(QStringLiteral("yyMM")) : QString(),
                                 cnpj.size() == 14 ? cnpj : QString(),
                                 posicoes(digitosDe(a.value(3)), 2),
                                 posicoes(digitosDe(a.value(4)), 3),
                                 posicoes(digitosDe(a.value(5)), 9),
                                 QStringLiteral("1"),
                                 posicoes(digitosDe(a.value(6)).right(8), 8)};
        for (const QString& p : partes)
            if (p.isEmpty())
                return QVariant();
        const QString chave = partes.join(QString());
        return QVariant(chave + digitoVerificador(chave));
    });
}

const RoutineRegistration regCteRoutines(&registerCteRoutines);

} // namespace

} // namespace erp
