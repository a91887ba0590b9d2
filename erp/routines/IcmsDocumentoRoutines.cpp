// The ICMS of a book record, as the transport and communication registers
// of the layouts of 2011 and before read it:
//   KORVA_FIS.BASE_ICMS, KORVA_FIS.VALOR_ICMS, KORVA_FIS.ALIQUOTA_ICMS(sequencial_nota_saida)
//     the base, value and rate of an exit record: the sums over the items of
//     its note (KORVA_NFE.ITEM_NOTA), or the note's own totals when it has no
//     items; the rate is the greatest rate of an item with a base, else the
//     value over the base, else 0.
//   KORVA_MAT.F_BASE_ICMS, KORVA_MAT.F_VALOR_ICMS, KORVA_MAT.F_ALIQUOTA_ICMS(sequencial_nota_entrada)
//     the same of an entry record from its ICMS tax lines
//     (KORVA_MAT.TRIBUTACAO_ENTRADA type 1): the summed base, the summed
//     credit, the greatest rate; 0 without a line.
// Null for a Null or unknown record.
#include "Session.h"

namespace erp {

namespace {

enum class Parte { Base, Valor, Aliquota };

QVariant icmsSaida(sqlite3* h, const QVariant& registro, Parte parte)
{
    if (registro.isNull())
        return {};
    static const char* const kItens[] = {
        "SUM(IFNULL(I.BASE_CALCULO_ICMS, 0))",
        "SUM(IFNULL(I.VALOR_ICMS, 0))",
        "MAX(CASE WHEN IFNULL(I.BASE_CALCULO_ICMS, 0) > 0 THEN IFNULL(I.ALIQUOTA_ICMS, 0) ELSE 0 END)",
    };
    static const char* const kNota[] = {
        "IFNULL(N.BASE_CALCULO_ICMS, 0)",
        "IFNULL(N.VALOR_ICMS, 0)",
        "CASE WHEN IFNULL(N.BASE_CALCULO_ICMS, 0) > 0 "
        "THEN round(IFNULL(N.VALOR_ICMS, 0) * 100 / N.BASE_CALCULO_ICMS, 2) ELSE 0 END",
    };
    const int i = int(parte);
    return selectValue(h,
                       QStringLiteral("SELECT CASE WHEN EXISTS (SELECT 1 FROM \"KORVA_NFE.ITEM_NOTA\" I "
                                      "                         WHERE I.ID_NOTA_FISCAL = S.ID_NOTA_FISCAL) "
                                      "            THEN (SELECT %1 FROM \"KORVA_NFE.ITEM_NOTA\" I "
                                      "                   WHERE I.ID_NOTA_FISCAL = S.ID_NOTA_FISCAL) "
                                      "            ELSE IFNULL((SELECT %2 FROM \"KORVA_NFE.NOTA_FISCAL\" N "
                                      "                          WHERE N.ID_NOTA_FISCAL = S.ID_NOTA_FISCAL), 0) END "
                                      "  FROM \"KORVA_MAT.NOTA_SAIDA\" S WHERE S.SEQUENCIAL_NOTA_SAIDA = ?1")
                           .arg(QString::fromLatin1(kItens[i]), QString::fromLatin1(kNota[i])),
                       {registro});
}

QVariant icmsEntrada(sqlite3* h, const QVariant& registro, Parte parte)
{
    if (registro.isNull())
        return {};
    static const char* const kLinhas[] = {"SUM(T.BASE_CALCULO)", "SUM(T.IMPOSTO_CREDITADO)", "MAX(T.ALIQUOTA)"};
    return selectValue(h,
                       QStringLiteral("SELECT IFNULL((SELECT %1 FROM \"KORVA_MAT.TRIBUTACAO_ENTRADA\" T "
                                      "                WHERE T.SEQUENCIAL_NOTA_ENTRADA = E.SEQUENCIAL_NOTA_ENTRADA "
                                      "                  AND T.CODIGO_TIPO_IMPOSTO = 1), 0) "
                                      "  FROM \"KORVA_MAT.NOTA_ENTRADA\" E WHERE E.SEQUENCIAL_NOTA_ENTRADA = ?1")
                           .arg(QString::fromLatin1(kLinhas[int(parte)])),
                       {registro});
}

void registerIcmsDocumentoRoutines(sqlite3* db)
{
    struct Rotina {
        const char* nome;
        QVariant (*calcula)(sqlite3*, const QVariant&, Parte);
        Parte parte;
    };
    static const Rotina kRotinas[] = {
        {"KORVA_FIS.BASE_ICMS", icmsSaida, Parte::Base},
        {"KORVA_FIS.VALOR_ICMS", icmsSaida, Parte::Valor},
        {"KORVA_FIS.ALIQUOTA_ICMS", icmsSaida, Parte::Aliquota},
        {"KORVA_MAT.F_BASE_ICMS", icmsEntrada, Parte::Base},
        {"KORVA_MAT.F_VALOR_ICMS", icmsEntrada, Parte::Valor},
        {"KORVA_MAT.F_ALIQUOTA_ICMS", icmsEntrada, Parte::Aliquota},
    };
    for (const Rotina& r : kRotinas)
        defineRoutine(db, r.nome, 1,
                      [&r](Session&, sqlite3* h, const QVariantList& a) { return r.calcula(h, a.value(0), r.parte); });
}

const RoutineRegistration regIcmsDocumentoRoutines(&registerIcmsDocumentoRoutines);

} // namespace

} // namespace erp
