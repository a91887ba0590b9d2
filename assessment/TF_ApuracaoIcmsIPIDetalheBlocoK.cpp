#include "TF_ApuracaoIcmsIPIDetalheBlocoK.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

struct RegistroK {
    const char* registro;
    bool completo;
    bool simplificado;
    bool saldos;
};

const RegistroK kRegistros[] = {
    { "K100 Período de Apuração do ICMS/IPI", true, true, true },
    { "K200 Estoque Escriturado", true, true, true },
    { "K210 Desmontagem de mercadorias - Item de Origem", false, false, false },
    { "K215 Desmontagem de mercadorias - Item de Destino", false, false, false },
    { "K220 Outras Movimentações Internas entre Mercadorias", true, true, false },
    { "K230 Itens Produzidos", true, true, false },
    { "K235 Insumos Consumidos", true, false, false },
    { "K250 Industrialização Efetuada por Terceiros - Itens Produzidos", true, true, false },
    { "K255 Industrialização em Terceiros - Insumos Consumidos", true, false, false },
    { "K260 Reprocessamento/Reparo de Produto/Insumo", false, false, false },
    { "K265 Reprocessamento/Reparo - Mercadorias Consumidas e/ou Retornadas", false, false, false },
    { "K270 Correção de Apontamento dos Registros K210, K220, K230, K250, K260, K291, K292, K301 e K302",
        false, true, false },
    { "K275 Correção de Apontamento e Retorno de Insumos dos Registros K215, K220, K235, K255 e K265", false,
        false, false },
    { "K280 Correção de Apontamento - Estoque Escriturado", false, true, false },
    { "K290 Produção Conjunta - Ordem de Produção", true, true, false },
    { "K291 Produção Conjunta - Itens Produzidos", true, true, false },
    { "K292 Produção Conjunta - Insumos Consumidos", true, false, false },
    { "K300 Produção Conjunta - Industrialização Efetuada por Terceiros", true, true, false },
    { "K301 Produção Conjunta - Industrialização Efetuada por Terceiros - Itens Produzidos", true, true,
        false },
    { "K302 Produção Conjunta - Industrialização Efetuada por Terceiros - Insumos  Consumidos", true, false,
        false },
};

QTableWidgetItem* celula(const QString& texto, bool centro)
{
    auto* item = new QTableWidgetItem(texto);
    item->setFlags(Qt::ItemIsEnabled);
    if (centro)
        item->setTextAlignment(Qt::AlignCenter);
    return item;
}

} // namespace

TF_ApuracaoIcmsIPIDetalheBlocoK::TF_ApuracaoIcmsIPIDetalheBlocoK(QWidget* parent)
    : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_ApuracaoIcmsIPIDetalheBlocoK"));
    setWindowTitle(QStringLiteral("Detalhes Bloco K"));
    resize(820, 620);
    tblRegistros = new QTableWidget(int(std::size(kRegistros)), 4, ClientArea);
    tblRegistros->setObjectName(QStringLiteral("tblRegistros"));
    tblRegistros->setHorizontalHeaderLabels({ QStringLiteral("Registro"), QStringLiteral("Completo"),
        QStringLiteral("Simplificados"), QStringLiteral("Saldos") });
    tblRegistros->verticalHeader()->setVisible(false);
    int r = 0;
    for (const RegistroK& k : kRegistros) {
        tblRegistros->setItem(r, 0, celula(QString::fromUtf8(k.registro), false));
        tblRegistros->setItem(r, 1, celula(k.completo ? QStringLiteral("Sim") : QStringLiteral("Não"), true));
        tblRegistros->setItem(
            r, 2, celula(k.simplificado ? QStringLiteral("Sim") : QStringLiteral("Não"), true));
        tblRegistros->setItem(r, 3, celula(k.saldos ? QStringLiteral("Sim") : QStringLiteral("Não"), true));
        ++r;
    }
    tblRegistros->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c < 4; ++c)
        tblRegistros->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    auto* l = new QVBoxLayout(ClientArea);
    l->addWidget(tblRegistros);
}
