/*
 * Runs the book queries and gathers their results into one value that the layout code can use
 * without further reads. abre drives the work: heading, summary, CFOP rows, then the category
 * lists, which are attached to the ICMS and IPI figures or to the state rows by parent id. Two SQL
 * texts serve several lists each, by switching named sections on or off. Amounts read here are
 * rounded to cents row by row, and total adds those rounded values.
 */
#include "DadosLivro.h"

#include <assessment/SqlResource.h>
#include <assessment/partial/ResumoParcial.h>

#include <db/Query.h>
#include <db/SqlSections.h>
#include <db/Value.h>
#include <textfile/NumberFormat.h>

namespace {

// Halves move away from zero on both sides: 0.125 becomes 0.13 and -0.125 becomes -0.13.
double r2(double v)
{
    return textfile::roundHalfAway(v, 2);
}

// Rows are chosen by company and period, not by assessment id, so two assessments of the same
// company and period get the same CFOP rows.
std::vector<DadosLivro::LinhaCfop> cfops(
    kdb::Connection& db, bool saida, bool ipi, const QDate& ini, const QDate& fim, double empresa)
{
    QString sql = assessmentSql(QStringLiteral("book/Q_ResumoCFOP.sql"));
    // One section of each pair stays on: saida true with ipi false keeps SAIDA and ICMS. Each
    // variant must return the same column names, because the loop below reads them all alike.
    sql = kdb::alternaHintsSQL(sql, { QStringLiteral("ENTRADA") }, !saida);
    sql = kdb::alternaHintsSQL(sql, { QStringLiteral("SAIDA") }, saida);
    sql = kdb::alternaHintsSQL(sql, { QStringLiteral("ICMS") }, !ipi);
    sql = kdb::alternaHintsSQL(sql, { QStringLiteral("IPI") }, ipi);
    kdb::Query q(db, sql);
    q.setParam(QStringLiteral("DATA_INICIAL"), kdb::isoDate(ini));
    q.setParam(QStringLiteral("DATA_FINAL"), kdb::isoDate(fim));
    q.setParam(QStringLiteral("CODIGO_EMPRESA"), empresa);
    q.open();
    std::vector<DadosLivro::LinhaCfop> r;
    for (; !q.eof(); q.next()) {
        DadosLivro::LinhaCfop l;
        l.cfop = q.field(QStringLiteral("CFOP")).asString();
        l.valorContabil = r2(q.field(QStringLiteral("VALOR_CONTABIL")).asDouble());
        l.baseCalculo = r2(q.field(QStringLiteral("BASE_CALCULO")).asDouble());
        l.imposto = r2(q.field(QStringLiteral("IMPOSTO")).asDouble());
        l.isentas = r2(q.field(QStringLiteral("ISENTAS")).asDouble());
        l.outras = r2(q.field(QStringLiteral("OUTRAS")).asDouble());
        l.ipi = r2(q.field(QStringLiteral("IPI")).asDouble());
        l.substituicao = r2(q.field(QStringLiteral("SUBSTITUICAO")).asDouble());
        l.difal = r2(q.field(QStringLiteral("DIFAL")).asDouble());
        r.push_back(l);
    }
    return r;
}

// The lists of one tax, by parent row (0 for ICMS and IPI).
std::map<double, DadosLivro::Listas> listas(kdb::Connection& db, const QString& secao, double idApuracao)
{
    QString sql = assessmentSql(QStringLiteral("book/Q_ListasLivro.sql"));
    // Exactly one of the four sections stays on; a secao outside these names would switch all of
    // them off.
    for (const QString& s :
        { QStringLiteral("ICMS"), QStringLiteral("IPI"), QStringLiteral("ST"), QStringLiteral("DIFAL") })
        sql = kdb::alternaHintsSQL(sql, { s }, s == secao);
    kdb::Query q(db, sql);
    q.setParam(QStringLiteral("ID_APURACAO"), idApuracao);
    q.open();
    // Other debits and every ST and DIFAL list are printed in upper case.
    const bool maiusculas = secao == QLatin1String("ST") || secao == QLatin1String("DIFAL");
    std::map<double, DadosLivro::Listas> r;
    for (; !q.eof(); q.next()) {
        const QString categoria = q.field(QStringLiteral("CATEGORIA")).asString();
        // The space always goes in, and trimmed() below drops it when the code or the description
        // is empty.
        QString texto = q.field(QStringLiteral("CODIGO_SUBITEM")).asString() + u' '
            + q.field(QStringLiteral("DESCRICAO")).asString();
        // Only the code and description change case; the legal basis is kept as read.
        if (maiusculas || categoria == QLatin1String("OD"))
            texto = texto.toUpper();
        // Indexing creates the parent and the category on their first row, and later rows are
        // appended, so each list keeps the order of the query.
        r[q.field(QStringLiteral("PAI")).asDouble()][categoria].push_back(
            { texto.trimmed(), q.field(QStringLiteral("DESCRICAO_FUNDAMENTACAO_LEGAL")).asString(),
                r2(q.field(QStringLiteral("VALOR")).asDouble()) });
    }
    return r;
}

// "12345678901234" with the model "99.999.999/9999-99" gives "12.345.678/9012-34". The length
// check also keeps at(i++) within the text, since there is then one character for each 9. The
// characters themselves are not checked to be digits.
QString mascara(const QString& digitos, const QString& modelo)
{
    // Fills the model's 9s from the left; a number of another length goes as it is.
    if (digitos.size() != modelo.count(u'9'))
        return digitos;
    QString r;
    int i = 0;
    for (QChar c : modelo)
        r += c == u'9' ? digitos.at(i++) : c;
    return r;
}

} // namespace

DadosLivro DadosLivro::abre(kdb::Connection& db, const QDate& dataInicial, const QDate& dataFinal,
    double codigoEmpresa, double idApuracao)
{
    DadosLivro d;
    d.idApuracao = idApuracao;
    d.dataInicial = dataInicial;
    d.dataFinal = dataFinal;
    {
        kdb::Query q(db, assessmentSql(QStringLiteral("book/Q_Relatorio.sql")));
        q.setParam(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
        q.open();
        // Without a company row the heading stays blank and temEmpresa stays false, which makes
        // ImpressaoLivro::monta leave out the ICMS and IPI books.
        if (!q.eof()) {
            d.temEmpresa = true;
            d.razaoSocial = q.field(QStringLiteral("RAZAO_SOCIAL")).asString();
            d.cnpj = q.field(QStringLiteral("CGC")).asString();
            d.inscricaoEstadual = q.field(QStringLiteral("INSCRICAO_ESTADUAL")).asString();
            d.usuario = q.field(QStringLiteral("USUARIO")).asString();
        }
    }
    // A partial prints the figures of its own summary (its opening balance rules).
    const QVariant principal = db.selectValue(
        QStringLiteral("SELECT MAX(ID_APURACAO_ICMS_PRINCIPAL) FROM KORVA_FIS.RELACIONAMENTO_APURACAO_ICMS"
                       " WHERE ID_APURACAO_ICMS_PARCIAL = :ID"),
        { { QStringLiteral("ID"), idApuracao } });
    // MAX returns a row even when nothing matches, so null means the assessment is not linked as a
    // partial. With several links, the highest principal id is used.
    d.resumo = principal.isNull()
        ? ResumoApuracao::abre(db, dataInicial, dataFinal, codigoEmpresa, idApuracao)
        : ResumoParcial::abre(db, dataInicial, dataFinal, codigoEmpresa, idApuracao, principal.toDouble());
    d.cfopEntradas = cfops(db, false, false, dataInicial, dataFinal, codigoEmpresa);
    d.cfopSaidas = cfops(db, true, false, dataInicial, dataFinal, codigoEmpresa);
    d.cfopIpiEntradas = cfops(db, false, true, dataInicial, dataFinal, codigoEmpresa);
    d.cfopIpiSaidas = cfops(db, true, true, dataInicial, dataFinal, codigoEmpresa);
    // ICMS and IPI have no parent row, so their lists sit under key 0; when the query finds
    // nothing, the index creates an empty entry there.
    d.listasIcms = listas(db, QStringLiteral("ICMS"), idApuracao)[0];
    d.listasIpi = listas(db, QStringLiteral("IPI"), idApuracao)[0];

    // The lists of all states are read in one query and then matched by row id, which avoids a
    // query per state. The id is compared exactly, as a double.
    const auto listasSt = listas(db, QStringLiteral("ST"), idApuracao);
    const ResumoEstados resumoSt = ResumoEstados::abre(db, ResumoEstados::Tipo::IcmsSt, idApuracao);
    for (const ResumoEstados::Linha& l : resumoSt.linhas()) {
        const auto it = listasSt.find(l.id);
        // A state without list rows still gets its section, with its summary figures and empty
        // lists.
        d.st.push_back({ l.uf, QString(), l, it == listasSt.end() ? Listas() : it->second });
    }
    const auto listasDifal = listas(db, QStringLiteral("DIFAL"), idApuracao);
    // Both kinds look up the same lists by row id, and the order of this pair is what puts the "D"
    // rows ahead of the "F" rows.
    for (const auto& [tipo, origem] : { std::pair { ResumoEstados::Tipo::Difal, QStringLiteral("D") },
             std::pair { ResumoEstados::Tipo::Fcp, QStringLiteral("F") } }) {
        const ResumoEstados resumo = ResumoEstados::abre(db, tipo, idApuracao);
        for (const ResumoEstados::Linha& l : resumo.linhas()) {
            const auto it = listasDifal.find(l.id);
            d.difal.push_back({ l.uf, origem, l, it == listasDifal.end() ? Listas() : it->second });
        }
    }
    return d;
}

// A category with no list gives 0. The sum is rounded again because adding doubles leaves residue:
// 0.10 + 0.20 comes out slightly above 0.30.
double DadosLivro::total(const Listas& listas, const QString& categoria)
{
    const auto it = listas.find(categoria);
    double t = 0;
    if (it != listas.end())
        for (const ItemLista& i : it->second)
            t += i.valor;
    return r2(t);
}

QString DadosLivro::mascaraCnpj(const QString& digitos)
{
    return mascara(digitos, QStringLiteral("99.999.999/9999-99"));
}

// The model takes 12 characters, so a registration of 11 or 13 is returned unmasked.
QString DadosLivro::mascaraIe(const QString& digitos)
{
    return mascara(digitos, QStringLiteral("999.999.999.999"));
}

// An invalid date formats as empty text, leaving its side of " a " blank.
QString DadosLivro::periodo() const
{
    return dataInicial.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" a ")
        + dataFinal.toString(QStringLiteral("dd/MM/yyyy"));
}
