#include "TF_ApuracaoIcmsIPI.h"

#include "SqlResource.h"
#include "TF_ApuracaoIcmsIPIDetalhe.h"
#include "period/ApuracaoIcmsConsultas.h"
#include "period/ApuracaoIcmsNovoRegistro.h"
#include "period/ApuracaoIcmsPeriodo.h"
#include "period/ApuracaoIcmsValidacao.h"

#include <framework/database/TDataModule_Library.h>
#include <framework/routines/DatabaseRoutines.h>

#include <dialogs/Dialogs.h>
#include <dialogs/SlotGuard.h>
#include <widgets/DbGrid.h>

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

TF_ApuracaoIcmsIPI* F_ApuracaoIcmsIPI = nullptr;

namespace {

// While the detail window edits the list the grid lets go of it: cancelling an
// insert removes the row before the dataset leaves its insert state, and the
// grid would then move the dataset, which posts the row that took its place.
class GradeSolta {
public:
    GradeSolta(widgets::DbGrid* grid, kdb::Dataset* ds)
        : grid_(grid)
        , ds_(ds)
    {
        grid_->setDataset(nullptr);
    }
    ~GradeSolta() { grid_->setDataset(ds_); }
    GradeSolta(const GradeSolta&) = delete;
    GradeSolta& operator=(const GradeSolta&) = delete;

private:
    widgets::DbGrid* grid_;
    kdb::Dataset* ds_;
};

} // namespace

TF_ApuracaoIcmsIPI::TF_ApuracaoIcmsIPI(QWidget* parent)
    : TF_EntryGrid5(parent)
    , QryEmpresa(Data_Base())
{
    setObjectName(QStringLiteral("F_ApuracaoIcmsIPI"));
    setWindowTitle(QStringLiteral("Apuração ICMS e IPI"));
    F_ApuracaoIcmsIPI = this;
    resize(900, 560);

    // Only new, alter, delete and exit are offered.
    B_Localiza->setVisible(false);
    B_Filtro->setVisible(false);
    B_Print->setVisible(false);
    Filtro1->setVisible(false);
    Imprime1->setVisible(false);

    QryEmpresa.setObjectName(QStringLiteral("QryEmpresa"));
    QryEmpresa.setSql(ApuracaoIcmsConsultas::QryEmpresaSql());
    QryEmpresa.afterScroll = [this](kdb::Dataset&) { QryEmpresaAfterScroll(); };

    ApuracaoIcmsConsultas::configuraMainTable(MainTable);
    MainTable.beforeOpen = [this](kdb::Dataset&) { MainTableBeforeOpen(); };
    MainTable.onNewRecord = [this](kdb::Dataset&) { MainTableNewRecord(); };
    MainTable.beforePost = [this](kdb::Dataset&) { MainTableBeforePost(); };

    Label1 = new QLabel(QStringLiteral("Empresa"), ClientArea);
    Label1->setObjectName(QStringLiteral("Label1"));
    cmbEmpresa = new QComboBox(ClientArea);
    cmbEmpresa->setObjectName(QStringLiteral("cmbEmpresa"));
    cmbEmpresa->setMinimumWidth(480);
    Label1->setBuddy(cmbEmpresa);

    cxGrid1 = new widgets::DbGrid(ClientArea);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setDataset(&MainTable);
    cxGrid1->setColumns(
        { widgets::DbGridColumn::field(QStringLiteral("ID_APURACAO_ICMS"), QStringLiteral("Código"), 90),
            widgets::DbGridColumn::field(QStringLiteral("VERSAO_EFD"), QStringLiteral("Versão EFD"), 90),
            widgets::DbGridColumn::field(QStringLiteral("DATA_INICIAL"), QStringLiteral("Data Inicial"), 110,
                QStringLiteral("dd/mm/yyyy")),
            widgets::DbGridColumn::field(QStringLiteral("DATA_FINAL"), QStringLiteral("Data Final"), 110,
                QStringLiteral("dd/mm/yyyy")),
            widgets::DbGridColumn::field(QStringLiteral("DATA_FECHAMENTO"), QStringLiteral("Data Fechamento"),
                150, QStringLiteral("dd/mm/yyyy hh:nn:ss")),
            widgets::DbGridColumn::field(
                QStringLiteral("USUARIO_FECHAMENTO"), QStringLiteral("Usuário Fechamento"), 160) });
    cxGrid1->setReadOnly(true);
    cxGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    cxGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid = cxGrid1;
    setPopupMenu(cxGrid1, PopupMenu1);

    auto* top = new QHBoxLayout;
    top->addWidget(Label1);
    top->addWidget(cmbEmpresa, 1);
    top->addStretch(0);
    auto* layout = new QVBoxLayout(ClientArea);
    layout->addLayout(top);
    layout->addWidget(cxGrid1, 1);

    dialogs::connectGuarded(cmbEmpresa, qOverload<int>(&QComboBox::currentIndexChanged), this,
        [this](int i) { cmbEmpresaChange(i); });
    dialogs::connectGuarded(cxGrid1, &QAbstractItemView::doubleClicked, this,
        [this](const QModelIndex&) { cxGrid1DBTableView1CellDblClick(); });

    // FormCreate: the detail window lives as long as this one.
    F_ApuracaoIcmsIPIDetalhe = new TF_ApuracaoIcmsIPIDetalhe(this);
    QryEmpresa.close();
    carregaEmpresas();
}

TF_ApuracaoIcmsIPI::~TF_ApuracaoIcmsIPI()
{
    QryEmpresa.afterScroll = nullptr;
    MainTable.beforeOpen = nullptr;
    MainTable.onNewRecord = nullptr;
    MainTable.beforePost = nullptr;
    if (F_ApuracaoIcmsIPI == this)
        F_ApuracaoIcmsIPI = nullptr;
}

void TF_ApuracaoIcmsIPI::carregaEmpresas()
{
    loadingCompanies_ = true;
    try {
        QryEmpresa.open();
        cmbEmpresa->clear();
        for (int i = 0; i < QryEmpresa.rowCount(); ++i)
            cmbEmpresa->addItem(
                QryEmpresa.value(i, QryEmpresa.fieldIndex(QStringLiteral("RAZAO_SOCIAL"))).toString(),
                QryEmpresa.value(i, QryEmpresa.fieldIndex(QStringLiteral("CODIGO_EMPRESA"))));
        cmbEmpresa->setCurrentIndex(QryEmpresa.isEmpty() ? -1 : 0);
        if (!QryEmpresa.isEmpty())
            QryEmpresa.first();
    } catch (...) {
        loadingCompanies_ = false;
        throw;
    }
    loadingCompanies_ = false;
}

double TF_ApuracaoIcmsIPI::codigoEmpresaSelecionada() const
{
    if (!QryEmpresa.isOpen() || QryEmpresa.isEmpty())
        return 0;
    return QryEmpresa.field(QStringLiteral("CODIGO_EMPRESA")).asDouble();
}

QVariant TF_ApuracaoIcmsIPI::cmbEmpresaKeyValue() const
{
    return cmbEmpresa->currentIndex() < 0 ? QVariant() : cmbEmpresa->currentData();
}

bool TF_ApuracaoIcmsIPI::selecionaEmpresa(double codigoEmpresa)
{
    for (int i = 0; i < cmbEmpresa->count(); ++i) {
        if (cmbEmpresa->itemData(i).toDouble() == codigoEmpresa) {
            cmbEmpresa->setCurrentIndex(i);
            return true;
        }
    }
    return false;
}

QDate TF_ApuracaoIcmsIPI::BuscaPeriodoCadastrar(double vCodigoEmpresa)
{
    return ApuracaoIcmsPeriodo(Data_Base()).BuscaPeriodoCadastrar(vCodigoEmpresa);
}

bool TF_ApuracaoIcmsIPI::VerificaSeDataDisponivel(double vCodigoEmpresa, const QDate& vData)
{
    return ApuracaoIcmsPeriodo(Data_Base()).VerificaSeDataDisponivel(vCodigoEmpresa, vData);
}

void TF_ApuracaoIcmsIPI::FormShow()
{
    TF_EntryGrid5::FormShow();
    setWindowState(windowState() | Qt::WindowMaximized);
    if (!QryEmpresa.isEmpty()) {
        QryEmpresa.first();
        // The group of the connection's current company (the host's
        // --company), when the list shows it; else the first group.
        const QVariant grupo = Data_Base().selectValue(assessmentSql(QStringLiteral("GrupoEmpresaAtual.sql")),
                                                       {{QStringLiteral("CODIGO_EMPRESA"), RetornaEmpresa()}});
        if (grupo.isNull() || !selecionaEmpresa(grupo.toDouble()))
            selecionaEmpresa(codigoEmpresaSelecionada());
    }
}

void TF_ApuracaoIcmsIPI::MainTableAfterPost()
{
    TF_EntryGrid5::MainTableAfterPost();
    F_ApuracaoIcmsIPIDetalhe->PostaResumoIcmsST();
}

void TF_ApuracaoIcmsIPI::MainTableBeforeOpen()
{
    MainTable.setParam(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresaSelecionada());
}

void TF_ApuracaoIcmsIPI::MainTableNewRecord()
{
    ApuracaoIcmsNovoRegistro::aplica(MainTable, codigoEmpresaSelecionada());
}

void TF_ApuracaoIcmsIPI::MainTableBeforePost()
{
    const auto recusa
        = ApuracaoIcmsValidacao::valida(MainTable, F_ApuracaoIcmsIPIDetalhe->geraBlocoKMarcado());
    if (!recusa)
        return;
    if (recusa->tipo == ApuracaoIcmsValidacao::Tipo::Aviso)
        dialogs::warning(
            recusa->mensagem, F_ApuracaoIcmsIPIDetalhe->isVisible() ? F_ApuracaoIcmsIPIDetalhe : nullptr);
    else
        dialogs::information(
            recusa->mensagem, F_ApuracaoIcmsIPIDetalhe->isVisible() ? F_ApuracaoIcmsIPIDetalhe : nullptr);
    F_ApuracaoIcmsIPIDetalhe->focaRecusa(*recusa);
    dialogs::abortSilently();
}

void TF_ApuracaoIcmsIPI::QryEmpresaAfterScroll()
{
    if (loadingCompanies_)
        return;
    const bool reabre = !MainTable.isOpen() || MainTable.isEmpty()
        || MainTable.field(QStringLiteral("CODIGO_EMPRESA")).asDouble() != codigoEmpresaSelecionada();
    if (!reabre)
        return;
    // Only once the window has opened its list; before that the show opens it.
    if (MainTable.isOpen() || isVisible()) {
        MainTable.close();
        MainTable.open();
    }
}

void TF_ApuracaoIcmsIPI::cmbEmpresaChange(int index)
{
    if (loadingCompanies_ || index < 0 || index >= QryEmpresa.rowCount())
        return;
    QryEmpresa.moveTo(index);
}

void TF_ApuracaoIcmsIPI::B_NovoClick()
{
    {
        GradeSolta solta(cxGrid1, &MainTable);
        F_ApuracaoIcmsIPIDetalhe->NovoRegistro(&MainTable);
    }
    // The hidden locate button reopens the list.
    B_LocalizaClick();
}

void TF_ApuracaoIcmsIPI::B_LocalizaClick()
{
    TF_EntryGrid5::B_LocalizaClick();
    MainTable.close();
    MainTable.open();
}

void TF_ApuracaoIcmsIPI::B_AlteraClick()
{
    if (!MainTable.isOpen() || MainTable.isEmpty())
        return;
    // The detail window's "Novo" may insert rows here as well.
    GradeSolta solta(cxGrid1, &MainTable);
    F_ApuracaoIcmsIPIDetalhe->AlteraRegistro(&MainTable);
}

void TF_ApuracaoIcmsIPI::cxGrid1DBTableView1CellDblClick()
{
    if (B_Altera->isEnabled())
        B_Altera->click();
}

void TF_ApuracaoIcmsIPI::B_ExcluiClick()
{
    if (!MainTable.isOpen() || MainTable.isEmpty())
        return;
    F_ApuracaoIcmsIPIDetalhe->ExcluiRegistro(&MainTable);
}
