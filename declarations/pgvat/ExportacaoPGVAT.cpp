#include "ExportacaoPGVAT.h"

#include <efd/frame/RunContext.h>
#include <efd/export/ExportacaoEFD.h>

#include <declarations/common/ErroDeclaracao.h>
#include <declarations/common/Verificacao.h>

#include <db/DbError.h>
#include <dialogs/Dialogs.h>
#include <textfile/TextFileError.h>

#include <QDir>

namespace pgvat {

ExportacaoPGVAT::ExportacaoPGVAT(kdb::Connection& db, efd::EfdRunParams params)
    : efd::EfdRun(db, layoutPGVAT(), std::move(params))
{
}

void ExportacaoPGVAT::gerar()
{
    concluido_ = false;
    inconsistencias_.clear();
    relatorio_.emplace(params().caminhoArquivo);
    try {
        if (!params().caminhoArquivo.isEmpty())
            relatorio_->exigeLivre();
        run();
        const efd::RelatorioInconsistencias relatorio(db_, layout_, {efd::secaoInconsistenciaInscricao()});
        inconsistencias_ = relatorio.linhas(params().codigoEmpresa, params().dataInicial, params().dataFinal);
        if (!inconsistencias_.isEmpty() && visualizador_
            && dialogs::confirm(efd::ExportacaoEFD::kPerguntaInconsistencias))
            visualizador_(inconsistencias_);
    } catch (...) {
        dialogs::information(QStringLiteral("Erro ao tentar gerar o arquivo!"));
        throw;
    }
    concluido_ = true;
    const QList<decl::Inconsistencia> lista = inconsistenciasDosCampos();
    try {
        relatorio_->conclui();
    } catch (const TextFileError& e) {
        throw decl::ErroDeclaracao(
            QStringLiteral("O arquivo %1 foi gravado, mas o relatório de inconsistências %2 não: %3")
                .arg(QDir::toNativeSeparators(params().caminhoArquivo), QDir::toNativeSeparators(relatorio_->caminho()),
                     QString::fromUtf8(e.what())));
    }
    dialogs::information(decl::mensagemComInconsistencias(QStringLiteral("Processamento Concluído!"), lista,
                                                          lista.isEmpty() ? QString()
                                                                          : QDir::toNativeSeparators(relatorio_->caminho())));
}

QList<decl::Inconsistencia> ExportacaoPGVAT::inconsistenciasDosCampos() const
{
    QList<decl::Inconsistencia> lista;
    for (const efd::FieldProblem& p : problems())
        lista.append({p.reg, p.field, p.document, p.value, p.problem});
    return lista;
}

void ExportacaoPGVAT::beforeCommit(efd::RunContext&)
{
    relatorio_->prepara(inconsistenciasDosCampos());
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

} // namespace pgvat
