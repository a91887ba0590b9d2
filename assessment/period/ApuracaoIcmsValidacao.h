#pragma once
// The checks of an assessment row before it is posted (MainTableBeforePost),
// in their order, with the values they set on the way (ANO, MES, the cleared
// establishment class, GERA_BLOCO_K, the history description).
//
// Beside the checks of the list window, every save refuses a start or end that
// is no date, a company the user may not access, an end before the start and a
// period that overlaps another assessment of the company (the row itself and
// its own partials excluded); the month test of a new row stays as it was.
#include <db/Dataset.h>

#include <QString>

#include <optional>

class ApuracaoIcmsValidacao {
public:
    // Where the window puts the focus after a refusal.
    enum class Foco {
        Nenhum,
        DataInicial,
        DataFinal,
        ClassificacaoEstabelecimento,
        EscritorioContabilidade,
        HistoricoDevolucaoSaida
    };
    // How the refusal is shown: information or warning, both with an OK button.
    enum class Tipo { Informacao, Aviso };

    struct Recusa {
        QString mensagem;
        Tipo tipo = Tipo::Informacao;
        Foco foco = Foco::Nenhum;
        // The history refusals also bring the tab "Parâmetros" forward.
        bool ativaParametros = false;
    };

    // Runs the checks on the current row of `row` (in edit or insert state).
    // `geraBlocoK` is the state of the detail window's check box when it is
    // shown; without it GERA_BLOCO_K is left as the row has it. Returns the
    // first refusal; nothing is written to the database either way.
    static std::optional<Recusa> valida(kdb::Dataset& row, std::optional<bool> geraBlocoK);

    static QString mensagemDataInvalida();
    static QString mensagemPeriodoInvalido();
    static QString mensagemPeriodoOcupado();
    static QString mensagemEmpresaSemPermissao(const QString& codigo);
};
