#pragma once
// The "Detalhes" links of the detail window's result panels, wired from the
// links table: each opens its category window on its parent row and then
// re-reads the summary of its tax.
class TF_ApuracaoIcmsIPIDetalhe;
class TF_ApuracaoIcmsIPIDetalheFechamento;
struct LinkDetalhes;

namespace DetalhesApuracao {

// Connects every link of the detail window (by the button names of the table).
void liga(TF_ApuracaoIcmsIPIDetalhe* janela, TF_ApuracaoIcmsIPIDetalheFechamento* fechamento);
// What a link's click runs.
void abre(TF_ApuracaoIcmsIPIDetalhe* janela, TF_ApuracaoIcmsIPIDetalheFechamento* fechamento,
    const LinkDetalhes& link);

} // namespace DetalhesApuracao
