#include "CreditoPresumidoNotas.h"

#include <framework/core/FrameworkError.h>
#include <framework/routines/ClausulaIn.h>

namespace {

// The item tables of one kind of item.
QStringList tabelas(bool saida)
{
    if (saida)
        return {QStringLiteral("KORVA_VEN.ITEM_SAIDA_PRODUTO"), QStringLiteral("KORVA_MAT.ITEM_NOTA_SERVICO")};
    return {QStringLiteral("KORVA_MAT.ITEM_ENTRADA")};
}

QVariant textoOuNulo(const QString& t, bool aparar)
{
    return (aparar ? t.trimmed() : t).isEmpty() ? QVariant() : QVariant(t);
}

} // namespace

bool CreditoPresumidoNotas::codigosEditaveis(const kdb::Dataset& apuracao)
{
    if (!apuracao.isOpen() || apuracao.isEmpty() || apuracao.recNo() < 0)
        return false;
    const kdb::Field usuario = apuracao.field(QStringLiteral("USUARIO_FECHAMENTO"));
    return usuario.isNull() || usuario.asString().trimmed().isEmpty();
}

void CreditoPresumidoNotas::marca(kdb::Dataset& grade, int valor)
{
    if (!grade.isOpen())
        return;
    if (grade.state() != kdb::Dataset::State::Browse)
        grade.post();
    const int atual = grade.recNo();
    for (int i = 0; i < grade.rowCount(); ++i) {
        grade.moveTo(i);
        const int marca = grade.field(QStringLiteral("SELECIONADO")).asInt();
        int novo = -1;
        if (valor == 0 && marca == 0)
            novo = 1;
        else if (valor == 1)
            novo = 0;
        else if (valor == 2)
            novo = marca != 0 ? 0 : 1;
        if (novo < 0)
            continue;
        grade.setField(QStringLiteral("SELECIONADO"), novo);
        grade.post();
    }
    if (atual >= 0 && atual < grade.rowCount())
        grade.moveTo(atual);
}

int CreditoPresumidoNotas::coletaSelecionados(kdb::Dataset& grade)
{
    LimpaClausulaIn(kChaveSelecionados);
    if (!grade.isOpen())
        return 0;
    if (grade.state() != kdb::Dataset::State::Browse)
        grade.post();
    const int marca = grade.fieldIndex(QStringLiteral("SELECIONADO"));
    const int id = grade.fieldIndex(QStringLiteral("ID_ITEM_NOTA"));
    int n = 0;
    for (int i = 0; i < grade.rowCount(); ++i) {
        if (grade.value(i, marca).toInt() != 1)
            continue;
        InsereClausulaIn(kChaveSelecionados, grade.value(i, id).toDouble());
        ++n;
    }
    return n;
}

void CreditoPresumidoNotas::atualizaItem(kdb::Connection& db, bool saida, const QString& codigoDocumento,
                                         const QString& codigoApuracao, double idHistorico, double idItem)
{
    const kdb::Params p{{QStringLiteral("COD_AJUSTE"), textoOuNulo(codigoDocumento, false)},
                        {QStringLiteral("ID_HISTORICO"), idHistorico == 0 ? QVariant() : QVariant(idHistorico)},
                        {QStringLiteral("COD_APURACAO"), textoOuNulo(codigoApuracao, false)},
                        {QStringLiteral("ID_ITEM_NOTA"), idItem}};
    // Table names come from the list above, never from outside.
    for (const QString& t : tabelas(saida))
        db.execute(QStringLiteral("UPDATE ") + t +
                       QStringLiteral(" SET COD_AJUSTE_CREDITO_PRESUMIDO = :COD_AJUSTE,"
                                      " ID_HISTORICO_CRED_PRESUMIDO = :ID_HISTORICO,"
                                      " COD_AJUSTE_PRESUMIDO_APURACAO = :COD_APURACAO"
                                      " WHERE ID_ITEM_NOTA = :ID_ITEM_NOTA"),
                   p);
}

void CreditoPresumidoNotas::atualizaSelecionados(kdb::Connection& db, bool saida, const QString& codigoDocumento,
                                                 const QString& historico, const QString& codigoApuracao)
{
    QVariant idHistorico;
    if (!historico.trimmed().isEmpty()) {
        bool ok = false;
        const double v = historico.trimmed().toDouble(&ok);
        if (!ok)
            throw FrameworkError(QStringLiteral("Código Histórico ") + historico + QStringLiteral(" inválido ou não cadastrado."));
        idHistorico = v;
    }
    const kdb::Params p{{QStringLiteral("COD_AJUSTE"), textoOuNulo(codigoDocumento, true)},
                        {QStringLiteral("ID_HISTORICO"), idHistorico},
                        {QStringLiteral("COD_APURACAO"), textoOuNulo(codigoApuracao, true)},
                        {QStringLiteral("CHAVE"), kChaveSelecionados}};
    for (const QString& t : tabelas(saida))
        db.execute(QStringLiteral("UPDATE ") + t +
                       QStringLiteral(" SET COD_AJUSTE_CREDITO_PRESUMIDO = :COD_AJUSTE,"
                                      " ID_HISTORICO_CRED_PRESUMIDO = :ID_HISTORICO,"
                                      " COD_AJUSTE_PRESUMIDO_APURACAO = :COD_APURACAO"
                                      " WHERE ID_ITEM_NOTA IN (SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = :CHAVE)"),
                   p);
}

CreditoPresumidoNotas::Falta CreditoPresumidoNotas::faltaNaGravacao(bool c, bool a, bool h)
{
    if (a && h && !c)
        return Falta::CodigoAjuste;
    if (c && h && !a)
        return Falta::CodigoAjusteApuracao;
    if (c && a && !h)
        return Falta::Historico;
    return Falta::Nenhuma;
}

QString CreditoPresumidoNotas::mensagem(Falta f)
{
    switch (f) {
    case Falta::CodigoAjuste:
        return QStringLiteral("Atenção! O Código Ajuste Doc. Fiscal deve ser informado.");
    case Falta::CodigoAjusteApuracao:
        return QStringLiteral("Atenção! O Código Ajuste Apuração ICMS deve ser informado.");
    case Falta::Historico:
        return QStringLiteral("Atenção! O Código do Histórico deve ser informado.");
    case Falta::Nenhuma:
        break;
    }
    return {};
}

QString CreditoPresumidoNotas::textoSemSelecao(bool saida)
{
    return saida ? QStringLiteral("Não foi selecionado Notas Saídas.") : QStringLiteral("Não foi selecionado Notas Entradas.");
}
