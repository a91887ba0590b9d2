#include "LinksDetalhes.h"

namespace {

using J = LinkDetalhes::Janela;
using O = LinkDetalhes::Origem;
using T = TipoApuracao;

// Every ST link passes the state's ST row: the lines of a state are listed,
// entered and summed per ID_APURACAO_ICMS_ST.
const std::vector<LinkDetalhes> kLinks = {
    { J::Detalhe, "Label15Click", "Outros Débitos - ICMS", T::Icms, "OUTROS_DEBITOS_ICMS", O::Apuracao },
    { J::Detalhe, "Label16Click", "Estorno de Créditos - ICMS", T::Icms, "ESTORNOS_CREDITO_ICMS",
        O::Apuracao },
    { J::Detalhe, "Label1Click", "Outros Créditos - ICMS", T::Icms, "OUTROS_CREDITO_ICMS", O::Apuracao },
    { J::Detalhe, "Label2Click", "Estorno de Débitos - ICMS", T::Icms, "ESTORNOS_DEBITO_ICMS", O::Apuracao },
    { J::Detalhe, "Label10Click", "Deduções - ICMS", T::Icms, "DEDUCAO_ICMS", O::Apuracao },
    { J::Detalhe, "Label32Click", "Valores recolhidos ou a recolher extra-apuração - ICMS", T::Icms,
        "DEBITOS_EXTRA_APURACAO", O::Apuracao },
    { J::Detalhe, "Label17Click", "Outros Débitos - IPI", T::Ipi, "OUTROS_DEBITOS_IPI", O::Apuracao },
    { J::Detalhe, "Label18Click", "Estorno de Créditos - IPI", T::Ipi, "ESTORNOS_CREDITO_IPI", O::Apuracao },
    { J::Detalhe, "Label20Click", "Outros Créditos - ICMS IPI", T::Ipi, "OUTROS_CREDITO_IPI", O::Apuracao },
    { J::Detalhe, "Label21Click", "Estorno de Débitos - IPI", T::Ipi, "ESTORNOS_DEBITO_IPI", O::Apuracao },
    { J::Detalhe, "Label22Click", "Deduções - IPI", T::Ipi, "DEDUCAO_IPI", O::Apuracao },
    { J::Detalhe, "lblDetalheDebitosSTClick", "Outros Débitos - ICMS ST", T::St, "OUTROS_DEBITOS_ICMS",
        O::LinhaST },
    { J::Detalhe, "lblDetalheEstornoCreditoSTClick", "Estorno de Créditos - ICMS ST", T::St,
        "ESTORNOS_CREDITO_ICMS", O::LinhaST },
    { J::Detalhe, "lblDetalheCreditosSTClick", "Outros Créditos - ICMS ST", T::St, "OUTROS_CREDITO_ICMS",
        O::LinhaST },
    { J::Detalhe, "lblDetalheEstornoCreditosSTClick", "Estorno de Débitos - ICMS ST", T::St,
        "ESTORNOS_DEBITO_ICMS", O::LinhaST },
    { J::Detalhe, "lblDetalheDeducoesSTClick", "Deduções - ICMS ST", T::St, "DEDUCAO_ICMS", O::LinhaST },
    { J::Detalhe, "lblDetalheDebitoDIFALClick", "Outros Débitos - DIFAL", T::Difal, "OUTROS_DEBITOS_DIFAL",
        O::LinhaDIFAL },
    { J::Detalhe, "lblDetalheEstornoCreditoDIFALClick", "Estorno de Créditos - DIFAL", T::Difal,
        "ESTORNOS_CREDITO_DIFAL", O::LinhaDIFAL },
    { J::Detalhe, "lblDetalheOutrosCreditosDIFALClick", "Outros Créditos - DIFAL", T::Difal,
        "OUTROS_CREDITO_DIFAL", O::LinhaDIFAL },
    { J::Detalhe, "lblDetalheEstornoDebitoDIFALClick", "Estorno de Débitos - DIFAL", T::Difal,
        "ESTORNOS_DEBITO_DIFAL", O::LinhaDIFAL },
    { J::Detalhe, "lblDetalheDeducoesDIFALClick", "Deduções - DIFAL", T::Difal, "DEDUCAO_DIFAL",
        O::LinhaDIFAL },
    { J::Detalhe, "Label27Click", "Outros Débitos - FCP", T::Fcp, "OUTROS_DEBITOS_DIFAL", O::LinhaFCP },
    { J::Detalhe, "Label28Click", "Estorno de Créditos - FCP", T::Fcp, "ESTORNOS_CREDITO_DIFAL",
        O::LinhaFCP },
    { J::Detalhe, "Label29Click", "Outros Créditos - FCP", T::Fcp, "OUTROS_CREDITO_DIFAL", O::LinhaFCP },
    { J::Detalhe, "Label30Click", "Estorno de Débitos - FCP", T::Fcp, "ESTORNOS_DEBITO_DIFAL", O::LinhaFCP },
    { J::Detalhe, "Label31Click", "Deduções - FCP", T::Fcp, "DEDUCAO_DIFAL", O::LinhaFCP },

    { J::Parcial, "Label15Click", "Outros Débitos - ICMS", T::Icms, "OUTROS_DEBITOS_ICMS", O::Apuracao },
    { J::Parcial, "Label16Click", "Estorno de Créditos - ICMS", T::Icms, "ESTORNOS_CREDITO_ICMS",
        O::Apuracao },
    { J::Parcial, "Label1Click", "Outros Créditos - ICMS", T::Icms, "OUTROS_CREDITO_ICMS", O::Apuracao },
    { J::Parcial, "Label2Click", "Estorno de Débitos - ICMS", T::Icms, "ESTORNOS_DEBITO_ICMS", O::Apuracao },
    { J::Parcial, "Label10Click", "Deduções - ICMS", T::Icms, "DEDUCAO_ICMS", O::Apuracao },
    { J::Parcial, "Label4Click", "Valores recolhidos ou a recolher extra-apuração - ICMS", T::Icms,
        "DEBITOS_EXTRA_APURACAO", O::Apuracao },
    { J::Parcial, "Label17Click", "Outros Débitos - IPI", T::Ipi, "OUTROS_DEBITOS_IPI", O::Apuracao },
    { J::Parcial, "Label18Click", "Estorno de Créditos - IPI", T::Ipi, "ESTORNOS_CREDITO_IPI", O::Apuracao },
    { J::Parcial, "Label20Click", "Outros Créditos - ICMS IPI", T::Ipi, "OUTROS_CREDITO_IPI", O::Apuracao },
    { J::Parcial, "Label21Click", "Estorno de Débitos - IPI", T::Ipi, "ESTORNOS_DEBITO_IPI", O::Apuracao },
    { J::Parcial, "Label22Click", "Deduções - IPI", T::Ipi, "DEDUCAO_IPI", O::Apuracao },
    { J::Parcial, "lblDetalheDebitosSTClick", "Outros Débitos - ICMS ST", T::St, "OUTROS_DEBITOS_ICMS",
        O::LinhaST },
    { J::Parcial, "lblDetalheEstornoCreditoSTClick", "Estorno de Créditos - ICMS ST", T::St,
        "ESTORNOS_CREDITO_ICMS", O::LinhaST },
    { J::Parcial, "lblDetalheCreditosSTClick", "Outros Créditos - ICMS ST", T::St, "OUTROS_CREDITO_ICMS",
        O::LinhaST },
    { J::Parcial, "lblDetalheEstornoCreditosSTClick", "Estorno de Débitos - ICMS ST", T::St,
        "ESTORNOS_DEBITO_ICMS", O::LinhaST },
    { J::Parcial, "lblDetalheDeducoesSTClick", "Deduções - ICMS ST", T::St, "DEDUCAO_ICMS", O::LinhaST },
    { J::Parcial, "lblDetalheDebitoDIFALClick", "Outros Débitos - DIFAL", T::Difal, "OUTROS_DEBITOS_DIFAL",
        O::LinhaDIFAL },
    { J::Parcial, "lblDetalheEstornoCreditoDIFALClick", "Estorno de Créditos - DIFAL", T::Difal,
        "ESTORNOS_CREDITO_DIFAL", O::LinhaDIFAL },
    { J::Parcial, "lblDetalheOutrosCreditosDIFALClick", "Outros Créditos - DIFAL", T::Difal,
        "OUTROS_CREDITO_DIFAL", O::LinhaDIFAL },
    { J::Parcial, "lblDetalheEstornoDebitoDIFALClick", "Estorno de Débitos - DIFAL", T::Difal,
        "ESTORNOS_DEBITO_DIFAL", O::LinhaDIFAL },
    { J::Parcial, "lblDetalheDeducoesDIFALClick", "Deduções - DIFAL", T::Difal, "DEDUCAO_DIFAL",
        O::LinhaDIFAL },
};

} // namespace

bool LinkDetalhes::gravaAntes() const
{
    return janela == Janela::Parcial || (tipo != TipoApuracao::Difal && tipo != TipoApuracao::Fcp);
}

QString LinkDetalhes::nomeBotao() const
{
    QString prefixo = QStringLiteral("lnkDetalhes");
    switch (origem) {
    case Origem::Apuracao:
        break;
    case Origem::LinhaST:
        prefixo += QStringLiteral("ST");
        break;
    case Origem::LinhaDIFAL:
        prefixo += QStringLiteral("DIFAL");
        break;
    case Origem::LinhaFCP:
        prefixo += QStringLiteral("FCP");
        break;
    }
    return prefixo + u'_' + QString::fromLatin1(coluna);
}

const std::vector<LinkDetalhes>& linksDetalhes()
{
    return kLinks;
}

std::vector<LinkDetalhes> linksDetalhes(LinkDetalhes::Janela janela)
{
    std::vector<LinkDetalhes> r;
    for (const LinkDetalhes& l : kLinks)
        if (l.janela == janela)
            r.push_back(l);
    return r;
}
