#include "AmostraDeclaracao.h"

#include <declarations/dief/ExportacaoDIEF.h>
#include <declarations/dime/ExportacaoDIME.h>
#include <declarations/dma/ExportacaoDMA.h>
#include <declarations/gia/ExportacaoGIA.h>
#include <declarations/pgvat/ExportacaoPGVAT.h>
#include <declarations/sintegra/ExportacaoSintegra.h>

#include <db/Query.h>

namespace amostra {

namespace {

constexpr Declaracao kDeclaracoes[] = {
    {"dma", "BA", 0},         {"pgvat", "BA", 0},   {"dime", "SC", 0},  {"gia-sp", "SP", 50},
    {"gia-ms", "MS", 55},     {"gia-mt", "MT", 60}, {"sintegra", "MS", 30}, {"sintegra-sp", "SP", 31}, {"dief", "PA", 0},
};

} // namespace

QStringList nomes()
{
    QStringList n;
    for (const Declaracao& d : kDeclaracoes)
        n << QLatin1String(d.nome);
    return n;
}

const Declaracao* declaracao(const QString& nome)
{
    for (const Declaracao& d : kDeclaracoes)
        if (nome == QLatin1String(d.nome))
            return &d;
    return nullptr;
}

std::optional<Apuracao> apuracaoDe(kdb::Connection& db, const Declaracao& d, const QDate& inicioMes)
{
    kdb::Query q(db, QStringLiteral(
                         "SELECT A.ID_APURACAO_ICMS, A.CODIGO_EMPRESA, A.DATA_INICIAL, A.DATA_FINAL, "
                         "       A.DATA_FECHAMENTO, A.DATA_APURACAO "
                         "FROM KORVA_FIS.APURACAO_ICMS A JOIN KORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = A.CODIGO_EMPRESA "
                         "WHERE E.UF = :UF AND A.TIPO = 'P' "
                         "  AND (:EMPRESA = 0 OR A.CODIGO_EMPRESA = :EMPRESA) "
                         "  AND ((:MES = '' AND A.DATA_INICIAL >= '2023-01-01' AND A.DATA_INICIAL < '2024-01-01') "
                         "       OR substr(A.DATA_INICIAL, 1, 7) = :MES) "
                         "ORDER BY A.DATA_INICIAL, A.CODIGO_EMPRESA LIMIT 1"));
    q.setParam(QStringLiteral("UF"), QString::fromLatin1(d.uf));
    q.setParam(QStringLiteral("MES"), inicioMes.isValid() ? inicioMes.toString(QStringLiteral("yyyy-MM")) : QString());
    q.setParam(QStringLiteral("EMPRESA"), d.empresa);
    q.open();
    if (q.eof())
        return std::nullopt;
    Apuracao a;
    a.id = q.field(QStringLiteral("ID_APURACAO_ICMS")).asDouble();
    a.empresa = int(q.field(QStringLiteral("CODIGO_EMPRESA")).asInt());
    a.inicio = q.field(QStringLiteral("DATA_INICIAL")).asDate();
    a.fim = q.field(QStringLiteral("DATA_FINAL")).asDate();
    a.fechada = !q.field(QStringLiteral("DATA_FECHAMENTO")).isNull();
    a.apurada = !q.field(QStringLiteral("DATA_APURACAO")).isNull();
    return a;
}

void gera(kdb::Connection& db, const Declaracao& d, const Apuracao& a, const QString& arquivo, QTextStream& erros)
{
    const QString nome = QLatin1String(d.nome);
    const QString uf = QLatin1String(d.uf);
    const int empresa = a.empresa;
    const int id = int(a.id);
    if (nome == QLatin1String("dma")) {
        dma::ExportacaoDMA run(db, empresa, id, a.inicio, a.fim, arquivo);
        run.GerarArquivo();
    } else if (nome == QLatin1String("dime")) {
        dime::ExportacaoDIME run(db, empresa, id, a.inicio, a.fim, arquivo);
        run.executa();
    } else if (nome.startsWith(QLatin1String("gia-"))) {
        const bool nova = db.selectValue(QStringLiteral("SELECT trim(VERSAO_PREF) FROM KORVA_FIS.EMPRESA "
                                                        "WHERE CODIGO_EMPRESA = :E"),
                                         {{QStringLiteral("E"), empresa}})
                              .toString()
            == QLatin1String("0210");
        gia::ExportacaoGIA run(db, {.empresa = empresa, .idApuracao = id, .dataInicial = a.inicio,
                                    .dataFinal = a.fim, .arquivo = arquivo,
                                    .geracao = nova ? gia::Geracao::Nova0210 : gia::Geracao::Anterior});
        run.gerar();
    } else if (nome.startsWith(QLatin1String("sintegra"))) {
        // Every record family: 54 and 75, and the inventory at the period's end.
        sintegra::ExportacaoSintegra run(db, {.codigoEmpresa = empresa, .dataInicial = a.inicio, .dataFinal = a.fim,
                                              .caminhoArquivo = arquivo, .ufEmpresa = uf, .tipo54e75 = true,
                                              .tipo74 = true, .dataBase = a.fim});
        run.gerar();
    } else if (nome == QLatin1String("dief")) {
        dief::CabecalhoDIEF cabecalho = dief::CabecalhoDIEF::carrega(db, empresa, a.inicio, a.fim);
        cabecalho.geraDadosAnoAnterior = a.inicio.month() == 2;
        dief::ExportacaoDIEF run(db, {empresa, id, a.inicio, a.fim, arquivo}, cabecalho);
        run.gerar();
    } else {
        pgvat::ExportacaoPGVAT run(db, {.codigoEmpresa = empresa, .idApuracaoIcms = id, .dataInicial = a.inicio,
                                        .dataFinal = a.fim, .caminhoArquivo = arquivo});
        run.gerar();
        for (const efd::FieldProblem& f : run.problems())
            erros << "campo: " << f.reg << ' ' << f.field << ": " << f.problem << "\n";
    }
}

} // namespace amostra
