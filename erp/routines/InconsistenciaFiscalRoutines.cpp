// KORVA_FIS.PKG_INCONSISTENCIA_FISCAL.PPL_INCONSISTENCIA_FISCAL, the ERP's
// pipelined function of a period's inconsistent documents, as a table-valued
// function (an eponymous virtual table of the same name):
//
//   SELECT ... FROM KORVA_FIS.PKG_INCONSISTENCIA_FISCAL.PPL_INCONSISTENCIA_FISCAL(
//       :P_CODIGO_EMPRESA, :P_DATA_INICIAL, :P_DATA_FINAL, :P_CONSOLIDAR_EMPRESA_CNPJ)
//
// The stand-in's rule: a document of the invoice views is inconsistent while
// its electronic invoice is not through the authorisation, SITUACAO_NFE 'D'
// ("Em Digitação") or 'P' ("Em Processamento"). Exits are dated by
// DATA_EMISSAO, entries by DATA_SAIDA_ENTRADA (date parts, both ends
// included). One row per document (the views hold one row per item), exits
// first, then by company, date and number. P_CONSOLIDAR_EMPRESA_CNPJ = 1 reads
// every company with the trimmed CNPJ of P_CODIGO_EMPRESA; anything else (or
// the argument left out) the company alone. A missing company or date gives
// no rows. FORMA_EMISSAO is the issue form's name: 1 "Normal",
// 2 "Contigencia", 3 "SCAN", 4 "DPEC", 5 "FS-DA", 6 "SVC-AN", 7 "SVC-RS",
// 9 "Off-line"; any other value as stored. Every row is of the "ICMS/IPI"
// assessment (APURACAO).
#include "Session.h"

#include <erp/ErpDatabase.h>

#include <sqlite3.h>

#include <array>
#include <vector>

namespace erp {

namespace {

constexpr const char* kNome = "KORVA_FIS.PKG_INCONSISTENCIA_FISCAL.PPL_INCONSISTENCIA_FISCAL";

// The visible columns, in the order of the rows built below; the four
// arguments follow as hidden columns.
constexpr std::array<const char*, 15> kColunas{
    "TIPO",         "ORIGEM",        "CODIGO_EMPRESA", "BLOCO_EFD",
    "PDV",          "MODELO",        "ESPECIE",        "SERIE",
    "DOCUMENTO",    "FORMA_EMISSAO", "DATA_EMISSAO",   "DATA_SAIDA_ENTRADA",
    "SITUACAO",     "DESCRICAO_INCONSISTENCIA",        "APURACAO"};
constexpr std::array<const char*, 4> kArgumentos{"P_CODIGO_EMPRESA", "P_DATA_INICIAL", "P_DATA_FINAL",
                                                 "P_CONSOLIDAR_EMPRESA_CNPJ"};
constexpr int kVisiveis = int(kColunas.size());
constexpr int kNumArgumentos = int(kArgumentos.size());

// ?1 company, ?2 first day, ?3 last day, ?4 consolidation. The CASE lists are
// the stand-in's names of the pending states and of the issue forms.
const char* const kSql = R"SQL(
WITH EMPRESAS AS (
  SELECT E.CODIGO_EMPRESA FROM "KORVA_FIS.EMPRESA" E
   WHERE E.CODIGO_EMPRESA = ?1
      OR (coalesce(?4, 0) = 1
          AND nullif(trim(E.CGC), '') = (SELECT nullif(trim(X.CGC), '') FROM "KORVA_FIS.EMPRESA" X
                                          WHERE X.CODIGO_EMPRESA = ?1))
),
DOCUMENTOS AS (
  SELECT 1 AS ORDEM, 'Saída' AS TIPO, N.CODIGO_EMPRESA, N.SEQUENCIAL_NOTA, N.NUMERO, N.SERIE, N.MODELO, N.ESPECIE,
         N.DATA_EMISSAO, N.DATA_SAIDA_ENTRADA, N.SITUACAO_NFE, N.FORMA_EMISSAO, N.REGISTRO_EFD
    FROM "KORVA_FIS.V_NOTA_SAIDA_ICMS" N
   WHERE date(N.DATA_EMISSAO) BETWEEN date(?2) AND date(?3)
  UNION ALL
  SELECT 2 AS ORDEM, 'Entrada' AS TIPO, N.CODIGO_EMPRESA, N.SEQUENCIAL_NOTA, N.NUMERO, N.SERIE, N.MODELO, N.ESPECIE,
         N.DATA_EMISSAO, N.DATA_SAIDA_ENTRADA, N.SITUACAO_NFE, N.FORMA_EMISSAO, N.REGISTRO_EFD
    FROM "KORVA_FIS.V_NOTA_ENTRADA_ICMS" N
   WHERE date(N.DATA_SAIDA_ENTRADA) BETWEEN date(?2) AND date(?3)
)
SELECT D.TIPO,
       CASE trim(D.MODELO) WHEN '55' THEN 'NF-e' WHEN '65' THEN 'NFC-e' ELSE 'Nota Fiscal' END,
       D.CODIGO_EMPRESA, D.REGISTRO_EFD, NULL, D.MODELO, D.ESPECIE, D.SERIE, D.NUMERO,
       CASE trim(D.FORMA_EMISSAO) WHEN '1' THEN 'Normal' WHEN '2' THEN 'Contigencia' WHEN '3' THEN 'SCAN'
            WHEN '4' THEN 'DPEC' WHEN '5' THEN 'FS-DA' WHEN '6' THEN 'SVC-AN' WHEN '7' THEN 'SVC-RS'
            WHEN '9' THEN 'Off-line' ELSE D.FORMA_EMISSAO END,
       D.DATA_EMISSAO, D.DATA_SAIDA_ENTRADA,
       CASE D.SITUACAO_NFE WHEN 'D' THEN 'Em Digitação' ELSE 'Em Processamento' END,
       CASE D.SITUACAO_NFE WHEN 'D' THEN 'Nota "Em Digitação"' ELSE 'Nota "Em Processamento"' END,
       'ICMS/IPI'
  FROM DOCUMENTOS D
 WHERE D.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM EMPRESAS)
   AND D.SITUACAO_NFE IN ('D', 'P')
 GROUP BY D.ORDEM, D.CODIGO_EMPRESA, coalesce(D.SEQUENCIAL_NOTA, D.NUMERO), D.SERIE, D.MODELO
 ORDER BY D.ORDEM, D.CODIGO_EMPRESA,
          min(date(CASE D.ORDEM WHEN 1 THEN D.DATA_EMISSAO ELSE D.DATA_SAIDA_ENTRADA END)), D.NUMERO
)SQL";

struct Tabela : sqlite3_vtab {
    sqlite3* db = nullptr;
};

struct Cursor : sqlite3_vtab_cursor {
    std::vector<QVariantList> linhas;
    std::size_t atual = 0;
};

QVariant valor(sqlite3_value* v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_value_int64(v)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_value_double(v));
    case SQLITE_NULL:
        return QVariant();
    default:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)),
                                          sqlite3_value_bytes(v)));
    }
}

void resultado(sqlite3_context* ctx, const QVariant& v)
{
    if (v.isNull() || !v.isValid()) {
        sqlite3_result_null(ctx);
    } else if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int) {
        sqlite3_result_int64(ctx, v.toLongLong());
    } else if (v.typeId() == QMetaType::Double) {
        sqlite3_result_double(ctx, v.toDouble());
    } else {
        const QByteArray t = v.toString().toUtf8();
        sqlite3_result_text(ctx, t.constData(), int(t.size()), SQLITE_TRANSIENT);
    }
}

int conecta(sqlite3* db, void*, int, const char* const*, sqlite3_vtab** out, char**)
{
    QByteArray ddl = "CREATE TABLE x(";
    for (const char* c : kColunas)
        ddl += QByteArray(c) + ", ";
    for (int i = 0; i < kNumArgumentos; ++i)
        ddl += QByteArray(kArgumentos[std::size_t(i)]) + (i + 1 < kNumArgumentos ? " HIDDEN, " : " HIDDEN)");
    const int rc = sqlite3_declare_vtab(db, ddl.constData());
    if (rc != SQLITE_OK)
        return rc;
    auto* t = new Tabela();
    t->db = db;
    *out = t;
    return SQLITE_OK;
}

int desconecta(sqlite3_vtab* vt)
{
    delete static_cast<Tabela*>(vt);
    return SQLITE_OK;
}

// The arguments are equality constraints on the hidden columns; idxNum holds
// which of them were given, in column order.
int melhorIndice(sqlite3_vtab*, sqlite3_index_info* info)
{
    std::array<int, kNumArgumentos> restricao;
    restricao.fill(-1);
    for (int i = 0; i < info->nConstraint; ++i) {
        const auto& c = info->aConstraint[i];
        const int arg = c.iColumn - kVisiveis;
        if (arg < 0 || arg >= kNumArgumentos || c.op != SQLITE_INDEX_CONSTRAINT_EQ)
            continue;
        // An argument that depends on another table of the join: another plan.
        if (!c.usable)
            return SQLITE_CONSTRAINT;
        restricao[std::size_t(arg)] = i;
    }
    int mascara = 0;
    int posicao = 0;
    for (int arg = 0; arg < kNumArgumentos; ++arg) {
        const int i = restricao[std::size_t(arg)];
        if (i < 0)
            continue;
        info->aConstraintUsage[i].argvIndex = ++posicao;
        info->aConstraintUsage[i].omit = 1;
        mascara |= 1 << arg;
    }
    info->idxNum = mascara;
    info->estimatedCost = (mascara & 7) == 7 ? 100.0 : 1e9;
    info->estimatedRows = 100;
    return SQLITE_OK;
}

int abre(sqlite3_vtab*, sqlite3_vtab_cursor** out)
{
    *out = new Cursor();
    return SQLITE_OK;
}

int fecha(sqlite3_vtab_cursor* c)
{
    delete static_cast<Cursor*>(c);
    return SQLITE_OK;
}

int filtra(sqlite3_vtab_cursor* c, int idxNum, const char*, int argc, sqlite3_value** argv)
{
    auto* cursor = static_cast<Cursor*>(c);
    cursor->linhas.clear();
    cursor->atual = 0;
    QVariantList args;
    int proximo = 0;
    for (int arg = 0; arg < kNumArgumentos; ++arg)
        args << ((idxNum & (1 << arg)) && proximo < argc ? valor(argv[proximo++]) : QVariant());
    if (args[0].isNull() || args[1].isNull() || args[2].isNull())
        return SQLITE_OK;
    auto* tabela = static_cast<Tabela*>(c->pVtab);
    try {
        forEachRow(tabela->db, QString::fromUtf8(kSql), args,
                   [cursor](const QVariantList& linha) { cursor->linhas.push_back(linha); });
    } catch (const std::exception& e) {
        sqlite3_free(tabela->zErrMsg);
        tabela->zErrMsg = sqlite3_mprintf("%s", e.what());
        return SQLITE_ERROR;
    }
    return SQLITE_OK;
}

int proxima(sqlite3_vtab_cursor* c)
{
    ++static_cast<Cursor*>(c)->atual;
    return SQLITE_OK;
}

int fim(sqlite3_vtab_cursor* c)
{
    const auto* cursor = static_cast<Cursor*>(c);
    return cursor->atual >= cursor->linhas.size() ? 1 : 0;
}

int coluna(sqlite3_vtab_cursor* c, sqlite3_context* ctx, int i)
{
    const auto* cursor = static_cast<Cursor*>(c);
    // The hidden columns read back as Null: the arguments are not kept.
    resultado(ctx, i < kVisiveis ? cursor->linhas[cursor->atual].value(i) : QVariant());
    return SQLITE_OK;
}

int idLinha(sqlite3_vtab_cursor* c, sqlite3_int64* rowid)
{
    *rowid = sqlite3_int64(static_cast<Cursor*>(c)->atual) + 1;
    return SQLITE_OK;
}

sqlite3_module modulo()
{
    sqlite3_module m{};
    m.iVersion = 0;
    // xCreate null: eponymous only, no CREATE VIRTUAL TABLE.
    m.xConnect = conecta;
    m.xBestIndex = melhorIndice;
    m.xDisconnect = desconecta;
    m.xOpen = abre;
    m.xClose = fecha;
    m.xFilter = filtra;
    m.xNext = proxima;
    m.xEof = fim;
    m.xColumn = coluna;
    m.xRowid = idLinha;
    return m;
}

void registerInconsistenciaFiscalRoutines(sqlite3* db)
{
    static const sqlite3_module m = modulo();
    if (sqlite3_create_module_v2(db, kNome, &m, nullptr, nullptr) != SQLITE_OK)
        throw ErpError(QStringLiteral("Não foi possível registrar a rotina ") + QString::fromUtf8(kNome));
}

const RoutineRegistration regInconsistenciaFiscalRoutines(&registerInconsistenciaFiscalRoutines);

} // namespace

} // namespace erp
