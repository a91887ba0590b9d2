#include "ExclusaoApuracaoParcial.h"

#include <framework/core/FrameworkError.h>

#include <db/Transaction.h>

namespace {

// The lines of the partial and the principal's copies of them.
#define LINHAS_PARCIAL                                                                                                 \
    "(SELECT l.ID_APURACAO_ICMS_ITEM FROM KORVA_FIS.APURACAO_ICMS_ITEM l WHERE l.ID_APURACAO_ICMS = :P_ID_APURACAO_PARCIAL" \
    " UNION SELECT c.ID_APURACAO_ICMS_ITEM FROM KORVA_FIS.APURACAO_ICMS_ITEM c"                                          \
    "  WHERE c.ID_APURACAO_ICMS_ITEM_PARCIAL IN (SELECT l.ID_APURACAO_ICMS_ITEM FROM KORVA_FIS.APURACAO_ICMS_ITEM l"      \
    "                                             WHERE l.ID_APURACAO_ICMS = :P_ID_APURACAO_PARCIAL))"

// Children before parents.
const char* const kDependentes[] = {
    "DELETE FROM KORVA_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR IN"
    " (SELECT t.SEQUENCIAL_TITULO_PAGAR FROM KORVA_FIN.TITULO_PAGAR t WHERE t.ID_APURACAO_ICMS = :P_ID_APURACAO_PARCIAL)",
    "DELETE FROM KORVA_FIN.TITULO_PAGAR WHERE ID_APURACAO_ICMS = :P_ID_APURACAO_PARCIAL",
    "DELETE FROM KORVA_FIS.HISTORICO_ICMS_DOC_ITENS WHERE ID_HISTORICO_ICMS_DOC IN"
    " (SELECT d.ID_HISTORICO_ICMS_DOC FROM KORVA_FIS.HISTORICO_ICMS_DOC d WHERE d.ID_APURACAO_ICMS_ITEM IN " LINHAS_PARCIAL ")",
    "DELETE FROM KORVA_FIS.HISTORICO_ICMS_DOC WHERE ID_APURACAO_ICMS_ITEM IN " LINHAS_PARCIAL,
    "DELETE FROM KORVA_FIS.HISTORICO_ICMS_INF_ADICIONAIS WHERE ID_APURACAO_ICMS_ITEM IN " LINHAS_PARCIAL,
    // The principal's copies first, then the partial's own lines.
    "DELETE FROM KORVA_FIS.APURACAO_ICMS_ITEM WHERE ID_APURACAO_ICMS_ITEM_PARCIAL IN"
    " (SELECT l.ID_APURACAO_ICMS_ITEM FROM KORVA_FIS.APURACAO_ICMS_ITEM l WHERE l.ID_APURACAO_ICMS = :P_ID_APURACAO_PARCIAL)",
    "DELETE FROM KORVA_FIS.APURACAO_ICMS_ITEM WHERE ID_APURACAO_ICMS = :P_ID_APURACAO_PARCIAL",
    "DELETE FROM KORVA_FIS.APURACAO_IPI_ITEM WHERE ID_APURACAO_IPI = :P_ID_APURACAO_PARCIAL",
    "DELETE FROM KORVA_FIS.APURACAO_IPI WHERE ID_APURACAO_IPI = :P_ID_APURACAO_PARCIAL",
    "DELETE FROM KORVA_FIS.APURACAO_ICMS_ST_ITEM WHERE ID_APURACAO_ICMS_ST IN"
    " (SELECT s.ID_APURACAO_ICMS_ST FROM KORVA_FIS.APURACAO_ICMS_ST s WHERE s.ID_APURACAO_ICMS = :P_ID_APURACAO_PARCIAL)",
    "DELETE FROM KORVA_FIS.APURACAO_ICMS_ST WHERE ID_APURACAO_ICMS = :P_ID_APURACAO_PARCIAL",
    "DELETE FROM KORVA_FIS.APURACAO_DIFAL_ITEM WHERE ID_APURACAO_DIFAL IN"
    " (SELECT d.ID_APURACAO_DIFAL FROM KORVA_FIS.APURACAO_DIFAL d WHERE d.ID_APURACAO_ICMS = :P_ID_APURACAO_PARCIAL)",
    "DELETE FROM KORVA_FIS.APURACAO_DIFAL WHERE ID_APURACAO_ICMS = :P_ID_APURACAO_PARCIAL",
    "DELETE FROM KORVA_FIS.RELACIONAMENTO_APURACAO_ICMS WHERE ID_APURACAO_ICMS_PARCIAL = :P_ID_APURACAO_PARCIAL",
};

#undef LINHAS_PARCIAL

} // namespace

void ExclusaoApuracaoParcial::removeDependentes(kdb::Connection& db, double idParcial)
{
    const kdb::Params p{{QStringLiteral("P_ID_APURACAO_PARCIAL"), idParcial}};
    const int baixados = db.selectValue(QStringLiteral("SELECT COUNT(*) FROM KORVA_FIN.TITULO_PAGAR"
                                                       " WHERE ID_APURACAO_ICMS = :P_ID_APURACAO_PARCIAL"
                                                       "   AND (DATA_PAGAMENTO IS NOT NULL OR COALESCE(VALOR_PAGO, 0) > 0)"),
                                        p)
                             .toInt();
    if (baixados > 0)
        throw FrameworkError(QString::fromUtf8(kTituloBaixado));
    for (const char* sql : kDependentes)
        db.execute(QString::fromLatin1(sql), p);
}

void ExclusaoApuracaoParcial::exclui(kdb::Connection& db, double idParcial)
{
    kdb::Transaction t(db);
    removeDependentes(db, idParcial);
    db.execute(QStringLiteral("DELETE FROM KORVA_FIS.APURACAO_ICMS WHERE ID_APURACAO_ICMS = :ID"),
               {{QStringLiteral("ID"), idParcial}});
    t.commit();
}
