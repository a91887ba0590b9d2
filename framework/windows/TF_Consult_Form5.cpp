#include "TF_Consult_Form5.h"

#include "OrdenaGrid.h"

#include <dialogs/SlotGuard.h>
#include <widgets/DbGrid.h>

#include <QToolButton>

TF_Consult_Form5::TF_Consult_Form5(QWidget* parent)
    : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_Consult_Form5"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    B_Sair->setToolTip(tr("Fechar a janela"));
    B_Sair->setStatusTip(B_Sair->toolTip());
    B_Localiza
        = addToolButton(QStringLiteral("B_Localiza"), tr("&Localizar"), tr("Localiza um registro"), B_Sair);
    b_detalhe = addToolButton(
        QStringLiteral("b_detalhe"), tr("&Detalhes"), tr("Exibir detalhes do item selecionado"), B_Sair);
    b_imprime = addToolButton(
        QStringLiteral("b_imprime"), tr("&Imprime"), tr("Imprimir os dados da consulta"), B_Sair);
    b_grafico = addToolButton(QStringLiteral("b_grafico"), tr("&Gráfico"), QString(), B_Sair);
    b_grafico->setVisible(false);
    dialogs::connectGuarded(
        B_Localiza, &QToolButton::clicked, this, [this](auto&&...) { B_LocalizaClick(); });
    dialogs::connectGuarded(b_detalhe, &QToolButton::clicked, this, [this](auto&&...) { b_detalheClick(); });
    dialogs::connectGuarded(b_imprime, &QToolButton::clicked, this, [this](auto&&...) { b_imprimeClick(); });
    dialogs::connectGuarded(b_grafico, &QToolButton::clicked, this, [this](auto&&...) { b_graficoClick(); });
}

void TF_Consult_Form5::B_LocalizaClick()
{
    TiraFoco();
}

void TF_Consult_Form5::CliqueTitulo(widgets::DbGrid* grid, int column)
{
    OrdenaGrid::porTitulo(grid, column, ClausulasSql::RegraWhere::SeSemOrderBy);
}

void TF_Consult_Form5::ConectaCliqueTitulo(widgets::DbGrid* grid)
{
    grid->setSortOnTitleClick(false);
    dialogs::connectGuarded(
        grid, &widgets::DbGrid::titleClicked, this, [this, grid](int c) { CliqueTitulo(grid, c); });
}
