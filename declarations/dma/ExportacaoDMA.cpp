#include "ExportacaoDMA.h"

#include "RegistrosDMA.h"

#include <declarations/common/EmpresasDaDeclaracao.h>
#include <declarations/common/ErroDeclaracao.h>
#include <declarations/common/Formatos.h>
#include <declarations/common/MontadorRegistro.h>
#include <declarations/common/SomaGrupos.h>
#include <declarations/common/SqlDeclaracao.h>
#include <declarations/common/Verificacao.h>

#include <dialogs/Dialogs.h>

#include <map>

namespace dma {

namespace {

QString sql(const QString& componente)
{
    return decl::carregaSql(QStringLiteral(":/declarations/dma/sql/") + componente + QStringLiteral(".sql"));
}

QString documentoEmpresa(const kdb::Query& q)
{
    return QStringLiteral("empresa ") + q.field(QStringLiteral("CODIGO_EMPRESA")).asString();
}

QString documentoInscricao(const kdb::Query& q)
{
    const int i = q.fieldIndex(QStringLiteral("INSCRICAO_ESTADUAL"));
    return i < 0 ? QString() : QStringLiteral("inscrição ") + q.value(i).toString();
}

// The detail type of records 10 and 11 comes from each document's CFOP: one
// of the other direction, or not of 4 digits, gives the wrong type, so it is
// recorded with its document (CFOPS_DOCUMENTOS: one "document<TAB>CFOP" a
// text line; a document without CFOP is "other" by the layout's rule).
void registraCfopsDeOutroSentido(decl::ArquivoDeclaracao& arquivo, const decl::DefRegistro& def, const kdb::Query& q)
{
    const QString sentido = def.tipo == QLatin1String("10") ? QStringLiteral("=E") : QStringLiteral("=S");
    for (const auto& [documento, cfop] : decl::ArquivoDeclaracao::pares(q, QStringLiteral("CFOPS_DOCUMENTOS"))) {
        const QString motivo = decl::verificaConteudo(decl::CampoRegistro::Conteudo::Cfop, sentido, cfop, {});
        if (!motivo.isEmpty())
            arquivo.inconsistencias().registra(def.tipo, QStringLiteral("TIPO_DETALHAMENTO"), documento, cfop, motivo);
    }
}

} // namespace

ExportacaoDMA::ExportacaoDMA(kdb::Connection& db, int CodigoEmpresa, int IdApuracao, const QDate& dataInicial,
                             const QDate&, const QString& caminhoArquivo)
    : decl::ExecucaoDeclaracao(caminhoArquivo)
    , v_CodigoEmpresa(CodigoEmpresa)
    , v_idApuracaoIcms(IdApuracao)
    , v_Mes(dataInicial.month())
    , v_Ano(dataInicial.year())
    , v_caminhoArquivo(caminhoArquivo.trimmed())
    , db_(db)
{
    const QDate inicio(v_Ano, v_Mes, 1);
    definePeriodo(inicio, inicio.addMonths(1).addDays(-1));
}

void ExportacaoDMA::GerarArquivo()
{
    executa();
    dialogs::information(mensagemConclusao());
}

kdb::Params ExportacaoDMA::parametros() const
{
    const QDate inicio(v_Ano, v_Mes, 1);
    return {{QStringLiteral("CODIGO_EMPRESA"), v_CodigoEmpresa},
            {QStringLiteral("ID_APURACAO_ICMS"), v_idApuracaoIcms},
            {QStringLiteral("ANO"), v_Ano},
            {QStringLiteral("MES"), v_Mes},
            {QStringLiteral("INICIO_MES"), inicio.toString(Qt::ISODate)},
            {QStringLiteral("ULTIMO_DIA"), inicio.addMonths(1).addDays(-1).toString(Qt::ISODate)},
            {QStringLiteral("FIM_MES"), inicio.addMonths(1).toString(Qt::ISODate)}};
}

// The company set (every company of the CNPJ) and the declarants (its head
// offices and the assessment's company), once per run, private to the connection.
void ExportacaoDMA::preparaEmpresas()
{
    const kdb::Params p{{QStringLiteral("CODIGO_EMPRESA"), v_CodigoEmpresa}};
    decl::preparaEmpresasDoCnpj(db_, v_CodigoEmpresa);
    db_.execute(
        QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS DMA_DECLARANTE_RUN (CODIGO_EMPRESA NUMBER PRIMARY KEY)"));
    db_.execute(QStringLiteral("DELETE FROM DMA_DECLARANTE_RUN"));
    db_.execute(QStringLiteral("INSERT INTO DMA_DECLARANTE_RUN (CODIGO_EMPRESA) "
                               "SELECT CODIGO_EMPRESA FROM DECL_EMPRESA_RUN R "
                               "WHERE NOT EXISTS (SELECT 1 FROM KORVA_FIS.FILIAL F "
                               "                   WHERE F.CODIGO_EMPRESA_FILIAL = R.CODIGO_EMPRESA) "
                               "   OR R.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
                p);
}

namespace {

// The groups of records 08 to 13, summed from their rows (the query
// ...Linhas) into a table the record's query reads.
const decl::SomaGrupos* somaGrupos(const QString& tipo)
{
    using decl::SomaGrupos;
    const QStringList detalhe{QStringLiteral("IE"), QStringLiteral("NUMERO_DETALHAMENTO"),
                              QStringLiteral("TIPO_DETALHAMENTO")};
    const QList<SomaGrupos::Valor> valoresDetalhe = SomaGrupos::valores({"VALOR_CONTABIL", "BASE_CALCULO", "ISENTA",
                                                                         "OUTRA"},
                                                                        {"NULOS_DOCUMENTOS", "CFOPS_DOCUMENTOS"});
    static const std::map<QString, SomaGrupos> grupos{
        {QStringLiteral("08"),
         SomaGrupos(QStringLiteral("DMA_TIPO08"), {QStringLiteral("IE"), QStringLiteral("UF")},
                    SomaGrupos::valores({"VALOR_CONTABIL", "BASE_ICMS", "OUTRA", "ICMS_ST_OUTROS_PRODUTOS"},
                                        {"NULOS_DOCUMENTOS"}))},
        {QStringLiteral("09"), SomaGrupos(QStringLiteral("DMA_TIPO09"), {QStringLiteral("IE"), QStringLiteral("UF")},
                                          SomaGrupos::valores({"VALOR_CONTABIL_NAO_CONTR", "VALOR_CONTABIL_CONTR",
                                                               "BASE_CALCULO_NAO_CONTRIBUINTE",
                                                               "BASE_CALCULO_CONTRIBUINTE", "OUTRA", "ICMS_ST"},
                                                              {"NULOS_DOCUMENTOS"}))},
        {QStringLiteral("10"), SomaGrupos(QStringLiteral("DMA_TIPO10"), detalhe, valoresDetalhe)},
        {QStringLiteral("11"), SomaGrupos(QStringLiteral("DMA_TIPO11"), detalhe, valoresDetalhe)},
        {QStringLiteral("13"),
         SomaGrupos(QStringLiteral("DMA_TIPO13"), {QStringLiteral("IE"), QStringLiteral("STATUS")},
                    SomaGrupos::valores({"COMPRA_ATIVO_IMOBILIZADO", "AQUISICAO_MATERIAL_USO", "OUTRAS"},
                                        {"NULOS_DOCUMENTOS"}))},
    };
    const auto it = grupos.find(tipo);
    return it == grupos.end() ? nullptr : &it->second;
}

} // namespace

void ExportacaoDMA::escreveConsulta(decl::ArquivoDeclaracao& arquivo, const QString& tipo, const QString& componente)
{
    if (const decl::SomaGrupos* grupos = somaGrupos(tipo))
        grupos->soma(db_, sql(componente + QStringLiteral("Linhas")), parametros());
    const decl::DefRegistro& def = registrosDMA().registro(tipo);
    kdb::Query q(db_, sql(componente));
    q.setParams(parametros());
    for (q.open(); !q.eof(); q.next()) {
        const QString documento = documentoInscricao(q);
        registraCfopsDeOutroSentido(arquivo, def, q);
        if (tipo != QLatin1String("13")) {
            arquivo.escreve(def, arquivo.monta(def, q, documento));
            continue;
        }
        arquivo.registraSomasComNulo(def, q, documento);
        // TOTAL of record 13 is the sum of the cents its amounts are written
        // with, so it always agrees with them.
        qint64 total = 0;
        for (const char* campo : {"COMPRA_ATIVO_IMOBILIZADO", "AQUISICAO_MATERIAL_USO", "OUTRAS"}) {
            const QString nome = QString::fromLatin1(campo);
            total += arquivo.campo(def, nome, q.field(nome).value, documento).toLongLong();
        }
        arquivo.escreve(def, arquivo.monta(
                                 def,
                                 [&](const QString& campo) {
                                     return campo == QLatin1String("TOTAL") ? QVariant(double(total) / 100.0)
                                                                            : q.field(campo).value;
                                 },
                                 documento));
    }
    q.close();
}

void ExportacaoDMA::escreve(decl::ArquivoDeclaracao& arquivo)
{
    preparaEmpresas();
    const decl::TabelaRegistros& t = registrosDMA();

    // Every declarant needs its city: without it the file would lose its 01
    // line while keeping its figures.
    kdb::Query declarantes(db_, sql(QStringLiteral("Q_Tipo01")));
    declarantes.setParams(parametros());
    for (declarantes.open(); !declarantes.eof(); declarantes.next()) {
        if (declarantes.field(QStringLiteral("CIDADE_ENCONTRADA")).isNull())
            throw decl::ErroDeclaracao(QStringLiteral(
                                           "a empresa declarante %1 (%2) não tem um CEP cadastrado com a sua cidade "
                                           "(CEP \"%3\"); cadastre-o antes de gerar a DMA.")
                                           .arg(declarantes.field(QStringLiteral("CODIGO_EMPRESA")).asString(),
                                                declarantes.field(QStringLiteral("RAZAO_SOCIAL")).asString().trimmed(),
                                                declarantes.field(QStringLiteral("CEP")).asString().trimmed()),
                                       QStringLiteral("01"), QStringLiteral("CODIGO_MUNICIPIO"),
                                       documentoEmpresa(declarantes));
    }
    declarantes.close();

    kdb::Query responsavel(db_, sql(QStringLiteral("Q_Tipo00")));
    responsavel.setParams(parametros());
    responsavel.open();
    if (responsavel.eof())
        throw decl::ErroDeclaracao(QStringLiteral("não existe Configuração do Exercício das empresas declarantes; "
                                                  "o responsável pela declaração não pode ser informado."),
                                   QStringLiteral("00"), QStringLiteral("CPF_RESPONSAVEL"));
    const decl::DefRegistro& r00 = t.registro(QStringLiteral("00"));
    arquivo.escreve(r00, arquivo.monta(
                             r00,
                             [&](const QString& campo) {
                                 QString cpf = responsavel.field(QStringLiteral("CPF_RESPONSAVEL")).asString();
                                 return campo == QLatin1String("CPF_RESPONSAVEL") ? QVariant(cpf.left(11))
                                                                                  : responsavel.field(campo).value;
                             },
                             documentoEmpresa(responsavel)));
    responsavel.close();

    const decl::DefRegistro& r01 = t.registro(QStringLiteral("01"));
    for (declarantes.open(); !declarantes.eof(); declarantes.next())
        arquivo.escreve(r01, arquivo.monta(r01, declarantes, documentoEmpresa(declarantes)));
    declarantes.close();

    for (const char* tipo : {"08", "09", "10", "11", "13", "14", "15", "16", "17"}) {
        escreveConsulta(arquivo, QString::fromLatin1(tipo), QStringLiteral("Q_Tipo") + QString::fromLatin1(tipo));
        if (qstrcmp(tipo, "10") == 0) {
            decl::registraEmitidasDepoisDoMes(db_, arquivo, QStringLiteral("10"), parametros());
        }
    }

    // 21 and 22 from the one configuration row of the accountant.
    kdb::Query contabilista(db_, sql(QStringLiteral("Q_Tipo21")));
    contabilista.setParams(parametros());
    contabilista.open();
    if (!contabilista.eof()) {
        const QString doc = documentoInscricao(contabilista);
        const decl::DefRegistro& r21 = t.registro(QStringLiteral("21"));
        arquivo.escreve(r21, arquivo.monta(r21, contabilista, doc));
        const decl::DefRegistro& r22 = t.registro(QStringLiteral("22"));
        arquivo.escreve(r22, arquivo.monta(
                                 r22,
                                 [&](const QString& campo) {
                                     const QString coluna = campo == QLatin1String("ENDERECO_CONTABILISTA")
                                                              ? QStringLiteral("CODIGO_GIA")
                                                              : campo;
                                     return contabilista.field(coluna).value;
                                 },
                                 doc));
    }
    contabilista.close();

    // The trailer counts the 01 lines the file holds.
    const decl::DefRegistro& r99 = t.registro(QStringLiteral("99"));
    const qint64 declaracoes = arquivo.contagem(QStringLiteral("01"));
    arquivo.escreve(r99, arquivo.monta(r99, [&](const QString&) { return QVariant(declaracoes); }));
}

} // namespace dma
