#pragma once
// A browse window over ITEM_TESTE, as a derived window sets one up.
#include <framework/windows/TF_EntryGrid5.h>

#include <widgets/DbGrid.h>

#include <QBoxLayout>

class ListaTeste : public TF_EntryGrid5 {
public:
    static QString sqlPadrao() { return QStringLiteral("SELECT ID, NOME, VALOR, DATA\n  FROM ITEM_TESTE"); }

    explicit ListaTeste(const QString& sql = sqlPadrao(), bool alternaDirecao = false)
    {
        setWindowTitle(QStringLiteral("Itens"));
        MainTable.setSql(sql);
        MainTable.setUpdateSql(
            { QStringLiteral("UPDATE ITEM_TESTE SET NOME = :NOME, VALOR = :VALOR, DATA = :DATA "
                             "WHERE ID = :OLD_ID"),
                QStringLiteral("INSERT INTO ITEM_TESTE (ID, NOME, VALOR, DATA) "
                               "VALUES (:ID, :NOME, :VALOR, :DATA)"),
                QStringLiteral("DELETE FROM ITEM_TESTE WHERE ID = :OLD_ID") });
        auto* l = new QVBoxLayout(ClientArea);
        l->setContentsMargins(4, 4, 4, 4);
        Grid = new widgets::DbGrid(ClientArea);
        Grid->setDataset(&MainTable);
        widgets::DbGridColumn id
            = widgets::DbGridColumn::field(QStringLiteral("ID"), QStringLiteral("Código"), 70);
        id.footer = widgets::DbGridColumn::Footer::Count;
        id.footerFormat = QStringLiteral("Total:,0");
        widgets::DbGridColumn valor = widgets::DbGridColumn::field(
            QStringLiteral("VALOR"), QStringLiteral("Valor"), 110, QStringLiteral("#,##0.00"));
        valor.footer = widgets::DbGridColumn::Footer::Sum;
        Grid->setColumns(
            { id, widgets::DbGridColumn::field(QStringLiteral("NOME"), QStringLiteral("Nome"), 220), valor,
                widgets::DbGridColumn::field(QStringLiteral("DATA"), QStringLiteral("Data"), 90) });
        Grid->setReadOnly(true);
        l->addWidget(Grid);
        ConectaCliqueTitulo(Grid, alternaDirecao);
    }
    void B_NovoClick() override { ++novos; }

    int novos = 0;
};
