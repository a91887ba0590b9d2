#include "HistoricoDevolucaoSaida.h"

#include <db/Query.h>

HistoricoDevolucaoSaida::Resultado HistoricoDevolucaoSaida::valida(
    kdb::Connection& db, const QVariant& codigo)
{
    Resultado r;
    const QString texto = codigo.toString().trimmed();
    bool numero = false;
    const double id = texto.toDouble(&numero);
    kdb::Query q(db,
        QStringLiteral("SELECT ID_HISTORICO_ICMS, DESCRICAO, CODIGO_SUBITEM, DESCRICAO_FUNDAMENTACAO_LEGAL,"
                       " TIPO, ESTORNO FROM KORVA_FIS.HISTORICO_ICMS WHERE ID_HISTORICO_ICMS = :ID"));
    // A code that is no number matches nothing, as in the ERP.
    q.setParam(QStringLiteral("ID"), numero ? QVariant(id) : QVariant(texto));
    q.open();
    if (q.eof()) {
        r.mensagem
            = QStringLiteral("Código Histórico ") + texto + QStringLiteral(" inválido ou não cadastrado.");
        return r;
    }
    const QString descricao = q.field(QStringLiteral("DESCRICAO")).asString();
    const QString abertura = QStringLiteral("Atenção! O Histórico \"") + descricao + QStringLiteral("\"");
    if (q.field(QStringLiteral("TIPO")).asString() != QLatin1String("D")) {
        r.mensagem = abertura + QStringLiteral(" Não é do tipo \"Débito\".");
        return r;
    }
    if (q.field(QStringLiteral("ESTORNO")).asDouble() > 0) {
        r.mensagem = abertura + QStringLiteral(" Não pode ser do tipo \"Estorno\".");
        return r;
    }
    r.valido = true;
    r.descricao = descricao;
    return r;
}

QString HistoricoDevolucaoSaida::mensagemNaoInformado()
{
    return QStringLiteral("O Histórico da Devoluções de Saída deve ser informado.");
}
