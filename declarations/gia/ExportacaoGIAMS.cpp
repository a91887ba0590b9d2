// The fixed-record GIA of Mato Grosso do Sul: 00, all 01, 02, 03, 04 and 51.
#include "ExportacaoGIA.h"

#include "LinhasDocumento.h"

#include <declarations/common/ErroDeclaracao.h>
#include <declarations/common/MontadorRegistro.h>

#include <db/Query.h>

namespace gia {

// The document rows of 01 and 04 (GIA_MS_RUN): a row of a group whose
// amounts add up to zero is left out of 01; a Null amount of a row kept is
// summed as 0, its CFOP checked against its direction; a Null differential
// base or ICMS of a row of 04 is summed as 0 in its group's field.
void ExportacaoGIA::registraLinhasMS(decl::ArquivoDeclaracao& arquivo)
{
    // One object serves the whole loop, because it remembers what it has recorded: two rows of the
    // same note and CFOP with the same Null amount give one inconsistency, not two.
    LinhasDocumento linhas(arquivo);
    kdb::Query q(db_, QStringLiteral("SELECT * FROM GIA_MS_RUN ORDER BY CFOP, UF, ALIQUOTA, DIRECAO, NUMERO"));
    for (q.open(); !q.eof(); q.next()) {
        // The flag changes the reason nulos records: a Null in a row left out is not described as
        // summed as 0, since nothing of that row reaches 01.
        const bool fora = q.field(QStringLiteral("GRUPO_ZERO")).asInt() == 1;
        // The amounts every document has; exempt, other and ST are empty where they do not apply.
        linhas.nulos(QStringLiteral("01"), q,
                     {{"ValorContabil", "ValorContabil"},
                      {"BaseCalcIntegral", "BaseCalcIntegral"},
                      {"Imposto", "Imposto"}},
                     fora);
        if (fora)
            linhas.fora(QStringLiteral("01"), QStringLiteral("ValorContabil"), q, QString(),
                        QStringLiteral("valores do CFOP, UF e alíquota somam zero; linha deixada fora da GIA"));
        else
            linhas.cfop(QStringLiteral("01"), QStringLiteral("Cfop_Codigo"), q);
        // This test stands outside the choice above, so a row left out of 01 can still be recorded
        // for 04. GRUPO picks the pair of fields: X goes to BaseCalculoX and ICMSApuradoX, other
        // values to the Y pair.
        if (q.field(QStringLiteral("DIFERENCIAL")).asInt() == 1) {
            if (q.field(QStringLiteral("GRUPO")).asString() == QLatin1String("X"))
                linhas.nulos(QStringLiteral("04"), q,
                             {{"BASE_DIFERENCIAL", "BaseCalculoX"}, {"ICMS_DIFERENCIAL", "ICMSApuradoX"}});
            else
                linhas.nulos(QStringLiteral("04"), q,
                             {{"BASE_DIFERENCIAL", "BaseCalculoY"}, {"ICMS_DIFERENCIAL", "ICMSApuradoY"}});
        }
    }
}

// Writes the records in the order 00, 01, 02, 03, 04, 51. The run table and the inconsistencies of
// its rows come between 00 and 01. A company without a header row stops the export before anything
// is written.
void ExportacaoGIA::escreveMS(decl::ArquivoDeclaracao& arquivo)
{
    const Geracao g = p_.geracao;
    const decl::TabelaRegistros& t = registrosMS();
    const QString docEmpresa = QStringLiteral("empresa %1").arg(p_.empresa);

    kdb::Query cabecalho(db_, sql(QStringLiteral("Q_CabecalhoGia"), g));
    abre(cabecalho);
    if (cabecalho.eof())
        throw decl::ErroDeclaracao(QStringLiteral("empresa não encontrada"), QStringLiteral("00"), {}, docEmpresa);

    // The prefix of every record; the first month only for an annual delivery.
    const bool retificadora = primeiro(o_.tipo) == QLatin1String("3");
    // The keys are upper case because escreve looks fields up by their upper-case name. For
    // January to December, form "2" gives GIA_MESIREF 1 and GIA_MESFREF 12; another form gives 0
    // and 12.
    QHash<QString, QVariant> prefixo{{QStringLiteral("CONTRIB_INSCESTAD"),
                                      cabecalho.field(QStringLiteral("Contrib_InscEstad")).value},
                                     {QStringLiteral("GIA_ANOREF"), p_.dataInicial.year()},
                                     {QStringLiteral("GIA_MESIREF"),
                                      primeiro(o_.formaEntrSubst) == QLatin1String("2") ? p_.dataInicial.month() : 0},
                                     {QStringLiteral("GIA_MESFREF"), p_.dataFinal.month()},
                                     {QStringLiteral("TIPOGIA_CODIGO"), primeiro(o_.tipo)}};

    // Builds one record by asking for a value per field. The prefix wins over a value of the same
    // name, and a field found in neither gets an invalid QVariant, which is left to monta to
    // handle.
    auto escreve = [&](const QString& tipo, const QHash<QString, QVariant>& valores, const QString& documento) {
        const decl::DefRegistro& def = t.registro(tipo);
        arquivo.escreve(def, arquivo.monta(
                                 def,
                                 [&](const QString& campo) {
                                     const QString c = campo.toUpper();
                                     return prefixo.contains(c) ? prefixo.value(c) : valores.value(c);
                                 },
                                 documento));
    };
    // Copies the current row, keyed by upper-case column name to match the lookup in escreve. A
    // query column therefore reaches the record when its name equals the field name, whatever the
    // case of either.
    auto linha = [](const kdb::Query& q) {
        QHash<QString, QVariant> v;
        for (int i = 0; i < q.fieldCount(); ++i)
            v.insert(q.fieldName(i).toUpper(), q.value(i));
        return v;
    };

    const QString branco;
    // Unless the type is "3", the fields about the replaced GIA are neutral: "0" for the codes,
    // empty text for years and months. GIA_FORMAENTRSUBSTITUIDA is the exception and is filled
    // either way.
    escreve(QStringLiteral("00"),
            {{QStringLiteral("GIA_TIPOGIASUBSTITUTA"),
              retificadora ? primeiro(o_.tipoGiaSubstituta) : QStringLiteral("0")},
             {QStringLiteral("GIA_ANOSUBSTITUIDA"), retificadora ? o_.anoSubstituida : branco},
             {QStringLiteral("GIA_MESISUBSTITUIDA"), retificadora ? o_.mesISubstituida : branco},
             {QStringLiteral("GIA_MESFSUBSTITUIDA"), retificadora ? o_.mesFSubstituida : branco},
             {QStringLiteral("GIA_TIPOGIASUBSTITUIDA"),
              retificadora ? primeiro(o_.tipoGiaSubstituida) : QStringLiteral("0")},
             {QStringLiteral("GIA_FORMAENTRSUBSTITUIDA"), primeiro(o_.formaEntrSubst)},
             {QStringLiteral("GIA_ANOMUDANCA"), retificadora ? o_.anoMudanca : branco},
             {QStringLiteral("GIA_MESMUDANCA"), retificadora ? o_.mesMudanca : branco},
             {QStringLiteral("JUSTIF_CODIGO"), retificadora ? primeiro(o_.justifCodigo) : QStringLiteral("0")}},
            docEmpresa);
    // The state registration was copied into the prefix, so the header query is no longer needed.
    cabecalho.close();

    // registraLinhasMS selects from GIA_MS_RUN, so the table has to be created before that call.
    criaTabela(QStringLiteral("GIA_MS_RUN"), QStringLiteral("Q_MS_LINHAS"));
    registraLinhasMS(arquivo);
    registraSemCfop(arquivo, QStringLiteral("01"), QStringLiteral("Cfop_Codigo"), false);
    registraAjustesNulos(arquivo);
    {
        const QList<decl::SomaGrupos::Valor> valores = decl::SomaGrupos::valores(
            {"ValorContabil", "BaseCalcIntegral", "Imposto", "IsentaNaoTributada", "Outras", "BaseCalcSubstTrib",
             "ImpostoRetidoSubstTrib"});
        // The groups are given by CFOP, rate and UF with the seven amounts listed above, under the
        // same query name and generation that the loop below reads.
        somaGrupos(decl::SomaGrupos(QStringLiteral("GIA_OPERACOES"),
                                    {QStringLiteral("CFOP"), QStringLiteral("ALIQUOTA"), QStringLiteral("UF")}, valores),
                   QStringLiteral("Q_Operacoes"), g);
        kdb::Query q(db_, sql(QStringLiteral("Q_Operacoes"), g));
        for (abre(q); !q.eof(); q.next())
            escreve(QStringLiteral("01"), linha(q),
                    QStringLiteral("CFOP %1, UF %2")
                        .arg(q.field(QStringLiteral("Cfop_Codigo")).asString(),
                             q.field(QStringLiteral("UF_Sigla")).asString()));
    }
    // 03 goes with 02: both only when the assessment has qualifying lines.
    bool temApuracao = false;
    {
        // A single 02 is written, from the first row. Its presence is kept in temApuracao, which
        // also decides on 03 and 51 after this query has gone out of scope.
        kdb::Query q(db_, sql(QStringLiteral("Q_ApuracaoICMS"), g));
        abre(q);
        if (!q.eof()) {
            temApuracao = true;
            escreve(QStringLiteral("02"), linha(q), docEmpresa);
        }
    }
    // 03 gets no values of its own: escreve can fill just its prefix fields.
    if (temApuracao)
        escreve(QStringLiteral("03"), {}, docEmpresa);
    {
        // 04 does not depend on temApuracao, so a company with a rate differential but no
        // assessment row still gets it.
        kdb::Query q(db_, sql(QStringLiteral("Q_DiferencialAliquota"), g));
        abre(q);
        if (!q.eof())
            escreve(QStringLiteral("04"), linha(q), docEmpresa);
    }
    // Without an assessment the credits query is not even opened, so 51 cannot appear in a file
    // that has no 02.
    if (temApuracao) {
        kdb::Query q(db_, sql(QStringLiteral("Q_ApuracaoOutrosCreditos"), g));
        abre(q);
        if (!q.eof())
            escreve(QStringLiteral("51"), linha(q),
                    QStringLiteral("código ") + q.field(QStringLiteral("Credito_Codigo")).asString());
    }
}

} // namespace gia
