#pragma once
// The history code of exit returns (ID_HISTORICO_ICMS of an assessment): it
// must exist in KORVA_FIS.HISTORICO_ICMS, be a debit (TIPO 'D') and no
// reversal (ESTORNO 0). Shared by the save check and the editor's exit.
#include <db/Connection.h>

#include <QString>
#include <QVariant>

class HistoricoDevolucaoSaida {
public:
    struct Resultado {
        bool valido = false;
        // The refusal, word for word, when not valid.
        QString mensagem;
        // The history's DESCRICAO when valid.
        QString descricao;
    };

    // Checks the code as the user typed it (text or number). A blank code is
    // not checked here: the callers decide what blank means.
    static Resultado valida(kdb::Connection& db, const QVariant& codigo);
    // The message of a blank code on save.
    static QString mensagemNaoInformado();
};
