#pragma once
// The accounting-inconsistency window: lists the documents that the on-line
// accounting could not post (KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO) and
// prints them as "Relação Inconsistências Contabilização".
#include <framework/windows/TF_Single_Form5.h>

#include <db/Dataset.h>

#include <QString>

#include <functional>
#include <memory>

class QAbstractItemModel;

namespace kreport {
class Report;
}
namespace widgets {
class DbGrid;
}

class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
    Q_OBJECT
public:
    // Reads the company and the period from the server (throws kdb::DbError).
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget* parent = nullptr);
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    // Every column of the table plus DESCRICAO (the first 250 characters of
    // DESCRICAO_ERRO), by DATA, then ESPECIE.
    kdb::Dataset Q_Inconsistencia;
    widgets::DbGrid* cxGrid1 = nullptr;
    QToolButton* B_Imprime = nullptr;

    QString sEmpresaContabil;
    QString sPeriodoContabil;

    // Builds the report over the rows and hands it to the print function.
    void B_ImprimeClick();
    // The report over `rows` (not owned; must outlive the report).
    std::unique_ptr<kreport::Report> Relatorio(QAbstractItemModel* rows) const;

    // Receives the report when the user prints. By default it goes to the
    // system's default printer without a dialog (no printer: an error). Tests
    // replace it; printToPdf writes it to a file instead.
    using PrintFunction = std::function<void(const kreport::Report&)>;
    // Returns the previous function; an empty one restores the printer.
    static PrintFunction setPrintFunction(PrintFunction f);
    // Throws kreport::ReportError.
    static void printToPdf(const kreport::Report& report, const QString& path);

protected:
    void FormCreate();
};
