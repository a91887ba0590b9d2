#pragma once
// The inconsistent documents of the current assessment's period
// (F_Documentos_Inconsistentes, "Documentos Inconsistentes"): a print window
// with only "&Sair" and a read-only grid of Q_DocumentosInconsistentes, the
// very query and arguments of the closing page's notice and of the EFD
// launch's counters (InconsistenciaFiscal), bound from the list window's
// current row with its unsaved values.
#include <framework/print/TF_Print_Form5.h>

#include <db/Dataset.h>

#include <QDate>
#include <QVariant>

namespace widgets {
class DbGrid;
}

class TF_Documentos_Inconsistentes : public TF_Print_Form5 {
    Q_OBJECT
public:
    // The assessment's company (group representative) and period.
    TF_Documentos_Inconsistentes(QWidget* parent, const QVariant& codigoEmpresa, const QDate& dataInicial,
                                 const QDate& dataFinal);

    kdb::Dataset Q_DocumentosInconsistentes;
    widgets::DbGrid* DBTVDocInconsistentes = nullptr;

    void Q_DocumentosInconsistentesBeforeOpen();

protected:
    void FormShow() override;

private:
    QVariant codigoEmpresa_;
    QDate dataInicial_;
    QDate dataFinal_;
};
