#include "FuncaoTabela.h"

#include "Session.h"

#include <erp/ErpDatabase.h>

#include <QVariant>

namespace erp {

namespace {

struct Tabela : sqlite3_vtab {
    sqlite3* db = nullptr;
    const FuncaoTabela* funcao = nullptr;
};

struct Cursor : sqlite3_vtab_cursor {
    std::vector<QVariantList> linhas;
    std::size_t atual = 0;
};

const FuncaoTabela& funcaoDe(sqlite3_vtab* vt)
{
    return *static_cast<Tabela*>(vt)->funcao;
}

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
        return QVariant(
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v)));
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

int conecta(sqlite3* db, void* aux, int, const char* const*, sqlite3_vtab** out, char**)
{
    const auto* funcao = static_cast<const FuncaoTabela*>(aux);
    QByteArray ddl = "CREATE TABLE x(";
    for (const char* c : funcao->colunas)
        ddl += QByteArray(c) + ", ";
    for (std::size_t i = 0; i < funcao->argumentos.size(); ++i)
        ddl += QByteArray(funcao->argumentos[i])
            + (i + 1 < funcao->argumentos.size() ? " HIDDEN, " : " HIDDEN)");
    const int rc = sqlite3_declare_vtab(db, ddl.constData());
    if (rc != SQLITE_OK)
        return rc;
    auto* t = new Tabela();
    t->db = db;
    t->funcao = funcao;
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
int melhorIndice(sqlite3_vtab* vt, sqlite3_index_info* info)
{
    const FuncaoTabela& funcao = funcaoDe(vt);
    const int visiveis = int(funcao.colunas.size());
    const int argumentos = int(funcao.argumentos.size());
    std::vector<int> restricao(std::size_t(argumentos), -1);
    for (int i = 0; i < info->nConstraint; ++i) {
        const auto& c = info->aConstraint[i];
        const int arg = c.iColumn - visiveis;
        if (arg < 0 || arg >= argumentos || c.op != SQLITE_INDEX_CONSTRAINT_EQ)
            continue;
        // An argument that depends on another table of the join: another plan.
        if (!c.usable)
            return SQLITE_CONSTRAINT;
        restricao[std::size_t(arg)] = i;
    }
    int mascara = 0;
    int posicao = 0;
    for (int arg = 0; arg < argumentos; ++arg) {
        const int i = restricao[std::size_t(arg)];
        if (i < 0)
            continue;
        info->aConstraintUsage[i].argvIndex = ++posicao;
        info->aConstraintUsage[i].omit = 1;
        mascara |= 1 << arg;
    }
    const int obrigatorios = (1 << funcao.obrigatorios) - 1;
    info->idxNum = mascara;
    info->estimatedCost = (mascara & obrigatorios) == obrigatorios ? 100.0 : 1e9;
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
    auto* tabela = static_cast<Tabela*>(c->pVtab);
    const FuncaoTabela& funcao = *tabela->funcao;
    QVariantList args;
    int proximo = 0;
    for (int arg = 0; arg < int(funcao.argumentos.size()); ++arg)
        args << ((idxNum & (1 << arg)) && proximo < argc ? valor(argv[proximo++]) : QVariant());
    for (int arg = 0; arg < funcao.obrigatorios; ++arg)
        if (args[arg].isNull())
            return SQLITE_OK;
    try {
        forEachRow(tabela->db, QString::fromUtf8(funcao.sql), args,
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
    const int visiveis = int(funcaoDe(c->pVtab).colunas.size());
    // The hidden columns read back as Null: the arguments are not kept.
    resultado(ctx, i < visiveis ? cursor->linhas[cursor->atual].value(i) : QVariant());
    return SQLITE_OK;
}

int idLinha(sqlite3_vtab_cursor* c, sqlite3_int64* rowid)
{
    *rowid = sqlite3_int64(static_cast<Cursor*>(c)->atual) + 1;
    return SQLITE_OK;
}

sqlite3_module modulo()
{
    sqlite3_module m {};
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

} // namespace

void registraFuncaoTabela(sqlite3* db, const FuncaoTabela& funcao)
{
    static const sqlite3_module m = modulo();
    // The module keeps its own copy of the definition for the connection's life.
    auto* copia = new FuncaoTabela(funcao);
    if (sqlite3_create_module_v2(
            db, funcao.nome, &m, copia, [](void* p) { delete static_cast<FuncaoTabela*>(p); })
        != SQLITE_OK)
        throw ErpError(
            QStringLiteral("Não foi possível registrar a rotina ") + QString::fromUtf8(funcao.nome));
}

} // namespace erp
