#include "ExportacaoDIEF.h"

#include "RegistrosDIEF.h"

#include <declarations/common/ErroDeclaracao.h>
#include <declarations/common/Formatos.h>
#include <declarations/common/MontadorRegistro.h>
#include <declarations/common/SomaGrupos.h>
#include <declarations/common/SqlDeclaracao.h>

#include <db/Query.h>
#include <dialogs/Dialogs.h>
#include <dialogs/SlotGuard.h>

#include <QHash>
#include <QMap>

#include <algorithm>
#include <map>

namespace dief {

namespace {

using Valores = QHash<QString, QVariant>;

QString tira(QString t, const QString& caracteres)
{
    for (QChar c : caracteres)
        t.remove(c);
    return t.trimmed();
}

// A line from named values; a field without a value raises.
QString linha(decl::ArquivoDeclaracao& arquivo, const decl::DefRegistro& def, const Valores& v, const QString& documento)
{
    return arquivo.monta(
        def,
        [&](const QString& campo) {
            const auto it = v.constFind(campo);
            if (it == v.cend())
                throw decl::ErroDeclaracao(QStringLiteral("campo sem valor"), def.tipo, campo, documento);
            return *it;
        },
        documento);
}

// The cents an amount field is written with.
qint64 centavos(decl::ArquivoDeclaracao& arquivo, const decl::DefRegistro& def, const QString& campo,
                const QVariant& valor, const QString& documento)
{
    return arquivo.campo(def, campo, valor, documento).toLongLong();
}

QVariant deCentavos(qint64 c)
{
    return QVariant(double(c) / 100.0);
}

QString reais(qint64 c)
{
    const QString sinal = c < 0 ? QStringLiteral("-") : QString();
    c = std::llabs(c);
    return sinal + QString::number(c / 100) + u',' + QStringLiteral("%1").arg(c % 100, 2, 10, QLatin1Char('0'));
}

// A total the ERP's summary gives must be the sum of the parts the line holds.
void confere(const decl::DefRegistro& def, const QString& campo, const QString& coluna, qint64 informado, qint64 soma,
             const QString& documento)
{
    if (informado != soma)
        throw decl::ErroDeclaracao(QStringLiteral("o total %1 do resumo da apuração (%2) difere da soma das suas "
                                                  "parcelas (%3)")
                                       .arg(coluna, reais(informado), reais(soma)),
                                   def.tipo, campo, documento);
}

// The phone cleaned of "(", ")", "-" and blanks: the area code (two digits)
// and the number.
std::pair<QString, QString> telefone(const QVariant& valor, const decl::DefRegistro& def, const QString& campo,
                                     const QString& documento)
{
    const QString t = tira(valor.toString(), QStringLiteral("()- "));
    if (t.size() > 12)
        throw decl::ErroDeclaracao(QStringLiteral("telefone \"%1\" com mais de 12 dígitos").arg(t), def.tipo, campo,
                                   documento);
    return {t.left(2), t.mid(2)};
}

} // namespace

ExportacaoDIEF::ExportacaoDIEF(kdb::Connection& db, ParametrosDIEF parametros, CabecalhoDIEF cabecalho)
    : decl::ExecucaoDeclaracao(parametros.caminhoArquivo)
    , db_(db)
    , p_(std::move(parametros))
    , cabecalho_(std::move(cabecalho))
{
    definePeriodo(p_.dataInicial, p_.dataFinal);
}

kdb::Params ExportacaoDIEF::parametros(const ParametrosDIEF& p)
{
    const int ano = p.dataInicial.year();
    return {{QStringLiteral("CODIGO_EMPRESA"), p.codigoEmpresa},
            {QStringLiteral("ID_APURACAO"), p.idApuracaoIcms},
            {QStringLiteral("DATA_INICIAL"), p.dataInicial.toString(Qt::ISODate)},
            {QStringLiteral("DIA_SEGUINTE"), p.dataFinal.addDays(1).toString(Qt::ISODate)},
            {QStringLiteral("INICIO_ANO_ANTERIOR"), QDate(ano - 1, 1, 1).toString(Qt::ISODate)},
            {QStringLiteral("INICIO_ANO"), QDate(ano, 1, 1).toString(Qt::ISODate)}};
}

kdb::Params ExportacaoDIEF::parametros() const
{
    return parametros(p_);
}

void ExportacaoDIEF::carregaFiliais(kdb::Connection& db, int codigoEmpresa)
{
    db.execute(QStringLiteral("DELETE FROM KORVA.CLAUSULA_IN WHERE CHAVE = 55"));
    db.execute(QStringLiteral("INSERT INTO KORVA.CLAUSULA_IN (CHAVE, NUMERO) SELECT 55, CODIGO_FILIAL FROM (")
                   + sqlDIEF(QStringLiteral("Q_Filiais")) + QStringLiteral(")"),
               {{QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa}});
}

namespace {

// The groups of 88-11, 88-23 and of the check of annex II's CFOPs, summed
// from their rows (the query ...Linhas) into a table the query reads.
void somaGrupos(kdb::Connection& db, const QString& componente, const kdb::Params& params)
{
    using V = decl::SomaGrupos::Valor;
    constexpr auto soma = decl::SomaGrupos::Tipo::Soma;
    const V nulos{QStringLiteral("NULOS_DOCUMENTOS"), decl::SomaGrupos::Tipo::Junta};
    static const std::map<QString, decl::SomaGrupos> grupos{
        {QStringLiteral("Q_88_Subtipo11"),
         decl::SomaGrupos(QStringLiteral("DIEF_8811"),
                          {QStringLiteral("ORDEM"), QStringLiteral("DIRECAO"), QStringLiteral("CFOP")},
                          {V{QStringLiteral("VALOR_CONTABIL"), soma}, V{QStringLiteral("BASE_CALCULO_ICMS"), soma},
                           V{QStringLiteral("VALOR_ICMS"), soma}, V{QStringLiteral("VALOR_ICMS_ISENTAS"), soma},
                           V{QStringLiteral("VALOR_ICMS_OUTRAS"), soma}, nulos})},
        {QStringLiteral("Q_88_Subtipo23_A2"),
         decl::SomaGrupos(
             QStringLiteral("DIEF_8823_A2"),
             {QStringLiteral("V_NATUREZA"), QStringLiteral("V_TIPO_OPERACAO"), QStringLiteral("V_N_OPERACAO"),
              QStringLiteral("CPF_CNPJ"), QStringLiteral("V_UF"), QStringLiteral("V_COD_MUNICIPIO")},
             {V{QStringLiteral("TIPO_PESSOA"), decl::SomaGrupos::Tipo::Maior},
              V{QStringLiteral("V_VALOR_CONTABIL"), soma}, V{QStringLiteral("V_VALOR_ICMS_ST"), soma}, nulos})},
        {QStringLiteral("Q_ValidaRegistro88A2"),
         decl::SomaGrupos(QStringLiteral("DIEF_VALIDA_88A2"), {QStringLiteral("CFOP"), QStringLiteral("CPF_CNPJ")},
                          {V{QStringLiteral("VALOR_ICMS_ST"), soma}})},
    };
    const auto it = grupos.find(componente);
    if (it != grupos.end())
        it->second.soma(db, sqlDIEF(componente + QStringLiteral("Linhas")), params);
}

} // namespace

QStringList ExportacaoDIEF::cfopsSemOperacaoST()
{
    QStringList cfops;
    somaGrupos(db_, QStringLiteral("Q_ValidaRegistro88A2"), parametros());
    kdb::Query q(db_, sqlDIEF(QStringLiteral("Q_ValidaRegistro88A2")));
    q.setParams(parametros());
    for (q.open(); !q.eof(); q.next()) {
        const QString c = q.field(QStringLiteral("CFOP")).asString().trimmed();
        if (!cfops.contains(c))
            cfops << c;
    }
    std::sort(cfops.begin(), cfops.end());
    return cfops;
}

QString ExportacaoDIEF::mensagemCfopsSemOperacaoST(const QStringList& cfops)
{
    return QStringLiteral("Atenção! Encontramos CFOPs no registros do tipo 88 - Subtipo 23 - Anexo II com o campo "
                          "\"Operação ST DIEF\" sem preenchimento! Por favor, verifique os códigos (")
         + cfops.join(QStringLiteral(", ")) + QStringLiteral(")");
}

void ExportacaoDIEF::gerar()
{
    const QStringList recusas = cabecalho_.recusas();
    if (!recusas.isEmpty()) {
        dialogs::warning(recusas.first());
        dialogs::abortSilently();
    }
    const QStringList cfops = cfopsSemOperacaoST();
    if (!cfops.isEmpty()) {
        dialogs::error(mensagemCfopsSemOperacaoST(cfops));
        dialogs::abortSilently();
    }
    // The header, the caller's store and the file are one unit: a failed
    // generation leaves the stored answers and the earlier file as they were.
    // The unit is released (committed) once the whole file is on disk and
    // before the file replaces the earlier one (antesDeConcluir), so a failed
    // commit keeps the earlier file.
    // A savepoint: its own transaction, or a part of the caller's.
    db_.execute(QStringLiteral("SAVEPOINT GERACAO_DIEF"));
    unidadeGravada_ = false;
    try {
        cabecalho_.grava(db_, p_.codigoEmpresa, p_.idApuracaoIcms);
        executa();
    } catch (...) {
        if (!unidadeGravada_) {
            try {
                db_.execute(QStringLiteral("ROLLBACK TO GERACAO_DIEF"));
                db_.execute(QStringLiteral("RELEASE GERACAO_DIEF"));
            } catch (...) {
                // the first failure is the one to report
            }
        }
        falhaGeracao(std::current_exception(), unidadeGravada_);
    }
    dialogs::information(mensagemConclusao(QStringLiteral("Arquivo DIEF gerado com sucesso!")));
}

// Another user's write lock is the database's error (the error window words
// it), anything else a failed file.
void ExportacaoDIEF::falhaGeracao(std::exception_ptr erro, bool unidadeGravada)
{
    try {
        std::rethrow_exception(erro);
    } catch (const dialogs::SilentAbort&) {
        throw;
    } catch (const std::exception& e) {
        if (const auto* db = dynamic_cast<const kdb::DbError*>(&e); db && db->busy())
            throw;
        // After the commit the header and the generation stay stored.
        throw decl::ErroDeclaracao(
            QStringLiteral("Houve uma falha na geração do Arquivo DIEF: ") + QString::fromUtf8(e.what())
            + (unidadeGravada
                   ? QStringLiteral(" (o cabeçalho e a geração do arquivo ficaram gravados no banco de dados)")
                   : QString()));
    }
}

void ExportacaoDIEF::antesDeConcluir(decl::ArquivoDeclaracao& arquivo)
{
    if (p_.gravaGeracao)
        p_.gravaGeracao(arquivo.conteudo());
    db_.execute(QStringLiteral("RELEASE GERACAO_DIEF"));
    unidadeGravada_ = true;
}

void ExportacaoDIEF::escreve(decl::ArquivoDeclaracao& arquivo)
{
    carregaFiliais(db_, p_.codigoEmpresa);
    escreve10(arquivo);
    escreveConsulta(arquivo, QStringLiteral("8811"), QStringLiteral("Q_88_Subtipo11"));
    const decl::DefRegistro& r12 = registrosDIEF().registro(QStringLiteral("8812"));
    arquivo.escreve(r12, linha(arquivo, r12, {}, {}));
    escreveAnoAnterior(arquivo);
    escreveApuracao(arquivo);
    escreve21(arquivo);
    escreve23(arquivo);
}

void ExportacaoDIEF::escreveConsulta(decl::ArquivoDeclaracao& arquivo, const QString& tipo, const QString& componente)
{
    const decl::DefRegistro& def = registrosDIEF().registro(tipo);
    somaGrupos(db_, componente, parametros());
    kdb::Query q(db_, sqlDIEF(componente));
    q.setParams(parametros());
    for (q.open(); !q.eof(); q.next())
        arquivo.escreve(def,
                        arquivo.monta(def, q, QStringLiteral("CFOP ") + q.field(QStringLiteral("CFOP")).asString()));
}

void ExportacaoDIEF::escreve10(decl::ArquivoDeclaracao& arquivo)
{
    const decl::DefRegistro& def = registrosDIEF().registro(QStringLiteral("8810"));
    kdb::Query q(db_, sqlDIEF(QStringLiteral("Q_88_Subtipo10")));
    q.setParams(parametros());
    q.open();
    const QString documento = QStringLiteral("empresa %1").arg(p_.codigoEmpresa);
    if (q.eof())
        throw decl::ErroDeclaracao(
            QStringLiteral("a apuração %1 não é da empresa %2.").arg(p_.idApuracaoIcms).arg(p_.codigoEmpresa),
            def.tipo);
    Valores v;
    for (const decl::CampoRegistro& c : def.campos)
        if (const int i = q.fieldIndex(c.nome); i >= 0)
            v.insert(c.nome, q.value(i));
    v.insert(QStringLiteral("Periodo_Apuracao"),
             q.field(QStringLiteral("DATA_INICIAL")).asDate().toString(QStringLiteral("MMyyyy")));
    v.insert(QStringLiteral("Inscricao_Estadual"),
             tira(q.field(QStringLiteral("INSCRICAO_ESTADUAL")).asString(), QStringLiteral(".-/ ")));
    v.insert(QStringLiteral("CNPJ"), tira(q.field(QStringLiteral("CGC")).asString(), QStringLiteral(".-/ ")));
    const kdb::Field gia = q.field(QStringLiteral("CODIGO_GIA"));
    v.insert(QStringLiteral("Cod_Municipio"),
             gia.isNull() ? QVariant() : QVariant(decl::formato::zeros(QString::number(gia.asInt()), 6)));
    v.insert(QStringLiteral("Cod_Enderecamento_Postal"),
             tira(q.field(QStringLiteral("CEP")).asString(), QStringLiteral("-")));
    const auto [ddd, fone] = telefone(q.field(QStringLiteral("TELEFONE")).value, def, QStringLiteral("FONE"),
                                      documento);
    v.insert(QStringLiteral("DDD_FONE"), ddd.rightJustified(5, u' '));
    v.insert(QStringLiteral("FONE"), fone.rightJustified(10, u' '));
    const auto [dddc, fonec] = telefone(q.field(QStringLiteral("TELEFONE_CONTADOR_DIEF")).value, def,
                                        QStringLiteral("Fone_Contador"), documento);
    v.insert(QStringLiteral("DDD_Fone_Contador"), dddc);
    v.insert(QStringLiteral("Fone_Contador"), fonec);
    QString cpf = tira(q.field(QStringLiteral("CPF_CONTADOR_DIEF")).asString(), QStringLiteral("-./"));
    if (cpf.size() < 14)
        cpf.prepend(QStringLiteral("   "));
    v.insert(QStringLiteral("CPF_CNPJ_CONTADOR"), cpf);
    arquivo.escreve(def, linha(arquivo, def, v, documento));
}

void ExportacaoDIEF::escreveAnoAnterior(decl::ArquivoDeclaracao& arquivo)
{
    const decl::TabelaRegistros& t = registrosDIEF();
    const decl::DefRegistro& r13 = t.registro(QStringLiteral("8813"));
    const decl::DefRegistro& r14 = t.registro(QStringLiteral("8814"));
    const decl::DefRegistro& r15 = t.registro(QStringLiteral("8815"));
    // Unchecked: every position and total zero.
    Valores v13, v14, v15;
    for (int n = 1; n <= kCodigosDespesa; ++n)
        v13.insert(campoCodigo(n), 0);
    for (int n = 1; n <= kCodigosEstoque; ++n) {
        v14.insert(campoCodigo(n), 0);
        v15.insert(campoCodigo(n), 0);
    }
    qint64 total13 = 0, total14 = 0, total15 = 0;
    if (cabecalho_.geraDadosAnoAnterior) {
        // Each code has its position in the record; a code beyond the
        // record's positions cannot be declared.
        const auto posicao = [](const kdb::Query& q, int codigos, const decl::DefRegistro& def) {
            const qint64 id = q.field(QStringLiteral("ID")).asInt();
            if (id < 1 || id > codigos)
                throw decl::ErroDeclaracao(QStringLiteral("o código %1 da tabela da DIEF está fora das posições do "
                                                          "registro (1 a %2)")
                                               .arg(id)
                                               .arg(codigos),
                                           def.tipo, QStringLiteral("ID"));
            return int(id);
        };
        kdb::Query despesas(db_, sqlDIEF(QStringLiteral("Q_DespesasDIEF")));
        despesas.setParams(parametros());
        for (despesas.open(); !despesas.eof(); despesas.next()) {
            const QString campo = campoCodigo(posicao(despesas, kCodigosDespesa, r13));
            const QString doc = QStringLiteral("despesa ") + despesas.field(QStringLiteral("ID")).asString();
            const qint64 c = centavos(arquivo, r13, campo, despesas.field(QStringLiteral("V_VALUE")).value, doc);
            v13.insert(campo, deCentavos(c));
            total13 += c;
        }
        kdb::Query estoque(db_, sqlDIEF(QStringLiteral("Q_EstoqueDIEF")));
        estoque.setParams(parametros());
        for (estoque.open(); !estoque.eof(); estoque.next()) {
            const int n = posicao(estoque, kCodigosEstoque, r14);
            const QString campo = campoCodigo(n);
            const QString doc = QStringLiteral("estoque ") + estoque.field(QStringLiteral("ID")).asString();
            const qint64 inicial = centavos(arquivo, r14, campo, estoque.field(QStringLiteral("INICIAL")).value, doc);
            const qint64 final = centavos(arquivo, r15, campo, estoque.field(QStringLiteral("FINAL")).value, doc);
            v14.insert(campo, deCentavos(inicial));
            v15.insert(campo, deCentavos(final));
            if (n != kEstoqueForaDoTotal) {
                total14 += inicial;
                total15 += final;
            }
        }
    }
    v13.insert(QStringLiteral("V_TOTAL"), deCentavos(total13));
    v14.insert(QStringLiteral("V_TOTAL"), deCentavos(total14));
    v15.insert(QStringLiteral("V_TOTAL"), deCentavos(total15));
    arquivo.escreve(r13, linha(arquivo, r13, v13, {}));
    arquivo.escreve(r14, linha(arquivo, r14, v14, {}));
    arquivo.escreve(r15, linha(arquivo, r15, v15, {}));
}

void ExportacaoDIEF::escreveApuracao(decl::ArquivoDeclaracao& arquivo)
{
    const decl::TabelaRegistros& t = registrosDIEF();
    const decl::DefRegistro& r18 = t.registro(QStringLiteral("8818"));
    const decl::DefRegistro& r19 = t.registro(QStringLiteral("8819"));
    const decl::DefRegistro& r20 = t.registro(QStringLiteral("8820"));
    const QString doc = QStringLiteral("apuração %1").arg(p_.idApuracaoIcms);
    kdb::Query q(db_, sqlDIEF(QStringLiteral("Q_ApuracaoDIEF")));
    q.setParams(parametros());
    q.open();
    if (q.eof())
        throw decl::ErroDeclaracao(QStringLiteral("a apuração não tem o resumo do ICMS da DIEF (V_APURACAO_DIEF)"),
                                   r18.tipo, {}, doc);
    for (; !q.eof(); q.next()) {
        const auto col = [&](const char* nome) { return q.field(QString::fromLatin1(nome)).value; };
        const auto c = [&](const decl::DefRegistro& def, const char* campo, const char* coluna) {
            return centavos(arquivo, def, QString::fromLatin1(campo), col(coluna), doc);
        };

        const qint64 saidas = c(r18, "V_SAIDAS", "VALOR_IMPOSTO_ICMS_DEBITO");
        const qint64 outros = c(r18, "V_OUTROS", "OUTROS_DEBITOS_ICMS");
        const qint64 estornos = c(r18, "V_OUTROS_ESTORNOS", "ESTORNOS_CREDITO_ICMS");
        const qint64 totalIcms = saidas + outros + estornos;
        confere(r18, QStringLiteral("V_TOTAL_ICMS"), QStringLiteral("TOTAL_DEBITO_IMPOSTO_ICMS"),
                c(r18, "V_TOTAL_ICMS", "TOTAL_DEBITO_IMPOSTO_ICMS"), totalIcms, doc);
        arquivo.escreve(r18, linha(arquivo, r18,
                                   {{QStringLiteral("V_SAIDAS"), deCentavos(saidas)},
                                    {QStringLiteral("V_TOTAL"), deCentavos(outros)},
                                    {QStringLiteral("V_OUTROS"), deCentavos(outros)},
                                    {QStringLiteral("V_ESTORNOS"), deCentavos(estornos)},
                                    {QStringLiteral("V_OUTROS_ESTORNOS"), deCentavos(estornos)},
                                    {QStringLiteral("V_TOTAL_ICMS"), deCentavos(totalIcms)}},
                                   doc));

        const qint64 entradas = c(r19, "V_ENTRADAS", "VALOR_IMPOSTO_ICMS_CREDITO");
        const qint64 estornoDebitos = c(r19, "V_ESTORNO_DEBITOS", "ESTORNOS_DEBITO_ICMS");
        const qint64 outrosCreditos = c(r19, "V_OUTROS_CREDITOS", "OUTROS_CREDITO_ICMS_ANEXOIII");
        const qint64 saldoAnterior = c(r19, "V_SALD_CREDOR_ANTERIOR", "SALDO_CREDOR_ICMS");
        const qint64 totalCreditos = entradas + estornoDebitos + outrosCreditos + saldoAnterior;
        confere(r19, QStringLiteral("V_TOTAL"), QStringLiteral("TOTAL_CREDITO_IMPOSTO_ICMS"),
                c(r19, "V_TOTAL", "TOTAL_CREDITO_IMPOSTO_ICMS"), totalCreditos, doc);
        arquivo.escreve(r19, linha(arquivo, r19,
                                   {{QStringLiteral("V_ENTRADAS"), deCentavos(entradas)},
                                    {QStringLiteral("V_ESTORNO_DEBITOS"), deCentavos(estornoDebitos)},
                                    {QStringLiteral("V_OUTROS_CREDITOS"), deCentavos(outrosCreditos)},
                                    {QStringLiteral("V_OUTROS_CREDITOS_OUTROS"), deCentavos(outrosCreditos)},
                                    {QStringLiteral("V_SALD_CREDOR_ANTERIOR"), deCentavos(saldoAnterior)},
                                    {QStringLiteral("V_TOTAL"), deCentavos(totalCreditos)}},
                                   doc));

        const qint64 saldoDevedor = c(r20, "V_SALDO_DEV", "SALDO_DEVEDOR_ICMS");
        const qint64 deducoes = c(r20, "V_DEDUCOES", "DEDUCAO_ICMS");
        // A negative subtotal raises as any negative amount.
        arquivo.escreve(r20, linha(arquivo, r20,
                                   {{QStringLiteral("V_SALDO_DEV"), deCentavos(saldoDevedor)},
                                    {QStringLiteral("V_DEDUCOES"), deCentavos(deducoes)},
                                    {QStringLiteral("V_OUTROS_DEDUCOES"), deCentavos(deducoes)},
                                    {QStringLiteral("V_SUBTOTAL"), deCentavos(saldoDevedor - deducoes)},
                                    {QStringLiteral("V_ICMS_RECEBER"), col("IMPOSTO_RECOLHER_ICMS")},
                                    {QStringLiteral("V_SALDO_CREDOR_TRANSF"), col("SALDOCR_TRANS_SEGUINTE_ICMS")}},
                                   doc));
    }
}

void ExportacaoDIEF::escreve21(decl::ArquivoDeclaracao& arquivo)
{
    const decl::DefRegistro& def = registrosDIEF().registro(QStringLiteral("8821"));
    kdb::Query q(db_, sqlDIEF(QStringLiteral("Q_88_Subtipo21_A3")));
    q.setParams(parametros());
    for (q.open(); !q.eof(); q.next()) {
        const QString doc = QStringLiteral("anexo III ") + q.field(QStringLiteral("ID_DIEF_ANEXO_III")).asString();
        const qint64 valor = centavos(arquivo, def, QStringLiteral("VALOR"), q.field(QStringLiteral("VALOR")).value,
                                      doc);
        const qint64 ressarcimento = centavos(arquivo, def, QStringLiteral("RESSARCIMENTO"),
                                              q.field(QStringLiteral("RESSARCIMENTO")).value, doc);
        arquivo.escreve(def,
                        linha(arquivo, def,
                              {{QStringLiteral("REFERENCIA"),
                                q.field(QStringLiteral("DATA_INICIAL")).asDate().toString(QStringLiteral("MMyyyy"))},
                               {QStringLiteral("CODIGO"), q.field(QStringLiteral("CODIGO")).value},
                               {QStringLiteral("VALOR"), deCentavos(valor)},
                               {QStringLiteral("RESSARCIMENTO"), deCentavos(ressarcimento)},
                               {QStringLiteral("VALOR_TOTAL"), deCentavos(valor - ressarcimento)}},
                              doc));
    }
}

void ExportacaoDIEF::escreve23(decl::ArquivoDeclaracao& arquivo)
{
    const decl::DefRegistro& def = registrosDIEF().registro(QStringLiteral("8823"));
    somaGrupos(db_, QStringLiteral("Q_88_Subtipo23_A2"), parametros());
    kdb::Query q(db_, sqlDIEF(QStringLiteral("Q_88_Subtipo23_A2")));
    q.setParams(parametros());
    for (q.open(); !q.eof(); q.next()) {
        const bool pessoa = q.field(QStringLiteral("TIPO_PESSOA")).asString().trimmed() == QLatin1String("F");
        const QString numero = q.field(QStringLiteral("CPF_CNPJ")).asString();
        const QString doc = QStringLiteral("participante ") + numero.trimmed();
        arquivo.registraSomasComNulo(def, q, doc);
        Valores v;
        for (const decl::CampoRegistro& c : def.campos)
            if (const int i = q.fieldIndex(c.nome); i >= 0)
                v.insert(c.nome, q.value(i));
        v.insert(QStringLiteral("V_CPFCNPJ"), pessoa ? QStringLiteral("   ") + tira(numero, QStringLiteral(".-"))
                                                     : tira(numero, QStringLiteral("./-")));
        arquivo.escreve(def, linha(arquivo, def, v, doc));
    }
}

} // namespace dief
