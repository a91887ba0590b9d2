#pragma once
// What an ICMS adjustment line carries besides its value, without widgets:
// the reimbursement rows (KORVA_FIS.RESSARCIMENTO, GIA records CR25 to CR28),
// the additional information (KORVA_FIS.HISTORICO_ICMS_INF_ADICIONAIS), the
// documents (KORVA_FIS.HISTORICO_ICMS_DOC) and their material items
// (KORVA_FIS.HISTORICO_ICMS_DOC_ITENS): the datasets' queries and update
// statements, the defaults of a new row and the checks before a row is stored.
#include <db/Connection.h>
#include <db/Dataset.h>

#include <QString>
#include <QVariant>

#include <optional>

class AnexosLinhaAjuste {
public:
    // The reimbursement table of a code's subitem (times 100: 2.18 is 218) and
    // the fields a row of it takes besides its value.
    struct TabelaRessarcimento {
        QString codigo; // "Q25" to "Q28"
        bool ie = false;
        bool notaFiscal = false;
        bool datas = false;
        bool autorizacao = false;
        QString tituloIe; // "I.E." or "I.E.Substituído"
    };
    // No table for a subitem outside the four lists.
    static std::optional<TabelaRessarcimento> tabelaRessarcimento(int subItemVezes100);
    // The table by its code (the grid's columns of a stored row).
    static std::optional<TabelaRessarcimento> tabelaPorCodigo(const QString& codigo);
    // "Não existe SubItem para ressarcimento!"
    static QString textoSemSubItem();

    // Sets query, binds and update statements (not opened), for one line.
    static void preparaRessarcimento(kdb::Dataset& ds, double idLinha);
    static void preparaAdicional(kdb::Dataset& ds, double idLinha);
    static void preparaDocumentos(kdb::Dataset& ds, double idLinha);
    static void preparaItens(kdb::Dataset& ds, double idDocumento);

    // Defaults of new rows: key from the sequence, the parent, and the
    // reimbursement period, the process origin 0, or a document of entry
    // ('E') issued `hoje`.
    static void novoRessarcimento(
        kdb::Dataset& ds, double idLinha, const QVariant& dataInicial, const QVariant& dataFinal);
    static void novoAdicional(kdb::Dataset& ds, double idLinha);
    static void novoDocumento(kdb::Dataset& ds, double idLinha, const QDate& hoje);
    // Inserts an item of a material and stores it.
    static void novoItem(kdb::Dataset& ds, double idDocumento, double codigoMaterial);

    // The checks, each the message of the first that fails.
    static std::optional<QString> recusaAdicional(
        const QVariant& documentoArrecadacao, const QVariant& numeroProcesso, const QVariant& descricao);
    static std::optional<QString> recusaDocumento(
        const QVariant& numero, const QVariant& modelo, const QVariant& emitente, const QVariant& emissao);
    // A material that may be added to the document (not blocked, not yet on it).
    static bool materialAceito(kdb::Connection& db, double idDocumento, const QVariant& codigoMaterial);
    // A typed adjustment value: Null, blank, zero or negative is refused.
    static std::optional<QString> recusaValorItem(const QVariant& valor);
    // The number of a typed value: a number as it is, a text read in the
    // user's number format (AmountText); none when it is no number.
    static std::optional<double> valorItem(const QVariant& valor);
    // The items' sum against the line's value: above it, "A Soma dos Itens
    // (R$" sum ") Não pode ser maior do que o Valor do Ajuste (R$" value ")".
    static std::optional<QString> recusaSomaItens(double somaItens, const QVariant& valorLinha);
    // Every item of a document needs its value before the document is left.
    static std::optional<QString> recusaItensSemValor(const kdb::Dataset& itens);
    // A number as the system writes it plainly: no thousands separator, a
    // decimal comma only when there are decimals ("110", "110,5"); "0" when empty.
    static QString numeroSimples(const QVariant& valor);
};
