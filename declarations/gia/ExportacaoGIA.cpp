#include "ExportacaoGIA.h"

#include "LinhasDocumento.h"

#include <declarations/common/ErroDeclaracao.h>
#include <declarations/common/MontadorRegistro.h>
#include <declarations/common/SqlDeclaracao.h>

#include <db/Query.h>
#include <db/SqlSections.h>
#include <dialogs/Dialogs.h>
#include <dialogs/SlotGuard.h>

#include <QHash>
#include <QList>
#include <QSet>

#include <algorithm>
#include <functional>

namespace gia {

namespace {

const QStringList kNova{QStringLiteral("GIA0210")};
const QStringList kAnterior{QStringLiteral("GIA_ANTERIOR")};

// The subitems whose CR20 declares reimbursement detail, by detail record.
const QSet<QString> kSubitensQ25{QStringLiteral("00218"), QStringLiteral("00219"), QStringLiteral("00704"),
                                 QStringLiteral("00705"), QStringLiteral("00706"), QStringLiteral("00707"),
                                 QStringLiteral("00729"), QStringLiteral("00730")};
const QSet<QString> kSubitensQ28{QStringLiteral("00220"), QStringLiteral("00221"), QStringLiteral("00740"),
                                 QStringLiteral("00741"), QStringLiteral("00223"), QStringLiteral("00744"),
                                 QStringLiteral("00745")};

// Whether a CR20 of the subitem takes a detail line of the record (25 to 28):
// 25 only for the Q25 subitems, 28 only for the Q28 ones, 26 and 27 for any
// of the fifteen. Its counter then counts exactly the lines it is followed by.
bool declaraDetalhe(const QString& subitem, const QString& cr)
{
    if (cr == QLatin1String("25"))
        return kSubitensQ25.contains(subitem);
    if (cr == QLatin1String("28"))
        return kSubitensQ28.contains(subitem);
    if (cr == QLatin1String("26") || cr == QLatin1String("27"))
        return kSubitensQ25.contains(subitem) || kSubitensQ28.contains(subitem);
    return false;
}

// One record of the file with the records that follow it under it. A field
// named Q + a record type counts the node's children of that type, so the
// counters are the lines written after it.
// Children that grow with the documents (CR18) are not held: the node keeps
// their type and count, and escreveNo() has them written from the database
// right after the node's line.
struct No {
    QString tipo;
    QHash<QString, QVariant> valores;
    QString documento;
    QList<No> filhos;
    QString tipoEmFluxo;
    qint64 filhosEmFluxo = 0;

    No& filho(No n)
    {
        filhos.append(std::move(n));
        return filhos.last();
    }
    qint64 conta(const QString& tipoFilho) const
    {
        return std::count_if(filhos.begin(), filhos.end(), [&](const No& f) { return f.tipo == tipoFilho; })
             + (tipoFilho == tipoEmFluxo ? filhosEmFluxo : 0);
    }
};

// Writes the children of a node that it does not hold.
using Fluxo = std::function<void(const No&)>;

QHash<QString, QVariant> linha(const kdb::Query& q)
{
    QHash<QString, QVariant> v;
    for (int i = 0; i < q.fieldCount(); ++i)
        v.insert(q.fieldName(i).toUpper(), q.value(i));
    return v;
}

void escreveNo(decl::ArquivoDeclaracao& arquivo, const decl::TabelaRegistros& t, const No& no, const Fluxo& fluxo)
{
    const decl::DefRegistro& def = t.registro(no.tipo);
    arquivo.escreve(def, arquivo.monta(
                             def,
                             [&](const QString& campo) -> QVariant {
                                 if (campo.size() == 3 && campo.startsWith(u'Q') && campo[1].isDigit()
                                     && campo[2].isDigit())
                                     return no.conta(campo.mid(1));
                                 return no.valores.value(campo.toUpper());
                             },
                             no.documento));
    if (no.filhosEmFluxo > 0)
        fluxo(no);
    for (const No& f : no.filhos)
        escreveNo(arquivo, t, f, fluxo);
}

// The RE of a text: upper case without "/", "-" and "."; from the first
// letter on cut off; then its digits.
QString digitosRE(const QString& texto)
{
    QString t = texto.toUpper();
    t.remove(u'/').remove(u'-').remove(u'.');
    const auto letra = std::find_if(t.begin(), t.end(), [](QChar c) { return c.isLetter(); });
    t.truncate(letra - t.begin());
    QString d;
    for (QChar c : t)
        if (c.isDigit())
            d += c;
    return d;
}

} // namespace

ExportacaoGIA::ExportacaoGIA(kdb::Connection& db, ParametrosGIA parametros, OpcoesGIA opcoes)
    : decl::ExecucaoDeclaracao(parametros.arquivo)
    , db_(db)
    , p_(std::move(parametros))
    , o_(std::move(opcoes))
{
    definePeriodo(p_.dataInicial, p_.dataFinal);
}

QString ExportacaoGIA::sql(const QString& componente, Geracao geracao)
{
    QString texto = decl::carregaSql(QStringLiteral(":/declarations/gia/sql/") + componente + QStringLiteral(".sql"));
    if (geracao == Geracao::Anterior) {
        texto = kdb::alternaHintsSQL(texto, kNova, false);
        texto = kdb::alternaHintsSQL(texto, kAnterior, true);
    }
    return texto;
}

QString ExportacaoGIA::ufEmpresa(kdb::Connection& db, int empresa)
{
    kdb::Query q(db, sql(QStringLiteral("Q_Empresa"), Geracao::Nova0210));
    q.setParam(QStringLiteral("CODIGO_EMPRESA"), empresa);
    q.open();
    return q.eof() ? QString() : q.field(QStringLiteral("UF")).asString().trimmed().toUpper();
}

kdb::Params ExportacaoGIA::parametros() const
{
    return {{QStringLiteral("CODIGO_EMPRESA"), p_.empresa},
            {QStringLiteral("ID_APURACAO_ICMS"), p_.idApuracao},
            {QStringLiteral("DATA_INICIAL"), p_.dataInicial.toString(Qt::ISODate)},
            {QStringLiteral("DATA_FINAL"), p_.dataFinal.toString(Qt::ISODate)}};
}

void ExportacaoGIA::abre(kdb::Query& q) const
{
    q.setParams(parametros());
    q.open();
}

void ExportacaoGIA::gerar()
{
    kdb::Query empresa(db_, sql(QStringLiteral("Q_Empresa"), p_.geracao));
    abre(empresa);
    // A company the user may not access has no state: it gets no file at all,
    // not the record text of São Paulo.
    if (empresa.eof())
        throw ErroGIA(QStringLiteral("A empresa %1 não existe ou não está entre as empresas permitidas ao usuário; "
                                     "a GIA não foi gerada.")
                          .arg(p_.empresa));
    const QString uf = empresa.field(QStringLiteral("UF")).asString().trimmed().toUpper();
    empresa.close();
    layout_ = uf == QLatin1String("MT") || uf == QLatin1String("MS") ? uf : QString();
    executa();
    dialogs::information(mensagemConclusao());
}

// The run's company set (the CNPJ group, or the company alone for the
// earlier generation) and its period's documents, private to the connection.
void ExportacaoGIA::preparaDocumentos()
{
    const kdb::Params p = parametros();
    db_.execute(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS GIA_EMPRESA_RUN (CODIGO_EMPRESA NUMBER PRIMARY KEY)"));
    db_.execute(QStringLiteral("DELETE FROM GIA_EMPRESA_RUN"));
    if (p_.geracao == Geracao::Anterior)
        db_.execute(QStringLiteral("INSERT INTO GIA_EMPRESA_RUN (CODIGO_EMPRESA) VALUES (:CODIGO_EMPRESA)"), p);
    else
        db_.execute(QStringLiteral("INSERT INTO GIA_EMPRESA_RUN (CODIGO_EMPRESA) "
                                   "SELECT E.CODIGO_EMPRESA FROM KORVA_FIS.EMPRESA E, KORVA_FIS.EMPRESA R "
                                   "WHERE R.CODIGO_EMPRESA = :CODIGO_EMPRESA "
                                   "AND (E.CODIGO_EMPRESA = R.CODIGO_EMPRESA "
                                   "     OR (TRIM(IFNULL(R.CGC, '')) <> '' AND TRIM(E.CGC) = TRIM(R.CGC)))"),
                    p);
    for (const char* tabela : {"GIA_SAIDA_RUN", "GIA_ENTRADA_RUN", "GIA_OCORRENCIA_RUN"})
        criaTabela(QString::fromLatin1(tabela), QString::fromLatin1(tabela));
}

void ExportacaoGIA::somaGrupos(const decl::SomaGrupos& grupos, const QString& componente, Geracao geracao)
{
    grupos.soma(db_, sql(componente + QStringLiteral("Linhas"), geracao), parametros());
}

void ExportacaoGIA::criaTabela(const QString& tabela, const QString& componente)
{
    db_.execute(QStringLiteral("DROP TABLE IF EXISTS temp.") + tabela);
    db_.execute(QStringLiteral("CREATE TEMP TABLE ") + tabela + QStringLiteral(" AS ") + sql(componente, p_.geracao),
                parametros());
}

void ExportacaoGIA::escreve(decl::ArquivoDeclaracao& arquivo)
{
    if (layout_ == QLatin1String("MT")) {
        preparaDocumentos();
        escreveMT(arquivo);
        return;
    }
    try {
        preparaDocumentos();
        if (layout_ == QLatin1String("MS"))
            escreveMS(arquivo);
        else
            escreveTexto(arquivo);
    } catch (const dialogs::SilentAbort&) {
        throw;
    } catch (const std::exception& e) {
        throw ErroGIA(QStringLiteral("Erro na geração do arquivo!!!\r\r") + QString::fromUtf8(e.what()));
    }
}

// The document rows of CR10 and CR14 (GIA_CFOP_RUN): a row of an unknown
// state and one whose amounts add up to zero are left out of CR10; a Null
// amount of a row kept is summed as 0 in CR10 and, for an interstate row,
// in its CR14; a kept row's CFOP is checked against its direction.
void ExportacaoGIA::registraLinhasCfop(decl::ArquivoDeclaracao& arquivo)
{
    const bool comEstado = p_.geracao != Geracao::Anterior;
    LinhasDocumento linhas(arquivo);
    kdb::Query q(db_, QStringLiteral("SELECT * FROM GIA_CFOP_RUN ORDER BY CFOP, DIRECAO, NUMERO"));
    for (q.open(); !q.eof(); q.next()) {
        if (comEstado && q.field(QStringLiteral("ESTADO_CONHECIDO")).asInt() == 0) {
            linhas.fora(QStringLiteral("10"), QStringLiteral("UF"), q, q.field(QStringLiteral("UF")).asString(),
                        QStringLiteral("estado do participante não cadastrado; linha deixada fora da GIA"));
            continue;
        }
        const bool fora = q.field(QStringLiteral("SOMA_ZERO")).asInt() == 1;
        // The amounts every document has; exempt, other, ST and IPI are empty where they do not apply.
        linhas.nulos(QStringLiteral("10"), q,
                     {{"VALOR_CONTABIL", "VALOR_CONTABIL"}, {"BASE_CALCULO", "BASE_CALCULO"}, {"IMPOSTO", "IMPOSTO"}},
                     fora);
        if (fora) {
            linhas.fora(QStringLiteral("10"), QStringLiteral("VALOR_CONTABIL"), q, QString(),
                        QStringLiteral("valores da linha somam zero; linha deixada fora da GIA"));
            continue;
        }
        linhas.cfop(QStringLiteral("10"), QStringLiteral("CODIGO_NATUREZA_OPERACAO"), q);
        if (q.field(QStringLiteral("CR14")).asInt() == 1)
            linhas.nulos(QStringLiteral("14"), q,
                         {{"VALOR_CONTABIL", "VALOR_CONTABIL_1"},
                          {"BASE_CALCULO", "BASE_CALCULO_1"},
                          {"IMPOSTO", "IMPOSTOS"}});
    }
}

void ExportacaoGIA::registraSemCfop(decl::ArquivoDeclaracao& arquivo, const QString& registro, const QString& campo,
                                    bool todos)
{
    LinhasDocumento linhas(arquivo);
    kdb::Query q(db_, sql(QStringLiteral("Q_SEM_CFOP"), p_.geracao));
    for (abre(q); !q.eof(); q.next())
        if (todos || q.field(QStringLiteral("CONTABIL")).asInt() == 1)
            linhas.fora(registro, campo, q, QString(), QStringLiteral("documento sem CFOP; deixado fora do registro"));
}

// Which adjustment lines each record reads: CR20 those of codes that go to
// the GIA and not to the DIEF (the earlier generation: every code), MS 02
// the same of the own assessment, MT APURACAO the other debits and credits
// of codes that go to the GIA (earlier: every code), reversals left out,
// and ANEXOVI those credits of codes not of the DIEF when the annexes are
// written.
void ExportacaoGIA::registraAjustesNulos(decl::ArquivoDeclaracao& arquivo)
{
    const bool nova = p_.geracao != Geracao::Anterior;
    const QString deixado = QStringLiteral("valor nulo; lançamento deixado fora do registro");
    LinhasDocumento linhas(arquivo);
    kdb::Query q(db_, sql(QStringLiteral("Q_AJUSTES_NULOS"), p_.geracao));
    for (abre(q); !q.eof(); q.next()) {
        const bool gia = !nova || q.field(QStringLiteral("EFD_GIA")).asInt() == 1;
        const bool semDief = !nova || q.field(QStringLiteral("DIEF")).asInt() == 0;
        const bool estorno = q.field(QStringLiteral("ESTORNO")).asInt() == 1;
        const bool debito = q.field(QStringLiteral("TIPO")).asString() == QLatin1String("D");
        const bool credito = q.field(QStringLiteral("TIPO")).asString() == QLatin1String("C");
        if (layout_ == QLatin1String("MT")) {
            if (gia && !estorno && (debito || credito))
                linhas.ajuste(QStringLiteral("APURACAO"),
                              debito ? QStringLiteral("valrOutrosDebitos") : QStringLiteral("valrOutrosCreditos"), q,
                              QStringLiteral("valor nulo, somado como 0"));
            if (o_.movimentacaoExercicio && gia && semDief && !estorno && credito)
                linhas.ajuste(QStringLiteral("ANEXOVI"), QStringLiteral("valrEspecfOutrosCreditos"), q, deixado);
        } else if (layout_ == QLatin1String("MS")) {
            if (gia && semDief && q.field(QStringLiteral("TIPO_APURACAO")).asString() == QLatin1String("P")
                && (debito || credito))
                linhas.ajuste(QStringLiteral("02"),
                              debito ? (estorno ? QStringLiteral("EstornoDeb") : QStringLiteral("OutrosDeb"))
                                     : (estorno ? QStringLiteral("EstornoCred") : QStringLiteral("OutrosCred")),
                              q, deixado);
        } else if (gia && semDief) {
            linhas.ajuste(QStringLiteral("20"), QStringLiteral("VALOR"), q, deixado);
        }
    }
}

// The documents of CR30 (GIA_DIPAM_RUN): a Null total is summed as 0.
void ExportacaoGIA::registraLinhasDipam(decl::ArquivoDeclaracao& arquivo)
{
    LinhasDocumento linhas(arquivo);
    kdb::Query q(db_, QStringLiteral("SELECT * FROM GIA_DIPAM_RUN ORDER BY COD_DIP, DIRECAO, NUMERO"));
    for (q.open(); !q.eof(); q.next())
        linhas.nulos(QStringLiteral("30"), q, {{"VALOR", "VALOR"}});
}

void ExportacaoGIA::escreveTexto(decl::ArquivoDeclaracao& arquivo)
{
    const Geracao g = p_.geracao;
    const QString docEmpresa = QStringLiteral("empresa %1").arg(p_.empresa);

    No mestre{QStringLiteral("01"), {}, docEmpresa, {}};
    {
        kdb::Query q(db_, sql(QStringLiteral("Q_RegistroMestre"), g));
        abre(q);
        if (q.eof())
            throw decl::ErroDeclaracao(QStringLiteral("empresa não encontrada"), QStringLiteral("01"), {}, docEmpresa);
        mestre.valores = linha(q);
    }
    No& cabecalho = mestre.filho({QStringLiteral("05"), {}, docEmpresa, {}});
    {
        kdb::Query q(db_, sql(QStringLiteral("Q_CabecalhoDocumentoFiscal"), g));
        abre(q);
        cabecalho.valores = linha(q);
        for (const QString& id :
             q.field(QStringLiteral("APURACOES_SALDO_NULO")).asString().split(u' ', Qt::SkipEmptyParts))
            arquivo.inconsistencias().registra(QStringLiteral("05"), QStringLiteral("SALDOCREDPERIODOANT"),
                                               QStringLiteral("apuração ") + id, QString(),
                                               QStringLiteral("valor nulo, somado como 0"));
    }

    // CR10 per CFOP, its CR14 per state, each CR14 with its CR18 documents;
    // the children are read once for the whole period and joined here. CR10
    // and CR14 sum the document rows of GIA_CFOP_RUN.
    // The CR18 documents, one per outgoing document, stay in GIA_CR18_RUN (in
    // their order) and are written from there under their CR14: only their
    // count per CFOP and state is held.
    criaTabela(QStringLiteral("GIA_CFOP_RUN"), QStringLiteral("Q_CFOP_LINHAS"));
    criaTabela(QStringLiteral("GIA_CR18_RUN"), QStringLiteral("Q_CR18"));
    db_.execute(QStringLiteral("CREATE INDEX temp.GIA_CR18_RUN_CHAVE ON GIA_CR18_RUN (CFOP, UF)"));
    QHash<QString, qint64> cr18;
    {
        kdb::Query q(db_, QStringLiteral("SELECT CFOP, UF, COUNT(*) N FROM GIA_CR18_RUN GROUP BY CFOP, UF"));
        for (q.open(); !q.eof(); q.next())
            cr18.insert(q.field(QStringLiteral("CFOP")).asString() + u'|' + q.field(QStringLiteral("UF")).asString(),
                        q.field(QStringLiteral("N")).asInt());
    }
    QHash<QString, QList<No>> cr14;
    {
        kdb::Query q(db_, sql(QStringLiteral("Q_DetalhesInterestaduais"), g));
        for (abre(q); !q.eof(); q.next()) {
            const QString cfop = q.field(QStringLiteral("CFOP")).asString();
            No no{QStringLiteral("14"),
                  linha(q),
                  QStringLiteral("CFOP %1, UF %2").arg(cfop, q.field(QStringLiteral("UF")).asString()),
                  {}};
            no.tipoEmFluxo = QStringLiteral("18");
            if (q.field(QStringLiteral("SAIDA")).asInt() == 1)
                no.filhosEmFluxo = cr18.value(cfop + u'|' + q.field(QStringLiteral("UF")).asString());
            no.valores.insert(QStringLiteral("BENEF"), no.filhosEmFluxo == 0 ? 0 : 1);
            cr14[cfop].append(std::move(no));
        }
    }
    registraLinhasCfop(arquivo);
    registraSemCfop(arquivo, QStringLiteral("10"), QStringLiteral("CODIGO_NATUREZA_OPERACAO"), false);
    {
        const QList<decl::SomaGrupos::Valor> valores = decl::SomaGrupos::valores(
            {"VALOR_CONTABIL", "BASE_CALCULO", "IMPOSTO", "ISENTA", "OUTRAS", "IMP_RET_SUBSTITUTO_ST",
             "IMP_RET_SUBSTITUIDO", "OUTROS_IMPOSTOS"});
        somaGrupos(decl::SomaGrupos(QStringLiteral("GIA_CR10"), {QStringLiteral("CFOP")}, valores),
                   QStringLiteral("Q_CFOP"), g);
        kdb::Query q(db_, sql(QStringLiteral("Q_CFOP"), g));
        for (abre(q); !q.eof(); q.next()) {
            const QString cfop = q.field(QStringLiteral("CFOP")).asString();
            No no{QStringLiteral("10"), linha(q), QStringLiteral("CFOP ") + cfop, cr14.value(cfop)};
            cabecalho.filho(std::move(no));
        }
    }

    // CR20 with the reimbursement rows of its own lines that its subitem declares.
    QHash<QString, QList<No>> detalhes;
    {
        kdb::Query q(db_, sql(QStringLiteral("Q_Ressarcimento"), g));
        for (abre(q); !q.eof(); q.next()) {
            const QString cr = q.field(QStringLiteral("CR")).asString();
            const QString autorizacao = q.field(QStringLiteral("CODIGO_AUTORIZACAO")).asString();
            const QString documento = QStringLiteral("ressarcimento ")
                                    + (autorizacao.isEmpty() ? QStringLiteral("nota ")
                                                                   + q.field(QStringLiteral("NOTA_FISCAL")).asString()
                                                             : autorizacao);
            // CR26 declares the months the reimbursement covers: without them it is no line.
            if (cr == QLatin1String("26"))
                for (const char* mes : {"MES_INICIAL", "MES_FINAL"})
                    if (q.field(QString::fromLatin1(mes)).isNull())
                        throw decl::ErroDeclaracao(QStringLiteral("ressarcimento sem o mês inicial ou final"), cr,
                                                   QString::fromLatin1(mes), documento);
            detalhes[q.field(QStringLiteral("CHAVE_CR20")).asString()].append({cr, linha(q), documento, {}});
        }
    }
    registraAjustesNulos(arquivo);
    {
        kdb::Query q(db_, sql(QStringLiteral("Q_Ocorrencias"), g));
        for (abre(q); !q.eof(); q.next()) {
            const QString subitem = q.field(QStringLiteral("CODIGO_SUBITEM")).asString();
            No no{QStringLiteral("20"), linha(q), QStringLiteral("subitem ") + subitem, {}};
            for (const No& d : detalhes.value(q.field(QStringLiteral("CHAVE_CR20")).asString()))
                if (declaraDetalhe(subitem, d.tipo))
                    no.filhos.append(d);
            cabecalho.filho(std::move(no));
        }
    }

    // CR30: a place named by its city without the state's municipality code
    // cannot be declared.
    criaTabela(QStringLiteral("GIA_DIPAM_RUN"), QStringLiteral("Q_DipamB_LINHAS"));
    registraLinhasDipam(arquivo);
    {
        kdb::Query q(db_, sql(QStringLiteral("Q_DipamB"), g));
        for (abre(q); !q.eof(); q.next()) {
            const QString cidade = q.field(QStringLiteral("CIDADE")).asString().trimmed();
            if (q.field(QStringLiteral("MUNICIPIO")).isNull()) {
                const QString mensagem = cidade.isEmpty()
                                           ? QStringLiteral(
                                                 "Município não cadastrado para um documento do código DIPAM %1.")
                                                 .arg(q.field(QStringLiteral("COD_DIP")).asString())
                                           : QStringLiteral("Código GIA não cadastrado para a cidade (") + cidade
                                                 + QStringLiteral(").");
                dialogs::information(mensagem);
                throw decl::ErroDeclaracao(mensagem, QStringLiteral("30"), QStringLiteral("MUNICIPIO"));
            }
            cabecalho.filho({QStringLiteral("30"),
                             linha(q),
                             QStringLiteral("DIPAM %1, %2").arg(q.field(QStringLiteral("COD_DIP")).asString(), cidade),
                             {}});
        }
    }

    // CR31: one per distinct RE, in the order of its digits.
    {
        QSet<QString> distintos;
        kdb::Query q(db_, sql(QStringLiteral("Q_CR31"), g));
        for (abre(q); !q.eof(); q.next()) {
            const QString re = digitosRE(q.field(QStringLiteral("RE_TEXTO")).asString());
            if (!re.isEmpty())
                distintos.insert(re);
        }
        QStringList res(distintos.begin(), distintos.end());
        std::sort(res.begin(), res.end());
        for (const QString& re : res)
            cabecalho.filho({QStringLiteral("31"), {{QStringLiteral("RE"), re}}, QStringLiteral("RE ") + re, {}});
    }

    const decl::TabelaRegistros& registros = registrosTexto(g);
    const decl::DefRegistro& def18 = registros.registro(QStringLiteral("18"));
    kdb::Query q18(db_, QStringLiteral("SELECT * FROM GIA_CR18_RUN WHERE CFOP = :CFOP AND UF = :UF ORDER BY rowid"));
    escreveNo(arquivo, registros, mestre, [&](const No& detalhe) {
        q18.setParam(QStringLiteral("CFOP"), detalhe.valores.value(QStringLiteral("CFOP")));
        q18.setParam(QStringLiteral("UF"), detalhe.valores.value(QStringLiteral("UF")));
        for (q18.open(); !q18.eof(); q18.next()) {
            const QString documento = QStringLiteral("nota ") + q18.field(QStringLiteral("NF")).asString();
            arquivo.escreve(def18, arquivo.monta(
                                       def18,
                                       [&](const QString& campo) -> QVariant {
                                           const int i = q18.fieldIndex(campo);
                                           return i < 0 ? QVariant() : q18.value(i);
                                       },
                                       documento));
        }
        q18.close();
    });
}

} // namespace gia
