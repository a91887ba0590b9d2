#include "TF_PesquisaGlobal5.h"

#include "ClausulasSql.h"

#include <widgets/DbGrid.h>

#include <QComboBox>

TF_PesquisaGlobal5* F_PesquisaGlobal5 = nullptr;

const QStringList& TF_PesquisaGlobal5::Operadores()
{
    static const QStringList ops = { QStringLiteral(QT_TRANSLATE_NOOP("TF_PesquisaBase", "Iniciado")),
        QStringLiteral(QT_TRANSLATE_NOOP("TF_PesquisaBase", "Finalizado")),
        QStringLiteral(QT_TRANSLATE_NOOP("TF_PesquisaBase", "Contendo")), QStringLiteral("="),
        QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"), QStringLiteral(">="),
        QStringLiteral("<>") };
    return ops;
}

namespace {

TF_PesquisaBase::Variante variante5()
{
    TF_PesquisaBase::Variante v;
    v.nomeBotao = QStringLiteral("B_Localiza");
    v.textoBotao = TF_PesquisaGlobal5::tr("&Localizar");
    v.dicaBotao = TF_PesquisaGlobal5::tr("Localiza um registro");
    v.textoMenu = TF_PesquisaGlobal5::tr("&Localizar");
    v.operadores = TF_PesquisaGlobal5::Operadores();
    v.escondeRowId = true;
    v.fechaComUmaLinha = true;
    return v;
}

} // namespace

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget* parent)
    : TF_PesquisaBase(variante5(), parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal5"));
    setWindowTitle(tr("Pesquisa "));
    B_Localiza = botaoPesquisa();
}

QVariant TF_PesquisaGlobal5::Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
    pgStyle Style, const QString& OrderField)
{
    // The query is closed again however the call ends.
    struct Fecha {
        kdb::Dataset& q;
        ~Fecha() { q.close(); }
    } fecha { Query };
    Query.close();
    QStringList l { QStringLiteral("SELECT * FROM ("), SQL, QStringLiteral(")"), ClausulasSql::MarcadorWhere,
        ClausulasSql::MarcadorOrderBy };
    if (!OrderField.trimmed().isEmpty())
        l << QStringLiteral("ORDER BY ") + ClausulasSql::aspas(OrderField.trimmed());
    Query.setSql(ClausulasSql::texto(l));
    Query.open();
    DBGrid1->setSortIndicator(-1, Qt::AscendingOrder);

    QStringList campos = Query.fieldNames();
    const QString inicial = campos.value(DefaultField - 1);
    campos.removeIf(
        [](const QString& c) { return c.compare(QLatin1String("ROWID"), Qt::CaseInsensitive) == 0; });
    configuraPainel(Style, campos, inicial, DefaultOperator);

    if (ShowModal() != QDialog::Accepted)
        return {};
    return valorAtual(ResultField - 1);
}
