#include "TF_EntryGrid5.h"

#include "DireitosUsuario.h"
#include "ListaCriterios.h"
#include "OrdenaGrid.h"
#include "TF_FiltroGlobal2.h"

#include <framework/database/TDataModule_Library.h>
#include <framework/routines/AuditLog.h>

#include <dialogs/SlotGuard.h>
#include <widgets/DbGrid.h>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QToolButton>

#include <memory>

TF_EntryGrid5::Listagem TF_EntryGrid5::ExecutaListagem;

TF_EntryGrid5::TF_EntryGrid5(QWidget* parent)
    : TF_Global_Form5(parent)
    , MainTable(Data_Base())
    , Q_Criterio_Filtro2(Data_Base())
{
    setObjectName(QStringLiteral("F_EntryGrid5"));
    MainTable.setObjectName(QStringLiteral("MainTable"));
    MainTable.setCachedUpdates(true);
    Q_Criterio_Filtro2.setObjectName(QStringLiteral("Q_Criterio_Filtro2"));
    ListaCriterios::prepara(Q_Criterio_Filtro2);

    B_Novo = addToolButton(QStringLiteral("B_Novo"), tr("&Novo"), tr("Cria um novo registro"));
    B_Altera = addToolButton(QStringLiteral("B_Altera"), tr("&Altera"), QString());
    B_Exclui = addToolButton(QStringLiteral("B_Exclui"), tr("&Exclui"), QString());
    B_Localiza = addToolButton(QStringLiteral("B_Localiza"), tr("&Localiza"), QString());
    B_Pesquisa_Principal = addToolButton(QStringLiteral("B_Pesquisa_Principal"), tr("&Pesquisa"), QString());
    B_Pesquisa_Principal->setVisible(false);
    B_Filtro = addToolButton(QStringLiteral("B_Filtro"), tr("&Filtro"), QString());
    B_Print
        = addToolButton(QStringLiteral("B_Print"), tr("&Imprime"), tr("Imprime relatório de conferência"));
    B_Sair = addToolButton(QStringLiteral("B_Sair"), tr("&Sair"), QString());
    saiComEscape(B_Sair);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Novo1 = addMenuEntry(PopupMenu1, QStringLiteral("Novo1"), tr("&Novo"), QKeySequence(Qt::Key_Insert));
    Altera1 = addMenuEntry(
        PopupMenu1, QStringLiteral("Altera1"), tr("&Altera"), QKeySequence(Qt::ALT | Qt::Key_Return));
    Exclui1 = addMenuEntry(
        PopupMenu1, QStringLiteral("Exclui1"), tr("&Exclui"), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    Filtro1 = addMenuEntry(
        PopupMenu1, QStringLiteral("Filtro1"), tr("&Filtro"), QKeySequence(Qt::CTRL | Qt::Key_F));
    Imprime1 = addMenuEntry(
        PopupMenu1, QStringLiteral("Imprime1"), tr("&Imprime"), QKeySequence(Qt::CTRL | Qt::Key_P));
    Sair1
        = addMenuEntry(PopupMenu1, QStringLiteral("Sair1"), tr("&Sair"), QKeySequence(Qt::ALT | Qt::Key_F4));
    setPopupMenu(this, PopupMenu1);

    dialogs::connectGuarded(B_Novo, &QToolButton::clicked, this, [this](auto&&...) { B_NovoClick(); });
    dialogs::connectGuarded(B_Altera, &QToolButton::clicked, this, [this](auto&&...) { B_AlteraClick(); });
    dialogs::connectGuarded(B_Exclui, &QToolButton::clicked, this, [this](auto&&...) { B_ExcluiClick(); });
    dialogs::connectGuarded(
        B_Localiza, &QToolButton::clicked, this, [this](auto&&...) { B_LocalizaClick(); });
    dialogs::connectGuarded(B_Pesquisa_Principal, &QToolButton::clicked, this,
        [this](auto&&...) { B_Pesquisa_PrincipalClick(); });
    dialogs::connectGuarded(B_Filtro, &QToolButton::clicked, this, [this](auto&&...) { B_FiltroClick(); });
    dialogs::connectGuarded(B_Print, &QToolButton::clicked, this, [this](auto&&...) { B_PrintClick(); });
    dialogs::connectGuarded(B_Sair, &QToolButton::clicked, this, [this](auto&&...) { B_SairClick(); });
    dialogs::connectGuarded(Novo1, &QAction::triggered, this, [this](auto&&...) { Novo1Click(); });
    dialogs::connectGuarded(Altera1, &QAction::triggered, this, [this](auto&&...) { Altera1Click(); });
    dialogs::connectGuarded(Exclui1, &QAction::triggered, this, [this](auto&&...) { Exclui1Click(); });
    dialogs::connectGuarded(Filtro1, &QAction::triggered, this, [this](auto&&...) { Filtro1Click(); });
    dialogs::connectGuarded(Imprime1, &QAction::triggered, this, [this](auto&&...) { Imprime1Click(); });
    dialogs::connectGuarded(Sair1, &QAction::triggered, this, [this](auto&&...) { Sair1Click(); });

    MainTable.afterOpen = [this](kdb::Dataset&) { MainTableAfterOpen(); };
    MainTable.afterPost = [this](kdb::Dataset&) { MainTableAfterPost(); };
    dialogs::connectGuarded(
        &MainTable, &kdb::Dataset::rowRemoved, this, [this](int) { MainTableAfterDelete(); });

    FormCreate();
}

TF_EntryGrid5::~TF_EntryGrid5()
{
    FormDestroy();
}

void TF_EntryGrid5::FormCreate()
{
    LogAuditoriaAtivo = true;
}

void TF_EntryGrid5::FormShow()
{
    Q_Criterio_Filtro2.open();
    QCoreApplication::processEvents();
    const DireitosUsuario d = DireitosUsuario::le(Data_Base());
    NO_Insert = d.NO_Insert;
    NO_Update = d.NO_Update;
    NO_Delete = d.NO_Delete;
    MainTable.open();
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::FormClose(bool& CanClose)
{
    (void)CanClose;
    Q_Criterio_Filtro2.close();
}

void TF_EntryGrid5::FormDestroy()
{
    MainTable.afterOpen = nullptr;
    MainTable.afterPost = nullptr;
    MainTable.close();
}

void TF_EntryGrid5::MainTableAfterOpen()
{
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::MainTableAfterPost()
{
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::MainTableAfterDelete()
{
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::Ativa_Desativa_Botoes()
{
    B_Novo->setEnabled(!NO_Insert);
    const bool temLinhas = MainTable.isOpen() && !MainTable.isEmpty();
    if (temLinhas) {
        if (visivel(B_Altera))
            B_Altera->setEnabled(true);
        if (visivel(B_Print))
            B_Print->setEnabled(true);
        if (NO_Delete)
            B_Exclui->setEnabled(false);
        else if (visivel(B_Exclui))
            B_Exclui->setEnabled(true);
    } else {
        for (QToolButton* b : { B_Altera, B_Exclui, B_Print })
            if (visivel(b))
                b->setEnabled(false);
    }
    Novo1->setEnabled(B_Novo->isEnabled());
    Altera1->setEnabled(B_Altera->isEnabled());
    Exclui1->setEnabled(B_Exclui->isEnabled());
    Imprime1->setEnabled(B_Print->isEnabled());
}

void TF_EntryGrid5::B_LocalizaClick()
{
    TiraFoco();
}

void TF_EntryGrid5::B_FiltroClick()
{
    // Released in every case, also when the filter fails.
    std::unique_ptr<TF_FiltroGlobal2> filtro(new TF_FiltroGlobal2(this));
    F_FiltroGlobal2 = filtro.get();
    struct Limpa {
        TF_FiltroGlobal2*& ref;
        ~Limpa() { ref = nullptr; }
    } limpa { F_FiltroGlobal2 };
    ListaCriterios::copia(Q_Criterio_Filtro2, filtro->Q_Criterio);
    filtro->Filtro(MainTable);
    if (filtro->OK)
        ListaCriterios::copia(filtro->Q_Criterio, Q_Criterio_Filtro2);
}

void TF_EntryGrid5::B_PrintClick()
{
    widgets::DbGrid* grade = Grid ? Grid : cxGridTV ? cxGridTV : cxGridBandTV;
    if (!grade || !ExecutaListagem)
        return;
    ExecutaListagem(this, *grade, tr("Listagem ") + windowTitle());
}

void TF_EntryGrid5::B_SairClick()
{
    close();
}

void TF_EntryGrid5::CliqueTitulo(widgets::DbGrid* grid, int column)
{
    OrdenaGrid::porTitulo(grid, column, ClausulasSql::RegraWhere::SeAusenteNoTexto);
}

void TF_EntryGrid5::CliqueTituloCxGrid(widgets::DbGrid* grid, int column)
{
    const bool ascendente = grid && grid->sortColumn() == column && grid->sortOrder() == Qt::AscendingOrder;
    OrdenaGrid::porTitulo(grid, column, ClausulasSql::RegraWhere::SeAusenteNoTexto,
        ascendente ? QStringLiteral("DESC") : QStringLiteral("ASC"));
}

void TF_EntryGrid5::ConectaCliqueTitulo(widgets::DbGrid* grid, bool alternaDirecao)
{
    grid->setSortOnTitleClick(false);
    dialogs::connectGuarded(grid, &widgets::DbGrid::titleClicked, this, [this, grid, alternaDirecao](int c) {
        if (alternaDirecao)
            CliqueTituloCxGrid(grid, c);
        else
            CliqueTitulo(grid, c);
    });
}

bool TF_EntryGrid5::FormKeyPress(QKeyEvent* event)
{
    return RegraEnter(event, false);
}
