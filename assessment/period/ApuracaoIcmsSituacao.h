#pragma once
// The stored open or closed state of an assessment. An assessment is closed
// exactly when its stored DATA_FECHAMENTO is set; the row being edited does
// not count, so the windows show what the database holds.
#include <db/Connection.h>

#include <QString>

class ApuracaoIcmsSituacao {
public:
    explicit ApuracaoIcmsSituacao(kdb::Connection& connection);

    // True when the stored row has DATA_FECHAMENTO (false when there is no row).
    bool Fechada(double idApuracao);
    // ApuracaoFechada: true while the assessment is OPEN (also when no row
    // exists yet); the windows use it as the enabled state of the controls that
    // need an open assessment.
    bool ApuracaoFechada(double idApuracao) { return !Fechada(idApuracao); }
    // ReabrirOuFechar: "Reabrir" for a closed assessment, else "Fechar".
    QString ReabrirOuFechar(double idApuracao);
    // True when the assessment is listed as a partial of another.
    bool EParcial(double idApuracao);
    // The number of partial assessments linked to a principal.
    int QuantidadeParciais(double idApuracao);

private:
    kdb::Connection& db_;
};
