/*
 * Passes the period, company and assessment id of the current summary row to a book window and
 * runs it.
 */
#include "ImprimeLivroApuracao.h"

#include "TF_Apuracao_icms_ipi.h"

#include <assessment/TF_ApuracaoIcmsIPIDetalhe.h>

void ImprimeLivroApuracao(TF_ApuracaoIcmsIPIDetalhe* janela)
{
    // isEmpty() is asked only of an open query, and linha() is read only past all three tests.
    if (!janela->QryResumo.isOpen() || janela->QryResumo.isEmpty() || !janela->linhaAberta())
        return;
    const kdb::Dataset& linha = janela->linha();
    TF_Apuracao_icms_ipi livro(janela);
    livro.setDataInicial(linha.field(QStringLiteral("DATA_INICIAL")).asDate());
    livro.setDataFinal(linha.field(QStringLiteral("DATA_FINAL")).asDate());
    livro.setCodigoEmpresa(linha.field(QStringLiteral("CODIGO_EMPRESA")).asDouble());
    livro.setCodigoApuracao(linha.field(QStringLiteral("ID_APURACAO_ICMS")).asDouble());
    livro.ShowModal();
}
