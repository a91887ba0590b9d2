#include "ExportacaoPGVAT.h"

#include <efd/frame/RunContext.h>

#include <db/DbError.h>
#include <dialogs/Dialogs.h>

namespace pgvat {

ExportacaoPGVAT::ExportacaoPGVAT(kdb::Connection& db, efd::EfdRunParams params)
    : efd::EfdRun(db, layoutPGVAT(), std::move(params))
{
}

void ExportacaoPGVAT::gerar()
{
    concluido_ = false;
    try {
        run();
    } catch (...) {
        dialogs::information(QStringLiteral("Erro ao tentar gerar o arquivo!"));
        throw;
    }
    concluido_ = true;
    dialogs::information(QStringLiteral("Processamento Concluído!"));
}

// Without a 0000 the file would have no producer: refused, naming the company.
void ExportacaoPGVAT::checks(efd::RunContext& ctx)
{
    kdb::Query& q = ctx.query(QStringLiteral("0000"), QStringLiteral("Q_Registro0000"));
    ctx.bindParams(q);
    q.open();
    const bool temLinha = !q.eof();
    q.close();
    if (temLinha)
        return;
    const QVariant nome = db_.selectValue(
        QStringLiteral("SELECT E.CODIGO_EMPRESA || ' - ' || E.RAZAO_SOCIAL || ' (CEP ' || IFNULL(E.CEP, 'vazio') || ')' "
                       "FROM KORVA_FIS.APURACAO_ICMS A JOIN KORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = A.CODIGO_EMPRESA "
                       "WHERE A.ID_APURACAO_ICMS = :ID"),
        {{QStringLiteral("ID"), params().idApuracaoIcms}});
    throw kdb::DbError(
        nome.isNull()
            ? QStringLiteral("Registro 0000: a apuração %1 não foi encontrada.").arg(params().idApuracaoIcms)
            : QStringLiteral("Registro 0000: a empresa %1 não tem um CEP cadastrado com a sua cidade; cadastre-o "
                             "antes de gerar o PGVAT.")
                  .arg(nome.toString()));
}

void ExportacaoPGVAT::finished(efd::RunContext& ctx)
{
    inconsistencias_.clear();
    kdb::Query q(ctx.db(), QStringLiteral("SELECT DISTINCT CAST(NUMERO AS INTEGER) FROM KORVA.CLAUSULA_IN "
                                          "WHERE CHAVE = 7 AND CARACTER = 'I' ORDER BY 1"));
    for (q.open(); !q.eof(); q.next())
        inconsistencias_ << q.value(0).toLongLong();
}

} // namespace pgvat
