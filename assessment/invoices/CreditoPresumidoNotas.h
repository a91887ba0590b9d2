#pragma once
// The work behind the item grids: the marks of the rows, the list of marked
// items under key 99 of the scratch set (private to the connection, as every
// key is), and the writes of the three presumed-credit codes into the item
// tables — one item (a code changed in a grid row) or every marked item (the
// change window). Exit items live in KORVA_VEN.ITEM_SAIDA_PRODUTO or
// KORVA_MAT.ITEM_NOTA_SERVICO, entry items in KORVA_MAT.ITEM_ENTRADA. The
// writes open no transaction of their own; the item grids never write the
// items' conference stamps.
#include <db/Connection.h>
#include <db/Dataset.h>

#include <QString>
#include <QVariant>

class CreditoPresumidoNotas {
public:
    static constexpr int kChaveSelecionados = 99;

    // The codes of the item grids and the bulk-change buttons are open to
    // changes while the assessment row has no closing user (blank counts as
    // none); false for no row.
    static bool codigosEditaveis(const kdb::Dataset& apuracao);

    // MarcaNotas: 0 marks every unmarked row, 1 unmarks every row, 2 inverts;
    // each row that gets a value is posted at once.
    static void marca(kdb::Dataset& grade, int valor);
    // ColetaItensSelecionados: key 99 emptied and filled with the ID_ITEM_NOTA
    // of every marked row, in the grid's order; the number stored.
    static int coletaSelecionados(kdb::Dataset& grade);

    // AtualizaCreditoPresumidoSaida / Entrada: the codes of one item. An empty
    // code writes Null (blanks are kept as typed); a history id 0 writes Null.
    static void atualizaItem(kdb::Connection& db, bool saida, const QString& codigoDocumento,
                             const QString& codigoApuracao, double idHistorico, double idItem);
    // AtualizaCreditoPresumidoItens: the codes of every item listed under key 99;
    // each trimmed-empty text writes Null, any other is stored as typed.
    // Throws FrameworkError for a history that is not a number.
    static void atualizaSelecionados(kdb::Connection& db, bool saida, const QString& codigoDocumento,
                                     const QString& historico, const QString& codigoApuracao);

    // The refusal of the change window's save for the fields filled (C: the
    // document code, A: the assessment code, H: the history): exactly two of the
    // three filled is refused; which one is missing names the message and the
    // field to focus. None means the save goes on (none filled asks first).
    enum class Falta { Nenhuma, CodigoAjuste, CodigoAjusteApuracao, Historico };
    static Falta faltaNaGravacao(bool c, bool a, bool h);
    static QString mensagem(Falta f);

    static QString textoSemSelecao(bool saida);
    static constexpr const char* kLimparTudo =
        "Deseja mesmo limpar os campos \"Código Ajuste Doc. Fiscal\", \"Código Ajuste Apuração ICMS\" e \"Histórico\" do"
        " Credito Presumido ou Outorgado para as linhas selecionadas?";
};
