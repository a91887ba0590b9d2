#include "TF_ApuracaoICMSCadHistorico.h"

#include "TF_ApuracaoICMSInserirCadHistorico.h"

#include <framework/database/TDataModule_Library.h>
#include <framework/routines/WidgetRoutines.h>

#include <dialogs/Dialogs.h>
#include <dialogs/SlotGuard.h>
#include <widgets/DbGrid.h>

#include <QAction>
#include <QVBoxLayout>

TF_ApuracaoICMSCadHistorico* F_ApuracaoICMSCadHistorico = nullptr;

TF_ApuracaoICMSCadHistorico::TF_ApuracaoICMSCadHistorico(QWidget* AOwner, const QString& Tipo,
    const QString& Detalhe, double CodigoEmpresa, double IdApuracao, int Parcial)
    : TF_EntryGrid5(AOwner)
    , linhas_(Data_Base(), Tipo, Detalhe, CodigoEmpresa, IdApuracao, Parcial != 0)
{
    setObjectName(QStringLiteral("F_ApuracaoICMSCadHistorico"));
    setWindowTitle(QStringLiteral("Detalhes ") + Detalhe);
    resize(760, 420);
    vDetalhe = Detalhe;
    vCodigoEmpresa = CodigoEmpresa;
    vIdApuracao = IdApuracao;
    vTipo = Tipo.toUpper();
    vParcial = Parcial;

    for (QToolButton* b : { B_Localiza, B_Filtro, B_Print })
        b->setVisible(false);
    Filtro1->setVisible(false);
    Imprime1->setVisible(false);

    dbgrid_Pricipal = new widgets::DbGrid(ClientArea);
    dbgrid_Pricipal->setObjectName(QStringLiteral("dbgrid_Pricipal"));
    dbgrid_Pricipal->setDataset(&MainTable);
    dbgrid_Pricipal->setColumns({ widgets::DbGridColumn::field(QStringLiteral("Fundamentação Legal"),
                                      QStringLiteral("Fundamentação Legal"), 260),
        widgets::DbGridColumn::field(QStringLiteral("Observação"), QStringLiteral("Observação"), 280),
        widgets::DbGridColumn::field(
            QStringLiteral("Valor"), QStringLiteral("Valor"), 120, QStringLiteral(",0.00;-,0.00")) });
    dbgrid_Pricipal->setReadOnly(true);
    dbgrid_Pricipal->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgrid_Pricipal->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid = dbgrid_Pricipal;
    setPopupMenu(dbgrid_Pricipal, PopupMenu1);
    auto* layout = new QVBoxLayout(ClientArea);
    layout->addWidget(dbgrid_Pricipal, 1);

    dialogs::connectGuarded(dbgrid_Pricipal, &QAbstractItemView::doubleClicked, this,
        [this](const QModelIndex&) { dbgrid_PricipalDblClick(); });
    dialogs::connectGuarded(dbgrid_Pricipal, &QAbstractItemView::clicked, this,
        [this](const QModelIndex&) { AtualizaBotoesHistorico(); });
    connect(&MainTable, &kdb::Dataset::currentChanged, this,
        [this](int) { dialogs::guarded([this] { AtualizaBotoesHistorico(); }); });

    linhas_.preparaLista(MainTable);
    MainTable.onNewRecord = [this](kdb::Dataset& ds) { linhas_.novaLinha(ds); };
    MainTable.beforeDelete = [this](kdb::Dataset& ds) {
        if (const auto r = linhas_.recusaExclusao()) {
            dialogs::information(r->mensagem, this);
            dialogs::abortSilently();
        }
        linhas_.excluiCopias(ds.field(linhas_.colunaId()).asDouble());
    };
    MainTable.open();
    editor_ = new TF_ApuracaoICMSInserirCadHistorico(this, vTipo, vDetalhe, vCodigoEmpresa, vIdApuracao);
    MainTable.beforePost = [this](kdb::Dataset&) { editor_->MainTableBeforePost(); };
}

TF_ApuracaoICMSCadHistorico::~TF_ApuracaoICMSCadHistorico()
{
    MainTable.onNewRecord = nullptr;
    MainTable.beforeDelete = nullptr;
    MainTable.beforePost = nullptr;
    delete editor_;
    if (F_ApuracaoICMSCadHistorico == this)
        F_ApuracaoICMSCadHistorico = nullptr;
}

bool TF_ApuracaoICMSCadHistorico::temLinha() const
{
    return MainTable.isOpen() && !MainTable.isEmpty() && MainTable.recNo() >= 0;
}

void TF_ApuracaoICMSCadHistorico::exigeAberta()
{
    if (linhas_.fechada()) {
        dialogs::information(LinhasAjuste::textoFechada(), this);
        dialogs::abortSilently();
    }
}

void TF_ApuracaoICMSCadHistorico::FormShow()
{
    TF_EntryGrid5::FormShow();
    AtualizaBotoesHistorico();
}

void TF_ApuracaoICMSCadHistorico::MainTableAfterOpen()
{
    TF_EntryGrid5::MainTableAfterOpen();
    AtualizaBotoesHistorico();
}

void TF_ApuracaoICMSCadHistorico::B_NovoClick()
{
    exigeAberta();
    editor_->NovoRegistro(&MainTable);
}

void TF_ApuracaoICMSCadHistorico::B_AlteraClick()
{
    if (!temLinha())
        dialogs::abortSilently();
    exigeAberta();
    editor_->AlteraRegistro(&MainTable);
    AtualizaBotoesHistorico();
}

void TF_ApuracaoICMSCadHistorico::B_ExcluiClick()
{
    if (!temLinha())
        dialogs::abortSilently();
    exigeAberta();
    if (LinhasAjuste::automatica(MainTable)
        && !dialogs::confirm(
            QStringLiteral("Este registro foi gerado automaticamente pelo processo de apuração. "
                           "Confirma a exclusão?"),
            this))
        dialogs::abortSilently();
    editor_->ExcluiRegistro(&MainTable, true);
}

void TF_ApuracaoICMSCadHistorico::dbgrid_PricipalDblClick()
{
    if (B_Altera->isEnabled())
        B_Altera->click();
}

void TF_ApuracaoICMSCadHistorico::AtualizaBotoesHistorico()
{
    if (!linhas_.ehIcms())
        return;
    if (linhas_.copiaDeParcial(MainTable)) {
        HabilitaControles(this, false);
        for (QWidget* w : std::initializer_list<QWidget*> { B_Sair, B_Altera, B_Novo })
            w->setEnabled(true);
        for (QAction* a : { Sair1, Altera1, Novo1 })
            a->setEnabled(true);
        for (QAction* a : { Exclui1, Imprime1, Filtro1 })
            a->setEnabled(false);
    } else {
        HabilitaControles(this, true);
        for (QAction* a : { Novo1, Exclui1, Imprime1, Filtro1 })
            a->setEnabled(true);
    }
    // The grid itself stays usable to move between lines.
    dbgrid_Pricipal->setEnabled(true);
    ClientArea->setEnabled(true);
}
