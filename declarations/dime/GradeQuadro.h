#pragma once
// An in-memory grid of a user-entered DIME quadro: a tool bar with insert,
// post and delete, and a table whose columns are the quadro's fields. Every
// column but a date and a caption is a number: an amount (`valor`) with up
// to two decimals, any other a whole number; typed numbers are checked by
// the one amount parser and the column's sign rule when the cell is left.
// Nothing is stored; rows live as long as the grid. A row whose cells are
// all empty (a new row left untouched) is not a row of the quadro.
#include <QList>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <functional>

class QStandardItemModel;
class QTableView;
class QToolButton;

class GradeQuadro : public QWidget {
    Q_OBJECT
public:
    struct Coluna {
        QString campo;
        QString titulo;
        bool data = false;     // typed with the mask "99/99/0000"
        bool somenteLeitura = false; // a caption looked up, not typed
        bool valor = false;    // an amount, shown as "1.234,56"
        bool negativo = false; // a number of the column may be negative
    };

    GradeQuadro(const QString& nome, const QList<Coluna>& colunas, QWidget* parent = nullptr);

    QToolButton* B_Insere = nullptr;
    QToolButton* B_Grava = nullptr;
    QToolButton* B_Exclui = nullptr;
    QTableView* Grid = nullptr;

    // A new row at the end, its first cell in edit.
    void insere();
    // Ends the edit of the current cell.
    void grava();
    // Removes the current row.
    void exclui();
    // Empties the grid ("open empty").
    void limpa();

    // The rows with at least one value typed.
    QList<int> linhas() const;
    int quantidade() const { return int(linhas().size()); }
    // The text typed in the field (trimmed); a date keeps its separators.
    QString texto(int linha, const QString& campo) const;
    // The number typed in the user's language's format (AmountText); Null when
    // empty; a text that is no number is kept as text (the writer names it).
    QVariant numero(int linha, const QString& campo) const;
    // Sets a cell (tests and the caption lookup).
    void define(int linha, const QString& campo, const QString& texto);

    // The caption of a read-only column, from the value of another (annual tabs).
    void setLegenda(const QString& campoLegenda, const QString& campoChave,
                    std::function<QString(const QVariant&)> legenda);
    void atualizaLegendas();

private:
    int coluna(const QString& campo) const;

    QList<Coluna> colunas_;
    QStandardItemModel* modelo_ = nullptr;
    QString campoLegenda_;
    QString campoChave_;
    std::function<QString(const QVariant&)> legenda_;
};
