#include "ApuracaoIcmsExclusao.h"

#include "ApuracaoIcmsSituacao.h"

#include <db/Transaction.h>
#include <framework/core/FrameworkError.h>

namespace {

// Children before parents: the foreign keys of the assessment tables refuse
// anything else.
const char* const kDependentes[] = {
    "DELETE FROM KORVA_FIS.APURACAO_IPI_ITEM WHERE ID_APURACAO_IPI = :P_ID_APURACAO_ICMS",
    "DELETE FROM KORVA_FIS.APURACAO_IPI WHERE ID_APURACAO_IPI = :P_ID_APURACAO_ICMS",
    "DELETE FROM KORVA_FIS.APURACAO_ICMS_ST_ITEM WHERE ID_APURACAO_ICMS_ST IN"
    " (SELECT ID_APURACAO_ICMS_ST FROM KORVA_FIS.APURACAO_ICMS_ST WHERE ID_APURACAO_ICMS = "
    ":P_ID_APURACAO_ICMS)",
    "DELETE FROM KORVA_FIS.APURACAO_ICMS_ST WHERE ID_APURACAO_ICMS = :P_ID_APURACAO_ICMS",
    "DELETE FROM KORVA_FIS.APURACAO_DIFAL_ITEM WHERE ID_APURACAO_DIFAL IN"
    " (SELECT ID_APURACAO_DIFAL FROM KORVA_FIS.APURACAO_DIFAL WHERE ID_APURACAO_ICMS = :P_ID_APURACAO_ICMS)",
    "DELETE FROM KORVA_FIS.APURACAO_DIFAL WHERE ID_APURACAO_ICMS = :P_ID_APURACAO_ICMS",
    "DELETE FROM KORVA_FIS.APURACAO_ICMS_ITEM WHERE ID_APURACAO_ICMS = :P_ID_APURACAO_ICMS",
    "DELETE FROM KORVA_FIS.RELACIONAMENTO_APURACAO_ICMS WHERE ID_APURACAO_ICMS_PARCIAL = :P_ID_APURACAO_ICMS",
};

} // namespace

QString ApuracaoIcmsExclusao::mensagemFechada()
{
    return QStringLiteral("Operação não permitida! %1 O Regsitro de Apuração está fechado.")
        .arg(QChar(u'\r'));
}

QString ApuracaoIcmsExclusao::mensagemComParciais()
{
    return QStringLiteral("Operação não permitida! Existem apurações parciais vinculadas a esta apuração. "
                          "Exclua as apurações parciais antes.");
}

void ApuracaoIcmsExclusao::verifica(kdb::Connection& db, double idApuracao)
{
    ApuracaoIcmsSituacao situacao(db);
    if (situacao.Fechada(idApuracao))
        throw FrameworkError(mensagemFechada());
    if (situacao.QuantidadeParciais(idApuracao) > 0)
        throw FrameworkError(mensagemComParciais());
}

void ApuracaoIcmsExclusao::MainTableBeforeDelete(kdb::Connection& db, double idApuracao)
{
    verifica(db, idApuracao);
    const kdb::Params p { { QStringLiteral("P_ID_APURACAO_ICMS"), idApuracao } };
    for (const char* sql : kDependentes)
        db.execute(QString::fromLatin1(sql), p);
}

void ApuracaoIcmsExclusao::exclui(kdb::Dataset& mainTable, const std::function<void(int)>& onCommit)
{
    kdb::Transaction t(mainTable.connection());
    try {
        mainTable.deleteRow();
        mainTable.applyUpdates();
        if (onCommit)
            onCommit(1);
        t.commit();
    } catch (...) {
        try {
            t.rollback();
        } catch (...) {
            // the first error is the one the user must see
        }
        mainTable.cancelUpdates();
        throw;
    }
    mainTable.commitUpdates();
}
