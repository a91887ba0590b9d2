#pragma once
// "&Imprimir" of the detail window: the book window for the current
// assessment, shown modally; nothing while the summary has no row.
class TF_ApuracaoIcmsIPIDetalhe;

void ImprimeLivroApuracao(TF_ApuracaoIcmsIPIDetalhe* janela);
