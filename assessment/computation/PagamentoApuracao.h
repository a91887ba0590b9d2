#pragma once
// The payment data of the per-state summaries and the FUNDERSUL due dates:
// obligation code, revenue code and due date of one KORVA_FIS.APURACAO_ICMS_ST
// or KORVA_FIS.APURACAO_DIFAL row (DIFAL and FCP), written when its summary
// row is posted, and the due date of a FUNDERSUL line. The due date is bound
// as a date (an invalid one stores Null).
//
// Each write is a block of its own that ends with a commit, as the ERP's
// blocks do: it starts a transaction when none is active and commits the
// active one, so call it outside a closing or computation. Throws kdb::DbError.
#include <db/Connection.h>

#include <QDate>
#include <QVariant>

class PagamentoApuracao {
public:
    static void gravaIcmsSt(kdb::Connection& db, double idApuracaoIcmsSt, const QVariant& idTabelaObrigacao,
                            const QVariant& codigoReceita, const QDate& dataVencimento);
    static void gravaDifal(kdb::Connection& db, double idApuracaoDifal, const QVariant& idTabelaObrigacao,
                           const QVariant& codigoReceita, const QDate& dataVencimento);
    static void gravaVencimentoFundersul(kdb::Connection& db, double idApuracaoIcmsItem, const QDate& dataVencimento);
};
