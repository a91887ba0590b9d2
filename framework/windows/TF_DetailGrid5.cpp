#include "TF_DetailGrid5.h"

#include "DireitosUsuario.h"
#include "OrdenaGrid.h"

#include <framework/database/TDataModule_Library.h>
#include <framework/routines/WidgetRoutines.h>

#include <db/Transaction.h>
#include <dialogs/Dialogs.h>
#include <dialogs/SlotGuard.h>
#include <widgets/DbGrid.h>
#include <widgets/FieldBinder.h>

#include <QAction>
#include <QMenu>
#include <QToolButton>

namespace {

bool isInternal(const QObject* o)
{
    const QString n = o->objectName();
    return n.isEmpty() || n.startsWith(QLatin1String("qt_")) || n.startsWith(QLatin1String("_q_"));
}

// Changes in the cache of applied-to-be rows, apart from the row being edited
// now (its changes are RegistroAlterado's to judge).
bool cachePendente(const kdb::Dataset& ds)
{
    if (ds.state() == kdb::Dataset::State::Browse)
        return ds.updatesPending();
    for (int r = 0; r < ds.rowCount(); ++r) {
        const kdb::Dataset::RowStatus s = ds.rowStatus(r);
        if (s == kdb::Dataset::RowStatus::Unchanged)
            continue;
        if (r == ds.recNo() && ds.state() == kdb::Dataset::State::Insert)
            continue;
        return true;
    }
    return false;
}

} // namespace

TF_DetailGrid5::TF_DetailGrid5(QWidget* parent)
    : TF_Global_Form5(parent)
{
    setObjectName(QStringLiteral("F_DetailGrid5"));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    KeyPreview = true;

    B_Novo = addToolButton(QStringLiteral("B_Novo"), tr("&Novo"), tr("Gravar e inserir um registro"));
    B_Grava = addToolButton(QStringLiteral("B_Grava"), tr("&Grava"), tr("Gravar e fechar a tela"));
    B_Sair = addToolButton(QStringLiteral("B_Sair"), tr("&Sair"), tr("Fechar a janela"));

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Novo1 = addMenuEntry(PopupMenu1, QStringLiteral("Novo1"), tr("&Novo"), QKeySequence(Qt::Key_Insert));
    Grava1 = addMenuEntry(
        PopupMenu1, QStringLiteral("Grava1"), tr("&Grava"), QKeySequence(Qt::CTRL | Qt::Key_S));
    Sair1 = addMenuEntry(PopupMenu1, QStringLiteral("Sair1"), tr("&Sair"), QKeySequence(Qt::Key_Escape));
    setPopupMenu(this, PopupMenu1);

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Adiciona1 = addMenuEntry(
        PopupMenu2, QStringLiteral("Adiciona1"), tr("&Adiciona"), QKeySequence(Qt::Key_Insert));
    Modifica1 = addMenuEntry(
        PopupMenu2, QStringLiteral("Modifica1"), tr("&Modifica"), QKeySequence(Qt::Key_Return));
    Exclui1 = addMenuEntry(
        PopupMenu2, QStringLiteral("Exclui1"), tr("&Exclui"), QKeySequence(Qt::CTRL | Qt::Key_Delete));

    dialogs::connectGuarded(B_Novo, &QToolButton::clicked, this, [this](auto&&...) { B_NovoClick(); });
    dialogs::connectGuarded(B_Grava, &QToolButton::clicked, this, [this](auto&&...) { B_GravaClick(); });
    dialogs::connectGuarded(B_Sair, &QToolButton::clicked, this, [this](auto&&...) { B_SairClick(); });
    dialogs::connectGuarded(Novo1, &QAction::triggered, this, [this](auto&&...) { Novo1Click(); });
    dialogs::connectGuarded(Grava1, &QAction::triggered, this, [this](auto&&...) { Grava1Click(); });
    dialogs::connectGuarded(Sair1, &QAction::triggered, this, [this](auto&&...) { Sair1Click(); });
    FormCreate();
}

TF_DetailGrid5::~TF_DetailGrid5()
{
    FormDestroy();
}

void TF_DetailGrid5::FormCreate()
{
    OnCommit = [](int) {};
    OnCancel = [](int) {};
    FirstTabField = focusWidget();
}

void TF_DetailGrid5::FormShow()
{
    if (FirstTabField && FirstTabField->isEnabled() && FirstTabField->focusPolicy() != Qt::NoFocus)
        FirstTabField->setFocus();
}

void TF_DetailGrid5::leDireitos()
{
    const DireitosUsuario d = DireitosUsuario::le(MainTable ? MainTable->connection() : Data_Base());
    NO_Insert = d.NO_Insert;
    NO_Update = d.NO_Update;
    NO_Delete = d.NO_Delete;
}

void TF_DetailGrid5::restauraObjetos()
{
    if (SavedObjects.isEmpty())
        return;
    OnShow = SavedObjects[0].OnShow;
    for (int i = 1; i < SavedObjects.size(); ++i) {
        const TSavedObject& e = SavedObjects[i];
        QObject* o = e.SavedObject.data();
        if (!o)
            continue;
        if (e.SavedClass == QLatin1String("QToolButton"))
            static_cast<QToolButton*>(o)->setEnabled(e.Enabled);
        else if (e.SavedClass == QLatin1String("QAction"))
            static_cast<QAction*>(o)->setEnabled(e.Enabled);
        else if (e.SavedClass == QLatin1String("widgets::DbGrid"))
            static_cast<widgets::DbGrid*>(o)->setReadOnly(e.ReadOnly);
    }
}

void TF_DetailGrid5::travaControles()
{
    // A second lock-down in a row would otherwise keep the locked states as the
    // ones to give back: the table is first put back, then filled anew.
    if (SavedObjectsCount > 0)
        restauraObjetos();
    SavedObjects.clear();
    TSavedObject janela;
    janela.SavedObject = this;
    janela.SavedClass = QString::fromLatin1(metaObject()->className());
    janela.OnShow = OnShow;
    SavedObjects << janela;
    OnShow = nullptr;
    for (QObject* o : findChildren<QObject*>()) {
        if (isInternal(o))
            continue;
        TSavedObject e;
        e.SavedObject = o;
        e.SavedClass = QString::fromLatin1(o->metaObject()->className());
        if (o->metaObject() == &QToolButton::staticMetaObject && o != B_Sair) {
            auto* b = static_cast<QToolButton*>(o);
            e.Enabled = b->isEnabled();
            b->setEnabled(false);
        } else if (o->metaObject() == &QAction::staticMetaObject && o != Sair1) {
            auto* a = static_cast<QAction*>(o);
            e.Enabled = a->isEnabled();
            a->setEnabled(false);
        } else if (o->metaObject() == &widgets::DbGrid::staticMetaObject) {
            auto* g = static_cast<widgets::DbGrid*>(o);
            e.ReadOnly = g->isReadOnly();
            g->setReadOnly(true);
        } else {
            continue;
        }
        SavedObjects << e;
    }
    SavedObjectsCount = int(SavedObjects.size());
}

void TF_DetailGrid5::FormActivate()
{
    if (!SaveObjectsNow)
        return;
    travaControles();
    SaveObjectsNow = false;
}

void TF_DetailGrid5::cancelaEdicao()
{
    if (MainTable
        && (MainTable->state() == kdb::Dataset::State::Edit
            || MainTable->state() == kdb::Dataset::State::Insert))
        MainTable->cancel();
}

void TF_DetailGrid5::NovoRegistro(kdb::Dataset* MTable)
{
    MainTable = MTable;
    leDireitos();
    if (SavedObjectsCount > 0) {
        restauraObjetos();
        SavedObjectsCount = 0;
        SaveObjectsNow = false;
    }
    Novo();
    try {
        ShowModal();
    } catch (...) {
        cancelaEdicao();
        throw;
    }
    cancelaEdicao();
}

void TF_DetailGrid5::AlteraRegistro(kdb::Dataset* MTable)
{
    MainTable = MTable;
    leDireitos();
    if (!OnShow && !SavedObjects.isEmpty())
        OnShow = SavedObjects[0].OnShow;
    SaveObjectsNow = NO_Update;
    Altera();
    try {
        ShowModal();
    } catch (...) {
        cancelaEdicao();
        throw;
    }
    cancelaEdicao();
}

void TF_DetailGrid5::ExcluiRegistro(kdb::Dataset* MTable, bool Pergunta, int Retorno)
{
    if (Pergunta)
        Retorno = dialogs::confirm(tr("Deseja excluir registro?"), this) ? mrYes : mrNo;
    if (Retorno != mrYes)
        return;
    MainTable = MTable;
    if (!MainTable)
        return;
    kdb::Connection& conexao = MainTable->connection();
    kdb::Transaction transacao(conexao);
    try {
        MainTable->deleteRow();
        MainTable->applyUpdates();
        if (OnCommit)
            OnCommit(1);
        transacao.commit();
    } catch (...) {
        if (conexao.inTransaction())
            conexao.rollback();
        Cancela();
        throw;
    }
    MainTable->commitUpdates();
}

void TF_DetailGrid5::ConsultaRegistro(kdb::Dataset* MTable)
{
    MainTable = MTable;
    const bool grava = Grava1->isEnabled();
    const bool novo = Novo1->isEnabled();
    for (QToolButton* b : { B_Grava, B_Novo })
        b->setEnabled(false);
    for (QAction* a : { Grava1, Novo1 })
        a->setEnabled(false);
    struct Devolve {
        TF_DetailGrid5* w;
        bool grava, novo;
        ~Devolve()
        {
            w->B_Grava->setEnabled(grava);
            w->Grava1->setEnabled(grava);
            w->B_Novo->setEnabled(novo);
            w->Novo1->setEnabled(novo);
        }
    } devolve { this, grava, novo };
    ShowModal();
}

void TF_DetailGrid5::Novo()
{
    if (MainTable)
        MainTable->insert();
}

void TF_DetailGrid5::Altera()
{
    if (MainTable)
        MainTable->edit();
}

void TF_DetailGrid5::Cancela()
{
    if (MainTable)
        MainTable->cancelUpdates();
}

void TF_DetailGrid5::Grava()
{
    if (!MainTable)
        return;
    kdb::Connection& conexao = MainTable->connection();
    kdb::Transaction transacao(conexao);
    try {
        MainTable->post();
        MainTable->applyUpdates();
        if (OnCommit)
            OnCommit(0);
        transacao.commit();
    } catch (...) {
        // Also a transaction that a failed commit left behind.
        try {
            if (conexao.inTransaction())
                conexao.rollback();
        } catch (...) {
        }
        Altera();
        throw;
    }
    MainTable->commitUpdates();
}

void TF_DetailGrid5::ExecutaOnExit()
{
    QWidget* f = focusWidget();
    if (!f)
        return;
    QWidget* bound = widgets::FieldBinder::boundControl(f);
    widgets::FieldBinder* binder = bound ? widgets::FieldBinder::binderOf(bound) : nullptr;
    if (!binder) {
        TiraFoco();
        if (f->isEnabled() && f->isVisibleTo(this))
            f->setFocus();
        return;
    }
    const widgets::FieldBinder::ExitHandler handler = binder->onExit(bound);
    binder->setOnExit(bound, nullptr);
    struct Religa {
        widgets::FieldBinder* b;
        QWidget* c;
        widgets::FieldBinder::ExitHandler h;
        ~Religa() { b->setOnExit(c, h); }
    } religa { binder, bound, handler };
    TiraFoco();
    if (bound->isEnabled() && bound->isVisibleTo(this))
        bound->setFocus();
    if (handler)
        handler(bound);
}

void TF_DetailGrid5::B_NovoClick()
{
    ExecutaOnExit();
    Grava();
    Novo();
    if (OnShow)
        OnShow();
}

void TF_DetailGrid5::B_GravaClick()
{
    ExecutaOnExit();
    Grava();
    close();
}

void TF_DetailGrid5::B_SairClick()
{
    close();
}

bool TF_DetailGrid5::temLinhaNova() const
{
    if (!MainTable)
        return false;
    if (MainTable->state() == kdb::Dataset::State::Insert)
        return true;
    for (int r = 0; r < MainTable->rowCount(); ++r)
        if (MainTable->rowStatus(r) == kdb::Dataset::RowStatus::Inserted)
            return true;
    return false;
}

bool TF_DetailGrid5::temAlteracoes() const
{
    return MainTable && MainTable->cachedUpdates()
        && (cachePendente(*MainTable) || RegistroAlterado(MainTable));
}

void TF_DetailGrid5::FormClose(bool& CanClose)
{
    if (!MainTable)
        return;
    // Without the update right a new row is still the user's to save when the
    // insert right is granted; it is not dropped without a question.
    const bool podeGravar = !NO_Update || (!NO_Insert && temLinhaNova());
    if (!podeGravar)
        return;
    if (MainTable->state() == kdb::Dataset::State::Edit || MainTable->state() == kdb::Dataset::State::Insert)
        ExecutaOnExit();
    if (!temAlteracoes())
        return;
    switch (dialogs::askYesNoCancel(tr("Dados alterados. Deseja gravar o registro?"), this)) {
    case dialogs::Yes:
        Grava();
        break;
    case dialogs::No:
        Cancela();
        break;
    default:
        CanClose = false;
        break;
    }
}

void TF_DetailGrid5::CliqueTitulo(widgets::DbGrid* grid, int column)
{
    OrdenaGrid::porTitulo(grid, column, ClausulasSql::RegraWhere::SeSemOrderBy);
}

void TF_DetailGrid5::ConectaCliqueTitulo(widgets::DbGrid* grid)
{
    grid->setSortOnTitleClick(false);
    dialogs::connectGuarded(
        grid, &widgets::DbGrid::titleClicked, this, [this, grid](int c) { CliqueTitulo(grid, c); });
}
