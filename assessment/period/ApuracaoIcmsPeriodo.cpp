#include "ApuracaoIcmsPeriodo.h"

#include <db/Value.h>
#include <framework/routines/DatabaseRoutines.h>
#include <framework/routines/ValueRoutines.h>

namespace {

// The four ways two closed ranges meet: either end of the new range inside the
// row's, or either end of the row's inside the new one.
const char* const kSobrepostos
    = "SELECT COUNT(*) FROM KORVA_FIS.APURACAO_ICMS A"
      " WHERE A.CODIGO_EMPRESA = :CODIGO_EMPRESA"
      "   AND A.TIPO = 'P'"
      "   AND ((:DATA_INICIAL BETWEEN substr(A.DATA_INICIAL, 1, 10) AND substr(A.DATA_FINAL, 1, 10))"
      "     OR (:DATA_FINAL BETWEEN substr(A.DATA_INICIAL, 1, 10) AND substr(A.DATA_FINAL, 1, 10))"
      "     OR (substr(A.DATA_INICIAL, 1, 10) BETWEEN :DATA_INICIAL AND :DATA_FINAL)"
      "     OR (substr(A.DATA_FINAL, 1, 10) BETWEEN :DATA_INICIAL AND :DATA_FINAL))";

const char* const kExcluiApuracao
    = "   AND A.ID_APURACAO_ICMS <> :ID_APURACAO_ICMS"
      "   AND NOT EXISTS (SELECT 1 FROM KORVA_FIS.RELACIONAMENTO_APURACAO_ICMS R"
      "                    WHERE R.ID_APURACAO_ICMS_PRINCIPAL = :ID_APURACAO_ICMS"
      "                      AND R.ID_APURACAO_ICMS_PARCIAL = A.ID_APURACAO_ICMS)";

} // namespace

ApuracaoIcmsPeriodo::ApuracaoIcmsPeriodo(kdb::Connection& connection)
    : db_(connection)
{
}

QDate ApuracaoIcmsPeriodo::primeiroDia(const QDate& data)
{
    return PrimeiroDiaMes(data);
}

QDate ApuracaoIcmsPeriodo::ultimoDia(const QDate& data)
{
    return UltimoDiaMes(data);
}

int ApuracaoIcmsPeriodo::contaSobrepostos(
    double codigoEmpresa, const QDate& inicio, const QDate& fim, double idApuracao, bool excluiApuracao)
{
    QString sql = QString::fromLatin1(kSobrepostos);
    kdb::Params p { { QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa },
        { QStringLiteral("DATA_INICIAL"), kdb::isoDate(inicio) },
        { QStringLiteral("DATA_FINAL"), kdb::isoDate(fim) } };
    if (excluiApuracao) {
        sql += QString::fromLatin1(kExcluiApuracao);
        p.insert(QStringLiteral("ID_APURACAO_ICMS"), idApuracao);
    }
    return db_.selectValue(sql, p).toInt();
}

bool ApuracaoIcmsPeriodo::VerificaSeDataDisponivel(double codigoEmpresa, const QDate& data)
{
    if (!data.isValid())
        return false;
    return contaSobrepostos(codigoEmpresa, primeiroDia(data), ultimoDia(data), 0, false) == 0;
}

bool ApuracaoIcmsPeriodo::ExistePeriodoSobreposto(
    double codigoEmpresa, const QDate& inicio, const QDate& fim, double idApuracao)
{
    return contaSobrepostos(codigoEmpresa, inicio, fim, idApuracao, true) > 0;
}

QDate ApuracaoIcmsPeriodo::BuscaPeriodoCadastrar(double codigoEmpresa)
{
    const QDate hoje = DataServidor().date();
    if (VerificaSeDataDisponivel(codigoEmpresa, hoje))
        return hoje;
    const QVariant ultima
        = db_.selectValue(QStringLiteral("SELECT ADD_MONTHS(A.DATA_INICIAL, 1) FROM KORVA_FIS.APURACAO_ICMS A"
                                         " WHERE A.CODIGO_EMPRESA = :CODIGO_EMPRESA AND A.TIPO = 'P'"
                                         " ORDER BY A.DATA_INICIAL DESC LIMIT 1"),
            { { QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa } });
    return kdb::parseDate(ultima.toString());
}
