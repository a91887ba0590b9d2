/*
 * Fills the temporary table EFD_ITEM_C170 by a query whose values are formatted through an SQL
 * function, EFD_FORMATO_C170, which remembers what it has computed. A call goes from formata
 * through the connection's Vinculo to Formatos, which picks a Formato by kind; that one runs its
 * prepared SELECT only for values not met before. The function stays on the connection, while the
 * formatters live only during incluiItensC170, so Funcao links them at the start and unlinks them
 * at the end.
 */
#include "ItensC170EFD004.h"

#include <db/Connection.h>
#include <db/DbError.h>
#include <db/Query.h>
#include <db/SqlValue.h>
#include <db/Statement.h>

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace efd {

namespace {

using Coluna = kdb::Query::Column;

// A value of the staging's function as SQLite gives it, as an argument.
Coluna coluna(const kdb::SqlValue& v)
{
    Coluna c;
    c.type = v.type;
    c.integer = v.integer;
    c.number = v.number;
    c.text = v.text;
    return c;
}

// An expression of the stored values ?1 and ?2, one or two results, run
// once per distinct pair of values.
class Formato {
public:
    using Resultado = std::array<kdb::SqlValue, 2>;

    Formato(kdb::Connection& db, const QString& sql)
        : stmt_(db, sql)
        , parametros_(stmt_.parameterCount())
        , colunas_(std::min(stmt_.columnCount(), 2))
    {
    }

    const Resultado& de(const Coluna& a, const Coluna& b = {})
    {
        chave_.clear();
        acrescenta(a);
        acrescenta(b);
        // Neighbouring lines often repeat a value.
        if (ultimo_ && chave_ == ultimaChave_)
            return *ultimo_;
        auto it = cache_.find(chave_);
        // The expression is computed before anything is stored, so one that throws leaves no entry
        // in the cache and the remembered last key stays as it was.
        if (it == cache_.end())
            it = cache_.emplace(chave_, calcula(a, b)).first;
        ultimaChave_ = chave_;
        // Keeping a pointer into the map works because unordered_map does not move its elements
        // when it grows, and no entry is erased while the Formato lives. The references handed to
        // callers rest on the same rule.
        ultimo_ = &it->second;
        return *ultimo_;
    }

private:
    Resultado calcula(const Coluna& a, const Coluna& b)
    {
        stmt_.bind(1, a);
        // Most expressions have only ?1; binding a second value to them would be out of range.
        if (parametros_ > 1)
            stmt_.bind(2, b);
        // The expressions are SELECTs without a FROM of their own, which give exactly one row, so
        // a missing row is treated as an error and not as null.
        if (!stmt_.step())
            throw kdb::DbError(QStringLiteral("EFD_FORMATO_C170: a expressão não deu valor"));
        Resultado r;
        // The results are taken before the reset, because the memory SQLite lends for a column
        // does not outlast it.
        for (int i = 0; i < colunas_; ++i)
            r[std::size_t(i)] = kdb::SqlValue::of(stmt_.column(i));
        stmt_.reset();
        return r;
    }

    void acrescenta(const Coluna& c)
    {
        // The type comes first, so the integer 1 and the text "1" get different keys. A text is
        // preceded by its length, which keeps the pair "ab", "c" apart from "a", "bc". A null adds
        // its type alone.
        chave_ += char('0' + c.type);
        if (c.type == SQLITE_INTEGER) {
            chave_.append(reinterpret_cast<const char*>(&c.integer), sizeof c.integer);
        } else if (c.type == SQLITE_FLOAT) {
            chave_.append(reinterpret_cast<const char*>(&c.number), sizeof c.number);
        } else if (c.type != SQLITE_NULL) {
            const auto n = quint32(c.text.size());
            chave_.append(reinterpret_cast<const char*>(&n), sizeof n);
            chave_.append(c.text);
        }
    }

    // The statement has to stay declared ahead of the two counts: members are initialised in
    // declaration order, and both counts are asked of it.
    kdb::Statement stmt_;
    const int parametros_;
    const int colunas_;
    std::unordered_map<std::string, Resultado> cache_;
    std::string chave_;
    std::string ultimaChave_;
    const Resultado* ultimo_ = nullptr;
};

// The same list creates the table and is passed to fillTable, so a new column is added in one
// place. The columns have no declared type, so SQLite keeps values as they come: a text "060" is
// not turned into the number 60.
const char* const kTabela = "REGISTRO, ID_NOTA_FISCAL, ID_ITEM_NOTA, TIPO_DOCUMENTO, COD_ITEM, DESCR_COMPL, QTD, UNID, "
                            "VL_ITEM, VL_DESC, CST_ICMS, CFOP, VL_BC_ICMS, ALIQ_ICMS, VL_ICMS, VL_BC_ICMS_ST, "
                            "ALIQ_ST, VL_ICMS_ST, CST_IPI, VL_BC_IPI, ALIQ_IPI, VL_IPI, CST_PIS, VL_BC_PIS, "
                            "ALIQ_PIS, VL_PIS, CST_COFINS, VL_BC_COFINS, ALIQ_COFINS, VL_COFINS, "
                            "TIPO_MATERIAL, CODIGO_MATERIAL, DESCR_ITEM, COD_BARRA, UNID_INV, TIPO_ITEM, "
                            "COD_NCM, EX_IPI, COD_GEN, COD_LST, F0190, F0200, F0400";

// The item's NCM reads the registered one only when it is blanks or none.
bool semNcm(const Coluna& c)
{
    if (c.type == SQLITE_NULL)
        return true;
    // Any number counts as an NCM, 0 included. An empty text does not: the search below finds no
    // character other than a blank in it.
    if (c.type != SQLITE_TEXT && c.type != SQLITE_BLOB)
        return false;
    return c.text.find_first_not_of(' ') == std::string_view::npos;
}

Coluna deValor(sqlite3_value* v)
{
    Coluna c;
    c.type = sqlite3_value_type(v);
    if (c.type == SQLITE_INTEGER) {
        c.integer = sqlite3_value_int64(v);
        c.number = double(c.integer);
    } else if (c.type == SQLITE_FLOAT) {
        c.number = sqlite3_value_double(v);
    } else if (c.type == SQLITE_TEXT) {
        // The text is asked for before its length, since the call may convert the value and so
        // change the number of bytes.
        const auto* t = reinterpret_cast<const char*>(sqlite3_value_text(v));
        c.text = std::string_view(t ? t : "", std::size_t(sqlite3_value_bytes(v)));
    } else if (c.type == SQLITE_BLOB) {
        // SQLite gives a null pointer for a blob of length zero; the literal replaces it.
        const auto* t = static_cast<const char*>(sqlite3_value_blob(v));
        c.text = std::string_view(t ? t : "", std::size_t(sqlite3_value_bytes(v)));
    }
    return c;
}

// What EFD_FORMATO_C170(kind, value...) gives, by its kind (kTexto ...).
struct Formatos {
    // The codes are padded with zeros: CST 60 gives "060" and CFOP "5.102" gives "5102". A null
    // differs by kind: printf reads it as 0, so a null CST gives "000", while the IPI and
    // PIS/COFINS codes stay null. The NCM "8471.30.12" gives "84713012", and the seven digits
    // "1012100" give "01012100".
    explicit Formatos(kdb::Connection& db)
        : texto(db, QStringLiteral("SELECT trim(KORVA.TIRA_ACENTO(replace(replace(replace(?1, char(13), ''), "
                                   "char(10), ''), char(9), ''))), KORVA.RETIRA_ESPACOS(trim(?1))"))
        , apara(db, QStringLiteral("SELECT trim(?1)"))
        , cst(db, QStringLiteral("SELECT printf('%03d', CAST(?1 AS INTEGER))"))
        , cfop(db, QStringLiteral("SELECT printf('%04d', CAST(replace(?1, '.', '') AS INTEGER))"))
        , cstIpi(db, QStringLiteral("SELECT CASE WHEN ?1 IS NOT NULL THEN printf('%02d', CAST(?1 AS INTEGER)) END"))
        , cstPisCofins(db, QStringLiteral("SELECT CASE WHEN ?1 IS NOT NULL "
                                          "THEN substr(printf('%02d', CAST(?1 AS INTEGER)), 1, 2) END"))
        , barra(db, QStringLiteral("SELECT KORVA.RETIRA_ESPACOS(?1)"))
        , tipo(db, QStringLiteral("SELECT (SELECT trim(T.CODIGO) FROM KORVA_FIS.TIPO_ITEM_EFD T "
                                  "WHERE T.ID_TIPO_ITEM_EFD = ?1)"))
        // The classification's NCM, else the greatest of the material's products'.
        , cadastro(db, QStringLiteral("SELECT IFNULL((SELECT CF.NCM FROM KORVA_FIS.CLASSIFICACAO_FISCAL CF "
                                      "WHERE CF.CODIGO_CLASSIFICACAO_FISCAL = ?1), "
                                      "(SELECT MAX(CF.NCM) FROM KORVA_VEN.PRODUTO P2 "
                                      "JOIN KORVA_FIS.CLASSIFICACAO_FISCAL CF "
                                      "ON CF.CODIGO_CLASSIFICACAO_FISCAL = P2.CODIGO_CLASSIFICACAO_FISCAL "
                                      "WHERE P2.CODIGO_MATERIAL = ?2))"))
        // The item's NCM, else the registered one: without blanks and dots,
        // eight digits for a number; none for ".".
        , ncm(db, QStringLiteral("SELECT CASE WHEN trim(IFNULL(?1, '')) = '.' THEN NULL "
                                 "ELSE (SELECT CASE WHEN X.NCM GLOB '[0-9]*' AND NOT X.NCM GLOB '*[^0-9]*' "
                                 "THEN printf('%08d', CAST(X.NCM AS INTEGER)) ELSE X.NCM END "
                                 "FROM (SELECT NULLIF(KORVA.RETIRA_ESPACOS(replace(trim(IFNULL(NULLIF(trim(?1), ''), "
                                 "?2)), '.', '')), '') NCM) X) END"))
    {
    }

    // The kinds, by the numbers Q_IncluirItensC170 gives them.
    enum Tipo { kDescrCompl, kDescrItem, kApara, kCst, kCfop, kCstIpi, kCstPisCofins, kBarra, kTipoItem, kNcm };

    // The kind's value of the arguments: the NCM's are the item's NCM and the
    // registered one's classification and material.
    const kdb::SqlValue& de(int qual, const Coluna* a, int n)
    {
        // One run of texto serves both descriptions: kind 0 takes its first result and kind 1 its
        // second, so the enum and the SELECT have to keep that order.
        if (qual == kDescrCompl || qual == kDescrItem)
            return texto.de(a[0])[std::size_t(qual - kDescrCompl)];
        if (qual == kNcm) {
            // The registered NCM is looked up only if the item has none and both classification
            // and material were passed. An item NCM of "." is not blank, so it skips the lookup
            // and ncm gives null for it.
            const Coluna registrado = n >= 3 && semNcm(a[0]) ? coluna(cadastro.de(a[1], a[2])[0]) : Coluna{};
            return ncm.de(a[0], registrado)[0];
        }
        // The check also keeps the index below in range. Kinds 2 to 8 map to places 0 to 6: kCfop
        // is 4, and 4 - 2 = 2 is &cfop. The array has to follow the enum's order.
        if (qual < kApara || qual > kTipoItem)
            throw kdb::DbError(QStringLiteral("EFD_FORMATO_C170: tipo %1 desconhecido").arg(qual));
        Formato* const deUmValor[] = {&apara, &cst, &cfop, &cstIpi, &cstPisCofins, &barra, &tipo};
        return deUmValor[qual - kApara]->de(a[0])[0];
    }

    Formato texto, apara, cst, cfop, cstIpi, cstPisCofins, barra, tipo, cadastro, ncm;
};

// The staging a connection's EFD_FORMATO_C170 serves; none outside it.
struct Vinculo {
    Formatos* formatos = nullptr;
};

// Held wherever vinculos is searched or changed. The calls of the function itself do not use the
// map, as SQLite hands them their Vinculo directly.
std::mutex vinculosMutex;
std::unordered_map<sqlite3*, Vinculo*> vinculos; // by connection, while it has the function

void formata(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    Formatos* f = static_cast<Vinculo*>(sqlite3_user_data(ctx))->formatos;
    // A null formatos means that no staging is running on this connection. At least two arguments
    // are needed, the kind and one value, so a[0] is filled for every kind.
    if (!f || argc < 2) {
        sqlite3_result_error(ctx, "EFD_FORMATO_C170 fora da inclusão dos itens", -1);
        return;
    }
    std::array<Coluna, 3> a;
    // The kind in argv[0] is not counted, and at most three values after it are read.
    const int n = std::min(argc - 1, int(a.size()));
    for (int i = 0; i < n; ++i)
        a[std::size_t(i)] = deValor(argv[i + 1]);
    // An exception must not unwind through SQLite's C code, so it ends here as the error of the
    // running statement.
    try {
        const kdb::SqlValue& g = f->de(sqlite3_value_int(argv[0]), a.data(), n);
        switch (g.type) {
        case SQLITE_INTEGER:
            sqlite3_result_int64(ctx, g.integer);
            break;
        case SQLITE_FLOAT:
            sqlite3_result_double(ctx, g.number);
            break;
        case SQLITE_TEXT:
            // SQLITE_STATIC tells SQLite not to copy the bytes. They lie in a Formato's cache,
            // whose entries are neither changed nor erased until the staging ends.
            sqlite3_result_text(ctx, g.text.c_str(), int(g.text.size()), SQLITE_STATIC);
            break;
        case SQLITE_BLOB:
            sqlite3_result_blob(ctx, g.text.data(), int(g.text.size()), SQLITE_STATIC);
            break;
        default:
            sqlite3_result_null(ctx);
        }
    } catch (const std::exception& e) {
        sqlite3_result_error(ctx, e.what(), -1);
    }
}

// The connection closes: its function goes.
void solta(void* p)
{
    const std::lock_guard<std::mutex> trava(vinculosMutex);
    // The search goes by value because SQLite hands over only the Vinculo, not the connection. The
    // entry has to go with it: a later connection may get the same address and would otherwise
    // find a deleted Vinculo.
    for (auto it = vinculos.begin(); it != vinculos.end(); ++it) {
        if (it->second == p) {
            vinculos.erase(it);
            break;
        }
    }
    delete static_cast<Vinculo*>(p);
}

// EFD_FORMATO_C170 serves `f` while this lives; the function is the
// connection's from its first staging on (it cannot be dropped while a
// statement of the run is open).
class Funcao {
public:
    Funcao(sqlite3* db, Formatos& f)
    {
        const std::lock_guard<std::mutex> trava(vinculosMutex);
        auto it = vinculos.find(db);
        if (it == vinculos.end()) {
            auto* v = new Vinculo;
            if (sqlite3_create_function_v2(db, "EFD_FORMATO_C170", -1, SQLITE_UTF8, v, formata, nullptr, nullptr, solta)
                != SQLITE_OK)
                throw kdb::DbError(sqlite3_errcode(db), QString::fromUtf8(sqlite3_errmsg(db)),
                                   QStringLiteral("EFD_FORMATO_C170"));
            it = vinculos.emplace(db, v).first;
        }
        vinculo_ = it->second;
        // A connection met before keeps its registered function; only the formatters it points to
        // are replaced.
        vinculo_->formatos = &f;
    }
    // This runs when the staging fails as well, so the function is not left pointing at destroyed
    // formatters.
    ~Funcao() { vinculo_->formatos = nullptr; }
    Funcao(const Funcao&) = delete;
    Funcao& operator=(const Funcao&) = delete;

private:
    Vinculo* vinculo_;
};

} // namespace

void incluiItensC170(RunContext& ctx)
{
    kdb::Connection& db = ctx.db();
    const QString tabela = QString::fromLatin1(kTabela);
    // C170 reads a document's lines, 0220 an item's units: the indexes are
    // kept as the lines go in.
    db.execute(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS EFD_ITEM_C170 (%1)").arg(tabela));
    db.execute(QStringLiteral("CREATE INDEX IF NOT EXISTS EFD_ITEM_C170_NOTA "
                              "ON EFD_ITEM_C170 (ID_NOTA_FISCAL, REGISTRO, ID_ITEM_NOTA)"));
    db.execute(QStringLiteral("CREATE INDEX IF NOT EXISTS EFD_ITEM_C170_ITEM ON EFD_ITEM_C170 (COD_ITEM, UNID)"));
    Formatos formatos(db);
    // Declared after formatos and therefore destroyed before it: the link is cut while the
    // formatters still exist.
    const Funcao funcao(db.handle(), formatos);
    ctx.fillTable(QStringLiteral("EFD_ITEM_C170"), tabela, QStringLiteral("Q_IncluirItensC170"));
}

} // namespace efd
