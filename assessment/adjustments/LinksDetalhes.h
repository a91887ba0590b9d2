#pragma once
// The "Detalhes" links of the result panels of the detail window and of the
// partial-assessment window: one row per link, with the caption the category
// window takes, its tax, the handler's name, the summary column the link
// stands beside and where the parent id comes from. The windows wire their
// links from this table; nothing else lists them.
#include "CategoriaAjuste.h"

#include <QString>

#include <vector>

struct LinkDetalhes {
    enum class Janela { Detalhe, Parcial };
    // The row the category window lists: the (partial) assessment, or the
    // current row of the ST, DIFAL or FCP summary.
    enum class Origem { Apuracao, LinhaST, LinhaDIFAL, LinhaFCP };

    Janela janela;
    const char* handler; // e.g. "Label15Click"
    const char* detalhe; // the caption passed, e.g. "Outros Débitos - ICMS"
    TipoApuracao tipo;
    const char* coluna; // the summary column beside the link
    Origem origem;

    QString legenda() const { return QString::fromUtf8(detalhe); }
    QString nomeTipo() const { return nomeTipoApuracao(tipo); }
    // ICMS, IPI and ST links save the pending row before opening; the DIFAL
    // and FCP links of the detail window do not.
    bool gravaAntes() const;
    // The object name of the link's button: "lnkDetalhes_" + column for ICMS
    // and IPI, "lnkDetalhesST_", "lnkDetalhesDIFAL_", "lnkDetalhesFCP_" + column
    // for the state summaries.
    QString nomeBotao() const;
};

// All 47 links: 26 of the detail window, 21 of the partial window.
const std::vector<LinkDetalhes>& linksDetalhes();
// The links of one window.
std::vector<LinkDetalhes> linksDetalhes(LinkDetalhes::Janela janela);
