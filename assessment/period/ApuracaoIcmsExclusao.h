#pragma once
// Deleting a principal assessment with everything that belongs to it.
//
// Refused (FrameworkError, for the error window) when the stored row is closed
// or when partial assessments are linked to it; otherwise its IPI, ST, DIFAL
// and FCP rows with their lines, its adjustment lines and its link rows go
// with it, inside the transaction of the delete.
#include <db/Dataset.h>

#include <QString>

#include <functional>

class ApuracaoIcmsExclusao {
public:
    // Throws FrameworkError when the assessment may not be deleted.
    static void verifica(kdb::Connection& db, double idApuracao);
    // MainTableBeforeDelete: verifica, then deletes the dependent rows (no commit).
    static void MainTableBeforeDelete(kdb::Connection& db, double idApuracao);
    // The deletion of the current row of the list: a transaction (started when
    // none is active), the delete (whose beforeDelete must run
    // MainTableBeforeDelete), the apply, `onCommit(1)`, the commit and the
    // commit of the cached updates. On any error everything is rolled back, the
    // cached updates are cancelled and the error passes on.
    static void exclui(kdb::Dataset& mainTable, const std::function<void(int)>& onCommit = {});

    static QString mensagemFechada();
    static QString mensagemComParciais();
};
