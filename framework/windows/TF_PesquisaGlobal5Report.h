#pragma once
// The multi-select lookup window: the caller fills parametrosPesquisa and
// calls Open, which gives the chosen rows' texts of the result column (or
// none on cancel). With multi-select the query's first column must be SEL
// (1 ticked, 0 not); with an active-flag column the list can show active,
// inactive or all rows. The parameters are reset after every Open.
#include "TF_PesquisaBase.h"
#include "TParametrosPesquisa.h"

#include <QStringList>

#include <optional>

class QCheckBox;

class TF_PesquisaGlobal5Report : public TF_PesquisaBase {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5Report(QWidget* parent = nullptr);

    TParametrosPesquisa parametrosPesquisa;

    QToolButton* B_Localiza = nullptr;
    widgets::DbGrid* cxGrid1 = nullptr; // the grid (DBGrid1)
    QWidget* pnlAtivo = nullptr;
    QCheckBox* chkAtivos = nullptr;
    QCheckBox* chkInativos = nullptr;
    QWidget* pnlMultiplasSelecao = nullptr;
    QToolButton* b_SelecionarTodos = nullptr;
    QToolButton* b_DesmarcarTodos = nullptr;
    QToolButton* b_InverterSelecao = nullptr;

    // The texts of the result column of the chosen rows; none on cancel.
    std::optional<QStringList> Open();

    void b_SelecionarTodosClick();
    void b_DesmarcarTodosClick();
    void b_InverterSelecaoClick();
    // Ticks the row (with multi-select) and chooses OK.
    void cxGrid1DblClick();

protected:
    void FormShow() override;
    QStringList linhasDaPesquisa() const override;
    QStringList linhasExtras() const override;
    bool podePesquisar() override;

private:
    enum class Marca { Todos, Nenhum, Inverte };
    void marca(Marca m);
    int colunaSel() const;
    int colunaAtivo() const;
};

extern TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report;
