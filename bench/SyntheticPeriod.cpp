/*
 * Fills an ERP database with invented fiscal documents for one month and its surroundings.
 * generate() works in one transaction: assessment() clones a closed ICMS assessment into the
 * month, then lines() writes the registers with cadastros() and lets a Gerador draw documents from
 * a seeded generator. Each document is a vector of Linha with the header repeated on every line,
 * and goes through Insercao to the two view tables or through NotasBrutas to the raw ones. Linha
 * points into the registers, so these must stay alive and unmoved until the last document is
 * written.
 */
#include "SyntheticPeriod.h"

#include <erp/ErpDatabase.h>
#include <erp/routines/Session.h>

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

// ---------------------------------------------------------------- registers

struct Material {
    qint64 codigo = 0;
    std::string produto; // empty: a plain material without a product
    std::string descricao;
    std::string ncm;
    std::string unidade;
    // An EAN-13 for a material with a product, the text "SEM GTIN" for the others.
    std::string gtin;
    // Set only on materials without a product; it selects the use-and-consumption CFOPs and, on
    // entries from another state, the rate difference.
    bool usoConsumo = false;
    bool converteCaixa = false; // also moved in boxes of 12 (registered factor)
    bool converteFardo = false; // also moved in bundles (no registered factor)
};

struct Participante {
    // Also the customer and the supplier code, because cadastros() writes the same number to all
    // three tables.
    qint64 id = 0;
    std::string nome;
    std::string cpfCnpj;
    // Empty for a natural person, and then stored as Null.
    std::string ie;
    std::string tipo;
    std::string uf;
    qint64 municipio = 0;
};

// A state the participants can come from. Its weight steers the draw in cadastros(), and its code
// opens the access key of the entries its participants issue.
struct Uf {
    const char* sigla;
    const char* codigoIbge; // state code of the access key
    qint64 municipio;       // a city of the state
    // Null where the state has no postal code here; the participant's CEP is then Null as well.
    const char* cep;
    int peso; // share of the participants, in percent
};

// The first state, MS, is the companies' own: Gerador treats a participant from there as internal
// and anyone else as interstate. The weights add up to 100, but the draw uses their sum, so they
// may be changed freely as long as they stay positive.
const Uf kUfs[] = {
    {"MS", "50", 5002704, "79002333", 50},  {"SP", "35", 3550308, "01310-100", 15},
    {"PR", "41", 4106902, nullptr, 10},     {"RJ", "33", 3304557, nullptr, 10},
    {"MT", "51", 5103403, "78005-000", 10}, {"PE", "26", 2611606, "50030-230", 5},
};

// Parallel to kNomes: entry i of both describes one fiscal class, stored under code 1001 + i. The
// loops take their length from this array, so kNomes needs at least as many entries.
const char* const kNcm[] = {
    "04022110", "04061010", "16010000", "16025000", "02013000", "02071400", "19059090",
    "22021000", "20098990", "34011190", "34022000", "48191000", "39233000", "73102990",
    "84186999", "17049020", "18069000", "21069090", "04031000", "04051000",
};

const char* const kNomes[] = {
    "Leite UHT integral", "Queijo minas padrao",  "Linguica defumada", "Hamburguer bovino", "Carne bovina resfriada",
    "Frango congelado",   "Biscoito amanteigado", "Agua mineral",      "Suco de uva",       "Sabonete em barra",
    "Detergente neutro",  "Caixa de papelao",     "Garrafa plastica",  "Lata de aco",       "Camara fria",
    "Doce de leite",      "Achocolatado em po",   "Mistura para bolo", "Iogurte natural",   "Manteiga com sal",
};

// Materials take these in turn by i % 5, so the length is tied to that divisor. "UN" materials may
// also be moved in boxes.
const char* const kUnidades[] = {"UN", "KG", "CX", "LT", "PC"};

// Check digits of the mod-11 codes (CNPJ, CPF, access key, EAN).
int mod11(const std::string& digits, int firstWeight, int maxWeight)
{
    // Weights run from the last digit to the first, rise by one and return to 2 after maxWeight.
    // For "123" with weights from 2: 3*2 + 2*3 + 1*4 = 16, remainder 5, check digit 11 - 5 = 6.
    int sum = 0;
    int w = firstWeight;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        sum += (*it - '0') * w;
        w = w == maxWeight ? 2 : w + 1;
    }
    const int r = sum % 11;
    // Remainders 0 and 1 would give 11 and 10, which are not single digits, so both become 0.
    return r < 2 ? 0 : 11 - r;
}

// Fixed-width decimal text: digits(7, 3) is "007". A value too long keeps its last digits, so
// digits(12345, 3) is "345" and the width holds whatever the value.
std::string digits(quint64 value, int width)
{
    std::string s = std::to_string(value);
    if (int(s.size()) < width)
        s.insert(0, std::size_t(width - int(s.size())), '0');
    return s.substr(s.size() - std::size_t(width));
}

// Eight digits of base, the branch "0001" and two check digits, the second computed over the first
// as well. Base 40000000 gives "400000000001", then 0, then 6: "40000000000106". Distinct bases of
// up to eight digits give distinct numbers.
std::string cnpj(quint64 base)
{
    std::string s = digits(base, 8) + "0001";
    s += char('0' + mod11(s, 2, 9));
    s += char('0' + mod11(s, 2, 9));
    return s;
}

// Nine digits of base and two check digits, with weights falling from the length + 1 down to 2.
// Base 300000000: 3*10 = 30, 300 % 11 = 3; then 3*11 + 3*2 = 39, 390 % 11 = 5, giving
// "30000000035".
std::string cpf(quint64 base)
{
    std::string s = digits(base, 9);
    for (int k = 0; k < 2; ++k) {
        int sum = 0;
        for (std::size_t i = 0; i < s.size(); ++i)
            sum += (s[i] - '0') * int(s.size() + 1 - i);
        const int r = (sum * 10) % 11;
        // A remainder of 10 does not fit in one digit and becomes 0.
        s += char('0' + (r == 10 ? 0 : r));
    }
    return s;
}

// Prefix "789", nine digits of base and the check digit, with weights 1 and 3 in turn from the
// left. Base 50001 gives "789000050001", whose weighted sum is 58, so the check digit is 2.
std::string ean13(quint64 base)
{
    std::string s = "789" + digits(base, 9);
    int sum = 0;
    for (std::size_t i = 0; i < s.size(); ++i)
        sum += (s[i] - '0') * (i % 2 == 0 ? 1 : 3);
    // The outer remainder turns 10 into 0 when the sum is already a multiple of ten.
    s += char('0' + (10 - sum % 10) % 10);
    return s;
}

// Rounds to cents, halves away from zero. Amounts are rounded when they are computed and again
// when they are summed, so that binary residue does not pile up in the totals.
double round2(double v)
{
    return std::round(v * 100.0) / 100.0;
}

std::string isoDate(const QDate& d)
{
    return d.toString(Qt::ISODate).toStdString();
}

// -------------------------------------------------------------- item lines

// One item line with its document's header columns repeated, as the views
// hold them.
struct Linha {
    // True for an entry, false for an exit; it decides the table, the CFOP family and the tax
    // codes.
    bool entrada = false;
    qint64 empresa = 1;
    qint64 idItem = 0;
    qint64 idNota = 0;
    qint64 sequencial = 0;
    qint64 numeroItem = 0;
    std::string numero, serie, chave, emissao, entradaSaida, codSit, situacaoNfe;
    // Both pointers lead into the vectors of Cadastros and are not owned. The binders dereference
    // them without a test, so a line must have both set before it is inserted.
    const Participante* part = nullptr;
    const Material* mat = nullptr;
    std::string cfop, unidade, cst, cstIpi, cstPis, observacoes, observacoesLivros, codAjusteDifal;
    std::string formaPagamento, modalidadeFrete, contaContabil;
    double quantidade = 0, unitario = 0, total = 0, desconto = 0, frete = 0, despesas = 0, contabil = 0;
    double baseIcms = 0, aliqIcms = 0, reducao = 0, icms = 0, isentas = 0, outras = 0;
    double baseSt = 0, aliqSt = 0, st = 0;
    double baseIpi = 0, aliqIpi = 0, ipi = 0, ipiIsentas = 0, ipiOutras = 0;
    double difalBase = 0, difalAliq = 0, difal = 0;
    double basePis = 0, aliqPis = 0, pis = 0, aliqCofins = 0, cofins = 0;
    double totalDocumento = 0, totalProdutos = 0, volumes = 0, pesoBruto = 0, pesoLiquido = 0;
    qint64 categoria = 0;
};

// Binds without copying: SQLite keeps the pointer, so the string must live until the statement has
// been stepped. Insercao::insere() meets this by binding and stepping while it holds the line. An
// empty string is stored as Null, which is how unset text fields of a Linha reach the table.
void text(sqlite3_stmt* s, int i, const std::string& v)
{
    if (v.empty())
        sqlite3_bind_null(s, i);
    else
        sqlite3_bind_text(s, i, v.data(), int(v.size()), SQLITE_STATIC);
}

using Binder = void (*)(sqlite3_stmt*, int, const Linha&);
// Which of the two view tables has a column: both, the entries' alone or the exits' alone.
enum Tabelas { Ambas, SoEntradas, SoSaidas };

// One column of the view tables and how to take its value from a line. The binder is a plain
// function pointer, so the lambdas in the table below cannot capture anything; whatever they need
// must be in Linha.
struct Coluna {
    const char* nome;
    Binder bind;
    Tabelas tabelas = Ambas;
};

// The view columns the generator fills; a column the schema lacks is left
// out of the insert and reported.
const Coluna kColunas[] = {
    {"CODIGO_EMPRESA", [](sqlite3_stmt* s, int i, const Linha& l) { sqlite3_bind_int64(s, i, l.empresa); }},
    {"ID_ITEM_NOTA", [](sqlite3_stmt* s, int i, const Linha& l) { sqlite3_bind_int64(s, i, l.idItem); }},
    {"SEQUENCIAL_NOTA", [](sqlite3_stmt* s, int i, const Linha& l) { sqlite3_bind_int64(s, i, l.sequencial); }},
    {"ID_NOTA_FISCAL", [](sqlite3_stmt* s, int i, const Linha& l) { sqlite3_bind_int64(s, i, l.idNota); }},
    {"NUMERO", [](sqlite3_stmt* s, int i, const Linha& l) { text(s, i, l.numero); }},
    {"SERIE", [](sqlite3_stmt* s, int i, const Linha& l) { text(s, i, l.serie); }},
    {"MODELO", [](sqlite3_stmt* s, int i, const Linha&) { sqlite3_bind_text(s, i, "55", 2, SQLITE_STATIC); }},
    {"ESPECIE", [](sqlite3_stmt* s, int i, const Linha&) { sqlite3_bind_text(s, i, "NFE", 3, SQLITE_STATIC); }},
    {"CHAVE", [](sqlite3_stmt* s, int i, const Linha& l) { text(s, i, l.chave); }},
    {"DATA_EMISSAO", [](sqlite3_stmt* s, int i, const Linha& l) { text(s, i, l.emissao); }},
    {"DATA_SAIDA_ENTRADA", [](sqlite3_stmt* s, int i, const Linha& l) { text(s, i, l.entradaSaida); }},
    {"COD_SIT", [](sqlite3_stmt* s, int i, const Linha& l) { text(s, i, l.codSit); }},
    {"SITUACAO_NFE", [](sqlite3_stmt* s, int i, const Linha& l) { text(s, i, l.situacaoNfe); }},
    {"FORMA_EMISSAO", [](sqlite3_stmt* s, int i, const Linha&) { sqlite3_bind_text(s, i, "1", 1, SQLITE_STATIC); }},
    {"REGISTRO_EFD", [](sqlite3_stmt* s, int i, const Linha&) { sqlite3_bind_text(s, i, "C100", 4, SQLITE_STATIC); }},
    {"GERAREGISTROITEM", [](sqlite3_stmt* s, int i, const Linha&) { sqlite3_bind_int(s, i, 1); }},
    {"ID_ENTIDADE", [](sqlite3_stmt* s, int i, const Linha& l) { sqlite3_bind_int64(s, i, l.part->id); }},
    {"CPF_CNPJ", [](sqlite3_stmt* s, int i, const Linha& l) { text(s, i, l.part->cpfCnpj); }},
    {"RAZAO_SOCIAL", [](sqlite3_stmt* s, int i, const Linha& l) { text(s, i, l.part->nome); }},
    {"RG_INSCRICAO", [](sqlite3_stmt* s, int i, const Linha& l) { text(s, i, l.part->ie); }},
    {"TIPO_PESSOA", [](sqlite3_stmt* s, int i, const Linha& l) { text(s, i, l.part->tipo); }},
    {"UF", [](sqlite3_stmt* s, int i, const Linha& l) { text(s, i, l.part->uf); }},
    {"CFOP", [](sqlite3_stmt* s, int i, const Linha& l) { text(s, i, l.cfop); }},
    {"CODIGO_MATERIAL", [](sqlite3_stmt* s, int i, const Linha& l) { sqlite3_bind_int64(s, i, l.mat->codigo); }},
    {"CODIGO_PRODUTO", [](sqlite3_stmt* s, int i, const Linha& l) { text(s, i, l.mat->produto); }},
    {"DESCRICAO", [](sqlite3_stmt* s, int i, const Linha& l) { text(s, i, l.mat->descricao); }},
    {"NCM", [](sqlite3_stmt* s, int i, const Linha& l) { text(s, i, l.mat->ncm); }},
    {"GTIN", [](sqlite3_stmt* s, int i, const Linha& l) { text(s, i, l.mat->gtin); }},
    {"UNIDADE_MEDIDA", [](sqlite3_stmt* s, int i, const Linha& l) { text(s, i, l.unidade); }},
    {"QUANTIDADE", [](sqlite3_stmt* s, int i, const Linha& l) { sqlite3_bind_double(s, i, l.quantidade); }},
    {"VALOR_UNITARIO", [](sqlite3_stmt* s, int i, const Linha& l) { sqlite3_bind_double(s, i, l.unitario); }},
    {"TOTAL_ITEM", [](sqlite3_stmt* s, int i, const Linha& l) { sqlite3_bind_double(s, i, l.total); }},
    {"VALOR_DESCONTO", [](sqlite3_stmt* s, int i, const Linha& l) { sqlite3_bind_double(s, i, l.desconto); }},
    {"DESPESAS_ACESSORIAS", [](sqlite3_stmt* s, int i, const Linha& l) { sqlite3_bind_double(s, i, l.despesas); }},
    {"VALOR_CONTABIL", [](sqlite3_stmt* s, int i, const Linha& l) { sqlite3_bind_double(s, i, l.contabil); }},
    {"CST_ICMS", [](sqlite3_stmt* s, int i, const Linha& l) { text(s, i, l.cst); }},
    {"BASE_CALCULO_ICMS", [](sqlite3_stmt* s, int i, const Linha& l) { sqlite3_bind_double(s, i, l.baseIcms); }},
    {"ALIQUOTA_ICMS", [](sqlite3_stmt* s, int i, const Linha& l) { sqlite3_bind_double(s, i, l.aliqIcms); }},
    {"ALIQUOTA_REDUCAO_ICMS", [](sqlite3_stmt* s, int i, const Linha& l) { sqlite3_bind_double(s, i, l.reducao); }},
    {"VALOR_ICMS", [](sqlite3_stmt* s, int i, const Linha& l) { sqlite3_bind_double(s, i, l.icms); }},
    {"VALOR_ICMS_ISENTAS", [](sqlite3_stmt* s, int i, const Linha& l) { sqlite3_bind_double(s, i, l.isentas); }},
    {"VALOR_ICMS_OUTRAS", [](sqlite3_stmt* s, int i, const Linha& l) { sqlite3_bind_double(s, i, l.outras); }},
    {"BASE_CALCULO_ICMS_ST", [](sqlite3_stmt* s, int i, const Linha& l) { sqlite3_bind_double(s, i, l.baseSt); }},
    {"ALIQUOTA_ICMS_ST", [](sqlite3_stmt* s, int i, const Linha& l) { sqlite3_bind_double(s, i, l.aliqSt); }},
    {"VALOR_ICMS_ST", [](sqlite3_stmt* s, int i, const Linha& l) { sqlite3_bind_double(s, i, l.st); }},
    {"CST_IPI", [](sqlite3_stmt* s, int i, const Linha& l) { text(s, i, l.cstIpi); }},
    {"BASE_CALCULO_IPI", [](sqlite3_stmt* s, int i, const Linha& l) { sqlite3_bind_double(s, i, l.baseIpi); }},
    {"ALIQUOTA_IPI", [](sqlite3_stmt* s, int i, const Linha& l) { sqlite3_bind_double(s, i, l.aliqIpi); }},
    {"VLR_IPI_ITEM", [](sqlite3_stmt* s, int i, const Linha& l) { sqlite3_bind_double(s, i, l.ipi); }},
    {"VALOR_IPI_ISENTAS", [](sqlite3_stmt* s, int i, const Linha& l) { sqlite3_bind_double(s, i, l.ipiIsentas); }},
    {"VALOR_IPI_OUTRAS", [](sqlite3_stmt* s, int i, const Linha& l) { sqlite3_bind_double(s, i, l.ipiOutras); }},
    {"DIFERENCIAL_ALIQUOTA_ICMS",
     [](sqlite3_stmt* s, int i, const Linha& l) { sqlite3_bind_double(s, i, l.difalAliq); }},
    {"VALOR_ICMS_DIFERENCIAL", [](sqlite3_stmt* s, int i, const Linha& l) { sqlite3_bind_double(s, i, l.difal); }},
    {"BASE_CALCULO_DIFERENCIAL",
     [](sqlite3_stmt* s, int i, const Linha& l) { sqlite3_bind_double(s, i, l.difalBase); }, SoEntradas},
    {"VALOR_FCP", [](sqlite3_stmt* s, int i, const Linha&) { sqlite3_bind_double(s, i, 0); }},
    {"COD_AJUSTE_DIFAL", [](sqlite3_stmt* s, int i, const Linha& l) { text(s, i, l.codAjusteDifal); }},
    {"ID_CATEGORIA", [](sqlite3_stmt* s, int i, const Linha& l) { sqlite3_bind_int64(s, i, l.categoria); }},
    {"SIMPLES_NACIONAL", [](sqlite3_stmt* s, int i, const Linha&) { sqlite3_bind_int(s, i, 0); }},
    {"OBSERVACOES", [](sqlite3_stmt* s, int i, const Linha& l) { text(s, i, l.observacoes); }},
    {"OBSERVACOES_LIVROS", [](sqlite3_stmt* s, int i, const Linha& l) { text(s, i, l.observacoesLivros); }},
    {"ID_ITEM_ENTRADA", [](sqlite3_stmt* s, int i, const Linha& l) { sqlite3_bind_int64(s, i, l.idItem); }, SoEntradas},
    // Entries are the suppliers' documents, exits the group's own.
    {"EMITENTE", [](sqlite3_stmt* s, int i, const Linha& l) { sqlite3_bind_int(s, i, l.entrada ? 1 : 0); }},
    // The document's header values and the item's taxes that block C writes.
    {"TIPO_DOCUMENTO", [](sqlite3_stmt* s, int i, const Linha& l) { sqlite3_bind_int(s, i, l.entrada ? 0 : 1); }},
    {"VALOR_TOTAL", [](sqlite3_stmt* s, int i, const Linha& l) { sqlite3_bind_double(s, i, l.totalDocumento); }},
    {"TOTAL_PRODUTOS", [](sqlite3_stmt* s, int i, const Linha& l) { sqlite3_bind_double(s, i, l.totalProdutos); }},
    {"FORMA_PAGAMENTO", [](sqlite3_stmt* s, int i, const Linha& l) { text(s, i, l.formaPagamento); }},
    {"VALOR_FRETE", [](sqlite3_stmt* s, int i, const Linha& l) { sqlite3_bind_double(s, i, l.frete); }},
    {"MODALIDADE_FRETE", [](sqlite3_stmt* s, int i, const Linha& l) { text(s, i, l.modalidadeFrete); }},
    {"TOTAL_FCP", [](sqlite3_stmt* s, int i, const Linha&) { sqlite3_bind_double(s, i, 0); }},
    {"IND_MOV", [](sqlite3_stmt* s, int i, const Linha&) { sqlite3_bind_text(s, i, "0", 1, SQLITE_STATIC); }},
    {"CST_PIS", [](sqlite3_stmt* s, int i, const Linha& l) { text(s, i, l.cstPis); }},
    {"BASE_CALCULO_PIS", [](sqlite3_stmt* s, int i, const Linha& l) { sqlite3_bind_double(s, i, l.basePis); }},
    {"ALIQUOTA_PIS", [](sqlite3_stmt* s, int i, const Linha& l) { sqlite3_bind_double(s, i, l.aliqPis); }},
    {"VALOR_PIS", [](sqlite3_stmt* s, int i, const Linha& l) { sqlite3_bind_double(s, i, l.pis); }},
    {"CST_COFINS", [](sqlite3_stmt* s, int i, const Linha& l) { text(s, i, l.cstPis); }},
    {"BASE_CALCULO_COFINS", [](sqlite3_stmt* s, int i, const Linha& l) { sqlite3_bind_double(s, i, l.basePis); }},
    {"ALIQUOTA_COFINS", [](sqlite3_stmt* s, int i, const Linha& l) { sqlite3_bind_double(s, i, l.aliqCofins); }},
    {"VALOR_COFINS", [](sqlite3_stmt* s, int i, const Linha& l) { sqlite3_bind_double(s, i, l.cofins); }},
    {"CONTA_CONTABIL", [](sqlite3_stmt* s, int i, const Linha& l) { text(s, i, l.contaContabil); }},
    {"VALOR_REDUCAO_BASE_CALCULO",
     [](sqlite3_stmt* s, int i, const Linha& l) { sqlite3_bind_double(s, i, round2(l.reducao * l.total / 100)); }},
    {"ORIGEM", [](sqlite3_stmt* s, int i, const Linha&) { sqlite3_bind_text(s, i, "FE", 2, SQLITE_STATIC); },
     SoEntradas},
    {"POSSUI_REGIME_ESPECIAL", [](sqlite3_stmt* s, int i, const Linha&) { sqlite3_bind_int(s, i, 0); }, SoEntradas},
    {"IMPORTACAO", [](sqlite3_stmt* s, int i, const Linha&) { sqlite3_bind_int(s, i, 0); }, SoEntradas},
    {"IND_PERFIL", [](sqlite3_stmt* s, int i, const Linha&) { sqlite3_bind_text(s, i, "A", 1, SQLITE_STATIC); },
     SoSaidas},
    {"CODIGO_MUNICIPIO", [](sqlite3_stmt* s, int i, const Linha& l) { sqlite3_bind_int64(s, i, l.part->municipio); },
     SoSaidas},
    {"QUANTIDADE_VOLUMES", [](sqlite3_stmt* s, int i, const Linha& l) { sqlite3_bind_double(s, i, l.volumes); },
     SoSaidas},
    {"PESO_BRUTO", [](sqlite3_stmt* s, int i, const Linha& l) { sqlite3_bind_double(s, i, l.pesoBruto); }, SoSaidas},
    {"PESO_LIQUIDO", [](sqlite3_stmt* s, int i, const Linha& l) { sqlite3_bind_double(s, i, l.pesoLiquido); }, SoSaidas},
};

// One prepared insert into a view table, over the columns it has.
class Insercao {
public:
    // Builds the insert from the columns of kColunas that suit the direction and that the table
    // really has. Missing ones are added to ausentes once, even when both tables lack them. A
    // column that belongs only to the other direction is skipped before that test and is not
    // reported.
    Insercao(sqlite3* db, const char* tabela, bool entradas, QStringList& ausentes)
        : db_(db)
    {
        // The dot is part of the table's name, not a schema separator, so the name is passed as a
        // value here and quoted in the insert. Names are put in upper case to match kColunas.
        QStringList existentes;
        erp::forEachRow(db, QStringLiteral("SELECT name FROM pragma_table_info(?1)"), {QString::fromLatin1(tabela)},
                        [&](const QVariantList& r) { existentes << r.value(0).toString().toUpper(); });
        QStringList nomes;
        QStringList marcas;
        for (const Coluna& c : kColunas) {
            if ((c.tabelas == SoEntradas && !entradas) || (c.tabelas == SoSaidas && entradas))
                continue;
            const QString nome = QString::fromLatin1(c.nome);
            if (!existentes.contains(nome)) {
                if (!ausentes.contains(nome))
                    ausentes << nome;
                continue;
            }
            // colunas_, nomes and marcas grow together, so the column at index i has the
            // placeholder ?(i + 1); insere() relies on that. Adding to one of them alone would
            // shift values into the wrong columns.
            colunas_.push_back(&c);
            nomes << nome;
            marcas << QStringLiteral("?%1").arg(nomes.size());
        }
        const QByteArray sql = QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                                   .arg(QString::fromLatin1(tabela), nomes.join(u','), marcas.join(u','))
                                   .toUtf8();
        // If this fails the destructor does not run, but SQLite has left stmt_ null, so nothing
        // remains to be finalized.
        if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &stmt_, nullptr) != SQLITE_OK)
            throw erp::ErpError(QString::fromUtf8(sqlite3_errmsg(db)));
    }
    ~Insercao() { sqlite3_finalize(stmt_); }
    Insercao(const Insercao&) = delete;
    Insercao& operator=(const Insercao&) = delete;

    // Writes one line. Every column is bound anew on each call, which matters because the reset
    // keeps the old bindings, and those may point to strings of a line that is already gone.
    void insere(const Linha& l)
    {
        for (std::size_t i = 0; i < colunas_.size(); ++i)
            colunas_[i]->bind(stmt_, int(i) + 1, l);
        if (sqlite3_step(stmt_) != SQLITE_DONE)
            throw erp::ErpError(QString::fromUtf8(sqlite3_errmsg(db_)));
        sqlite3_reset(stmt_);
    }

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    std::vector<const Coluna*> colunas_;
};

// ------------------------------------------------------------ raw documents

// One prepared insert of the named columns, bound in their order.
class InsercaoBruta {
public:
    // Column names and later bindings are matched by position alone: the first call to i(), d() or
    // t() fills the first name, and so on. Nothing checks the types or the count, so a change to a
    // column list needs the same change in the chain of calls in NotasBrutas::documento().
    InsercaoBruta(sqlite3* db, const char* tabela, std::initializer_list<const char*> colunas)
        : db_(db)
    {
        std::string nomes, marcas;
        int n = 0;
        for (const char* c : colunas) {
            // n is raised here, so the first column gets no comma and the placeholder ?1.
            const char* separador = n++ ? "," : "";
            nomes += separador + std::string(c);
            marcas += separador + std::string("?") + std::to_string(n);
        }
        const std::string sql = "INSERT INTO \"" + std::string(tabela) + "\" (" + nomes + ") VALUES (" + marcas + ")";
        if (sqlite3_prepare_v2(db, sql.c_str(), int(sql.size()), &stmt_, nullptr) != SQLITE_OK)
            throw erp::ErpError(QString::fromUtf8(sqlite3_errmsg(db)));
    }
    ~InsercaoBruta() { sqlite3_finalize(stmt_); }
    InsercaoBruta(const InsercaoBruta&) = delete;
    InsercaoBruta& operator=(const InsercaoBruta&) = delete;

    // Binds the next column and returns the object, so that a row reads as one chain ended by
    // grava().
    InsercaoBruta& i(qint64 v)
    {
        sqlite3_bind_int64(stmt_, ++col_, v);
        return *this;
    }
    InsercaoBruta& d(double v)
    {
        sqlite3_bind_double(stmt_, ++col_, v);
        return *this;
    }
    // Empty: Null.
    InsercaoBruta& t(const std::string& v)
    {
        // The text is copied, unlike in Insercao, because callers pass temporaries such as
        // std::to_string(...) that are gone before grava() runs in a later statement.
        if (v.empty())
            sqlite3_bind_null(stmt_, ++col_);
        else
            sqlite3_bind_text(stmt_, ++col_, v.data(), int(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    // Writes the row and makes the statement ready for the next. Clearing the bindings leaves a
    // column not bound next time Null instead of the previous row's value, and col_ returns to 0
    // so that the next chain starts at the first column.
    void grava()
    {
        if (sqlite3_step(stmt_) != SQLITE_DONE)
            throw erp::ErpError(QString::fromUtf8(sqlite3_errmsg(db_)));
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
        col_ = 0;
    }

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    int col_ = 0;
};

// The categories of the raw documents: what they route to the book and to
// the registers of a month of NF-e (entries and exits of model 55).
constexpr qint64 kCategoriaBruta = 9901;

// The documents as the ERP keeps them before the views (the layouts of
// 2009 to 2011 read these): the note and its items, the book row of each
// direction with an entry's credited taxes, an exit's IPI.
class NotasBrutas {
public:
    // Prepares the six inserts at once, so a table or column absent from the schema throws here,
    // before any document is written.
    explicit NotasBrutas(sqlite3* db)
        : nota_(db, "KORVA_NFE.NOTA_FISCAL",
                {"ID_NOTA_FISCAL",
                 "CODIGO_EMPRESA",
                 "TIPO_DOCUMENTO",
                 "CATEGORIA",
                 "SITUACAO",
                 "MODELO",
                 "SERIE",
                 "NUMERO",
                 "CHAVE_ACESSO",
                 "DATA_EMISSAO",
                 "DATA_SAIDA_ENTRADA",
                 "ORIGEM",
                 "FINALIDADE_EMISSAO",
                 "EMITENTE",
                 "ID_ENTIDADE_DEST",
                 "TIPO_DEST",
                 "NOME_DEST",
                 "CPF_CNPJ_DESTINATARIO",
                 "INSCRICAO_ESTADUAL_DESTINATARIO",
                 "CODIGO_PAIS_DEST",
                 "UF_DEST",
                 "CODIGO_MUNICIPIO_DEST",
                 "LOGRADOURO_DEST",
                 "NUMERO_DEST",
                 "BAIRRO_DEST",
                 "VALOR_TOTAL",
                 "TOTAL_PRODUTOS",
                 "VALOR_DESCONTO",
                 "FORMA_PAGAMENTO",
                 "MODALIDADE_FRETE",
                 "VALOR_FRETE",
                 "DESPESAS_ACESSORIAS",
                 "BASE_CALCULO_ICMS",
                 "VALOR_ICMS",
                 "BASE_CALCULO_ICMS_ST",
                 "VALOR_ICMS_ST",
                 "VALOR_IPI",
                 "VALOR_PIS",
                 "VALOR_COFINS",
                 "INF_COMPLEMENTARES",
                 "QUANTIDADE_VOLUMES",
                 "PESO_BRUTO",
                 "PESO_LIQUIDO",
                 "FORMA_EMISSAO"})
        , item_(db, "KORVA_NFE.ITEM_NOTA",
                {"ID_ITEM_NOTA",
                 "ID_NOTA_FISCAL",
                 "CODIGO_PRODUTO",
                 "CODIGO_MATERIAL",
                 "DESCRICAO",
                 "NCM",
                 "CFOP",
                 "UNIDADE_MEDIDA",
                 "QUANTIDADE",
                 "VALOR_UNITARIO",
                 "TOTAL_ITEM",
                 "VALOR_DESCONTO",
                 "VALOR_FRETE",
                 "VALOR_SEGURO",
                 "DESPESAS_ACESSORIAS",
                 "CST_ICMS",
                 "BASE_CALCULO_ICMS",
                 "ALIQUOTA_ICMS",
                 "VALOR_ICMS",
                 "ALIQUOTA_REDUCAO",
                 "BASE_CALCULO_ST",
                 "ALIQUOTA_ICMS_ST",
                 "VALOR_ICMS_ST",
                 "CST_IPI",
                 "BASE_CALCULO_IPI",
                 "ALIQUOTA_IPI",
                 "VALOR_IPI",
                 "CST_PIS",
                 "BASE_CALCULO_PIS",
                 "ALIQUOTA_PIS",
                 "VALOR_PIS",
                 "CST_COFINS",
                 "BASE_CALCULO_COFINS",
                 "ALIQUOTA_COFINS",
                 "VALOR_COFINS"})
        , saida_(db, "KORVA_MAT.NOTA_SAIDA", {"SEQUENCIAL_NOTA_SAIDA", "CODIGO_EMPRESA", "ID_NOTA_FISCAL", "ORIGEM"})
        , entrada_(db, "KORVA_MAT.NOTA_ENTRADA",
                   {"SEQUENCIAL_NOTA_ENTRADA", "CODIGO_EMPRESA", "NOTA_ENTRADA", "SERIE", "DATA_ENTRADA",
                    "DATA_EMISSAO", "ID_NOTA_FISCAL"})
        , tributoEntrada_(db, "KORVA_MAT.TRIBUTACAO_ENTRADA",
                          {"ID_TRIBUTACAO_ENTRADA", "SEQUENCIAL_NOTA_ENTRADA", "CODIGO_TIPO_IMPOSTO",
                           "CODIGO_NATUREZA_OPERACAO", "BASE_CALCULO", "ALIQUOTA", "IMPOSTO_CREDITADO"})
        , tributoSaida_(db, "KORVA_FIS.TRIBUTACAO_SAIDA",
                        {"ID_TRIBUTACAO_SAIDA", "ID_NOTA_FISCAL", "ID_ITEM_NOTA", "TIPO_TRIBUTO", "BASE_CALCULO",
                         "ALIQUOTA", "VALOR"})
    {
    }

    // One document: its lines, the header's columns repeated on each.
    void documento(const std::vector<Linha>& linhas)
    {
        // The first line stands for the header, so linhas must not be empty. Columns that are
        // totals of the document are summed from the lines below, except the document and product
        // totals, which the caller has already set on each line.
        const Linha& h = linhas.front();
        double desconto = 0, frete = 0, despesas = 0, base = 0, icms = 0, baseSt = 0, st = 0, ipi = 0, pis = 0,
               cofins = 0;
        for (const Linha& l : linhas) {
            desconto += l.desconto;
            frete += l.frete;
            despesas += l.despesas;
            base += l.baseIcms;
            icms += l.icms;
            baseSt += l.baseSt;
            st += l.st;
            ipi += l.ipi;
            pis += l.pis;
            cofins += l.cofins;
        }
        const Participante& p = *h.part;
        // These calls follow the column list of nota_ in the constructor one for one. The payment
        // and freight codes go through std::stoi, which throws on empty text, so both must be set
        // on the line.
        nota_.i(h.idNota)
            .i(h.empresa)
            .i(h.entrada ? 0 : 1)
            .i(kCategoriaBruta)
            .t(h.codSit == "02" ? "C" : "N")
            .t("55")
            .t(h.serie)
            .t(h.numero)
            .t(h.chave)
            .t(h.emissao)
            .t(h.entradaSaida)
            .t("M")
            .i(1)
            .i(h.entrada ? 1 : 0)
            .i(p.id)
            .t(p.tipo)
            .t(p.nome)
            .t(p.cpfCnpj)
            .t(p.ie)
            .i(1058)
            .t(p.uf)
            .i(p.municipio)
            .t("Rua Sintética")
            .t(std::to_string(1 + (p.id - 300001) % 2000))
            .t("Centro")
            .d(h.totalDocumento)
            .d(h.totalProdutos)
            .d(round2(desconto))
            .i(std::stoi(h.formaPagamento))
            .i(std::stoi(h.modalidadeFrete))
            .d(round2(frete))
            .d(round2(despesas))
            .d(round2(base))
            .d(round2(icms))
            .d(round2(baseSt))
            .d(round2(st))
            .d(round2(ipi))
            .d(round2(pis))
            .d(round2(cofins))
            .t(h.observacoes);
        // An entry has no volumes or weights. Three empty texts store Null and still use up the
        // three positions, so that the last column, FORMA_EMISSAO, receives its "1".
        if (h.entrada)
            nota_.t("").t("").t("");
        else
            nota_.d(h.volumes).d(h.pesoBruto).d(h.pesoLiquido);
        nota_.t("1").grava();

        for (const Linha& l : linhas) {
            // Product, description and NCM come from the material, while the unit comes from the
            // line, since a line may be in boxes or bundles of a material registered in another
            // unit.
            const Material& m = *l.mat;
            item_.i(l.idItem)
                .i(l.idNota)
                .t(m.produto)
                .i(m.codigo)
                .t(m.descricao)
                .t(m.ncm)
                .t(l.cfop)
                .t(l.unidade)
                .d(l.quantidade)
                .d(l.unitario)
                .d(l.total)
                .d(l.desconto)
                .d(l.frete)
                .d(0)
                .d(l.despesas)
                .t(l.cst)
                .d(l.baseIcms)
                .d(l.aliqIcms)
                .d(l.icms)
                .d(l.reducao)
                .d(l.baseSt)
                .d(l.aliqSt)
                .d(l.st)
                .t(l.cstIpi)
                .d(l.baseIpi)
                .d(l.aliqIpi)
                .d(l.ipi)
                .t(l.cstPis)
                .d(l.basePis)
                .d(l.aliqPis)
                .d(l.pis)
                .t(l.cstPis)
                .d(l.basePis)
                .d(l.aliqCofins)
                .d(l.cofins)
                .grava();
            // One row per exit item that has IPI, under the item's own id, which is unique since
            // an item has at most one such row. Items without IPI leave no row.
            if (!l.entrada && l.ipi > 0)
                tributoSaida_.i(l.idItem).i(l.idNota).i(l.idItem).i(2).d(l.baseIpi).d(l.aliqIpi).d(l.ipi).grava();
        }

        // An exit needs just its link to the note; the credited taxes after this point belong to
        // entries.
        if (!h.entrada) {
            saida_.i(h.sequencial).i(h.empresa).i(h.idNota).t("M").grava();
            return;
        }
        // The two dates are cut to their first ten characters, the date without a time. The number
        // is stored as an integer, so it must be numeric text.
        entrada_.i(h.sequencial)
            .i(h.empresa)
            .i(std::stoll(h.numero))
            .t(h.serie)
            .t(h.entradaSaida.substr(0, 10))
            .t(h.emissao.substr(0, 10))
            .i(h.idNota)
            .grava();
        // The credited ICMS by nature of operation, in the order the lines
        // name them, and the IPI credited.
        std::vector<std::string> naturezas;
        // Keeps first appearance order instead of sorting, so the ids given below follow the
        // lines.
        for (const Linha& l : linhas)
            if (std::find(naturezas.begin(), naturezas.end(), l.cfop) == naturezas.end())
                naturezas.push_back(l.cfop);
        // Tax rows are numbered from the note's id times 100, which leaves 99 ids per note. Note
        // 70000001 starts at 7000000101, and the IPI row takes the number after the last CFOP.
        qint64 id = h.idNota * 100;
        for (const std::string& cfop : naturezas) {
            double b = 0, v = 0, aliquota = 0;
            for (const Linha& l : linhas)
                if (l.cfop == cfop) {
                    b += l.baseIcms;
                    v += l.icms;
                    // One row covers lines of different rates, and the highest is recorded. Exempt
                    // lines carry rate 0 and may share the CFOP; the maximum keeps them from
                    // hiding the rate of the taxed ones.
                    aliquota = std::max(aliquota, l.aliqIcms);
                }
            tributoEntrada_.i(++id).i(h.sequencial).i(1).t(cfop).d(round2(b)).d(aliquota).d(round2(v)).grava();
        }
        // A single row for the whole note, under the first line's CFOP. Lines without IPI have
        // base 0 and add nothing. The rate of 10 must agree with the one item() gives to entries.
        if (ipi > 0) {
            double b = 0;
            for (const Linha& l : linhas)
                b += l.baseIpi;
            tributoEntrada_.i(++id).i(h.sequencial).i(2).t(h.cfop).d(round2(b)).d(10).d(round2(ipi)).grava();
        }
    }

private:
    InsercaoBruta nota_;
    InsercaoBruta item_;
    InsercaoBruta saida_;
    InsercaoBruta entrada_;
    InsercaoBruta tributoEntrada_;
    InsercaoBruta tributoSaida_;
};

// The random choices, from one seeded generator.
class Sorteio {
public:
    // Every draw advances the same generator, so adding, removing or reordering a draw changes
    // everything generated after it for a given seed.
    explicit Sorteio(quint64 seed)
        : rng_(seed)
    {
    }
    // Both ends are included, and lo must not exceed hi.
    int entre(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    double valor(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }
    // True with probability p. It takes one draw even for p = 0 or p = 1.
    bool chance(double p) { return valor(0, 1) < p; }
    template <class T>
    const T& um(const std::vector<T>& v)
    {
        // The vector must not be empty. The reference returned is to the element itself, which
        // lets a Linha keep its address.
        return v[std::size_t(entre(0, int(v.size()) - 1))];
    }

private:
    std::mt19937_64 rng_;
};

// What the registers give the line builder.
struct Cadastros {
    // Copies of the entries of materiais that have a product, so that exits can draw from them
    // directly.
    std::vector<Material> produtos;  // materials sold (with a product)
    std::vector<Material> materiais; // every material
    std::vector<Participante> participantes;
};

// A segment of documents: who, when and how many item lines.
struct Trecho {
    // The first day of the month: documents are dated by adding days to it.
    QDate mes;
    bool grupo = true; // companies 1 and 2; else company 3
    // The exact number of item lines to write, over as many documents as they take.
    qint64 linhas = 0;
};

// Draws documents and writes them. The document counter, the exit numbers and the random stream
// carry on from one segment to the next, so one object must write all the segments of a run; a
// second one would start again at the same ids.
class Gerador {
public:
    // brutas: the documents go to the raw tables instead of the views.
    Gerador(sqlite3* db, const Cadastros& c, quint64 seed, QStringList& ausentes, NotasBrutas* brutas = nullptr)
        : db_(db)
        , cad_(c)
        , sorteio_(seed)
        , entradas_(db, "KORVA_FIS.V_NOTA_ENTRADA_ICMS", true, ausentes)
        , saidas_(db, "KORVA_FIS.V_NOTA_SAIDA_ICMS", false, ausentes)
        , brutas_(brutas)
    {
        // Both view inserts above are prepared even when the documents go to the raw tables, so
        // the view tables must exist in either mode and missing columns are reported in both.
        const QByteArray obs = QByteArrayLiteral(
            "INSERT INTO \"KORVA_FIS.OBSERVACAO_LIVRO\" (ID_OBSERVACAO_LIVRO, ID_NOTA_FISCAL, DESCRICAO) VALUES (?1, ?2, ?3)");
        if (sqlite3_prepare_v2(db, obs.constData(), int(obs.size()), &observacao_, nullptr) != SQLITE_OK)
            throw erp::ErpError(QString::fromUtf8(sqlite3_errmsg(db)));
    }
    ~Gerador() { sqlite3_finalize(observacao_); }
    Gerador(const Gerador&) = delete;
    Gerador& operator=(const Gerador&) = delete;

    // Writes the segment's documents; returns the entry and exit lines.
    std::pair<qint64, qint64> trecho(const Trecho& t, qint64& documentos)
    {
        qint64 entradas = 0;
        qint64 saidas = 0;
        // The last document is cut to what is left, so the lines written match the request
        // exactly. For 23 lines, draws of 14 and 12 give documents of 14 and 9. A count of zero or
        // less writes nothing.
        for (qint64 restam = t.linhas; restam > 0;) {
            const int itens = int(std::min<qint64>(restam, sorteio_.entre(5, 20)));
            const bool entrada = sorteio_.chance(0.4);
            documento(t, entrada, itens);
            (entrada ? entradas : saidas) += itens;
            restam -= itens;
            // Adds to the caller's total and does not start it at zero.
            ++documentos;
        }
        return {entradas, saidas};
    }

private:
    // Draws the header once, copies it into each line, lets item() fill in the rest and writes the
    // document when its totals are known. Needs at least one item, because
    // NotasBrutas::documento() reads the first line.
    void documento(const Trecho& t, bool entrada, int itens)
    {
        Linha h;
        h.entrada = entrada;
        // In the group, seven documents in ten are company 1's and the rest company 2's. Company 3
        // takes no draw.
        h.empresa = t.grupo ? (sorteio_.chance(0.7) ? 1 : 2) : 3;
        ++documento_;
        h.idNota = 70000000 + documento_;
        h.sequencial = 700000 + documento_;
        h.part = &sorteio_.um(cad_.participantes);
        // Same state as the companies. It decides between the CFOPs starting with 1 or 5 and those
        // starting with 2 or 6, and the ICMS rate.
        const bool interno = h.part->uf == "MS";
        const int dia = sorteio_.entre(1, t.mes.daysInMonth());
        const QDate d = t.mes.addDays(dia - 1);
        if (entrada) {
            h.numero = std::to_string(sorteio_.entre(1, 999999));
            h.serie = std::to_string(sorteio_.entre(1, 3));
            // Emitted up to three days earlier, so some fall in the month before.
            h.emissao = isoDate(d.addDays(-sorteio_.entre(0, 3)));
            h.entradaSaida = isoDate(d);
            h.categoria = 1;
        } else {
            // Own numbers run in sequence. Company 2 has a counter of its own, starting at 200001;
            // companies 1 and 3 share the other, starting at 100001.
            h.numero = std::to_string(++numeroSaida_[h.empresa == 2 ? 1 : 0]);
            h.serie = "1";
            h.emissao = isoDate(d);
            // About a third of the exits carry a time after the date, as in "yyyy-MM-dd 09:05:00",
            // and the exit date copies it. The columns therefore hold both forms, and a query
            // comparing them as text meets both.
            if (sorteio_.chance(0.3))
                h.emissao += " " + digits(quint64(sorteio_.entre(8, 17)), 2) + ":"
                           + digits(quint64(sorteio_.entre(0, 59)), 2) + ":00";
            h.entradaSaida = h.emissao;
            h.categoria = 10;
        }
        const bool cancelada = sorteio_.chance(0.01);
        h.codSit = cancelada ? "02" : "00";
        h.situacaoNfe = cancelada ? "C" : "A";
        const std::string emitente = entrada ? h.part->cpfCnpj : std::string("11222333000181");
        // Fixed-width parts, 2 + 4 + 14 + 2 + 3 + 9 + 1 + 8 = 43 digits, and the check digit makes
        // 44. A CPF has 11 digits and is filled up with "000" to the 14 of a CNPJ.
        std::string chave = ufCodigo(entrada ? h.part->uf : std::string("MS"))
                          + d.toString(QStringLiteral("yyMM")).toStdString()
                          + digits(std::stoull(emitente.size() == 14 ? emitente : "000" + emitente), 14) + "55"
                          + digits(std::stoull(h.serie), 3) + digits(std::stoull(h.numero), 9) + "1"
                          + digits(quint64(h.idNota), 8);
        chave += char('0' + mod11(chave, 2, 9));
        h.chave = chave;
        if (sorteio_.chance(0.1))
            h.observacoes = "Pedido " + std::to_string(sorteio_.entre(1000, 99999)) + " - entrega programada";
        // The draw comes before the test of brutas_, so it is taken in both modes and a seed gives
        // the same documents whether they go to the views or to the raw tables.
        if (sorteio_.chance(0.05) && !brutas_) {
            h.observacoesLivros = "S";
            sqlite3_bind_int64(observacao_, 1, 80000000 + documento_);
            sqlite3_bind_int64(observacao_, 2, h.idNota);
            const std::string txt = entrada ? "ICMS retido por substituicao tributaria conforme protocolo"
                                            : "Operacao com diferimento do ICMS conforme regulamento";
            sqlite3_bind_text(observacao_, 3, txt.data(), int(txt.size()), SQLITE_TRANSIENT);
            if (sqlite3_step(observacao_) != SQLITE_DONE)
                throw erp::ErpError(QString::fromUtf8(sqlite3_errmsg(db_)));
            sqlite3_reset(observacao_);
        }
        h.formaPagamento = sorteio_.chance(0.6) ? "1" : "0";
        const bool comFrete = sorteio_.chance(0.1);
        h.modalidadeFrete = comFrete ? "0" : "9";

        std::vector<Linha> linhas;
        linhas.reserve(std::size_t(itens));
        for (int n = 1; n <= itens; ++n) {
            // The copy gives the line every header column. Item 3 of note 70000001 gets id
            // 7000000103, which no longer fits in 32 bits. The scheme has room for 99 items per
            // note; trecho() asks for at most 20.
            Linha l = h;
            l.numeroItem = n;
            l.idItem = h.idNota * 100 + n;
            item(l, interno, cancelada, comFrete);
            linhas.push_back(std::move(l));
        }
        // Totals are known only after the last item, yet every line repeats them, so the lines are
        // built first and completed and written in a second pass. A cancelled document sums to
        // zero.
        double total = 0, produtos = 0, peso = 0;
        for (const Linha& l : linhas) {
            total += l.contabil;
            produtos += l.total;
            peso += l.quantidade;
        }
        Insercao& destino = entrada ? entradas_ : saidas_;
        for (Linha& l : linhas) {
            l.totalDocumento = round2(total);
            l.totalProdutos = round2(produtos);
            l.volumes = itens;
            // The weight is the plain sum of the quantities, whatever their units, and the gross
            // weight is 5% more.
            l.pesoLiquido = round2(peso);
            l.pesoBruto = round2(peso * 1.05);
            if (!brutas_)
                destino.insere(l);
        }
        // The raw tables receive the document whole, since the note row is summed from its lines.
        if (brutas_)
            brutas_->documento(linhas);
    }

    // Fills the line in dependent steps: material, unit and CFOP, then quantity and price, then
    // the ICMS case, which may replace the CFOP and zero the rate, and last the amounts derived
    // from them. The header fields must already be set.
    void item(Linha& l, bool interno, bool cancelada, bool comFrete)
    {
        // Exits draw only from products. Entries take any material in 70% of the lines and a
        // product in the others.
        l.mat = l.entrada && sorteio_.chance(0.7) ? &sorteio_.um(cad_.materiais) : &sorteio_.um(cad_.produtos);
        const Material& m = *l.mat;
        l.unidade = m.unidade;
        // Boxes are tried first, so a material with both conversions goes in bundles in 0.8 * 0.15
        // = 12% of its lines. The quantity is drawn later and without regard to the unit.
        if (m.converteCaixa && sorteio_.chance(0.2))
            l.unidade = "CX";
        else if (m.converteFardo && sorteio_.chance(0.15))
            l.unidade = "FD";
        if (l.entrada) {
            // For entries, use and consumption gives 1556, a material with a product 1102 and any
            // other 1101, with 2 as the first digit when interstate.
            l.cfop = m.usoConsumo ? (interno ? "1556" : "2556") : (interno ? "1101" : "2101");
            if (!m.usoConsumo && !m.produto.empty())
                l.cfop = interno ? "1102" : "2102";
        } else {
            l.cfop = interno ? (sorteio_.chance(0.5) ? "5101" : "5102") : (sorteio_.chance(0.5) ? "6101" : "6102");
        }
        // A cancelled document's lines keep material, unit and CFOP, get fixed tax codes and leave
        // every amount at zero.
        if (cancelada) {
            l.cst = "000";
            l.cstIpi = l.entrada ? "03" : "53";
            l.cstPis = l.entrada ? "70" : "08";
            return;
        }
        // Three lines in ten have a quantity with up to three decimals, such as 12.346; the others
        // have a whole number from 1 to 120.
        l.quantidade = sorteio_.chance(0.3) ? std::round(sorteio_.valor(0.5, 120) * 1000) / 1000
                                            : sorteio_.entre(1, 120);
        l.unitario = round2(sorteio_.valor(0.5, 250));
        l.total = round2(l.quantidade * l.unitario);
        if (sorteio_.chance(0.1))
            l.desconto = round2(l.total * 0.05);
        if (comFrete)
            l.frete = round2(l.total * 0.02);
        // The value after discount, from which all the taxes below start. Freight is left out here
        // and is added only to the line's accounting value.
        const double liquido = l.total - l.desconto;
        l.aliqIcms = interno ? 17 : (sorteio_.chance(0.7) ? 12 : 7);

        // One draw from 1 to 100 picks the ICMS case: 60% fully taxed, 10% with tax substitution,
        // 10% with reduced base, and 5% each for 040, 051, 060 and 090. In the last four the rate
        // is set to 0 and the value goes to exempt or to others.
        const int r = sorteio_.entre(1, 100);
        if (r <= 60) {
            l.cst = "000";
            l.baseIcms = liquido;
        } else if (r <= 70) {
            l.cst = "010";
            l.baseIcms = liquido;
            l.baseSt = round2(liquido * 1.4);
            l.aliqSt = 17;
            // Replaces the CFOP chosen above, whatever the material; the same happens for 060.
            l.cfop = l.entrada ? (interno ? "1401" : "2401") : (interno ? "5401" : "6401");
        } else if (r <= 80) {
            l.cst = "020";
            // A net value of 100.00 gives a base of 66.67 and 33.33 in others, so the two parts
            // still add up to the net value.
            l.reducao = 33.33;
            l.baseIcms = round2(liquido * (1 - l.reducao / 100));
            l.outras = round2(liquido - l.baseIcms);
        } else if (r <= 85) {
            l.cst = "040";
            l.aliqIcms = 0;
            l.isentas = liquido;
        } else if (r <= 90) {
            l.cst = "051";
            l.aliqIcms = 0;
            l.outras = liquido;
        } else if (r <= 95) {
            l.cst = "060";
            l.aliqIcms = 0;
            l.outras = liquido;
            l.cfop = l.entrada ? (interno ? "1403" : "2403") : (interno ? "5405" : "6404");
        } else {
            l.cst = "090";
            l.aliqIcms = 0;
            l.outras = liquido;
        }
        l.icms = round2(l.baseIcms * l.aliqIcms / 100);
        // The tax on the raised base less the line's own ICMS. For 100.00 inside the state: base
        // 140.00, 17% is 23.80, less 17.00 leaves 6.80. This must come after icms is computed.
        if (l.baseSt > 0)
            l.st = round2(std::max(0.0, l.baseSt * l.aliqSt / 100 - l.icms));

        // IPI falls on one exit line in five at 5% and on one entry line in ten at 10%. The rest
        // carry the net value in the IPI others column.
        if (!l.entrada && !m.produto.empty() && sorteio_.chance(0.2)) {
            l.cstIpi = "50";
            l.baseIpi = liquido;
            l.aliqIpi = 5;
            l.ipi = round2(liquido * 0.05);
        } else if (l.entrada && sorteio_.chance(0.1)) {
            l.cstIpi = "00";
            l.baseIpi = liquido;
            l.aliqIpi = 10;
            l.ipi = round2(liquido * 0.10);
        } else {
            l.cstIpi = l.entrada ? "03" : "53";
            l.ipiOutras = liquido;
        }
        // Only goods for own use bought from another state owe the rate difference. At an
        // interstate rate of 12 it is 17 - 12 = 5 points, so 100.00 gives 5.00.
        if (l.entrada && m.usoConsumo && !interno) {
            l.difalBase = liquido;
            l.difalAliq = 17 - l.aliqIcms;
            l.difal = round2(liquido * l.difalAliq / 100);
            // A few without an adjustment code, for the inconsistency check.
            if (!sorteio_.chance(0.05))
                l.codAjusteDifal = "MS70000001";
        }
        l.contaContabil = l.entrada ? "1.1.3.01" : "3.1.1.01";
        l.cstPis = l.entrada ? "50" : "01";
        l.basePis = liquido;
        l.aliqPis = 1.65;
        l.pis = round2(liquido * 0.0165);
        l.aliqCofins = 7.6;
        l.cofins = round2(liquido * 0.076);
        // Tax on top of the price enters, ICMS within it does not. For 100.00 with 5.00 of IPI,
        // 6.80 of substitution and 2.00 of freight the line is worth 113.80, and the document
        // total is the sum of these.
        l.contabil = round2(liquido + l.ipi + l.st + l.frete + l.despesas);
    }

    static std::string ufCodigo(const std::string& uf)
    {
        for (const Uf& u : kUfs)
            if (uf == u.sigla)
                return u.codigoIbge;
        // A state missing from kUfs falls back to the code of MS.
        return "50";
    }

    sqlite3* db_;
    // A reference, not a copy: the lines point into these vectors, so the caller's object must
    // outlive this one and stay unchanged.
    const Cadastros& cad_;
    Sorteio sorteio_;
    Insercao entradas_;
    Insercao saidas_;
    sqlite3_stmt* observacao_ = nullptr;
    // Not owned; null sends the documents to the view tables.
    NotasBrutas* brutas_;
    // Numbers the documents from 1 across all segments; note, sequence and observation ids are
    // this number plus a fixed offset.
    qint64 documento_ = 0;
    qint64 numeroSaida_[2] = {100000, 200000};
};

// The registers the lines refer to; the same seed gives the same rows.
Cadastros cadastros(sqlite3* db, qint64 linhas, quint64 seed)
{
    Cadastros c;
    // The seed is altered so that the registers draw a different stream from the Gerador, which
    // starts from the plain seed. Only the participants use it; the materials depend on their
    // index alone and are the same for every seed.
    Sorteio sorteio(seed ^ 0x9e3779b97f4a7c15ULL);
    // Units and natures of operation may already be in the database; OR IGNORE keeps the rows that
    // are there. Every CFOP and unit that Gerador::item() can choose has a row here, and a new one
    // there needs one too.
    erp::execScript(
        db, QStringLiteral(
                "INSERT OR IGNORE INTO \"KORVA_MAT.UNIDADE_MEDIDA\" (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES "
                "('UN', 'Unidade'), ('KG', 'Quilograma'), ('CX', 'Caixa com 12 unidades'), ('LT', 'Litro'), "
                "('PC', 'Peça'), ('FD', 'Fardo');"
                "INSERT OR IGNORE INTO \"KORVA_MAT.NATUREZA_OPERACAO\" (CODIGO_NATUREZA_OPERACAO, NOME) VALUES "
                "('1101', 'Compra para industrialização'), ('1102', 'Compra para comercialização'), "
                "('1401', 'Compra para industrialização com ST'), ('1403', 'Compra para comercialização com ST'), "
                "('1556', 'Compra de material para uso ou consumo'), "
                "('2101', 'Compra para industrialização'), ('2102', 'Compra para comercialização'), "
                "('2401', 'Compra para industrialização com ST'), ('2403', 'Compra para comercialização com ST'), "
                "('2556', 'Compra de material para uso ou consumo'), "
                "('5101', 'Venda de produção do estabelecimento'), ('5102', 'Venda de mercadoria adquirida'), "
                "('5401', 'Venda de produção com ST'), ('5405', 'Venda de mercadoria com ST retido'), "
                "('6101', 'Venda de produção do estabelecimento'), ('6102', 'Venda de mercadoria adquirida'), "
                "('6401', 'Venda de produção com ST'), ('6404', 'Venda de mercadoria com ST retido');"));

    const int nClasses = int(std::size(kNcm));
    for (int i = 0; i < nClasses; ++i) {
        const QString ncm = QString::fromLatin1(kNcm[i]);
        // Stored with dots: "04022110" becomes "0402.21.10". The lines keep the form without dots
        // from kNcm.
        const QString pontuado = ncm.left(4) + u'.' + ncm.mid(4, 2) + u'.' + ncm.mid(6);
        erp::execSql(db,
                     QStringLiteral("INSERT INTO \"KORVA_FIS.CLASSIFICACAO_FISCAL\" (CODIGO_CLASSIFICACAO_FISCAL, NCM, "
                                    "CEST, DESCRICAO) VALUES (?1, ?2, ?3, ?4)"),
                     {1001 + i, pontuado, i % 4 == 0 ? QVariant(QStringLiteral("17.0%1.00").arg(10 + i)) : QVariant(),
                      QString::fromLatin1(kNomes[i])});
    }

    const int nMateriais = 300;
    for (int i = 0; i < nMateriais; ++i) {
        Material m;
        m.codigo = 30001 + i;
        // In each group of three, two materials have a product and one is plain, so the 300 give
        // 200 products and 100 plain materials, half of the latter for use and consumption.
        const int tipo = i % 3; // 0, 1: a product's material; 2: a plain material
        const int classe = i % nClasses;
        m.descricao = std::string(kNomes[classe]) + " " + digits(quint64(i + 1), 3);
        m.ncm = kNcm[classe];
        m.unidade = kUnidades[i % 5];
        // "UN" falls on multiples of 5, so the box conversion goes to every tenth material.
        // Bundles go to every seventh and get no conversion row below, which gives the reader
        // units without a factor.
        m.converteCaixa = m.unidade == "UN" && i % 2 == 0;
        m.converteFardo = i % 7 == 0;
        m.usoConsumo = tipo == 2 && i % 2 == 0;
        const int tipoItem = tipo != 2 ? 5 : (m.usoConsumo ? 8 : (i % 4 == 1 ? 2 : 3));
        erp::execSql(db,
                     QStringLiteral("INSERT INTO \"KORVA_MAT.MATERIAL\" (CODIGO_MATERIAL, NOME, TIPO_MATERIAL, "
                                    "CODIGO_UNIDADE_MEDIDA, ID_TIPO_ITEM_EFD, CODIGO_CLASSIFICACAO_FISCAL, "
                                    "ALIQUOTA_ICMS_INTERNA, PADRAO_CODIGO_BARRA, DATA_CADASTRO) "
                                    "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)"),
                     {m.codigo, QString::fromStdString(m.descricao),
                      tipo != 2 ? QStringLiteral("P") : QStringLiteral("M"), QString::fromStdString(m.unidade),
                      tipoItem, 1001 + classe, tipo != 2 ? QVariant(17.0) : QVariant(),
                      tipo != 2 ? QVariant(QStringLiteral("EAN")) : QVariant(),
                      QStringLiteral("2021-01-%1").arg(1 + i % 28, 2, 10, QLatin1Char('0'))});
        if (m.converteCaixa)
            erp::execSql(db,
                         QStringLiteral("INSERT INTO \"KORVA_MAT.CONVERSAO_UNIDADE\" (CODIGO_MATERIAL, "
                                        "UNIDADE_MEDIDA_CONVERSAO, FATOR_CONVERSAO) VALUES (?1, 'CX', 12)"),
                         {m.codigo});
        // The product code, its sequence and the base of its EAN are the same number, 50001 + i.
        // lines() later selects these products by a sequence above 50000.
        if (tipo != 2) {
            m.produto = std::to_string(50001 + i);
            m.gtin = ean13(quint64(50001 + i));
            erp::execSql(db,
                         QStringLiteral("INSERT INTO \"KORVA_VEN.PRODUTO\" (CODIGO_PRODUTO, SEQUENCIAL_PRODUTO, "
                                        "CODIGO_MATERIAL, DESCRICAO, DESCRICAO_FATURAMENTO, CODIGO_BARRA, "
                                        "CODIGO_UNIDADE_MEDIDA, CODIGO_CLASSIFICACAO_FISCAL, DATA_CADASTRO) "
                                        "VALUES (?1, ?2, ?3, ?4, ?4, ?5, ?6, ?7, ?8)"),
                         {QString::fromStdString(m.produto), 50001 + i, m.codigo, QString::fromStdString(m.descricao),
                          QString::fromStdString(m.gtin), QString::fromStdString(m.unidade), 1001 + classe,
                          QStringLiteral("2021-02-01")});
            c.produtos.push_back(m);
        } else {
            m.gtin = "SEM GTIN";
        }
        // Added last, when product and GTIN are filled in, because both vectors hold copies and
        // later changes to m would not reach them.
        c.materiais.push_back(m);
    }

    // The pool grows with the period, as a larger company has more partners.
    const qint64 nParticipantes = std::clamp<qint64>(linhas / 40, 200, 5000);
    int pesoTotal = 0;
    for (const Uf& u : kUfs)
        pesoTotal += u.peso;
    for (qint64 i = 0; i < nParticipantes; ++i) {
        Participante p;
        p.id = 300001 + i;
        // Weighted draw: each state's weight is taken off until the rest fits. A draw of 58 passes
        // MS (50), leaves 8 and stops at SP (15).
        int sorteado = sorteio.entre(1, pesoTotal);
        const Uf* uf = &kUfs[0];
        for (const Uf& u : kUfs) {
            if (sorteado <= u.peso) {
                uf = &u;
                break;
            }
            sorteado -= u.peso;
        }
        p.uf = uf->sigla;
        p.municipio = uf->municipio;
        const bool juridica = sorteio.chance(0.75);
        p.tipo = juridica ? "J" : "F";
        // The base grows with the index, so no two participants share a document number.
        p.cpfCnpj = juridica ? cnpj(quint64(40000000 + i)) : cpf(quint64(300000000 + i));
        p.ie = juridica ? "ISENTO" : "";
        p.nome = (juridica ? "Comercial Sintetica " : "Pessoa Sintetica ") + digits(quint64(i + 1), 5)
               + (juridica ? " Ltda" : "");
        erp::execSql(db,
                     QStringLiteral("INSERT INTO \"KORVA_VEN.ENTIDADE\" (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, TIPO_PESSOA, "
                                    "CPF_CNPJ, RG_INSCRICAO, UF, CODIGO_MUNICIPIO, ENDERECO, NUMERO, BAIRRO, CEP, "
                                    "CODIGO_PAIS) VALUES (?1, ?1, ?2, ?3, ?4, ?5, ?6, ?7, 'Rua Sintética', ?8, "
                                    "'Centro', ?9, 1)"),
                     {p.id, QString::fromStdString(p.nome), QString::fromStdString(p.tipo),
                      QString::fromStdString(p.cpfCnpj), p.ie.empty() ? QVariant() : QString::fromStdString(p.ie),
                      QString::fromStdString(p.uf), uf->municipio, QString::number(1 + i % 2000),
                      uf->cep ? QVariant(QString::fromLatin1(uf->cep)) : QVariant()});
        // Everyone is registered as customer and supplier, since a document draws its participant
        // from the whole pool whether it is an entry or an exit.
        erp::execSql(db,
                     QStringLiteral("INSERT INTO \"KORVA_FIN.CLIENTE\" (CODIGO_CLIENTE, ID_ENTIDADE) VALUES (?1, ?1)"),
                     {p.id});
        erp::execSql(db,
                     QStringLiteral("INSERT INTO \"KORVA_MAT.FORNECEDOR\" (CODIGO_FORNECEDOR, ID_ENTIDADE, SITUACAO) "
                                    "VALUES (?1, ?1, 'A')"),
                     {p.id});
        c.participantes.push_back(p);
    }
    return c;
}

} // namespace

SyntheticPeriod::SyntheticPeriod(sqlite3* db, Options options)
    : db_(db)
    , options_(options)
{
}

// Writes everything or nothing. The caller must not have a transaction open, because SQLite does
// not nest BEGIN.
void SyntheticPeriod::generate()
{
    // Outside the try block, so that a failing BEGIN does not roll back a transaction that belongs
    // to someone else.
    erp::execScript(db_, QStringLiteral("BEGIN"));
    try {
        assessment();
        lines();
        erp::execScript(db_, QStringLiteral("COMMIT"));
    } catch (...) {
        // By now the objects of lines() are destroyed and their statements finalized, so none is
        // pending during the rollback. The original exception goes on to the caller.
        erp::execScript(db_, QStringLiteral("ROLLBACK"));
        throw;
    }
}

// Finds the assessment of a database generated earlier, the latest if several cover the period.
// When there is none the id is set to 0 and the result is false.
bool SyntheticPeriod::locate()
{
    const QVariant id =
        erp::selectValue(db_,
                         QStringLiteral("SELECT MAX(ID_APURACAO_ICMS) FROM \"KORVA_FIS.APURACAO_ICMS\" "
                                        "WHERE CODIGO_EMPRESA = ?1 AND DATA_INICIAL = ?2 AND DATA_FINAL = ?3"),
                         {company(), firstDay().toString(Qt::ISODate), lastDay().toString(Qt::ISODate)});
    assessmentId_ = id.isNull() ? 0 : int(id.toLongLong());
    return assessmentId_ != 0;
}

void SyntheticPeriod::assessment()
{
    // A copy of the group's first closed assessment of the year, moved to April.
    const int ano = options_.year;
    // Without a match MIN still returns a row, holding Null, which is the case tested below. With
    // raw notes the model must be the assessment of month 3; otherwise the lowest id of the year
    // serves.
    const QVariant modelo = erp::selectValue(
        db_,
        QStringLiteral("SELECT MIN(ID_APURACAO_ICMS) FROM \"KORVA_FIS.APURACAO_ICMS\" "
                       "WHERE CODIGO_EMPRESA = ?1 AND DATA_FECHAMENTO IS NOT NULL AND substr(DATA_INICIAL, 1, 4) = ?2 "
                       "AND (?3 = 0 OR MES = 3)"),
        {company(), QString::number(ano), options_.rawNotes ? 1 : 0});
    if (modelo.isNull())
        throw erp::ErpError(QStringLiteral("Nenhuma apuração fechada da empresa 1 em %1: a base precisa dos dados de "
                                           "demonstração.")
                                .arg(ano));
    assessmentId_ = int(
        erp::selectValue(db_, QStringLiteral("SELECT MAX(ID_APURACAO_ICMS) + 1 FROM \"KORVA_FIS.APURACAO_ICMS\""))
            .toLongLong());
    // Copying through a temporary table carries over every column without naming it, and lets the
    // id and dates change before the row returns, so the copy never meets the model under the same
    // id.
    erp::execSql(db_,
                 QStringLiteral("CREATE TEMP TABLE BENCH_APURACAO AS SELECT * FROM \"KORVA_FIS.APURACAO_ICMS\" "
                                "WHERE ID_APURACAO_ICMS = ?1"),
                 {modelo});
    erp::execSql(db_,
                 QStringLiteral("UPDATE BENCH_APURACAO SET ID_APURACAO_ICMS = ?1, DATA_INICIAL = ?2, DATA_FINAL = ?3, "
                                "ANO = ?4, MES = 4, DATA_APURACAO = ?4 || '-05-03 09:00:00', "
                                "DATA_FECHAMENTO = ?4 || '-05-05 17:00:00', DATA_VENCIMENTO_RECOLHER = ?4 || '-05-10'"),
                 {assessmentId_, firstDay().toString(Qt::ISODate), lastDay().toString(Qt::ISODate), ano});
    erp::execSql(db_, QStringLiteral("INSERT INTO \"KORVA_FIS.APURACAO_ICMS\" SELECT * FROM BENCH_APURACAO"));
    // Dropped so that another run on the same connection can create it again.
    erp::execSql(db_, QStringLiteral("DROP TABLE BENCH_APURACAO"));
    // Raises the sequence to the id just used, and never lowers it, so that ids taken from it
    // later do not repeat this one.
    erp::execSql(db_,
                 QStringLiteral("UPDATE \"KORVA.SEQUENCES\" SET VALOR = ?1 WHERE NOME = 'KORVA_FIS.SQ_APURACAO_ICMS' "
                                "AND VALOR < ?1"),
                 {assessmentId_});
}

// Writes the registers, then the main period, then the documents that must stay out of its
// results. Order of declaration matters: c and brutas come before the Gerador that refers to them,
// and so are destroyed after it.
void SyntheticPeriod::lines()
{
    const Cadastros c = cadastros(db_, options_.lines, options_.seed);
    std::optional<NotasBrutas> brutas;
    if (options_.rawNotes) {
        // A material's product is its principal one (the entries' items name it).
        erp::execScript(db_, QStringLiteral(
                                 "UPDATE \"KORVA_VEN.PRODUTO\" SET PRINCIPAL = 1 WHERE SEQUENCIAL_PRODUTO > 50000;"
                                 "INSERT INTO \"KORVA_FIS.MODELO_DOCUMENTO_EFD\" (ID_MODELO_DOCUMENTO_EFD, CODIGO, "
                                 "DESCRICAO, ELETRONICO) VALUES (9901, '55', 'Nota Fiscal Eletrônica', 1);"
                                 "INSERT INTO \"KORVA_MAT.CATEGORIA_NOTA_ENTRADA\" (SEQUENCIAL_CATEGORIA_ENTRADA, "
                                 "DESCRICAO, LIVRO_FISCAL, EFD_REGISTRO0150, EFD_REGISTRO0190, EFD_REGISTRO0200, "
                                 "EFD_REGISTRO0220, EFD_REGISTRO0400, EFD_REGISTRO0450, EFD_REGISTROC100, "
                                 "EFD_REGISTROC110, EFD_REGISTROC170, EFD_REGISTROC190, ID_MODELO_DOCUMENTO_EFD) "
                                 "VALUES (9901, 'Compras com NF-e', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 9901);"
                                 "INSERT INTO \"KORVA_VEN.CATEGORIA_PEDIDO\" (ID_CATEGORIA, DESCRICAO, LIVRO_FISCAL, "
                                 "EFD_REGISTRO0150, EFD_REGISTRO0190, EFD_REGISTRO0200, EFD_REGISTRO0220, "
                                 "EFD_REGISTRO0400, EFD_REGISTRO0450, EFD_REGISTROC100, EFD_REGISTROC110, "
                                 "EFD_REGISTROC170, EFD_REGISTROC190, ID_MODELO_DOCUMENTO_EFD) "
                                 "VALUES (9901, 'Vendas com NF-e', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 9901);"));
        // Built only for raw notes, so the raw tables are not needed otherwise. The rows inserted
        // above must include kCategoriaBruta, which every raw note names as its category.
        brutas.emplace(db_);
    }
    Gerador g(db_, c, options_.seed, missingColumns_, brutas ? &*brutas : nullptr);
    const qint64 n = options_.lines;
    // A twentieth of the main volume, and at least one line even for a tiny period.
    const qint64 fora = std::max<qint64>(1, n / 20);

    // The main period goes first, so its documents for a given seed and line count do not depend
    // on how many history months follow.
    auto [e, s] = g.trecho({firstDay(), true, n}, documents_);
    entryLines_ = e;
    exitLines_ = s;
    // Counted apart and not kept: documents_ covers the main period alone.
    qint64 outrosDocumentos = 0;
    // Neighbours that a correct query must leave out: company 3 in the same month, and the group
    // in the next month. Each history month then adds a full volume, so 100,000 lines with two
    // months of history write 100,000 + 2 * 5,000 + 2 * 100,000 = 310,000.
    std::vector<Trecho> outros = {{firstDay(), false, fora}, {firstDay().addMonths(1), true, fora}};
    for (int k = 1; k <= options_.historyMonths; ++k)
        outros.push_back({firstDay().addMonths(-k), true, n});
    for (const Trecho& t : outros) {
        const auto [fe, fs] = g.trecho(t, outrosDocumentos);
        outsideLines_ += fe + fs;
    }
}
