#include "TF_PesquisaGlobal2.h"

#include "ClausulasSql.h"

#include <widgets/DbGrid.h>

#include <QLineEdit>

TF_PesquisaGlobal2* F_PesquisaGlobal2 = nullptr;

namespace {

TF_PesquisaBase::Variante variante2()
{
    TF_PesquisaBase::Variante v;
    v.nomeBotao = QStringLiteral("B_Pesquisa");
    v.textoBotao = TF_PesquisaGlobal2::tr("&Pesquisar");
    v.textoMenu = TF_PesquisaGlobal2::tr("&Pesquisar");
    v.operadores = { QStringLiteral(QT_TRANSLATE_NOOP("TF_PesquisaBase", "Contendo")),
        QStringLiteral(QT_TRANSLATE_NOOP("TF_PesquisaBase", "Iniciado")),
        QStringLiteral(QT_TRANSLATE_NOOP("TF_PesquisaBase", "Finalizado")), QStringLiteral("="),
        QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"), QStringLiteral(">="),
        QStringLiteral("<>") };
    v.escondeRowId = false;
    v.fechaComUmaLinha = false;
    return v;
}

} // namespace

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget* parent)
    : TF_PesquisaBase(variante2(), parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal2"));
    setWindowTitle(tr("Pesquisa "));
    B_Pesquisa = botaoPesquisa();
}

QVariant TF_PesquisaGlobal2::Open(
    const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style)
{
    struct Fecha {
        kdb::Dataset& q;
        ~Fecha() { q.close(); }
    } fecha { Query };
    Query.close();
    Query.setSql(ClausulasSql::texto({ QStringLiteral("SELECT * FROM ("), SQL, QStringLiteral(")"),
        ClausulasSql::MarcadorWhere, ClausulasSql::MarcadorOrderBy }));
    Query.open();
    DBGrid1->setSortIndicator(-1, Qt::AscendingOrder);
    const QStringList campos = Query.fieldNames();
    configuraPainel(Style, campos, campos.value(DefaultField - 1), DefaultOperator);
    if (ShowModal() != QDialog::Accepted)
        return {};
    return valorAtual(ResultField - 1);
}

void TF_PesquisaGlobal2::FormShow()
{
    if (Tag == 1 && Word_Search->isEnabled())
        Word_Search->setFocus();
    else
        DBGrid1->setFocus();
}
