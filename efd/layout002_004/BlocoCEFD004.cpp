#include "BlocoCEFD004.h"

#include <efd/frame/RegisterRunner.h>
#include <efd/frame/RunContext.h>

#include <db/Connection.h>
#include <db/DbError.h>
#include <db/Query.h>

#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <QSet>

namespace efd {

namespace {

ParentBinding ligaNota()
{
    return {QStringLiteral("ID_NOTA_FISCAL"), QStringLiteral("ID_NOTA_FISCAL")};
}

// A child of a C100 line: only under a document whose line has all its
// fields or the special-regime shape ("08"), and of the models given (none:
// every model).
std::function<bool(const kdb::Query*, RunContext&)> sobNota(QStringList modelos = {})
{
    return [forma = HookColumn(QStringLiteral("FORMA")), codMod = HookColumn(QStringLiteral("COD_MOD")),
            modelos](const kdb::Query* nota, RunContext&) {
        if (!nota || forma.text(*nota) == QLatin1String("C"))
            return false;
        return modelos.isEmpty() || modelos.contains(codMod.text(*nota).trimmed());
    };
}

// The same, only where the C100 row's flag `com` (its category and issuer
// admit the register) is 1.
std::function<bool(const kdb::Query*, RunContext&)> sobNotaCom(const char* com)
{
    return [nota = sobNota(), flag = HookColumn(QString::fromLatin1(com))](const kdb::Query* row, RunContext& ctx) {
        return nota(row, ctx) && flag.integer(*row) == 1;
    };
}

RegisterDef filho(const QString& code, const QString& parent, QList<ParentBinding> bindings,
                  RegisterDef::Occurrence occurrence = RegisterDef::Occurrence::EveryRow)
{
    return registro(code, RegisterDef::Count::IfFamily, parent, std::move(bindings), occurrence);
}

// A value of a row as SQLite holds it, compared as SQLite's GROUP BY and
// ORDER BY compare them: NULL first, then numbers, then texts byte by byte.
struct Valor {
    int tipo = SQLITE_NULL;
    double numero = 0;
    qint64 inteiro = 0;
    std::string texto;

    static Valor de(const kdb::Query::Column& c)
    {
        Valor v;
        v.tipo = c.type;
        v.numero = c.number;
        v.inteiro = c.integer;
        if (c.type == SQLITE_TEXT || c.type == SQLITE_BLOB)
            v.texto.assign(c.text);
        return v;
    }
    static Valor deInteiro(qint64 i)
    {
        Valor v;
        v.tipo = SQLITE_INTEGER;
        v.numero = double(i);
        v.inteiro = i;
        return v;
    }
    int classe() const
    {
        switch (tipo) {
        case SQLITE_NULL:
            return 0;
        case SQLITE_INTEGER:
        case SQLITE_FLOAT:
            return 1;
        case SQLITE_TEXT:
            return 2;
        default:
            return 3;
        }
    }
    static int compara(const Valor& a, const Valor& b)
    {
        if (a.classe() != b.classe())
            return a.classe() < b.classe() ? -1 : 1;
        switch (a.classe()) {
        case 0:
            return 0;
        case 1:
            if (a.tipo == SQLITE_INTEGER && b.tipo == SQLITE_INTEGER)
                return a.inteiro < b.inteiro ? -1 : (a.inteiro > b.inteiro ? 1 : 0);
            return a.numero < b.numero ? -1 : (a.numero > b.numero ? 1 : 0);
        default:
            return a.texto.compare(b.texto) < 0 ? -1 : (a.texto == b.texto ? 0 : 1);
        }
    }
    QVariant variant() const
    {
        switch (tipo) {
        case SQLITE_INTEGER:
            return QVariant(inteiro);
        case SQLITE_FLOAT:
            return QVariant(numero);
        case SQLITE_TEXT:
            return QVariant(QString::fromUtf8(texto.data(), qsizetype(texto.size())));
        case SQLITE_BLOB:
            return QVariant(QByteArray(texto.data(), qsizetype(texto.size())));
        default:
            return {};
        }
    }
};

// SUM() as SQLite sums: in the order of the rows, a double beside the
// integers' exact sum, which it gives while every value was an integer.
struct Soma {
    double real = 0;
    qint64 inteiro = 0;
    bool aproximada = false;
    bool algum = false;

    void soma(const kdb::Query::Column& c)
    {
        if (c.type == SQLITE_NULL)
            return;
        algum = true;
        if (c.type == SQLITE_INTEGER) {
            real += double(c.integer);
            if (!aproximada && __builtin_add_overflow(inteiro, c.integer, &inteiro))
                aproximada = true;
            return;
        }
        real += c.type == SQLITE_FLOAT ? c.number : QByteArray(c.text.data(), qsizetype(c.text.size())).toDouble();
        aproximada = true;
    }
};

// A statement of the connection's own, its values bound by position: one
// row of a staged table inserted without the data layer's named parameters.
class Inclusao {
public:
    Inclusao(kdb::Connection& db, const char* sql)
        : db_(db.handle())
    {
        if (sqlite3_prepare_v2(db_, sql, -1, &stmt_, nullptr) != SQLITE_OK)
            throw kdb::DbError(sqlite3_errcode(db_), QString::fromUtf8(sqlite3_errmsg(db_)), QString::fromUtf8(sql));
    }
    ~Inclusao() { sqlite3_finalize(stmt_); }
    Inclusao(const Inclusao&) = delete;
    Inclusao& operator=(const Inclusao&) = delete;

    void inteiro(int i, qint64 v) { sqlite3_bind_int64(stmt_, i, v); }
    void texto(int i, const QString& v)
    {
        const QByteArray t = v.toUtf8();
        sqlite3_bind_text(stmt_, i, t.constData(), int(t.size()), SQLITE_TRANSIENT);
    }
    void valor(int i, const Valor& v)
    {
        switch (v.tipo) {
        case SQLITE_INTEGER:
            sqlite3_bind_int64(stmt_, i, v.inteiro);
            break;
        case SQLITE_FLOAT:
            sqlite3_bind_double(stmt_, i, v.numero);
            break;
        case SQLITE_TEXT:
            sqlite3_bind_text(stmt_, i, v.texto.data(), int(v.texto.size()), SQLITE_TRANSIENT);
            break;
        case SQLITE_BLOB:
            sqlite3_bind_blob(stmt_, i, v.texto.data(), int(v.texto.size()), SQLITE_TRANSIENT);
            break;
        default:
            sqlite3_bind_null(stmt_, i);
        }
    }
    void soma(int i, const Soma& s)
    {
        if (!s.algum)
            sqlite3_bind_null(stmt_, i);
        else if (s.aproximada)
            sqlite3_bind_double(stmt_, i, s.real);
        else
            sqlite3_bind_int64(stmt_, i, s.inteiro);
    }
    void executa()
    {
        const int rc = sqlite3_step(stmt_);
        sqlite3_reset(stmt_);
        if (rc != SQLITE_DONE)
            throw kdb::DbError(sqlite3_errcode(db_), QString::fromUtf8(sqlite3_errmsg(db_)),
                               QString::fromUtf8(sqlite3_sql(stmt_)));
    }

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

// C190's lines of the period's notes (Q_ItensC190's items, note by note)
// into EFD_GRUPO_C190, in the order C190 writes them under each note: the
// items of a note grouped by their stored CST, CFOP and rate, in the order of
// those values, then by the codes and rate as written; each group sums its
// items in their order. The entries without items have one line each
// (Q_IncluirC190SemItens).
void gruposC190(RunContext& ctx)
{
    ctx.db().execute(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS EFD_GRUPO_C190 (POSICAO INTEGER PRIMARY KEY, "
                                    "ID_NOTA_FISCAL NUMBER, SEM_ITENS, CST_ICMS, CFOP, ALIQ_ICMS, VL_OPR, VL_BC_ICMS, "
                                    "VL_ICMS, VL_BC_ICMS_ST, VL_ICMS_ST, VL_RED_BC, VL_IPI)"));
    ctx.db().execute(QStringLiteral("DELETE FROM EFD_GRUPO_C190"));
    constexpr int kSomas = 7; // VL_OPR ... VL_IPI
    struct Grupo {
        Valor cst, cfop, taxa;
        bool semIcms = false;
        Soma somas[kSomas];
        QString cstTexto, cfopTexto;
        Valor taxaLinha;
    };
    kdb::Query itens(ctx.db(), ctx.layout().querySql(QStringLiteral("Q_ItensC190")));
    Inclusao inclui(ctx.db(), "INSERT INTO EFD_GRUPO_C190 (ID_NOTA_FISCAL, SEM_ITENS, CST_ICMS, CFOP, ALIQ_ICMS, "
                              "VL_OPR, VL_BC_ICMS, VL_ICMS, VL_BC_ICMS_ST, VL_ICMS_ST, VL_RED_BC, VL_IPI) "
                              "VALUES (?, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // The codes as written, from SQLite's own conversion of each stored code.
    kdb::Query formata(ctx.db(), QStringLiteral("SELECT printf('%03d', CAST(:CST AS INTEGER)), "
                                                "printf('%04d', CAST(:CFOP AS INTEGER))"));
    std::map<std::pair<int, std::string>, QString> cache[2];
    const auto texto = [&](const Valor& v, int qual) {
        const std::pair<int, std::string> chave{v.tipo, v.tipo == SQLITE_TEXT || v.tipo == SQLITE_BLOB
                                                            ? v.texto
                                                            : QByteArray::number(v.numero, 'g', 17).toStdString()};
        auto it = cache[qual].find(chave);
        if (it == cache[qual].end()) {
            formata.setParam(QStringLiteral("CST"), qual == 0 ? v.variant() : QVariant());
            formata.setParam(QStringLiteral("CFOP"), qual == 1 ? v.variant() : QVariant());
            formata.open();
            it = cache[qual].emplace(chave, formata.value(qual).toString()).first;
            formata.close();
        }
        return it->second;
    };
    std::vector<Grupo> grupos;
    qint64 nota = 0;
    QSet<qint64> escritas;
    const auto escreve = [&] {
        if (grupos.empty())
            return;
        if (escritas.contains(nota))
            throw kdb::DbError(QStringLiteral("Q_ItensC190: os itens de uma nota vieram separados"));
        escritas.insert(nota);
        std::sort(grupos.begin(), grupos.end(), [](const Grupo& a, const Grupo& b) {
            if (const int c = Valor::compara(a.cst, b.cst))
                return c < 0;
            if (const int c = Valor::compara(a.cfop, b.cfop))
                return c < 0;
            return Valor::compara(a.taxa, b.taxa) < 0;
        });
        for (Grupo& g : grupos) {
            g.cstTexto = texto(g.cst, 0);
            g.cfopTexto = texto(g.cfop, 1);
            g.taxaLinha = g.semIcms || g.taxa.tipo == SQLITE_NULL ? Valor::deInteiro(0) : g.taxa;
        }
        std::stable_sort(grupos.begin(), grupos.end(), [](const Grupo& a, const Grupo& b) {
            if (a.cstTexto != b.cstTexto)
                return a.cstTexto < b.cstTexto;
            if (a.cfopTexto != b.cfopTexto)
                return a.cfopTexto < b.cfopTexto;
            return Valor::compara(a.taxaLinha, b.taxaLinha) < 0;
        });
        for (const Grupo& g : grupos) {
            inclui.inteiro(1, nota);
            inclui.texto(2, g.cstTexto);
            inclui.texto(3, g.cfopTexto);
            inclui.valor(4, g.taxaLinha);
            for (int k = 0; k < kSomas; ++k) {
                // Base and ICMS are none for the untaxed cattle.
                if (g.semIcms && (k == 1 || k == 2))
                    inclui.inteiro(5 + k, 0);
                else
                    inclui.soma(5 + k, g.somas[k]);
            }
            inclui.executa();
        }
        grupos.clear();
    };
    // The lines go in as one transaction of the temporary table's.
    ctx.db().execute(QStringLiteral("SAVEPOINT EFD_GRUPO_C190"));
    try {
        itens.setParams(ctx.params());
        for (itens.open(); !itens.eof(); itens.next()) {
            const kdb::Query::RowHold hold(itens);
            const qint64 id = itens.columnInt(0);
            if (id != nota || grupos.empty()) {
                escreve();
                nota = id;
            }
            const kdb::Query::Column cst = itens.column(1), cfop = itens.column(2), taxa = itens.column(3);
            const Valor chave[3] = {Valor::de(cst), Valor::de(cfop), Valor::de(taxa)};
            auto g = std::find_if(grupos.begin(), grupos.end(), [&](const Grupo& x) {
                return Valor::compara(x.cst, chave[0]) == 0 && Valor::compara(x.cfop, chave[1]) == 0
                    && Valor::compara(x.taxa, chave[2]) == 0;
            });
            if (g == grupos.end()) {
                grupos.emplace_back();
                g = grupos.end() - 1;
            }
            // A group's codes and rate are those of its last row.
            g->cst = chave[0];
            g->cfop = chave[1];
            g->taxa = chave[2];
            if (itens.columnInt(4) == 1)
                g->semIcms = true;
            for (int k = 0; k < kSomas; ++k)
                g->somas[k].soma(itens.column(5 + k));
        }
        itens.close();
        escreve();
    } catch (...) {
        ctx.db().execute(QStringLiteral("ROLLBACK TO EFD_GRUPO_C190"));
        ctx.db().execute(QStringLiteral("RELEASE EFD_GRUPO_C190"));
        throw;
    }
    ctx.db().execute(QStringLiteral("RELEASE EFD_GRUPO_C190"));
    kdb::Query& semItens = ctx.query(QStringLiteral("Q_IncluirC190SemItens"), QStringLiteral("Q_IncluirC190SemItens"));
    ctx.bindParams(semItens);
    semItens.execSql();
    ctx.db().execute(
        QStringLiteral("CREATE INDEX IF NOT EXISTS EFD_GRUPO_C190_NOTA ON EFD_GRUPO_C190 (ID_NOTA_FISCAL)"));
}

} // namespace

BlockDef blocoCEFD004()
{
    using O = RegisterDef::Occurrence;
    const QString c100 = QStringLiteral("C100");
    BlockDef b;
    b.code = QStringLiteral("C");
    b.opener = QStringLiteral("C001");
    b.closer = QStringLiteral("C990");

    RegisterDef top = registro(c100, RegisterDef::Count::IfFamily);
    top.document = QStringLiteral("NUM_DOC");
    // The short shapes leave the fields the guide requires of a whole document empty.
    top.requiredChecked = [forma = HookColumn(QStringLiteral("FORMA"))](const kdb::Query& row) {
        return forma.text(row) == QLatin1String("T");
    };
    declareHook(top, Hook::RequiredChecked, {"FORMA"});

    RegisterDef c110 = filho(QStringLiteral("C110"), c100, {ligaNota()});
    // The note it refers to and its coupons stand under its text only.
    RegisterDef c113 = filho(QStringLiteral("C113"), c110.code, {ligaNota()});
    RegisterDef c114 = filho(QStringLiteral("C114"), c110.code, {ligaNota()});
    RegisterDef c120 = filho(QStringLiteral("C120"), c100, {ligaNota()});
    RegisterDef c130 = filho(QStringLiteral("C130"), c100, {ligaNota()}, O::AtMostOne);
    RegisterDef c140 = filho(QStringLiteral("C140"), c100, {ligaNota()}, O::AtMostOne);
    RegisterDef c141 = filho(QStringLiteral("C141"), c140.code,
                             {{QStringLiteral("CHAVE_RECEBER"), QStringLiteral("CHAVE_RECEBER")},
                              {QStringLiteral("CHAVE_PAGAR"), QStringLiteral("CHAVE_PAGAR")}});
    RegisterDef c160 = filho(QStringLiteral("C160"), c100, {ligaNota()}, O::AtMostOne);
    RegisterDef c170 = filho(QStringLiteral("C170"), c100, {ligaNota()});
    c170.numbered = QStringLiteral("NUM_ITEM");
    RegisterDef c172 = filho(QStringLiteral("C172"), c170.code,
                             {{QStringLiteral("ID_ITEM_NOTA"), QStringLiteral("ID_ITEM_NOTA")}}, O::AtMostOne);
    RegisterDef c190 = filho(QStringLiteral("C190"), c100, {ligaNota()});

    c110.when = sobNotaCom("COM_C110");
    c120.when = sobNota({QStringLiteral("01")});
    c130.when = sobNotaCom("COM_C130");
    c140.when = sobNota({QStringLiteral("01")});
    c160.when = sobNota({QStringLiteral("01"), QStringLiteral("04")});
    c190.when = sobNota();
    // Items of paper notes and of a third party's NF-e.
    c170.when = [forma = HookColumn(QStringLiteral("FORMA")), codMod = HookColumn(QStringLiteral("COD_MOD")),
                 indEmit = HookColumn(QStringLiteral("IND_EMIT"))](const kdb::Query* nota, RunContext&) {
        if (!nota || forma.text(*nota) == QLatin1String("C"))
            return false;
        const QString modelo = codMod.text(*nota).trimmed();
        return modelo == QLatin1String("01") || modelo == QLatin1String("1B") || modelo == QLatin1String("04")
            || (modelo == QLatin1String("55") && indEmit.text(*nota).trimmed() == QLatin1String("1"));
    };
    // The ISSQN of an exit's item: none under an entry's line.
    c172.when = [tipo = HookColumn(QStringLiteral("TIPO_DOCUMENTO"))](const kdb::Query* item, RunContext&) {
        return item && tipo.integer(*item) == 1;
    };
    declareHook(c172, Hook::When, {"TIPO_DOCUMENTO"});
    for (RegisterDef* r : {&c120, &c140, &c160, &c190})
        declareHook(*r, Hook::When, {"FORMA", "COD_MOD"});
    declareHook(c110, Hook::When, {"FORMA", "COM_C110"});
    declareHook(c130, Hook::When, {"FORMA", "COM_C130"});
    declareHook(c170, Hook::When, {"FORMA", "COD_MOD", "IND_EMIT"});

    b.addPass(QStringLiteral("gruposC190"), gruposC190);
    b.addFamily({top, c110, c113, c114, c120, c130, c140, c141, c160, c170, c172, c190});

    // The consumer notes, the fiscal printers' days and the bills: their
    // lines and counts only in a run whose C100 query has a row, which alone
    // decides the opener. Each family's counts, 0 included, once it runs.
    const auto comNotas = [](RunContext& ctx) { return ctx.writer().count(QStringLiteral("C100")) > 0; };
    using C = RegisterDef::Count;
    const auto coluna = [](const char* name) {
        const QString c = QString::fromLatin1(name);
        return ParentBinding{c, c};
    };

    // Profile "B": the notes by series and day, their cancelled numbers,
    // analytic lines and items.
    RegisterDef c300 = registro(QStringLiteral("C300"), C::AfterFamily);
    c300.document = QStringLiteral("NUM_DOC_INI");
    const QList<ParentBinding> grupo{coluna("SERIE"), coluna("DATA_DOC"), coluna("NUM_DOC_INI"), coluna("NUM_DOC_FIN")};
    b.addFamily({c300, registro(QStringLiteral("C310"), C::AfterFamily, c300.code, grupo.mid(0, 1) + grupo.mid(2)),
                 registro(QStringLiteral("C320"), C::AfterFamily, c300.code, grupo),
                 registro(QStringLiteral("C321"), C::AfterFamily, QStringLiteral("C320"),
                          grupo + QList<ParentBinding>{coluna("CST_ICMS"), coluna("CFOP"), coluna("ALIQ_ICMS")})});
    b.steps.last().when = comNotas;

    // Profile "A": each note with its items and analytic lines.
    RegisterDef c350 = registro(QStringLiteral("C350"), C::AfterFamily);
    c350.document = QStringLiteral("NUM_DOC");
    RegisterDef c370 = registro(QStringLiteral("C370"), C::AfterFamily, c350.code, {ligaNota()});
    c370.numbered = QStringLiteral("NUM_ITEM");
    b.addFamily({c350, c370, registro(QStringLiteral("C390"), C::AfterFamily, c350.code, {ligaNota()})});
    b.steps.last().when = comNotas;

    // Each equipment, its Z reductions with their PIS and COFINS, totalisers
    // (profile "B": each with its items), documents (profile "A"; a cancelled
    // one without values nor items) and analytic lines.
    RegisterDef c400 = registro(QStringLiteral("C400"), C::AfterFamily);
    c400.document = QStringLiteral("ECF_FAB");
    const QList<ParentBinding> reducao{coluna("ID_REDUCAO_Z")};
    RegisterDef c460 = registro(QStringLiteral("C460"), C::AfterFamily, QStringLiteral("C405"), reducao);
    c460.document = QStringLiteral("NUM_DOC");
    c460.requiredChecked = [codSit = HookColumn(QStringLiteral("COD_SIT"))](const kdb::Query& row) {
        return codSit.text(row).trimmed() != QLatin1String("02");
    };
    declareHook(c460, Hook::RequiredChecked, {"COD_SIT"});
    b.addFamily({c400, registro(QStringLiteral("C405"), C::AfterFamily, c400.code, {coluna("SEQUENCIAL_PDV")}),
                 registro(QStringLiteral("C410"), C::AfterFamily, QStringLiteral("C405"), reducao,
                          RegisterDef::Occurrence::AtMostOne),
                 registro(QStringLiteral("C420"), C::AfterFamily, QStringLiteral("C405"), reducao),
                 registro(QStringLiteral("C425"), C::AfterFamily, QStringLiteral("C420"),
                          reducao + QList<ParentBinding>{coluna("COD_TOT_PAR")}),
                 c460, registro(QStringLiteral("C470"), C::AfterFamily, c460.code, {ligaNota()}),
                 registro(QStringLiteral("C490"), C::AfterFamily, QStringLiteral("C405"), reducao)});
    b.steps.last().when = comNotas;

    RegisterDef c500 = registro(QStringLiteral("C500"), RegisterDef::Count::IfFamily);
    c500.document = QStringLiteral("NUM_DOC");
    // A cancelled bill leaves the participant and the values empty.
    c500.requiredChecked = [codSit = HookColumn(QStringLiteral("COD_SIT"))](const kdb::Query& row) {
        const QString sit = codSit.text(row).trimmed();
        return sit != QLatin1String("02") && sit != QLatin1String("03");
    };
    declareHook(c500, Hook::RequiredChecked, {"COD_SIT"});
    RegisterDef c510 = filho(QStringLiteral("C510"), c500.code, {ligaNota()});
    c510.numbered = QStringLiteral("NUM_ITEM");
    RegisterDef c590 = filho(QStringLiteral("C590"), c500.code, {ligaNota()});
    // No child under a cancelled bill, as under a cancelled note.
    for (RegisterDef* r : {&c510, &c590}) {
        r->when = [codSit = HookColumn(QStringLiteral("COD_SIT"))](const kdb::Query* bill, RunContext&) {
            const QString sit = bill ? codSit.text(*bill).trimmed() : QString();
            return bill && sit != QLatin1String("02") && sit != QLatin1String("03");
        };
        declareHook(*r, Hook::When, {"COD_SIT"});
    }
    b.addFamily({c500, c510, c590});
    b.step(c500.code)->when = comNotas;
    // Block 0's pass has found whether the C100 query has a row (COM_C100).
    b.hasContent = [top](RunContext& ctx) {
        const QVariant com = ctx.params().value(QStringLiteral("COM_C100"));
        return com.isValid() ? com.toInt() == 1 : RegisterRunner::hasRows(top, ctx);
    };
    return b;
}

} // namespace efd
