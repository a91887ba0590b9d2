#include "ApuracaoParcialVinculo.h"

void ApuracaoParcialVinculo::grava(kdb::Connection& db, double idParcial, double idPrincipal)
{
    const kdb::Params p{{QStringLiteral("PARCIAL"), idParcial}, {QStringLiteral("PRINCIPAL"), idPrincipal}};
    const int alteradas = db.execute(QStringLiteral("UPDATE KORVA_FIS.RELACIONAMENTO_APURACAO_ICMS"
                                                    " SET ID_APURACAO_ICMS_PRINCIPAL = :PRINCIPAL"
                                                    " WHERE ID_APURACAO_ICMS_PARCIAL = :PARCIAL"),
                                     p);
    if (alteradas > 0)
        return;
    db.execute(QStringLiteral("INSERT INTO KORVA_FIS.RELACIONAMENTO_APURACAO_ICMS (ID_RELACIONAMENTO_APURACAO,"
                              " ID_APURACAO_ICMS_PARCIAL, ID_APURACAO_ICMS_PRINCIPAL)"
                              " VALUES (korva_fis.sq_relaciona_apuracao_icms.NEXTVAL, :PARCIAL, :PRINCIPAL)"),
               p);
}

double ApuracaoParcialVinculo::principal(kdb::Connection& db, double idParcial)
{
    return db.selectValue(QStringLiteral("SELECT ID_APURACAO_ICMS_PRINCIPAL FROM KORVA_FIS.RELACIONAMENTO_APURACAO_ICMS"
                                         " WHERE ID_APURACAO_ICMS_PARCIAL = :ID"),
                          {{QStringLiteral("ID"), idParcial}})
        .toDouble();
}
