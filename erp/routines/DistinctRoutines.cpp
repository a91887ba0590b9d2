// KORVA.PRIMEIRA_VEZ(nome, v1, ..., vn): 1 the first time one run of the
// statement gives this call the values v1 ... vn, 0 after. nome is a constant
// (a literal): the values seen are kept with it, one set per call of the
// statement, and dropped when the statement is reset. Values are the same
// when their types and bytes are (for columns whose affinity stores a value
// one way, as SQLite compares them). A query filters with it the rows that a
// UNION or DISTINCT after it would drop anyway, so that only new rows reach
// its temporary b-tree; SQLite may drop the set at any time, and the rows
// then pass again for the DISTINCT to remove.
#include "Session.h"

#include "../ErpDatabase.h"

#include <sqlite3.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace erp {

namespace {

// A key's hash: eight bytes at a time, multiplied and folded.
std::uint64_t espalha(std::string_view s)
{
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ s.size();
    std::size_t i = 0;
    for (; i + 8 <= s.size(); i += 8) {
        std::uint64_t w;
        std::memcpy(&w, s.data() + i, 8);
        h = (h ^ w) * 0xFF51AFD7ED558CCDull;
        h ^= h >> 32;
    }
    std::uint64_t w = 0;
    std::memcpy(&w, s.data() + i, s.size() - i);
    h = (h ^ w) * 0xC4CEB9FE1A85EC53ull;
    return h ^ (h >> 29);
}

// The keys seen, in a table of open addressing (its size a power of two,
// at most half full).
struct Vistos {
    std::string chave; // the key of the call
    std::vector<std::string> chaves;
    std::vector<std::uint64_t> hashes; // of each key
    std::vector<std::uint32_t> tabela; // 1 + the key's index, 0 when free

    // Adds the key of the call; false when it was there.
    bool insere()
    {
        if (2 * (chaves.size() + 1) > tabela.size())
            cresce();
        const std::uint64_t h = espalha(chave);
        const std::size_t mascara = tabela.size() - 1;
        for (std::size_t i = h & mascara;; i = (i + 1) & mascara) {
            const std::uint32_t lugar = tabela[i];
            if (lugar == 0) {
                chaves.push_back(chave);
                hashes.push_back(h);
                tabela[i] = std::uint32_t(chaves.size());
                return true;
            }
            if (hashes[lugar - 1] == h && chaves[lugar - 1] == chave)
                return false;
        }
    }

    void cresce()
    {
        std::vector<std::uint32_t> nova(tabela.empty() ? 1024 : 2 * tabela.size(), 0);
        const std::size_t mascara = nova.size() - 1;
        for (std::size_t k = 0; k < chaves.size(); ++k) {
            std::size_t i = hashes[k] & mascara;
            while (nova[i] != 0)
                i = (i + 1) & mascara;
            nova[i] = std::uint32_t(k + 1);
        }
        tabela.swap(nova);
    }
};

void apaga(void* p)
{
    delete static_cast<Vistos*>(p);
}

// The values as one key in `k`: each one's type, then its 8 bytes (numbers)
// or its length and bytes (text, blob). The values are read first, so that
// the key is sized once and copied in.
constexpr int kMaxValores = 32;

void monta(std::string& k, int argc, sqlite3_value** argv)
{
    struct Valor {
        int type;
        const void* p;
        int n;
        char num[8];
    };
    Valor valores[kMaxValores];
    const int conta = argc - 1;
    std::size_t total = 0;
    for (int i = 0; i < conta; ++i) {
        sqlite3_value* v = argv[i + 1];
        Valor& x = valores[i];
        x.type = sqlite3_value_type(v);
        x.p = x.num;
        x.n = 0;
        if (x.type == SQLITE_INTEGER) {
            const sqlite3_int64 n = sqlite3_value_int64(v);
            std::memcpy(x.num, &n, 8);
            x.n = 8;
        } else if (x.type == SQLITE_FLOAT) {
            const double d = sqlite3_value_double(v);
            std::memcpy(x.num, &d, 8);
            x.n = 8;
        } else if (x.type != SQLITE_NULL) {
            x.p = x.type == SQLITE_TEXT ? static_cast<const void*>(sqlite3_value_text(v)) : sqlite3_value_blob(v);
            x.n = sqlite3_value_bytes(v);
            total += sizeof(int);
        }
        total += 1 + std::size_t(x.n);
    }
    k.resize(total);
    char* out = k.data();
    for (int i = 0; i < conta; ++i) {
        const Valor& x = valores[i];
        *out++ = char(x.type);
        if (x.type == SQLITE_TEXT || x.type == SQLITE_BLOB) {
            std::memcpy(out, &x.n, sizeof(int));
            out += sizeof(int);
        }
        if (x.n > 0)
            std::memcpy(out, x.p, std::size_t(x.n));
        out += x.n;
    }
}

void primeiraVez(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (argc < 2 || argc - 1 > kMaxValores) {
        sqlite3_result_error(ctx, "KORVA.PRIMEIRA_VEZ: de 1 a 32 valores após o nome", -1);
        return;
    }
    auto* vistos = static_cast<Vistos*>(sqlite3_get_auxdata(ctx, 0));
    if (!vistos) {
        sqlite3_set_auxdata(ctx, 0, new Vistos, apaga);
        vistos = static_cast<Vistos*>(sqlite3_get_auxdata(ctx, 0));
        if (!vistos) { // not kept: every row is new
            sqlite3_result_int(ctx, 1);
            return;
        }
    }
    monta(vistos->chave, argc, argv);
    sqlite3_result_int(ctx, vistos->insere() ? 1 : 0);
}

void registerDistinctRoutines(sqlite3* db)
{
    if (sqlite3_create_function_v2(db, "KORVA.PRIMEIRA_VEZ", -1, SQLITE_UTF8, nullptr, &primeiraVez, nullptr, nullptr,
                                   nullptr)
        != SQLITE_OK)
        throw ErpError(QStringLiteral("Não foi possível registrar a rotina KORVA.PRIMEIRA_VEZ"));
}

const RoutineRegistration regDistinctRoutines(&registerDistinctRoutines);

} // namespace

} // namespace erp
