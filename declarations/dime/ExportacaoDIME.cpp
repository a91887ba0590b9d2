#include "ExportacaoDIME.h"

#include "RegistrosDIME.h"

#include <declarations/common/EmpresasDaDeclaracao.h>
#include <declarations/common/ErroDeclaracao.h>
#include <declarations/common/MontadorRegistro.h>
#include <declarations/common/SomaGrupos.h>
#include <declarations/common/SqlDeclaracao.h>

#include <textfile/NumberFormat.h>

#include <cmath>
#include <map>

namespace dime {

namespace {

QString sql(const QString& componente)
{
    return decl::carregaSql(QStringLiteral(":/declarations/dime/sql/") + componente + QStringLiteral(".sql"));
}

// A number read from the database, rounded once to cents (half away from
// zero), so the builder's cents are the rounded ones; anything else as is.
QVariant emCentavos(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
        return textfile::roundHalfAway(v.toDouble(), 2);
    default:
        return v;
    }
}

qint64 centavosDe(double v)
{
    return qint64(std::llround(textfile::roundHalfAway(v, 2) * 100.0));
}

QString linhaGrade(int numero)
{
    return QStringLiteral("linha %1").arg(numero);
}

const QStringList& camposEstado(const QString& tipo)
{
    static const QStringList c49{QStringLiteral("VALOR_CONTABIL"), QStringLiteral("VALOR_BASE_CALCULO"),
                                 QStringLiteral("VALOR_OUTRAS"), QStringLiteral("VALOR_SUBST_TRIB_PETR_ENERGIA"),
                                 QStringLiteral("VALOR_SUBST_OUTROS_PROD")};
    static const QStringList c50{QStringLiteral("VALOR_CONTABIL_NAO_CONTR"),
                                 QStringLiteral("VALOR_CONTABIL_CONTR"),
                                 QStringLiteral("BASE_CALCULO_NAO_CONTR"),
                                 QStringLiteral("BASE_CALCULO_CONTR"),
                                 QStringLiteral("OUTRAS"),
                                 QStringLiteral("ICMSST")};
    return tipo == QLatin1String("49") ? c49 : c50;
}

} // namespace

ExportacaoDIME::ExportacaoDIME(kdb::Connection& db, int CodigoEmpresa, int IdApuracao, const QDate& dataInicial,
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

double ExportacaoDIME::ValorCampo(const QVariant& valor)
{
    if (valor.isNull() || !valor.isValid())
        return 0;
    if (valor.typeId() == QMetaType::QString) {
        const QString t = valor.toString().trimmed();
        if (t.isEmpty())
            return 0;
        bool ok = false;
        const double v = QString(t).replace(u',', u'.').toDouble(&ok);
        if (!ok)
            throw decl::ErroDeclaracao(QStringLiteral("valor \"%1\" não é um número").arg(t));
        return v;
    }
    return valor.toDouble();
}

void ExportacaoDIME::verificaAnual() const
{
    if (!quadros.complementarAnual)
        return;
    for (const QList<LinhaAnual>& q : quadros.anuais)
        if (!q.isEmpty())
            return;
    throw decl::ErroDeclaracao(QStringLiteral("Por favor Preencher a Declaração Complementar Anual"));
}

void ExportacaoDIME::verificaVencimentos() const
{
    for (const LinhaQuadro12& l : quadros.quadro12)
        if (!QDate::fromString(l.DATA.trimmed(), QStringLiteral("dd/MM/yyyy")).isValid())
            throw decl::ErroDeclaracao(
                QStringLiteral("Por favor verifique a data de vencimento informada nos registros do quadro 12!"));
}

void ExportacaoDIME::validaQuadros() const
{
    linhasQuadro12();
    linhasQuadro46();
    linhasQuadro47();
    if (quadros.complementarAnual)
        for (int q = 0; q < 5; ++q)
            linhasAnuais(q);
}

qint64 ExportacaoDIME::totalQuadro46() const
{
    qint64 total = 0;
    for (const LinhaQuadro46& l : quadros.quadro46)
        total += centavosDe(ValorCampo(l.VALOR));
    return total;
}

qint64 ExportacaoDIME::totalQuadro47() const
{
    qint64 total = 0;
    for (const LinhaQuadro47& l : quadros.quadro47)
        total += centavosDe(ValorCampo(l.VALOR_COMPRA));
    return total;
}

// A grid value: a whole number as typed (a fraction raises), an amount
// rounded to cents.
namespace {

QVariant inteiroGrade(const QVariant& v)
{
    const double d = ExportacaoDIME::ValorCampo(v);
    return d;
}

QVariant valorGrade(const QVariant& v)
{
    return textfile::roundHalfAway(ExportacaoDIME::ValorCampo(v), 2);
}

// Builds one grid line; a value that is not a number names its field too.
QString montaGrade(const QString& tipo, const QString& documento, const std::function<QVariant(const QString&)>& fonte)
{
    const decl::DefRegistro& def = registrosDIME().registro(tipo);
    return decl::MontadorRegistro::monta(
        def,
        [&](const QString& campo) {
            try {
                return fonte(campo);
            } catch (const decl::ErroDeclaracao& e) {
                throw decl::ErroDeclaracao(e.motivo(), tipo, campo, documento);
            }
        },
        documento);
}

} // namespace

QStringList ExportacaoDIME::linhasQuadro12() const
{
    QStringList linhas;
    int n = 0;
    for (const LinhaQuadro12& l : quadros.quadro12) {
        const QString doc = QStringLiteral("quadro 12, ") + linhaGrade(++n);
        // A blank origin would shorten the line: the layout wants 1 to 9.
        const double origem = ValorCampo(l.ORIGEM);
        if (origem < 1 || origem > 9 || origem != std::floor(origem))
            throw decl::ErroDeclaracao(QStringLiteral("a origem deve ser um número de 1 a 9"), QStringLiteral("33"),
                                       QStringLiteral("ORIGEM"), doc);
        const QDate vencimento = QDate::fromString(l.DATA.trimmed(), QStringLiteral("dd/MM/yyyy"));
        if (!vencimento.isValid())
            throw decl::ErroDeclaracao(
                QStringLiteral("Por favor verifique a data de vencimento informada nos registros do quadro 12!"),
                QStringLiteral("33"), QStringLiteral("DATA_VENCIMENTO"), doc);
        linhas << montaGrade(QStringLiteral("33"), doc, [&](const QString& campo) -> QVariant {
            if (campo == QLatin1String("ORIGEM"))
                return inteiroGrade(l.ORIGEM);
            if (campo == QLatin1String("CODIGO_RECEITA"))
                return inteiroGrade(l.CODIGO_RECEITA);
            if (campo == QLatin1String("DATA_VENCIMENTO"))
                return vencimento.toString(QStringLiteral("ddMMyyyy"));
            if (campo == QLatin1String("VALOR"))
                return valorGrade(l.VALOR);
            if (campo == QLatin1String("CLASSE"))
                return inteiroGrade(l.CLASSE);
            return inteiroGrade(l.ACORDO);
        });
    }
    return linhas;
}

QStringList ExportacaoDIME::linhasQuadro46() const
{
    QStringList linhas;
    int n = 0;
    for (const LinhaQuadro46& l : quadros.quadro46) {
        const int sequencial = ++n;
        linhas << montaGrade(QStringLiteral("46"), QStringLiteral("quadro 46, ") + linhaGrade(sequencial),
                             [&](const QString& campo) -> QVariant {
                                 if (campo == QLatin1String("SEQUENCIAL"))
                                     return sequencial;
                                 if (campo == QLatin1String("IDENT_COD_REG"))
                                     return inteiroGrade(l.IDENT_COD_REG);
                                 if (campo == QLatin1String("VALOR"))
                                     return valorGrade(l.VALOR);
                                 return inteiroGrade(l.ORIGEM);
                             });
    }
    const qint64 total = totalQuadro46();
    if (total > 0)
        linhas << montaGrade(QStringLiteral("46"), QStringLiteral("quadro 46, total"),
                             [&](const QString& campo) -> QVariant {
                                 if (campo == QLatin1String("SEQUENCIAL"))
                                     return 990;
                                 if (campo == QLatin1String("VALOR"))
                                     return double(total) / 100.0;
                                 return 0;
                             });
    return linhas;
}

QStringList ExportacaoDIME::linhasQuadro47() const
{
    QStringList linhas;
    int n = 0;
    for (const LinhaQuadro47& l : quadros.quadro47)
        linhas << montaGrade(QStringLiteral("47"), QStringLiteral("quadro 47, ") + linhaGrade(++n),
                             [&](const QString& campo) -> QVariant {
                                 return campo == QLatin1String("COD_MUNICIPIO") ? inteiroGrade(l.COD_MUNICIPIO)
                                                                                : valorGrade(l.VALOR_COMPRA);
                             });
    const qint64 total = totalQuadro47();
    if (total > 0)
        linhas << montaGrade(QStringLiteral("47"), QStringLiteral("quadro 47, total"),
                             [&](const QString& campo) -> QVariant {
                                 return campo == QLatin1String("COD_MUNICIPIO") ? QVariant(99999)
                                                                                : QVariant(double(total) / 100.0);
                             });
    return linhas;
}

QStringList ExportacaoDIME::linhasAnuais(int quadro) const
{
    const QString tipo = QString::number(80 + quadro);
    QStringList linhas;
    int n = 0;
    for (const LinhaAnual& l : quadros.anuais[quadro])
        linhas << montaGrade(tipo, QStringLiteral("quadro %1, ").arg(tipo) + linhaGrade(++n),
                             [&](const QString& campo) -> QVariant {
                                 return campo == QLatin1String("ITEM") ? inteiroGrade(l.ITEM) : valorGrade(l.CONTEUDO);
                             });
    return linhas;
}

kdb::Params ExportacaoDIME::parametros() const
{
    const QDate inicio(v_Ano, v_Mes, 1);
    return {{QStringLiteral("CODIGO_EMPRESA"), v_CodigoEmpresa},
            {QStringLiteral("ID_APURACAO_ICMS"), v_idApuracaoIcms},
            {QStringLiteral("ANO"), v_Ano},
            {QStringLiteral("MES"), v_Mes},
            {QStringLiteral("INICIO_MES"), inicio.toString(Qt::ISODate)},
            {QStringLiteral("ULTIMO_DIA"), inicio.addMonths(1).addDays(-1).toString(Qt::ISODate)},
            {QStringLiteral("DCIP"), double(totalQuadro46()) / 100.0},
            {QStringLiteral("TIPO_DECLARACAO"), respostas.TIPO_DECLARACAO},
            {QStringLiteral("REGIME_APURACAO"), respostas.REGIME_APURACAO},
            {QStringLiteral("PORTE_EMPRESA"), respostas.PORTE_EMPRESA},
            {QStringLiteral("APURACAO_CONSOLIDADA"), respostas.APURACAO_CONSOLIDADA},
            {QStringLiteral("APURACAO_CENTRALIZADA"), respostas.APURACAO_CENTRALIZADA},
            {QStringLiteral("TRANSFERENCIA_CREDITO"), respostas.TRANSFERENCIA_CREDITO},
            {QStringLiteral("CREDITOS_PRESUMIDOS"), respostas.CREDITOS_PRESUMIDOS},
            {QStringLiteral("CREDITOS_INCENTIVOS_FISCAIS"), respostas.CREDITOS_INCENTIVOS_FISCAIS},
            {QStringLiteral("MOVIMENTO"), respostas.MOVIMENTO},
            {QStringLiteral("SUBSTITUTO_TRIBUTARIO"), respostas.SUBSTITUTO_TRIBUTARIO},
            {QStringLiteral("ESCRITA_CONTABIL"), respostas.ESCRITA_CONTABIL},
            {QStringLiteral("QUANTIDADE_TRABALHADORES"), respostas.QUANTIDADE_TRABALHADORES}};
}

// The companies of the CNPJ, once per run, private to the connection; the
// run's company in key 1 of the scratch set, for the queries that read it.
void ExportacaoDIME::preparaEmpresas()
{
    const kdb::Params p{{QStringLiteral("CODIGO_EMPRESA"), v_CodigoEmpresa}};
    decl::preparaEmpresasDoCnpj(db_, v_CodigoEmpresa);
    db_.execute(QStringLiteral("DELETE FROM KORVA.CLAUSULA_IN WHERE CHAVE = 1"));
    db_.execute(QStringLiteral("INSERT INTO KORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, :CODIGO_EMPRESA)"), p);
}

namespace {

// The groups of records 22, 23, 49 and 50, summed from their rows (the
// query ...Linhas) into a table the record's query reads.
const decl::SomaGrupos* somaGrupos(const QString& tipo)
{
    const auto somas = [](std::initializer_list<const char*> nomes) {
        return decl::SomaGrupos::valores(nomes, {"NULOS_DOCUMENTOS"});
    };
    static const std::map<QString, decl::SomaGrupos> grupos{
        {QStringLiteral("22"),
         decl::SomaGrupos(QStringLiteral("DIME_TIPO22"), {QStringLiteral("CFOP")},
                          somas({"VALOR_CONTABIL", "BASE_CALCULO", "IMPOSTO_CREDITADO", "ISENTAS", "OUTRAS"}))},
        {QStringLiteral("23"),
         decl::SomaGrupos(QStringLiteral("DIME_TIPO23"), {QStringLiteral("CFOP")},
                          somas({"VALOR_CONTABIL", "BASE_CALCULO", "IMPOSTO_DEBITADO", "ISENTAS", "OUTRAS"}))},
        {QStringLiteral("49"), decl::SomaGrupos(QStringLiteral("DIME_TIPO49"), {QStringLiteral("UF")},
                                                somas({"VALOR_CONTABIL", "VALOR_BASE_CALCULO", "ISENTAS", "OUTRAS",
                                                       "VALOR_SUBST_TRIB_PETR_ENERGIA", "VALOR_SUBST_OUTROS_PROD"}))},
        {QStringLiteral("50"),
         decl::SomaGrupos(QStringLiteral("DIME_TIPO50"), {QStringLiteral("UF")},
                          somas({"VALOR_CONTABIL_NAO_CONTR", "VALOR_CONTABIL_CONTR", "BASE_CALCULO_NAO_CONTR",
                                 "BASE_CALCULO_CONTR", "OUTRAS", "ICMSST"}))},
    };
    const auto it = grupos.find(tipo);
    return it == grupos.end() ? nullptr : &it->second;
}

} // namespace

void ExportacaoDIME::somaGruposDe(const QString& tipo)
{
    if (const decl::SomaGrupos* grupos = somaGrupos(tipo))
        grupos->soma(db_, sql(QStringLiteral("Q_Tipo") + tipo + QStringLiteral("Linhas")), parametros());
}

QStringList ExportacaoDIME::linhasConsulta(decl::ArquivoDeclaracao& arquivo, const QString& tipo,
                                           const QString& documento)
{
    const decl::DefRegistro& def = registrosDIME().registro(tipo);
    somaGruposDe(tipo);
    kdb::Query q(db_, sql(QStringLiteral("Q_Tipo") + tipo));
    q.setParams(parametros());
    QStringList linhas;
    for (q.open(); !q.eof(); q.next()) {
        const int i = q.fieldIndex(documento);
        const QString doc = i < 0 ? QString() : documento + QLatin1Char(' ') + q.value(i).toString();
        arquivo.registraSomasComNulo(def, q, doc);
        linhas << arquivo.monta(
            def, [&](const QString& campo) { return emCentavos(q.field(campo).value); }, doc);
    }
    q.close();
    return linhas;
}

void ExportacaoDIME::escreveItens(decl::ArquivoDeclaracao& arquivo, const QString& tipo)
{
    const decl::DefRegistro& def = registrosDIME().registro(tipo);
    kdb::Query q(db_, sql(QStringLiteral("Q_Tipo") + tipo));
    q.setParams(parametros());
    for (q.open(); !q.eof(); q.next()) {
        // An item summed from documents names each one whose amount was Null.
        for (const auto& [coluna, documento] : decl::ArquivoDeclaracao::pares(q, QStringLiteral("NULOS_DOCUMENTOS")))
            arquivo.inconsistencias().registra(tipo, QStringLiteral("VALOR"),
                                               QStringLiteral("item %1, %2").arg(coluna.mid(1), documento), QString(),
                                               QStringLiteral("valor nulo, somado como 0"));
        for (const QString& item : itensDe(tipo)) {
            const QVariant v = q.field(QStringLiteral("I") + item).value;
            // An amount of the assessment as stored: a Null is a zero item.
            if (v.isNull())
                arquivo.inconsistencias().registra(tipo, QStringLiteral("VALOR"),
                                                   QStringLiteral("item %1, apuração %2").arg(item).arg(v_idApuracaoIcms),
                                                   QString(),
                                                   QStringLiteral("valor nulo, tomado como 0: item não escrito"));
            // Zero and negative items are left out.
            if (v.isNull() || centavosDe(v.toDouble()) <= 0)
                continue;
            arquivo.escreve(def, arquivo.monta(
                                     def,
                                     [&](const QString& campo) {
                                         return campo == QLatin1String("ITEM") ? QVariant(item.toInt()) : emCentavos(v);
                                     },
                                     QStringLiteral("item ") + item));
        }
    }
    q.close();
}

void ExportacaoDIME::escreveEstados(decl::ArquivoDeclaracao& arquivo, const QString& tipo)
{
    const decl::DefRegistro& def = registrosDIME().registro(tipo);
    const QStringList& campos = camposEstado(tipo);
    QList<qint64> totais(campos.size(), 0);
    somaGruposDe(tipo);
    kdb::Query q(db_, sql(QStringLiteral("Q_Tipo") + tipo));
    q.setParams(parametros());
    int estados = 0;
    for (q.open(); !q.eof(); q.next()) {
        const QString doc = QStringLiteral("UF ") + q.field(QStringLiteral("SIGLA_ESTADO")).asString();
        arquivo.registraSomasComNulo(def, q, doc);
        const QString linha = arquivo.monta(
            def, [&](const QString& campo) { return emCentavos(q.field(campo).value); }, doc);
        // The total is the sum of the cents the state lines hold.
        for (int i = 0; i < campos.size(); ++i) {
            totais[i] += decl::MontadorRegistro::campo(def, def.campos[def.indice(campos[i])],
                                                       emCentavos(q.field(campos[i]).value), doc)
                             .toLongLong();
        }
        arquivo.escreve(def, linha);
        ++estados;
    }
    q.close();
    if (estados == 0)
        return;
    arquivo.escreve(def, arquivo.monta(
                             def,
                             [&](const QString& campo) -> QVariant {
                                 if (campo == QLatin1String("SIGLA_ESTADO"))
                                     return QStringLiteral("TT");
                                 return double(totais[campos.indexOf(campo)]) / 100.0;
                             },
                             QStringLiteral("total")));
}

void ExportacaoDIME::avanca()
{
    // 20 and 21, 22, 23, 24, 25, 26, 30, 32, the grids, 49, 50, 51, the annual ones, 98 and 99.
    if (progresso)
        progresso(++passo_, 14);
}

void ExportacaoDIME::escreve(decl::ArquivoDeclaracao& arquivo)
{
    passo_ = 0;
    verificaAnual();
    verificaVencimentos();
    validaQuadros();
    preparaEmpresas();
    const decl::TabelaRegistros& t = registrosDIME();

    // One accountant and one declarant per declaration.
    const QStringList contador = linhasConsulta(arquivo, QStringLiteral("20"), QString());
    if (contador.isEmpty())
        throw decl::ErroDeclaracao(QStringLiteral("não existe Configuração do Exercício com o contador para o mês; "
                                                  "cadastre-a antes de gerar a DIME."),
                                   QStringLiteral("20"), QStringLiteral("CPF_CONTADOR"));
    if (contador.size() > 1)
        throw decl::ErroDeclaracao(QStringLiteral("há %1 contadores diferentes nas Configurações do Exercício do "
                                                  "mês; a declaração admite um só.")
                                       .arg(contador.size()),
                                   QStringLiteral("20"), QStringLiteral("CPF_CONTADOR"));
    const QStringList declarante = linhasConsulta(arquivo, QStringLiteral("21"), QStringLiteral("CODIGO_EMPRESA"));
    if (declarante.size() != 1)
        throw decl::ErroDeclaracao(declarante.isEmpty()
                                       ? QStringLiteral("a empresa declarante não foi encontrada.")
                                       : QStringLiteral(
                                             "o CNPJ tem %1 estabelecimentos que não são filiais; a declaração admite um só "
                                             "declarante (cadastre os demais como filiais).")
                                             .arg(declarante.size()),
                                   QStringLiteral("21"), QStringLiteral("INSCRICAO_ESTADUAL"));
    arquivo.escreve(t.registro(QStringLiteral("20")), contador.front());
    arquivo.escreve(t.registro(QStringLiteral("21")), declarante.front());
    avanca();

    for (const char* tipo : {"22", "23"}) {
        const QString tp = QString::fromLatin1(tipo);
        for (const QString& l : linhasConsulta(arquivo, tp, QStringLiteral("CFOP")))
            arquivo.escreve(t.registro(tp), l);
        if (tp == QLatin1String("22")) {
            decl::registraEmitidasDepoisDoMes(db_, arquivo, tp, parametros());
        }
        avanca();
    }
    for (const char* tipo : {"24", "25", "26", "30"}) {
        escreveItens(arquivo, QString::fromLatin1(tipo));
        avanca();
    }
    if (respostas.SUBSTITUTO_TRIBUTARIO != 2)
        escreveItens(arquivo, QStringLiteral("32"));
    avanca();

    const QList<QPair<QString, QStringList>> grades{{QStringLiteral("33"), linhasQuadro12()},
                                                    {QStringLiteral("46"), linhasQuadro46()},
                                                    {QStringLiteral("47"), linhasQuadro47()}};
    for (const auto& [tipo, linhas] : grades)
        for (const QString& l : linhas)
            arquivo.escreve(t.registro(tipo), l);
    avanca();

    escreveEstados(arquivo, QStringLiteral("49"));
    avanca();
    escreveEstados(arquivo, QStringLiteral("50"));
    avanca();
    escreveItens(arquivo, QStringLiteral("51"));
    avanca();

    if (quadros.complementarAnual)
        for (int q = 0; q < 5; ++q)
            for (const QString& l : linhasAnuais(q))
                arquivo.escreve(t.registro(QString::number(80 + q)), l);
    avanca();

    // 98: the lines before it; 99: every line, 98 and 99 included.
    const qint64 antes = arquivo.linhas();
    const decl::DefRegistro& r98 = t.registro(QStringLiteral("98"));
    arquivo.escreve(r98, arquivo.monta(r98, [&](const QString&) { return QVariant(antes); }));
    const decl::DefRegistro& r99 = t.registro(QStringLiteral("99"));
    arquivo.escreve(r99, arquivo.monta(r99, [&](const QString& campo) {
        return campo == QLatin1String("QUANTIDADE_REGISTROS") ? QVariant(antes + 2) : QVariant(1);
    }));
    avanca();
}

} // namespace dime
