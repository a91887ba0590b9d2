// The XML GIA of Mato Grosso: one element line per text line, one blank of
// indentation per level below GIA, every value escaped and the file in the
// ISO-8859-1 it declares.
#include "ExportacaoGIA.h"

#include "LinhasDocumento.h"

#include <declarations/common/ErroDeclaracao.h>

#include <db/Query.h>
#include <textfile/NumberFormat.h>

#include <QHash>
#include <QStringList>

namespace gia {

// Makes a text fit for element content in ISO-8859-1. Characters up to U+00FF are kept or escaped,
// and those above become numeric references: the euro sign, U+20AC, gives &#8364;. The result is
// still a QString; the encoding into bytes happens elsewhere.
QString xmlLatin1(const QString& texto)
{
    QString out;
    out.reserve(texto.size());
    // Composing first turns "a" plus a combining tilde into the single U+00E3, which Latin-1 has;
    // uncomposed, the tilde would come out as a separate reference. toUcs4 joins surrogate pairs,
    // so a character beyond U+FFFF gives one reference and not two.
    for (char32_t c : texto.normalized(QString::NormalizationForm_C).toUcs4()) {
        switch (c) {
        case '&': out += QStringLiteral("&amp;"); break;
        case '<': out += QStringLiteral("&lt;"); break;
        case '>': out += QStringLiteral("&gt;"); break;
        case '"': out += QStringLiteral("&quot;"); break;
        case '\'': out += QStringLiteral("&apos;"); break;
        default:
            // Control characters, tab and line breaks among them, become a blank. XML 1.0 forbids
            // most of those below 0x20, even as references, and a line break would split the
            // element over two text lines.
            if (c < 0x20 || (c >= 0x7F && c < 0xA0))
                out += u' ';
            else if (c > 0xFF)
                out += QStringLiteral("&#%1;").arg(quint32(c));
            else
                out += QChar(char16_t(c));
        }
    }
    return out;
}

// Gives an amount as text with two decimals and a point. Null, invalid and blank values give zero;
// text that is not a number and amounts with a minus sign are refused with ErroDeclaracao.
QString valorMT(const QVariant& valor, const QString& campo)
{
    double v = 0;
    if (valor.isValid() && !valor.isNull()) {
        bool ok = false;
        v = valor.typeId() == QMetaType::QString ? valor.toString().trimmed().replace(u',', u'.').toDouble(&ok)
                                                  : valor.toDouble(&ok);
        // A failed conversion is an error when there was something to convert. Blank text passes
        // this test and counts as 0 below.
        if (!ok && !valor.toString().trimmed().isEmpty())
            throw decl::ErroDeclaracao(QStringLiteral("valor \"%1\" não é um número").arg(valor.toString()));
        if (!ok)
            v = 0;
    }
    // The layout's amounts have no sign, as in the other declarations.
    const QString t = textfile::formatDecimal(v, 2).replace(u',', u'.');
    // The sign is looked for in the formatted text, after rounding, so the test judges exactly
    // what would be written.
    if (t.startsWith(u'-'))
        throw decl::ErroDeclaracao(QStringLiteral("valor negativo (%1) num campo sem sinal").arg(t), QStringLiteral("MT"),
                                   campo);
    return t;
}

namespace {

// Writes the elements straight to the file, one line per call, with nothing held back for later
// correction. Calls to abre and fecha have to nest, because the stack of open elements gives both
// the indentation and the record name under which Nulls are recorded. The file is held by
// reference and must outlive the writer.
class EscritorXml {
public:
    EscritorXml(decl::ArquivoDeclaracao& arquivo, const QString& documento)
        : arquivo_(arquivo)
        , documento_(documento)
    {
    }
    // The text goes out as given, without escaping or indentation, so callers must pass finished
    // markup.
    void linha(const QString& texto) { arquivo_.escreveLivre(QStringLiteral("MT"), texto); }
    void abre(const QString& elemento)
    {
        // The tag is written before the level rises: GIA has no blank before it, GERAL one and
        // IDENTIFICACAO two.
        linha(QString(nivel_, u' ') + u'<' + elemento + u'>');
        ++nivel_;
        abertos_.append(elemento);
    }
    // The level drops before the line is written, which aligns the closing tag with its opening
    // one. The name is not compared with the stack, so the caller must close the innermost
    // element, and closing with nothing open is not allowed.
    void fecha(const QString& elemento)
    {
        --nivel_;
        abertos_.removeLast();
        linha(QString(nivel_, u' ') + QStringLiteral("</") + elemento + u'>');
    }
    // The value is escaped, the name is not, so the name must already be valid in XML. A leaf is
    // not put on the stack: its inconsistencies belong to the element around it.
    void folha(const QString& elemento, const QString& valor)
    {
        linha(QString(nivel_, u' ') + u'<' + elemento + u'>' + xmlLatin1(valor) + QStringLiteral("</") + elemento
              + u'>');
    }

    // An amount the database gave: a Null is written 0.00 and recorded under
    // the element that holds it.
    void valor(const QString& elemento, const QVariant& v)
    {
        // The Null is recorded here because valorMT turns it into 0.00 without a trace. The
        // document named is the writer's own, the company, as no single note is known at this
        // point.
        if (!v.isValid() || v.isNull())
            arquivo_.inconsistencias().registra(abertos_.isEmpty() ? QStringLiteral("GIA") : abertos_.last(), elemento,
                                                documento_, QString(), QStringLiteral("valor nulo, escrito como 0"));
        folha(elemento, valorMT(v, elemento));
    }

    // An amount summed from documents whose Nulls are recorded under the
    // element (as 0): a sum made negative by them is refused naming them,
    // not as a plain negative amount.
    void soma(const QString& elemento, const QVariant& v)
    {
        QString texto;
        // Just the conversion is inside the try; the leaf is written after it, so errors from
        // writing are not taken for a negative sum.
        try {
            texto = valorMT(v, elemento);
        } catch (const decl::ErroDeclaracao& e) {
            const QString registro = abertos_.isEmpty() ? QStringLiteral("GIA") : abertos_.last();
            QStringList nulos;
            // Finds the Nulls that LinhasDocumento recorded for this same element and field. This
            // works if those rows were recorded before the element is written and under exactly
            // the same names; otherwise the list stays empty.
            for (const decl::Inconsistencia& i : arquivo_.inconsistencias().lista())
                if (i.registro == registro && i.campo == elemento && i.motivo.startsWith(QLatin1String("valor nulo")))
                    nulos << i.documento;
            // With no Null to blame, the original error goes on unchanged.
            if (nulos.isEmpty())
                throw;
            // With a Null in incoming note 15, the reason starts "o valor nulo de nota de entrada
            // 15, somado como 0, deixa o" and continues with the caught reason. All notes found
            // are in the text, but the error's document is the first of them.
            throw decl::ErroDeclaracao(QStringLiteral("o valor nulo de %1, somado como 0, deixa o %2")
                                           .arg(nulos.join(QStringLiteral(", ")), e.motivo()),
                                       registro, elemento, nulos.first());
        }
        folha(elemento, texto);
    }

private:
    decl::ArquivoDeclaracao& arquivo_;
    QString documento_;
    // Names of the open elements, innermost last.
    QStringList abertos_;
    // Equals the length of abertos_, as abre and fecha change both together.
    int nivel_ = 0;
};

// A missing or invalid date gives empty text, so the element is still written, without content.
QString dataMT(const kdb::Field& f)
{
    const QDate d = f.asDate();
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// The text is taken by value, so the caller's copy is untouched. Removing "/-" from "MT-1234/O-5"
// leaves "MT1234O5".
QString semCaracteres(QString texto, const QString& tirar)
{
    for (QChar c : tirar)
        texto.remove(c);
    return texto;
}

// Every column after the first `pula` as a leaf: amounts by name (valr...), the rest as text.
// Stock amounts are empty for a period without documents: 0.00, not recorded.
void folhas(EscritorXml& xml, const kdb::Query& q, int pula = 0, bool registraNulo = true)
{
    // Column names become element names as they are, in the order of the SELECT, so renaming or
    // moving a column in the query changes the file. The prefix "valr" is matched with its case; a
    // column that lacks it skips the number check and is written as plain text.
    for (int i = pula; i < q.fieldCount(); ++i) {
        const QString nome = q.fieldName(i);
        if (nome.startsWith(QLatin1String("valr")) && !registraNulo)
            xml.soma(nome, q.value(i));
        else if (nome.startsWith(QLatin1String("valr")))
            xml.valor(nome, q.value(i));
        else
            xml.folha(nome, q.value(i).toString());
    }
}

} // namespace

// The document rows of the MT elements, recorded under the element that
// holds the amount: a Null amount of ENTRADASSAIDAS (GIA_MT_RUN), with the
// CFOP checked against its direction, of the annexes (GIA_MT_RUN's
// interstate rows, GIA_ANEXOI_RUN) when they are written, and a Null ICMS
// base of ESTOQUE (GIA_ESTOQUE_RUN) in the taxed stock of its class, in
// FINAL and, before the period, in INICIAL.
void ExportacaoGIA::registraLinhasMT(decl::ArquivoDeclaracao& arquivo)
{
    LinhasDocumento linhas(arquivo);
    {
        kdb::Query q(db_, QStringLiteral("SELECT * FROM GIA_ESTOQUE_RUN ORDER BY CLASSE, DIRECAO, NUMERO"));
        // The fields are named as the columns of Q_ESTOQUE are written, because EscritorXml::soma
        // compares the strings. A class not listed gives a null pointer, and its rows are passed
        // over.
        const QHash<QString, const char*> tributada{{QStringLiteral("PR"), "valrMateriaPrimaTributada"},
                                                   {QStringLiteral("ME"), "valrMercadoriaTributada"},
                                                   {QStringLiteral("PA"), "valrProdutosAcabadosTributada"},
                                                   {QStringLiteral("PE"), "valrProdutosElaboracaoTributada"}};
        for (q.open(); !q.eof(); q.next()) {
            const char* campo = tributada.value(q.field(QStringLiteral("CLASSE")).asString());
            if (!campo)
                continue;
            // A row before the period counts in both stocks, so its Null is recorded twice, once
            // under each element. The record is part of the key in LinhasDocumento, so the second
            // is not dropped as a repeat. The names INICIAL and FINAL must equal the PERIODO
            // values for soma to find them.
            if (q.field(QStringLiteral("ANTES")).asInt() == 1)
                linhas.nulos(QStringLiteral("INICIAL"), q, {{"BASE_CALCULO_ICMS", campo}});
            linhas.nulos(QStringLiteral("FINAL"), q, {{"BASE_CALCULO_ICMS", campo}});
        }
    }
    {
        kdb::Query q(db_, QStringLiteral("SELECT * FROM GIA_MT_RUN ORDER BY CFOP, DIRECAO, NUMERO"));
        for (q.open(); !q.eof(); q.next()) {
            linhas.nulos(QStringLiteral("ENTRADASSAIDAS"), q,
                         {{"VALOR_CONTABIL", "valrContabil"}, {"BASE_CALCULO_ICMS", "valrBaseCalculo"},
                          {"VALOR_ICMS", "valrImposto"}});
            linhas.cfop(QStringLiteral("ENTRADASSAIDAS"), QStringLiteral("codgCfop"), q);
            // The annexes repeat amounts of rows already recorded above, so a Null is recorded
            // again under the annex element, but not when the annexes will not be written.
            if (!o_.movimentacaoExercicio || q.field(QStringLiteral("ANEXOIII")).asInt() != 1)
                continue;
            // Incoming rows have one pair of fields. Outgoing rows are split by whether the buyer
            // is a contributor, and the Null must be recorded under the column that took the
            // amount.
            if (q.field(QStringLiteral("DIRECAO")).asString() == QLatin1String("E"))
                linhas.nulos(QStringLiteral("ENTRADAS"), q,
                             {{"VALOR_CONTABIL", "valrContabil"}, {"BASE_CALCULO_ICMS", "valrBaseCalculo"}});
            else if (q.field(QStringLiteral("NAO_CONTRIBUINTE")).asInt() == 1)
                linhas.nulos(QStringLiteral("SAIDAS"), q,
                             {{"VALOR_CONTABIL", "valrContabilNaoContribuinte"},
                              {"BASE_CALCULO_ICMS", "valrBaseCalculoNaoContribuinte"}});
            else
                linhas.nulos(QStringLiteral("SAIDAS"), q,
                             {{"VALOR_CONTABIL", "valrContabilContribuinte"},
                              {"BASE_CALCULO_ICMS", "valrBaseCalculoContribuinte"}});
        }
    }
    // The same option guards the writing of ANEXOI, which keeps the inconsistencies to elements
    // present in the file.
    if (o_.movimentacaoExercicio) {
        kdb::Query q(db_, QStringLiteral("SELECT * FROM GIA_ANEXOI_RUN ORDER BY MUNICIPIO, NUMERO"));
        for (q.open(); !q.eof(); q.next())
            linhas.nulos(QStringLiteral("ANEXOI"), q, {{"VALOR", "valrContabil"}});
    }
}

// Writes the document from top to bottom: prolog, GERAL, then the run tables and their
// inconsistencies, then stock, assessment, payments, movements and the optional annexes. The order
// of the calls is the order in the file, as nothing is buffered here.
void ExportacaoGIA::escreveMT(decl::ArquivoDeclaracao& arquivo)
{
    const Geracao g = p_.geracao;
    kdb::Query geral(db_, sql(QStringLiteral("Q_GERAL"), g));
    abre(geral);
    // Without its city or a fiscal-year configuration the GIA has no header:
    // nothing is declared rather than an empty document.
    if (geral.eof())
        throw decl::ErroDeclaracao(
            QStringLiteral("a empresa %1 não tem a cidade do seu CEP cadastrada ou não há Configuração do Exercício "
                           "para ela (ou para a sua matriz); a GIA não foi gerada.")
                .arg(p_.empresa),
            QStringLiteral("GERAL"));

    // The company is the document named in inconsistencies that the writer records itself.
    EscritorXml xml(arquivo, QStringLiteral("empresa %1").arg(p_.empresa));
    // Prolog lines go through linha and not abre, because they have no closing tag and must not
    // count as a level.
    xml.linha(QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"));
    xml.linha(QStringLiteral("<!DOCTYPE GIA SYSTEM \"DTDGia.DTD\">"));
    xml.abre(QStringLiteral("GIA"));

    xml.abre(QStringLiteral("GERAL"));
    xml.abre(QStringLiteral("IDENTIFICACAO"));
    xml.folha(QStringLiteral("ie"), geral.field(QStringLiteral("ie")).asString());
    xml.folha(QStringLiteral("perIni"), p_.dataInicial.toString(QStringLiteral("dd/MM/yyyy")));
    xml.folha(QStringLiteral("perFin"), p_.dataFinal.toString(QStringLiteral("dd/MM/yyyy")));
    xml.folha(QStringLiteral("tipo"), primeiro(o_.tipo));
    xml.folha(QStringLiteral("motivo"), primeiro(o_.motivo));
    xml.fecha(QStringLiteral("IDENTIFICACAO"));

    xml.abre(QStringLiteral("CONTRIBUINTE"));
    xml.folha(QStringLiteral("tipoCont"), geral.field(QStringLiteral("tipoCont")).asString());
    xml.folha(QStringLiteral("razaosocial"), geral.field(QStringLiteral("razaosocial")).asString().trimmed());
    // The opening bracket is dropped and the closing one becomes a hyphen: "(65)1234567" gives
    // "(0XX)65-1234567".
    xml.folha(QStringLiteral("fone"),
              QStringLiteral("(0XX)")
                  + geral.field(QStringLiteral("FONE")).asString().trimmed().remove(u'(').replace(u')', u'-'));
    xml.folha(QStringLiteral("escrtcontabil"), geral.field(QStringLiteral("escrtcontabil")).asString());
    xml.folha(QStringLiteral("datajucemat"), dataMT(geral.field(QStringLiteral("datajucemat"))));
    xml.folha(QStringLiteral("datasefaz"), dataMT(geral.field(QStringLiteral("datasefaz"))));
    xml.fecha(QStringLiteral("CONTRIBUINTE"));

    xml.abre(QStringLiteral("OUTRASINFORMACOES"));
    xml.folha(QStringLiteral("periodicidade"), primeiro(o_.periodicidade));
    xml.folha(QStringLiteral("municipioOrigem"), geral.field(QStringLiteral("municipioOrigem")).asString());
    // The fiscal CNAE is its seven digits: "4632-0/01" gives 4632001.
    QString cnae;
    for (QChar c : geral.field(QStringLiteral("Cnae")).asString())
        if (c.isDigit())
            cnae += c;
    // A CNAE without any digit, or none at all, is replaced by this fixed code, so the element is
    // never empty.
    xml.folha(QStringLiteral("cnaeFiscal"), cnae.isEmpty() ? QStringLiteral("5154301") : cnae);
    // Going through valorMT gives blank cash amounts as zero and refuses negative ones, naming the
    // element.
    xml.folha(QStringLiteral("caixaInicio"), valorMT(o_.caixaInicio, QStringLiteral("caixaInicio")));
    xml.folha(QStringLiteral("caixaFinal"), valorMT(o_.caixaFinal, QStringLiteral("caixaFinal")));
    xml.folha(QStringLiteral("funcionariosInicio"),
              o_.funcionariosInicio.trimmed().isEmpty() ? QStringLiteral("0") : o_.funcionariosInicio.trimmed());
    xml.folha(QStringLiteral("funcionariosFinal"),
              o_.funcionariosFinal.trimmed().isEmpty() ? QStringLiteral("0") : o_.funcionariosFinal.trimmed());
    xml.folha(QStringLiteral("tipoContabilista"), primeiro(o_.tipoContabilista));
    // The cut to eleven characters comes after the separators are removed, so they do not use up
    // any of the eleven.
    xml.folha(QStringLiteral("crcContabilista"),
              semCaracteres(geral.field(QStringLiteral("CONTADOR_CRC")).asString().trimmed(), QStringLiteral("/-"))
                  .left(11));
    xml.folha(QStringLiteral("dataGeracaoArquivo"), dataMT(geral.field(QStringLiteral("dataGeracaoArquivo"))));
    xml.folha(QStringLiteral("movimentacaoPeriodo"), o_.movimentacaoPeriodo ? QStringLiteral("S") : QStringLiteral("N"));
    xml.folha(QStringLiteral("movimentacaoExercicio"),
              o_.movimentacaoExercicio ? QStringLiteral("S") : QStringLiteral("N"));
    xml.folha(QStringLiteral("versaoprog"), geral.field(QStringLiteral("versaoprog")).asString().trimmed());
    xml.fecha(QStringLiteral("OUTRASINFORMACOES"));
    xml.fecha(QStringLiteral("GERAL"));
    geral.close();

    // registraLinhasMT reads all three tables. GIA_ANEXOI_RUN is created whatever the options are,
    // though it is read there just when the annexes are written.
    criaTabela(QStringLiteral("GIA_ESTOQUE_RUN"), QStringLiteral("Q_ESTOQUE_LINHAS"));
    criaTabela(QStringLiteral("GIA_MT_RUN"), QStringLiteral("Q_MT_LINHAS"));
    criaTabela(QStringLiteral("GIA_ANEXOI_RUN"), QStringLiteral("Q_AnexoI_LINHAS"));
    // This has to precede ESTOQUE: soma explains a negative stock by the Nulls recorded here, and
    // would otherwise report a plain negative amount.
    registraLinhasMT(arquivo);
    registraSemCfop(arquivo, QStringLiteral("ENTRADASSAIDAS"), QStringLiteral("codgCfop"), true);
    registraAjustesNulos(arquivo);
    {
        kdb::Query q(db_, sql(QStringLiteral("Q_ESTOQUE"), g));
        // ESTOQUE is opened outside the loop, so it is written even when the query has no rows.
        xml.abre(QStringLiteral("ESTOQUE"));
        for (abre(q); !q.eof(); q.next()) {
            const QString periodo = q.field(QStringLiteral("PERIODO")).asString();
            xml.abre(periodo);
            // The first column, PERIODO, is skipped because it already gave the element its name.
            // The false sends the amounts to soma, so an empty stock is written as 0.00 without an
            // inconsistency.
            folhas(xml, q, 1, false);
            // Always nothing, written as every other amount.
            xml.folha(QStringLiteral("valrEstoqueTerceirosOutras"), valorMT(0));
            xml.fecha(periodo);
        }
        xml.fecha(QStringLiteral("ESTOQUE"));
    }
    {
        kdb::Query q(db_, sql(QStringLiteral("Q_APURACAO"), g));
        // A row makes its own APURACAO; without rows the element does not appear at all.
        for (abre(q); !q.eof(); q.next()) {
            xml.abre(QStringLiteral("APURACAO"));
            folhas(xml, q);
            xml.fecha(QStringLiteral("APURACAO"));
        }
    }
    {
        // These names go into the file letter by letter, in this order, and their amounts are
        // fixed at 0.00 without any query.
        static const char* const kRecolhimento[] = {
            "valrRecolhidoPrazoIcmsNormal", "valrRecolhidoPrazoIcmsImportacao", "valrRecolhidoPrazoIcmsDiferencial",
            "valrRecolhidoPrazoIcmsDiferencialConsumo", "valrRecolhidoPrazoIcmsSubstituicao",
            "valrRecolhidoPrazoIcmsGarantido", "valrRecolhidoVencidoIcmsNormal", "valrRecolhidoVencidoIcmsImportacao",
            "valrRecolhidoVencidoIcmsDiferencial", "valrRecolhidoVencidoIcmsDiferencialConsumo",
            "valrRecolhidoVencidoIcmsSubstituicao", "valrVencidoNaoRecolhidoIcmsNormal",
            "valrVencidoNaoRecolhidoIcmsImportacao", "valrVencidoNaoRecolhidoIcmsDiferencial",
            "valrVencidoNaoRecolhidoIcmsDiferencialConsumo", "valrVencidoNaoRecolhidoIcmssubstituicao",
            "valrBeneficiosFiscaisIcmsNormal", "valrSaldoDevedorEstimativa", "valrSaldoCredorEstimativa"};
        xml.abre(QStringLiteral("RECOLHIMENTO"));
        // The month comes from the start of the period and has two digits, so March gives "03".
        xml.folha(QStringLiteral("mesReferencia"), p_.dataInicial.toString(QStringLiteral("MM")));
        for (const char* e : kRecolhimento)
            xml.folha(QString::fromLatin1(e), QStringLiteral("0.00"));
        xml.fecha(QStringLiteral("RECOLHIMENTO"));
    }
    {
        kdb::Query q(db_, sql(QStringLiteral("Q_ENTRADASSAIDAS"), g));
        for (abre(q); !q.eof(); q.next()) {
            xml.abre(QStringLiteral("ENTRADASSAIDAS"));
            folhas(xml, q);
            // This leaf is not a column of the query; it follows those that folhas wrote, still
            // inside the element.
            xml.folha(QStringLiteral("valrImpostoRetido"), QStringLiteral("0.00"));
            xml.fecha(QStringLiteral("ENTRADASSAIDAS"));
        }
    }
    // ANEXO holds the ANEXOI elements alone. ANEXOIII and the ANEXOVI elements are its siblings,
    // directly under GIA, so ANEXO is closed before they start.
    if (o_.movimentacaoExercicio) {
        xml.abre(QStringLiteral("ANEXO"));
        {
            kdb::Query q(db_, sql(QStringLiteral("Q_AnexoI"), g));
            for (abre(q); !q.eof(); q.next()) {
                xml.abre(QStringLiteral("ANEXOI"));
                xml.folha(QStringLiteral("tipoAnexo"), QStringLiteral("1"));
                xml.folha(QStringLiteral("codgMunicipio"), q.field(QStringLiteral("codgMunicipio")).asString());
                xml.folha(QStringLiteral("codgCop"), QStringLiteral("3"));
                xml.valor(QStringLiteral("valrContabil"), q.field(QStringLiteral("valrContabil")).value);
                xml.fecha(QStringLiteral("ANEXOI"));
            }
        }
        xml.fecha(QStringLiteral("ANEXO"));
        xml.abre(QStringLiteral("ANEXOIII"));
        {
            kdb::Query q(db_, sql(QStringLiteral("Q_ANEXOIII_ENTRADA"), g));
            for (abre(q); !q.eof(); q.next()) {
                xml.abre(QStringLiteral("ENTRADAS"));
                xml.folha(QStringLiteral("codgUfExtendida"), q.field(QStringLiteral("codgUfExtendida")).asString());
                // The columns are taken by name and not through folhas, because two fixed leaves
                // have to stand between valrOutras and valrDemaisValores.
                for (const char* e : {"valrContabil", "valrBaseCalculo", "valrOutras"})
                    xml.valor(QString::fromLatin1(e), q.field(QString::fromLatin1(e)).value);
                xml.folha(QStringLiteral("valrPetroleoEnergia"), QStringLiteral("0.00"));
                xml.folha(QStringLiteral("valrOutrosProdutos"), QStringLiteral("0.00"));
                xml.valor(QStringLiteral("valrDemaisValores"), q.field(QStringLiteral("valrDemaisValores")).value);
                xml.fecha(QStringLiteral("ENTRADAS"));
            }
        }
        {
            kdb::Query q(db_, sql(QStringLiteral("Q_ANEXOIII_SAIDA"), g));
            for (abre(q); !q.eof(); q.next()) {
                xml.abre(QStringLiteral("SAIDAS"));
                folhas(xml, q);
                xml.folha(QStringLiteral("valrIcmsCobradoPorSubstituicao"), QStringLiteral("0.00"));
                xml.fecha(QStringLiteral("SAIDAS"));
            }
        }
        xml.fecha(QStringLiteral("ANEXOIII"));
        {
            // ANEXOVI has no enclosing element: one is written per row, and none if there are no
            // rows.
            kdb::Query q(db_, sql(QStringLiteral("Q_ANEXOVI"), g));
            for (abre(q); !q.eof(); q.next()) {
                xml.abre(QStringLiteral("ANEXOVI"));
                folhas(xml, q);
                xml.fecha(QStringLiteral("ANEXOVI"));
            }
        }
    }
    // Closes the root opened after the prolog, which brings the writer back to level 0.
    xml.fecha(QStringLiteral("GIA"));
}

} // namespace gia
