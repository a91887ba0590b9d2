#pragma once
// What the lookup windows TF_PesquisaGlobal5, TF_PesquisaGlobal2 and
// TF_PesquisaGlobal5Report share: the search panel (the word, the column, the
// operator and the case option), the read-only grid over Query, OK and Cancel,
// and the word search.
//
// The word search rewrites only the line after the WHERE marker: the column in
// double quotes (under Upper/Lower by the case option) compared with the word as
// a bound parameter (:PESQUISA). "Iniciado", "Finalizado" and "Contendo" are
// GLOB patterns with the word escaped: matching is case-sensitive as in the
// ERP's database, and '%', '_', quotes or SQL words in the word are plain text.
#include "TF_Global_Form5.h"
#include "pgStyle.h"

#include <db/Dataset.h>

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace widgets {
class DatasetModel;
class DbGrid;
} // namespace widgets

class TF_PesquisaBase : public TF_Global_Form5 {
    Q_OBJECT
public:
    struct Variante {
        QString nomeBotao; // "B_Localiza" / "B_Pesquisa"
        QString textoBotao; // "&Localizar" / "&Pesquisar"
        QString dicaBotao;
        QString textoMenu; // Pesquisar1's caption
        QStringList operadores; // in the window's order, as Portuguese source texts (QT_TRANSLATE_NOOP
                                // "TF_PesquisaBase")
        bool escondeRowId = true; // ROWID columns hidden and not searchable
        bool fechaComUmaLinha = true; // a search with one row chooses it
    };

    TF_PesquisaBase(const Variante& variante, QWidget* parent = nullptr);
    ~TF_PesquisaBase() override;

    QWidget* Panel1 = nullptr;
    QLineEdit* Word_Search = nullptr;
    QComboBox* ComboBox1 = nullptr; // the column searched
    QComboBox* ComboBox2 = nullptr; // the operator
    QRadioButton* RadioMaiuscula = nullptr;
    QRadioButton* RadioMinuscula = nullptr;
    QRadioButton* RadioIdentico = nullptr;
    widgets::DbGrid* DBGrid1 = nullptr;
    kdb::Dataset Query;
    widgets::DatasetModel* DataSource1 = nullptr;
    QToolButton* B_OK = nullptr;
    QToolButton* B_Cancela = nullptr;
    QToolButton* B_Tabela = nullptr; // hidden
    QMenu* PopupMenu1 = nullptr;
    QAction* Pesquisar1 = nullptr; // F3
    QAction* OK1 = nullptr; // Enter
    QAction* Cancela1 = nullptr; // Esc
    QMenu* PopupMenu2 = nullptr; // the search box's
    QAction* Localizar1 = nullptr; // Enter
    // 1 while the search panel is in use.
    int Tag = 0;

    // The word search; a single row found chooses it when the variant says so.
    void Pesquisa();
    // Orders the list by the clicked column, always ascending.
    void DBGrid1TitleClick(int column);
    void B_OKClick();
    void B_CancelaClick();

protected:
    // The search button (B_Localiza or B_Pesquisa).
    QToolButton* botaoPesquisa() const { return botao_; }
    const Variante& variante() const { return variante_; }
    // Shows or hides the search panel and fills the column and operator lists.
    // defaultField counts over `campos` (from 1), defaultOperator over the operators.
    void configuraPainel(
        pgStyle style, const QStringList& campos, const QString& campoInicial, int defaultOperator);
    // The value of a column (from 0) of the current row, Null without one.
    QVariant valorAtual(int coluna) const;

    void FormShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The lines the search rewrites (the query's current SQL).
    virtual QStringList linhasDaPesquisa() const;
    // Lines added after the search condition (none).
    virtual QStringList linhasExtras() const { return {}; }
    // False to refuse a search (after telling the user why).
    virtual bool podePesquisar() { return true; }

private:
    void escondeRowId();
    // Each shown column as wide as its title and texts, at most the grid's
    // width; the last column takes the width left free.
    void ajustaColunas();

    Variante variante_;
    QToolButton* botao_ = nullptr;
};
