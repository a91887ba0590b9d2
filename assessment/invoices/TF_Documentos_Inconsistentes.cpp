/*
 * Shows the inconsistent documents of one company and period in a read-only grid, with all three
 * arguments set once in the constructor. The constructor prepares the query text, the columns and
 * the beforeOpen hook but runs nothing. FormShow opens the dataset, the hook has
 * InconsistenciaFiscal bind the stored arguments, and the rows then reach the grid. Nothing else
 * here binds the parameters, so the hook must be in place before the first open.
 */
#include "TF_Documentos_Inconsistentes.h"

#include <assessment/launch/InconsistenciaFiscal.h>

#include <framework/database/TDataModule_Library.h>

#include <widgets/DbGrid.h>

#include <QAbstractItemView>
#include <QHeaderView>
#include <QToolButton>
#include <QVBoxLayout>

TF_Documentos_Inconsistentes::TF_Documentos_Inconsistentes(QWidget* parent, const QVariant& codigoEmpresa,
                                                           const QDate& dataInicial, const QDate& dataFinal)
    : TF_Print_Form5(parent)
    , Q_DocumentosInconsistentes(Data_Base(), InconsistenciaFiscal::sql(InconsistenciaFiscal::Forma::Todas))
    , codigoEmpresa_(codigoEmpresa)
    , dataInicial_(dataInicial)
    , dataFinal_(dataFinal)
{
    setObjectName(QStringLiteral("F_Documentos_Inconsistentes"));
    setWindowTitle(QStringLiteral("Documentos Inconsistentes"));
    B_Visualiza->setVisible(false);
    B_Imprime->setVisible(false);
    resize(1100, 520);
    auto* l = new QVBoxLayout(ClientArea);
    DBTVDocInconsistentes = new widgets::DbGrid(ClientArea);
    DBTVDocInconsistentes->setObjectName(QStringLiteral("DBTVDocInconsistentes"));
    DBTVDocInconsistentes->setDataset(&Q_DocumentosInconsistentes);
    const std::pair<const char*, const char*> colunas[] = {
        {"TIPO", "Tipo"},           {"ORIGEM", "Origem"},        {"CODIGO_EMPRESA", "Empresa"},
        {"BLOCO_EFD", "Bloco EFD"}, {"PDV", "PDV"},              {"MODELO", "Mod"},
        {"ESPECIE", "Esp."},        {"SERIE", "Série"},          {"DOCUMENTO", "Documento"},
        {"FORMA_EMISSAO", "Modo"},  {"DATA_EMISSAO", "Emissão"}, {"DATA_SAIDA_ENTRADA", "Saída"},
        {"DESCRICAO_INCONSISTENCIA", "Descrição Inconsistência"}};
    QVector<widgets::DbGridColumn> cols;
    for (const auto& [campo, titulo] : colunas) {
        widgets::DbGridColumn c = widgets::DbGridColumn::field(QString::fromLatin1(campo), QString::fromUtf8(titulo));
        // The prefix picks DATA_EMISSAO and DATA_SAIDA_ENTRADA; a date column added under another
        // kind of name would miss this format.
        if (QByteArray(campo).startsWith("DATA_"))
            c.displayFormat = QStringLiteral("dd/mm/yyyy");
        cols << c;
    }
    DBTVDocInconsistentes->setColumns(cols);
    DBTVDocInconsistentes->setReadOnly(true);
    DBTVDocInconsistentes->setSelectionMode(QAbstractItemView::ExtendedSelection);
    DBTVDocInconsistentes->setSelectionBehavior(QAbstractItemView::SelectItems);
    l->addWidget(DBTVDocInconsistentes);
    Q_DocumentosInconsistentes.beforeOpen = [this](kdb::Dataset&) { Q_DocumentosInconsistentesBeforeOpen(); };
}

void TF_Documentos_Inconsistentes::Q_DocumentosInconsistentesBeforeOpen()
{
    // The InconsistenciaFiscal is a temporary that lives only for the binding; it must get the
    // same parameter names that its own sql() put into the dataset.
    InconsistenciaFiscal(Data_Base(), codigoEmpresa_, dataInicial_, dataFinal_).liga(Q_DocumentosInconsistentes);
}

void TF_Documentos_Inconsistentes::FormShow()
{
    TF_Print_Form5::FormShow();
    // Closing first lets a repeated showing run the query again instead of keeping the rows of the
    // earlier one.
    Q_DocumentosInconsistentes.close();
    Q_DocumentosInconsistentes.open();
    // The widths are fitted to the contents, so this has to follow the open.
    DBTVDocInconsistentes->resizeColumnsToContents();
}
