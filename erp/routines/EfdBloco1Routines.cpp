// Routines the EFD block 1 and its inconsistency report call:
//   KORVA_NFE.SEQUENCIA_CONTINGENCIA(data_ini, data_fim, numero, empresa, serie, id_parametro)
//     the last number of the run of consecutive numbers that starts at
//     `numero`: numbers of the company's NF-e issued in contingency in the
//     series within the period (under that contingency parameter, when one
//     is given) and numbers of the series voided in the period. Null for a
//     Null number.
//   KORVA_MAT.CNPJ(valor)  'S' when the digits are a CNPJ with valid check
//     digits, else 'N' (Null for Null).
#include "Session.h"

#include <QSet>

namespace erp {

namespace {

QString digitos(const QString& t)
{
    QString d;
    for (QChar c : t)
        if (c.isDigit())
            d += c;
    return d;
}

bool cnpjValido(const QString& d)
{
    if (d.size() != 14 || d == QString(14, d[0]))
        return false;
    auto digito = [&](int n) {
        int soma = 0;
        for (int i = 0; i < n; ++i)
            soma += d[i].digitValue() * (2 + (n - 1 - i) % 8);
        const int r = soma % 11;
        return r < 2 ? 0 : 11 - r;
    };
    return digito(12) == d[12].digitValue() && digito(13) == d[13].digitValue();
}

// The numbers of a contingency run, read once per call (a few per period).
const char* const kNumeros = R"SQL(
SELECT CAST("KORVA.SO_NUMERO"(S.NUMERO) AS INTEGER) FROM "KORVA_FIS.V_NOTA_SAIDA_ICMS" S
 WHERE S.CODIGO_EMPRESA = ?4 AND trim(S.SERIE) = trim(?5) AND S.FORMA_EMISSAO IN ('2', '5')
   AND S.DATA_EMISSAO >= ?1 AND S.DATA_EMISSAO < date(?2, '+1 day')
   AND (?6 IS NULL OR EXISTS (SELECT 1 FROM "KORVA_VEN.PARAMETROS_NFE_CONTINGENCIA" P
         WHERE P.ID_PARAMETRO_CONTINGENCIA = ?6 AND P.FORMA_EMISSAO = S.FORMA_EMISSAO
           AND substr(S.DATA_EMISSAO, 1, 10) BETWEEN substr(P.DATA_INICIO, 1, 10)
                                                 AND substr(IFNULL(P.DATA_FIM, '9999-12-31'), 1, 10)))
UNION
SELECT CAST("KORVA.SO_NUMERO"(N.NUMERO) AS INTEGER) FROM "KORVA_FIS.V_NOTA_ENTRADA_ICMS" N
 WHERE N.CODIGO_EMPRESA = ?4 AND trim(N.SERIE) = trim(?5) AND N.FORMA_EMISSAO IN ('2', '5')
   AND max(IFNULL(N.DATA_SAIDA_ENTRADA, N.DATA_EMISSAO), IFNULL(N.DATA_EMISSAO, N.DATA_SAIDA_ENTRADA)) >= ?1
   AND max(IFNULL(N.DATA_SAIDA_ENTRADA, N.DATA_EMISSAO), IFNULL(N.DATA_EMISSAO, N.DATA_SAIDA_ENTRADA))
       < date(?2, '+1 day')
)SQL";

const char* const kInutilizadas = R"SQL(
SELECT NUMERO_INICIAL, NUMERO_FINAL FROM "KORVA_MAT.INUTILIZACAO_NFE"
 WHERE CODIGO_EMPRESA = ?3 AND trim(SERIE) = trim(?4) AND DATA_CADASTRO >= ?1 AND DATA_CADASTRO < date(?2, '+1 day')
)SQL";

QString dataIso(const QVariant& v)
{
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(Qt::ISODate);
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date().toString(Qt::ISODate);
    return v.toString().left(10);
}

void registerEfdBloco1Routines(sqlite3* db)
{
    defineRoutine(db, "KORVA_NFE.SEQUENCIA_CONTINGENCIA", 6, [](Session&, sqlite3* h, const QVariantList& a) {
        if (a.value(2).isNull())
            return QVariant();
        const QString inicio = dataIso(a.value(0));
        const QString fim = dataIso(a.value(1));
        QSet<qint64> usados;
        forEachRow(h, QString::fromUtf8(kNumeros), {inicio, fim, QVariant(), a.value(3), a.value(4), a.value(5)},
                   [&](const QVariantList& r) {
                       if (!r.value(0).isNull())
                           usados.insert(r.value(0).toLongLong());
                   });
        forEachRow(h, QString::fromUtf8(kInutilizadas), {inicio, fim, a.value(3), a.value(4)},
                   [&](const QVariantList& r) {
                       for (qint64 n = r.value(0).toLongLong(); n <= r.value(1).toLongLong() && n - r.value(0).toLongLong() < 100000; ++n)
                           usados.insert(n);
                   });
        qint64 n = a.value(2).toLongLong();
        while (usados.contains(n + 1))
            ++n;
        return QVariant(n);
    });
    defineRoutine(db, "KORVA_MAT.CNPJ", 1, [](Session&, sqlite3*, const QVariantList& a) {
        if (a.value(0).isNull())
            return QVariant();
        return QVariant(cnpjValido(digitos(a.value(0).toString())) ? QStringLiteral("S") : QStringLiteral("N"));
    }, true);
}

const RoutineRegistration regEfdBloco1Routines(&registerEfdBloco1Routines);

} // namespace

} // namespace erp
