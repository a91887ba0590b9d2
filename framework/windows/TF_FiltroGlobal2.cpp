#include "TF_FiltroGlobal2.h"

#include "ListaCriterios.h"
#include "MontaFiltro.h"

#include <framework/database/TDataModule_Library.h>

#include <dialogs/Dialogs.h>
#include <dialogs/SlotGuard.h>
#include <widgets/DbGrid.h>
#include <widgets/FieldKinds.h>

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QToolButton>

namespace {

const QString kConector = QStringLiteral("CONECTOR");
const QString kCampo = QStringLiteral("CAMPO");
const QString kOperador = QStringLiteral("OPERADOR");
const QString kValor1 = QStringLiteral("VALOR1");
const QString kValor2 = QStringLiteral("VALOR2");

} // namespace

TF_FiltroGlobal2::TF_FiltroGlobal2(QWidget* parent)
    : TF_Global_Form5(parent)
    , Q_Criterio(Data_Base())
    , QryTeste(Data_Base())
{
    setObjectName(QStringLiteral("F_FiltroGlobal2"));
    setWindowTitle(tr("Filtro"));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    Q_Criterio.setObjectName(QStringLiteral("Q_Criterio"));
    ListaCriterios::prepara(Q_Criterio);
    Q_Criterio.onNewRecord = [this](kdb::Dataset&) { Q_CriterioAfterInsert(); };

    B_OK = addToolButton(QStringLiteral("B_OK"), tr("&OK"), QString());
    B_Cancela = addToolButton(QStringLiteral("B_Cancela"), tr("&Cancela"), QString());
    saiComEscape(B_Cancela);

    auto* layout = new QVBoxLayout(ClientArea);
    layout->setContentsMargins(8, 8, 8, 8);
    auto* header = new QHBoxLayout;
    Label_Criterio = new QLabel(tr("Critério de Seleção"), ClientArea);
    Label_Criterio->setObjectName(QStringLiteral("Label_Criterio"));
    QFont bold = Label_Criterio->font();
    bold.setBold(true);
    Label_Criterio->setFont(bold);
    header->addWidget(Label_Criterio);
    header->addStretch(1);
    DBNavigator1_Insere = new QToolButton(ClientArea);
    DBNavigator1_Insere->setObjectName(QStringLiteral("DBNavigator1_Insere"));
    DBNavigator1_Insere->setText(QStringLiteral("+"));
    DBNavigator1_Insere->setToolTip(tr("Inserir critério"));
    DBNavigator1_Exclui = new QToolButton(ClientArea);
    DBNavigator1_Exclui->setObjectName(QStringLiteral("DBNavigator1_Exclui"));
    DBNavigator1_Exclui->setText(QStringLiteral("\u2212"));
    DBNavigator1_Exclui->setToolTip(tr("Excluir critério"));
    header->addWidget(DBNavigator1_Insere);
    header->addWidget(DBNavigator1_Exclui);
    layout->addLayout(header);

    DBCtrlGrid1 = new widgets::DbGrid(ClientArea);
    DBCtrlGrid1->setObjectName(QStringLiteral("DBCtrlGrid1"));
    DBCtrlGrid1->setDataset(&Q_Criterio);
    DBCtrlGrid1->setSortOnTitleClick(false);
    DBCtrlGrid1->setAlternatingRowColors(false);
    widgets::DbGridColumn conector = widgets::DbGridColumn::field(kConector, QStringLiteral(" "), 44);
    conector.pickList = { QStringLiteral("E"), QStringLiteral("OU") };
    widgets::DbGridColumn campo = widgets::DbGridColumn::field(kCampo, tr("Campo"), 170);
    widgets::DbGridColumn operador = widgets::DbGridColumn::field(kOperador, tr("Operador"), 110);
    operador.pickList = MontaFiltro::operadores();
    widgets::DbGridColumn valor1 = widgets::DbGridColumn::field(kValor1, tr("Valor"), 150);
    valor1.maxLength = ListaCriterios::TamanhoValor;
    widgets::DbGridColumn valor2 = widgets::DbGridColumn::field(kValor2, QStringLiteral(" "), 150);
    valor2.maxLength = ListaCriterios::TamanhoValor;
    DBCtrlGrid1->setColumns({ conector, campo, operador, valor1, valor2 });
    DBCtrlGrid1->horizontalHeader()->setStretchLastSection(true);
    DBCtrlGrid1->datasetModel()->setCellReadOnly([this](int row, const QString& field) {
        const QString op = Q_Criterio.value(row, Q_Criterio.fieldIndex(kOperador)).toString();
        if (field.compare(kValor1, Qt::CaseInsensitive) == 0)
            return op == QLatin1String("NULO");
        if (field.compare(kValor2, Qt::CaseInsensitive) == 0)
            return op != QLatin1String("ENTRE");
        return false;
    });
    const int rowHeight = DBCtrlGrid1->verticalHeader()->defaultSectionSize();
    DBCtrlGrid1->setMinimumHeight(DBCtrlGrid1->horizontalHeader()->sizeHint().height() + 8 * rowHeight + 4);
    layout->addWidget(DBCtrlGrid1, 1);
    resize(700, 330);

    dialogs::connectGuarded(B_OK, &QToolButton::clicked, this, [this](auto&&...) { B_OK1Click(); });
    dialogs::connectGuarded(B_Cancela, &QToolButton::clicked, this, [this](auto&&...) { B_Cancela1Click(); });
    dialogs::connectGuarded(DBNavigator1_Insere, &QToolButton::clicked, this, [this](auto&&...) {
        // A new criterion goes to the end of the list, where it is joined last.
        DBCtrlGrid1->postEditor();
        Q_Criterio.append();
    });
    dialogs::connectGuarded(DBNavigator1_Exclui, &QToolButton::clicked, this, [this](auto&&...) {
        DBCtrlGrid1->postEditor();
        Q_Criterio.deleteRow();
    });
    dialogs::connectGuarded(DBCtrlGrid1->datasetModel(), &widgets::DatasetModel::fieldEdited, this,
        [this](int, const QString& field) {
            if (field.compare(kOperador, Qt::CaseInsensitive) == 0)
                DBComboBox2Change();
        });
    dialogs::connectGuarded(DBCtrlGrid1, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
        const QString f = DBCtrlGrid1->fieldOf(i.column());
        if (f == kValor1)
            DBEdit1Click();
        else if (f == kValor2)
            DBEdit2Click();
    });
}

QString TF_FiltroGlobal2::operadorAtual() const
{
    return Q_Criterio.recNo() < 0 ? QString() : Q_Criterio.field(kOperador).asString();
}

void TF_FiltroGlobal2::Q_CriterioAfterInsert()
{
    Q_Criterio.setField(kConector, QStringLiteral("E"));
    Q_Criterio.setField(kOperador, QStringLiteral("IGUAL"));
    if (Q_Criterio.field(kCampo).isNull())
        Q_Criterio.setField(kCampo, CampoDefault);
}

void TF_FiltroGlobal2::DBEdit1Click()
{
    const bool bloqueado = operadorAtual() == QLatin1String("NULO");
    DBCtrlGrid1->viewport()->setCursor(bloqueado ? Qt::ForbiddenCursor : Qt::IBeamCursor);
}

void TF_FiltroGlobal2::DBEdit2Click()
{
    const bool livre = operadorAtual() == QLatin1String("ENTRE");
    DBCtrlGrid1->viewport()->setCursor(livre ? Qt::IBeamCursor : Qt::ForbiddenCursor);
}

void TF_FiltroGlobal2::DBComboBox2Change()
{
    const QString op = operadorAtual();
    if (op == QLatin1String("NULO")) {
        Q_Criterio.setField(kValor1, QVariant());
        Q_Criterio.setField(kValor2, QVariant());
    } else if (op != QLatin1String("ENTRE")) {
        Q_Criterio.setField(kValor2, QVariant());
    }
}

void TF_FiltroGlobal2::B_OK1Click()
{
    TiraFoco();
    DBCtrlGrid1->postEditor();
    Q_Criterio.post();
    accept();
}

void TF_FiltroGlobal2::B_Cancela1Click()
{
    DBCtrlGrid1->postEditor();
    reject();
}

void TF_FiltroGlobal2::Filtro(kdb::Dataset& MTable)
{
    const QStringList campos = MTable.fieldNames();
    QVector<widgets::DbGridColumn> cols = DBCtrlGrid1->columns();
    cols[1].pickList = campos;
    DBCtrlGrid1->setColumns(cols);
    CampoDefault = campos.value(0);
    ParametersValues = MTable.params();
    struct Limpa {
        kdb::Params& p;
        ~Limpa() { p.clear(); }
    } limpa { ParametersValues };

    const QString sqlAntigo = MTable.sql();
    if (!Q_Criterio.isOpen())
        Q_Criterio.open();
    Q_Criterio.first();
    OK = false;
    if (ShowModal() != QDialog::Accepted)
        return;

    MontaFiltro::Resultado novo;
    try {
        novo = MontaFiltro::monta(
            sqlAntigo, ListaCriterios::le(Q_Criterio), campos, widgets::FieldKinds::probe(MTable));
    } catch (const MontaFiltro::DataInvalida&) {
        dialogs::error(tr("Data Inválida!\n\rFormato válido : DD/MM/AAAA"), this);
        return;
    } catch (const MontaFiltro::CriterioInvalido&) {
        dialogs::error(tr("Erro no Critério de Seleção!"), this);
        return;
    }

    bool abriu = true;
    try {
        QryTeste.close();
        QryTeste.setSql(novo.sqlTeste());
        QryTeste.clearParams();
        QryTeste.setParams(ParametersValues);
        QryTeste.setParams(novo.parametros);
        QryTeste.open();
    } catch (...) {
        abriu = false;
    }
    QryTeste.close();
    if (!abriu) {
        dialogs::error(tr("Erro no Critério de Seleção!"), this);
        return;
    }
    MTable.setSql(novo.sql());
    for (auto it = novo.parametros.begin(); it != novo.parametros.end(); ++it)
        MTable.setParam(it.key(), it.value());
    try {
        MTable.open();
    } catch (...) {
        MTable.setSql(sqlAntigo);
        throw;
    }
    OK = true;
}
