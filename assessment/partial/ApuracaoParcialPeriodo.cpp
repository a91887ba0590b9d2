#include "ApuracaoParcialPeriodo.h"

#include <db/Value.h>

namespace {

bool fora(const QDate& d, const QDate& inicio, const QDate& fim)
{
    return !d.isValid() || d < inicio || d > fim;
}

} // namespace

QString ApuracaoParcialPeriodo::recusa(kdb::Connection& db, const QDate& inicioPrincipal, const QDate& fimPrincipal,
                                       const Parcial& p)
{
    if (fora(p.inicio, inicioPrincipal, fimPrincipal) || fora(p.fim, inicioPrincipal, fimPrincipal))
        return QString::fromUtf8(kForaDoPeriodo);
    if (p.inicio == inicioPrincipal && p.fim == fimPrincipal)
        return QString::fromUtf8(kIgualPrincipal);
    if (p.fim < p.inicio)
        return QString::fromUtf8(kInvertido);
    // Bounds included: one shared day is an overlap.
    const int outras = db.selectValue(QStringLiteral("SELECT COUNT(*) FROM KORVA_FIS.APURACAO_ICMS a"
                                                     " WHERE a.CODIGO_EMPRESA = :EMPRESA AND a.ID_APURACAO_ICMS <> :ID"
                                                     "   AND a.TIPO = 'P'"
                                                     "   AND EXISTS (SELECT 1 FROM KORVA_FIS.RELACIONAMENTO_APURACAO_ICMS r"
                                                     "                WHERE r.ID_APURACAO_ICMS_PARCIAL = a.ID_APURACAO_ICMS)"
                                                     "   AND substr(a.DATA_INICIAL, 1, 10) <= :FIM"
                                                     "   AND substr(a.DATA_FINAL, 1, 10) >= :INICIO"),
                                      {{QStringLiteral("EMPRESA"), p.codigoEmpresa},
                                       {QStringLiteral("ID"), p.id},
                                       {QStringLiteral("INICIO"), kdb::isoDate(p.inicio)},
                                       {QStringLiteral("FIM"), kdb::isoDate(p.fim)}})
                           .toInt();
    if (outras > 0)
        return QString::fromUtf8(kSobreposto);
    return {};
}
