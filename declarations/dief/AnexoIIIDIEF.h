#pragma once
// The rules of the annex III rows (ICMS due in the reference month by
// revenue code) on the window's cached query Q_AnexoIII: the query and its
// update SQL, a new row's values, the revenue code's lookup and the checks
// before a row is saved.
#include <db/Dataset.h>

#include <QDate>
#include <QString>

#include <optional>

namespace dief {

class AnexoIIIDIEF {
public:
    // Q_AnexoIII (bound by :ID_APURACAO_ICMS) with insert, update and delete
    // by the old id.
    static void prepara(kdb::Dataset& q, int idApuracao);

    // Q_AnexoIIINewRecord: the id from KORVA_FIS.SQ_DIEF_ANEXO_III, the
    // assessment, its first day and "MM/YYYY", RESSARCIMENTO 0.
    static void novaLinha(kdb::Dataset& q, int idApuracao, const QDate& dataInicial);

    // ValidaCodigoReceita: the message when another saved row of the same
    // assessment has the row's CODIGO ("Código da Receita, já informado no
    // Anexo III !"); otherwise copies the code's id, code and description
    // into the row when KORVA_FIS.DIEF_OUTRAS_OBRIGACOES knows it (an unknown
    // code leaves the row as it was).
    static std::optional<QString> validaCodigoReceita(kdb::Dataset& q);
    // An empty code box: the row loses its revenue code.
    static void limpaReceita(kdb::Dataset& q);

    // CalculaValorTotal: VALOR_TOTAL = VALOR - RESSARCIMENTO (nulls as 0).
    static void calculaValorTotal(kdb::Dataset& q);

    // Q_AnexoIIIBeforePost: the message when the revenue code's id or VALOR
    // is missing ("Código da Receita e Valor, campos Obrigatório informar no
    // Anexo III !"); otherwise an empty RESSARCIMENTO becomes 0 and the
    // total is computed.
    // Also refuses a negative VALOR or RESSARCIMENTO and a RESSARCIMENTO above
    // VALOR (recusaRessarcimento), whose total would be negative.
    static std::optional<QString> recusaGravacao(kdb::Dataset& q);
    // The message when VALOR or RESSARCIMENTO is negative or RESSARCIMENTO
    // exceeds VALOR (nulls as 0).
    static std::optional<QString> recusaRessarcimento(const kdb::Dataset& q);

    // The lookup's rows ("Código", "Descrição").
    static QString sqlReceitas();
    // The SQL of one of the window's queries (Q_Estoque, ...), by file name.
    static QString sql(const QString& componente);
};

} // namespace dief
