#include <assessment/TF_ApuracaoIcmsIPIDetalhe.h>

// The "Arquivos" tabs: each generate button launches its declaration.

void TF_ApuracaoIcmsIPIDetalhe::SpeedButton10Click() {}
void TF_ApuracaoIcmsIPIDetalhe::SpeedButton12Click() {}
void TF_ApuracaoIcmsIPIDetalhe::b_GerarArquivoGIAClick() {}
void TF_ApuracaoIcmsIPIDetalhe::b_GerarArquivoDMAClick() {}
void TF_ApuracaoIcmsIPIDetalhe::b_GerarArquivoDIMEClick() {}
void TF_ApuracaoIcmsIPIDetalhe::b_GerarArquivoPGVATClick() {}
void TF_ApuracaoIcmsIPIDetalhe::b_GerarArquivoDIEFClick() {}
void TF_ApuracaoIcmsIPIDetalhe::b_diretorioEFDClick() {}
void TF_ApuracaoIcmsIPIDetalhe::b_diretorioSintegraClick() {}
void TF_ApuracaoIcmsIPIDetalhe::b_diretorioGIAClick() {}
void TF_ApuracaoIcmsIPIDetalhe::b_diretorioDMAClick() {}
void TF_ApuracaoIcmsIPIDetalhe::b_diretorioDIMEClick() {}
void TF_ApuracaoIcmsIPIDetalhe::b_diretorioPGVATClick() {}
void TF_ApuracaoIcmsIPIDetalhe::b_DiretorioDIEFClick() {}
