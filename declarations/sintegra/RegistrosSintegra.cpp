/*
 * Defines the layout of each record as a list of short codes and turns them into field
 * definitions. monta() passes each list to numerado() or nomeado(), which name the fields and have
 * campo() parse each code, with conteudo() adding the mark of a suffix. The finished table is
 * built on first use and shared from then on. Two helpers beside it serve the totals: one folds
 * the subtypes of 88 into a single type, the other lists the types to be totalled.
 */
#include "RegistrosSintegra.h"

namespace sintegra {

namespace {

using decl::CampoRegistro;
using decl::DefRegistro;

// The content a short code's suffix marks: "/D" CNPJ or CPF, "/J" CNPJ, "/P" a date of
// the period, "/C" a CFOP ("/C:COLUNA" with the column of its direction,
// "/C:=E" or "/C:=S" the record's own).
CampoRegistro conteudo(CampoRegistro c, const QString& sufixo)
{
    using K = CampoRegistro::Conteudo;
    // Takes what follows the first colon: "C:DIRECAO" gives the column name "DIRECAO", "C:=E"
    // gives "=E" with its equals sign, which tells a fixed direction from a column. A bare "C"
    // gives an empty reference.
    const QString referencia = sufixo.section(u':', 1);
    switch (sufixo.isEmpty() ? u' ' : sufixo.front().unicode()) {
    case 'D':
        c.conteudo = K::CnpjOuCpf;
        break;
    case 'J':
        c.conteudo = K::Cnpj;
        break;
    case 'P':
        c.conteudo = K::DataNoPeriodo;
        break;
    case 'C':
        c.conteudo = K::Cfop;
        c.referencia = referencia;
        break;
    // An empty suffix or an unknown letter leaves the field unmarked, without an error, so a
    // mistyped mark goes unnoticed here.
    default:
        break;
    }
    return c;
}

// One field from a short code: "=text" a constant, "Tn" text, "In" a whole
// number, "Vn" cents, "Zn" zeros, "Bn" blanks; a suffix marks its content.
CampoRegistro campo(const QString& nome, const QString& codigoComSufixo)
{
    // The code must not be empty, as its first character is read at once. Constants are kept out
    // of the split at "/" because their text may hold one, as the "Entradas/Saídas" of 88M does.
    // For other codes "I4/C:DIRECAO" is parsed as "I4" first, then marked with "C:DIRECAO".
    const QChar k = codigoComSufixo.front();
    if (k != u'=' && codigoComSufixo.contains(u'/'))
        return conteudo(campo(nome, codigoComSufixo.section(u'/', 0, 0)), codigoComSufixo.section(u'/', 1));
    const QString& codigo = codigoComSufixo;
    if (k == u'=')
        return CampoRegistro::fixo(nome, codigo.mid(1));
    // A width that is not a number becomes 0, since toInt() gives 0 on failure.
    const int n = codigo.mid(1).toInt();
    switch (k.unicode()) {
    case 'T':
        return CampoRegistro::texto(nome, n);
    case 'I':
        return CampoRegistro::inteiro(nome, n);
    case 'V':
        return CampoRegistro::valor(nome, n);
    case 'Z':
        return CampoRegistro::zeros(nome, n);
    // Besides "B", each letter not handled above ends here as a constant of n blanks.
    default:
        return CampoRegistro::fixo(nome, QString(n, u' '));
    }
}

// Fields CAMPO01, CAMPO02, ... in order.
DefRegistro numerado(const char* tipo, std::initializer_list<const char*> codigos)
{
    // Names come from the position alone, so inserting a code renames the fields after it: a new
    // third code becomes CAMPO03 and the old CAMPO03 becomes CAMPO04. Whatever refers to those
    // names must change with it.
    DefRegistro r{QString::fromLatin1(tipo), {}};
    int i = 0;
    for (const char* c : codigos)
        r.campos << campo(QStringLiteral("CAMPO%1").arg(++i, 2, 10, QLatin1Char('0')), QString::fromUtf8(c));
    return r;
}

// Fields by name: {"NOME", "code"}.
DefRegistro nomeado(const char* tipo, std::initializer_list<std::pair<const char*, const char*>> campos)
{
    // Names are plain ASCII, but codes are read as UTF-8 because a constant may hold accents; as
    // Latin-1 the "í" of 88M would become two characters and lengthen the line.
    DefRegistro r{QString::fromLatin1(tipo), {}};
    for (const auto& [nome, codigo] : campos)
        r.campos << campo(QString::fromLatin1(nome), QString::fromUtf8(codigo));
    return r;
}

// The widths of each list must add up to 126, a constant counting its own characters. Record 10
// gives 2+14+14+35+30+2+10+8+8+1+1+1 = 126. When a field changes width, another must make up the
// difference.
decl::TabelaRegistros monta()
{
    decl::TabelaRegistros t;
    t.adiciona(numerado("10", {"=10", "T14/J", "T14", "T35", "T30", "T2", "T10", "T8", "T8", "=3", "I1", "I1"}));
    t.adiciona(numerado("11", {"=11", "T34", "I5", "T22", "T15", "T8", "T28", "I12"}));
    // "T8/P" marks a date to be held to the period, and "I4/C:DIRECAO" a CFOP whose direction
    // comes from the row's DIRECAO column, as one record carries both entries and exits.
    t.adiciona(numerado("50", {"=50", "I14/D", "T14", "T8/P", "T2", "T2", "T3", "I6", "I4/C:DIRECAO", "=P", "V13", "V13", "V13",
                               "V13", "V13", "I4", "T1"}));
    t.adiciona(numerado("51", {"=51", "I14/D", "T14", "T8/P", "T2", "T3", "I6", "I4/C:DIRECAO", "V13", "V13", "V13", "V13", "B20",
                               "T1"}));
    t.adiciona(numerado("53", {"=53", "I14/D", "T14", "T8/P", "T2", "T2", "T3", "I6", "I4/C:DIRECAO", "=P", "V13", "V13", "Z13",
                               "T1", "B30"}));
    t.adiciona(numerado("54", {"=54", "I14/D", "T2", "T3", "I6", "I4/C:DIRECAO", "T3", "I3", "T14", "I11", "V12", "V12", "V12",
                               "V12", "V12", "I4"}));
    // The two blank fields of 14 stand where records 50 to 53 carry the participant, and the date
    // has no period mark.
    t.adiciona(numerado("61", {"=61", "B14", "B14", "T8", "=02", "T3", "B2", "I6", "I6", "V13", "V13", "V12", "V13",
                               "V13", "I4", "B1"}));
    t.adiciona(numerado("70", {"=70", "I14/D", "T14", "T8/P", "T2", "I2", "T1", "T2", "I6", "I4/C:DIRECAO", "V13", "V14", "V14",
                               "V14", "V14", "T1", "T1"}));
    // The transport document's own model (57 for a CT-e), then the note it carries.
    t.adiciona(numerado("71", {"=71", "I14/D", "T14", "T8", "T2", "I2", "T1", "T2", "I6", "T2", "I14/D", "T14", "T8",
                               "I2", "T3", "I6", "V14", "B12"}));
    t.adiciona(numerado("74", {"=74", "T8", "T14", "I13", "V13", "=1", "Z14", "B14", "B2", "B45"}));
    t.adiciona(numerado("75", {"=75", "T8", "T8", "T14", "T8", "T53", "T6", "I5", "I4", "I5", "V13"}));
    t.adiciona(numerado("76", {"=76", "I14/D", "T14", "T2", "T2", "T2", "I10", "I4/C:DIRECAO", "=1", "T8", "T2", "V13", "V13",
                               "V12", "V12", "V12", "I2", "T1"}));
    t.adiciona(numerado("77", {"=77", "I14/D", "T2", "T2", "T2", "I10", "I4/C:DIRECAO", "=1", "I3", "T11", "I13", "V12", "V12",
                               "V12", "I2", "Z14", "Z10"}));
    t.adiciona(numerado("85", {"=85", "I11", "T8", "=1", "I12", "T8", "T16", "T8", "=99", "I4", "Z8", "T8", "I6",
                               "T8", "I2", "T3", "B19"}));
    t.adiciona(numerado("86", {"=86", "I12", "T8", "I14", "T14", "T2", "I6", "T8", "I2", "T3", "T14", "I11", "V12",
                               "V12", "=1", "B5"}));
    // Mato Grosso do Sul.
    t.adiciona(numerado("88-01", {"=88", "=01", "T6", "=E", "T49", "I4/C:=E", "T2", "T6", "I11", "V13", "V13", "V13",
                                  "I4"}));
    // 88-01 and 88-02 each hold one direction, so their CFOP is tied to a fixed "=E" or "=S" and
    // needs no direction column.
    t.adiciona(numerado("88-02", {"=88", "=02", "T6", "=S", "T50", "I4/C:=S", "T6", "I11", "=S", "V13", "V13", "V13",
                                  "I4"}));
    t.adiciona(numerado("88ST", {"=88", "=ST", "I6", "T8", "I7", "T9", "T5", "T25", "I8", "V9", "T2", "I10", "Z7",
                                 "Z9", "V9", "V8"}));
    // The blanks inside the constants count as width: 25 characters and 9 blanks here, 23 and 11
    // in 88SMS, make 34 each. With 2+3+14+14 before and 59 after, the line has 126.
    t.adiciona(numerado("88SME", {"=88", "=SME", "T14", "T14", "=Sem movimento de entradas         ", "B59"}));
    t.adiciona(numerado("88SMS", {"=88", "=SMS", "T14", "T14", "=Sem movimento de saidas           ", "B59"}));
    t.adiciona(numerado("88EC", {"=88", "=EC", "T39", "I11", "T10", "I11", "T50", "=1"}));
    t.adiciona(numerado("88SF", {"=88", "=SF", "T35", "T14", "T11", "T11", "T50", "=1"}));
    // São Paulo's GRF.
    t.adiciona(nomeado("88C", {{"TIPO", "=88"}, {"SUBTIPO", "=C"}, {"CNPJ_CPF", "T14"}, {"MODELO", "I2"},
                               {"SERIE", "T3"}, {"NUMERO", "I6"}, {"CFOP", "I4/C:=E"}, {"NUMERO_ITEM", "I3"},
                               {"CODIGO_PRODUTO", "T14"}, {"QUANTIDADE", "I11"}, {"BC_ST_ORIGEM", "V12"},
                               {"ICMS_ST", "V12"}, {"ICMS_ST_COMPLEMENTAR", "Z12"}, {"BC_RETENCAO", "Z12"},
                               {"PARCELA_IMPOSTO_RETIDO", "Z12"}, {"BRANCOS", "B6"}}));
    // From here the fields go by name, so the order of this list sets only their place in the
    // line, and a field can be moved without renaming the others.
    t.adiciona(nomeado("88D", {{"TIPO", "=88"}, {"SUBTIPO", "=D"}, {"CNPJ_CPF", "T14"}, {"IE", "T14"}, {"UF", "T2"},
                               {"MODELO", "I2"}, {"SERIE", "T3"}, {"NUMERO", "I6"}, {"EMITENTE", "=P"},
                               {"DATA_EMISSAO", "T8"}, {"DATA_ENTRADA", "T8"}, {"CNPJ_CPF_ENTRADA", "T14"},
                               {"UF_ENTRADA", "T2"}, {"IE_ENTRADA", "T14"}, {"CNPJ_CPF_REC", "T14"},
                               {"UF_REC", "T2"}, {"IE_REC", "T14"}, {"BRANCOS", "B5"}}));
    t.adiciona(nomeado("88E", {{"TIPO", "=88"}, {"SUBTIPO", "=E"}, {"CNPJ_CPF", "T14"}, {"IE", "T14"},
                               {"CODIGO_PRODUTO", "T14"}, {"CODIGO_PRODUTO_SEFAZ", "T14"}, {"BRANCOS", "B67"}}));
    // Only the first plate and its state are filled from data; the second and third pairs are
    // blanks of the same widths, 7 and 2, which keep the later positions in place.
    t.adiciona(nomeado("88T", {{"TIPO", "=88"}, {"SUBTIPO", "=T"}, {"CNPJ_CPF", "T14"}, {"DATA_RECEBIMENTO", "T8"},
                               {"UF", "T2"}, {"MODELO", "T2"}, {"SERIE", "T3"}, {"NUMERO", "I6"},
                               {"EMITENTE", "=P"}, {"CIF_FOB", "T1"}, {"CNPJCPF_FRETE", "I14"},
                               {"UF_FRETE", "T2"}, {"IE_FRETE", "T14"}, {"MODAL", "I1"}, {"PLACA_1", "T7"},
                               {"UF_1", "T2"}, {"PLACA_2", "B7"}, {"UF_2", "B2"}, {"PLACA_3", "B7"},
                               {"UF_3", "B2"}, {"BRANCOS", "B28"}}));
    // 126 bytes like every record (the message leaves 77 blanks).
    t.adiciona(nomeado("88M", {{"TIPO", "=88"}, {"SUBTIPO", "=M"}, {"CNPJ_CPF", "T14"},
                               {"MENSAGEM", "=Sem Movimento de Entradas/Saídas"}, {"BRANCOS", "B77"}}));
    // The trailer: the informant, then up to nine pairs of type (2) and count
    // (8), blank-filled, and the number of 90 lines.
    t.adiciona(nomeado("90", {{"TIPO", "=90"}, {"CNPJ", "T14/J"}, {"IE", "T14"}, {"TOTAIS", "T95"},
                              {"LINHAS_90", "I1"}}));
    return t;
}

} // namespace

const decl::TabelaRegistros& registrosSintegra()
{
    // A local static is built on the first call, once even with several threads, and lives until
    // the program ends, so callers may keep the reference.
    static const decl::TabelaRegistros tabela = monta();
    return tabela;
}

QString tipoContado(const QString& tipo)
{
    // "88-01", "88ST" and "88C" are layouts of their own in the table but share the first two
    // characters of their lines, so they count together as "88". Other types are returned as they
    // came.
    if (tipo.startsWith(QLatin1String("88")))
        return QStringLiteral("88");
    return tipo;
}

const QStringList& tiposTotalizados()
{
    // Types 10, 11 and 90 are not totalled. "88" appears once for all its subtypes, matching what
    // tipoContado() returns, so counts must be kept under that folded type.
    static const QStringList tipos{QStringLiteral("50"), QStringLiteral("51"), QStringLiteral("53"),
                                   QStringLiteral("54"), QStringLiteral("60"), QStringLiteral("61"),
                                   QStringLiteral("70"), QStringLiteral("71"), QStringLiteral("74"),
                                   QStringLiteral("75"), QStringLiteral("76"), QStringLiteral("77"),
                                   QStringLiteral("85"), QStringLiteral("86"), QStringLiteral("88")};
    return tipos;
}

} // namespace sintegra
