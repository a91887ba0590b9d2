#include "BlocoC100EFD017.h"

#include "BlocoCEFD017.h"
#include <efd/export/Coleta.h>
#include "Layout017.h"

#include <efd/frame/EfdError.h>

#include <db/Query.h>
#include <textfile/NumberFormat.h>

#include <QSet>

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

namespace efd {

namespace {

ParentBinding liga(const QString& param, const QString& column)
{
    return {param, column};
}

ParentBinding ligaNota()
{
    return liga(QStringLiteral("ID_NOTA_FISCAL"), QStringLiteral("ID_NOTA_FISCAL"));
}

// A child read once for all the documents, in their order (EFD_NOTA_C100's POSICAO).
RegisterDef emOrdem(RegisterDef r)
{
    r.merge = {QStringLiteral("POSICAO"), QStringLiteral("POSICAO")};
    return r;
}

// The referenced documents (C113 to C116) are the same under every C110 line
// of a document, and its adjustments (C197) under every C195 line: they
// stand under the parent's first line of the document only (PRIMEIRA 1).
std::function<bool(const kdb::Query*, RunContext&)> sobPrimeira()
{
    return [primeira = HookColumn(QStringLiteral("PRIMEIRA"))](const kdb::Query* pai, RunContext&) {
        return pai && primeira.integer(*pai) == 1;
    };
}

// C110's lines, from its query once per run into a temporary table that
// block 0's collection and then C110 itself read, in the query's order (the
// table's rowid). Each column's type is its expression's affinity, which the
// query's values already have.
QString linhasC110(RunContext& ctx)
{
    const RegisterDef* c110 = ctx.layout().find(QStringLiteral("C110"));
    const QString fonte = c110 && !c110->query.isEmpty() ? c110->query : QStringLiteral("Q_RegistroC110");
    kdb::Connection& db = ctx.db();
    db.execute(QStringLiteral("DROP TABLE IF EXISTS temp.EFD_LINHA_C110"));
    db.execute(QStringLiteral("CREATE TEMP TABLE EFD_LINHA_C110 AS\n") + ctx.layout().querySql(fonte), ctx.params());
    const QString linhas = QStringLiteral("Q_LinhasC110");
    // Read once for all the documents, as the walk of C100 reads it.
    if (c110 && c110->merge.isSet() && c110->bindings.isEmpty())
        ctx.readFrom(*c110, linhas);
    return linhas;
}

// The documents whose C110 line has C113 lines under it, as block 0's
// collection read them: block C asks C113's query only for those.
struct ReferenciadosC113 {
    bool coletados = false;
    QString nota; // the collection's current C110 line
    QSet<QString> notas;
};

// A C190 group of a document as the database orders and compares it: the
// codes' bytes, then the rate, a number before a text (a rate the view holds
// as text). The groups keep their own copies; lookups take views of the
// current row's values.
template <class Texto>
struct GrupoC190 {
    Texto cst;
    Texto cfop;
    bool taxaTexto = false;
    double taxa = 0;
    Texto texto;
};
using ChaveC190 = GrupoC190<std::string>;
using VistaC190 = GrupoC190<std::string_view>;

struct OrdemC190 {
    template <typename A, typename B>
    bool operator()(const A& a, const B& b) const
    {
        return chave(a) < chave(b);
    }
    template <typename K>
    static auto chave(const K& k)
    {
        return std::make_tuple(std::string_view(k.cst), std::string_view(k.cfop), k.taxaTexto,
                               k.taxaTexto ? 0.0 : k.taxa, std::string_view(k.texto));
    }
};

// C190's groups of the current document, summed from C170's rows (every row
// of the document that is not cancelled, written as a line or not) in item
// order, as TOTAL sums: every value but NULL, a text as the number it reads
// as; a C170 field the layout truncates (its rate, base, ICMS, ST base)
// counts as its line writes it. C190's lines are written from them under the
// document's C100 line.
class GruposC190 {
public:
    // The amounts a group sums (C170's columns): VALOR_CONTABIL, base,
    // ICMS, ST base, ST, reduction, IPI, FCP.
    static constexpr int kSomas = 8;
    static constexpr const char* kColunas[kSomas] = {"VALOR_CONTABIL", "VL_BC_ICMS",    "VL_ICMS",
                                                     "VL_BC_ICMS_ST",  "VALOR_ST_C190", "REDUCAO",
                                                     "VALOR_IPI_C190", "TOTAL_FCP"};

    // The columns of C170's rows a group reads: the document, the codes, the rate and the sums.
    static QStringList colunas()
    {
        QStringList c{"POSICAO", "CST_ICMS", "CFOP", "ALIQ_ICMS"};
        for (const char* s : kColunas)
            c << QString::fromLatin1(s);
        return c;
    }

    void soma(const kdb::Query& item, RunContext& ctx)
    {
        // The field table is the run's layout's, the same for the whole run.
        if (!c170_)
            c170_ = &ctx.fields(QStringLiteral("C170"));
        if (&item != fonte_ || item.sql().constData() != sql_)
            localiza(item, *c170_);
        const kdb::Query::RowHold hold(item);
        std::string cst, cfop;
        const qint64 posicao = item.columnInt(posicao_);
        if (posicao != documento_) {
            usados_ = 0;
            documento_ = posicao;
        }
        const kdb::Query::Column taxa = item.column(taxa_);
        VistaC190 vista{codigo(preenche(item.column(cst_), larguraCst_, cst)),
                        codigo(preenche(item.column(cfop_), larguraCfop_, cfop)),
                        false,
                        0,
                        {}};
        if (taxa.type == SQLITE_INTEGER || taxa.type == SQLITE_FLOAT)
            vista.taxa = corta(taxa.number, corteTaxa_);
        else if (taxa.type != SQLITE_NULL && corteTaxa_ >= 0 && numerico(taxa.text))
            vista.taxa = corta(item.columnDouble(taxa_), corteTaxa_);
        else if (taxa.type != SQLITE_NULL) {
            vista.taxaTexto = true;
            vista.texto = taxa.text;
        }
        Somas& g = grupo(vista);
        for (int k = 0; k < kSomas; ++k) {
            const kdb::Query::Column v = item.column(somas_[k]);
            if (v.type == SQLITE_INTEGER || v.type == SQLITE_FLOAT)
                g.v[k] += corta(v.number, corte_[k]);
            else if (v.type != SQLITE_NULL)
                g.v[k] += corta(item.columnDouble(somas_[k]), corte_[k]);
        }
    }

    // The lines of the document of `nota` (its C100 row): one C190 per group
    // in the groups' order, each followed by its C191 (the group's FCP, when
    // above 0 and the document is no interstate sale to a final consumer, and
    // the layout has C191).
    qint64 escreve(const kdb::Query& nota, RunContext& ctx, const QString& documento)
    {
        const qint64 posicao = posicaoNota_.integer(nota);
        if (posicao != documento_ || usados_ == 0)
            return 0;
        const bool interestadual = interestadual_.integer(nota) != 0;
        const RegisterFields& campos = ctx.fields(QStringLiteral("C190"));
        if (&campos != campos_)
            mapeia(campos);
        // In the groups' order.
        ordem_.clear();
        for (std::size_t i = 0; i < usados_; ++i)
            ordem_.push_back(&grupos_[i]);
        std::sort(ordem_.begin(), ordem_.end(),
                  [](const Grupo* a, const Grupo* b) { return OrdemC190()(a->chave, b->chave); });
        qint64 linhas = 0;
        for (const Grupo* grupo : ordem_) {
            const ChaveC190& chave = grupo->chave;
            const Somas& somas = grupo->somas;
            for (std::size_t i = 0; i < valores_.size(); ++i)
                valores_[i] = valor(campo_[i], chave, somas);
            ctx.writer().writeValues(campos, valores_, documento);
            ++linhas;
            const double fcp = somas.v[7];
            const RegisterDef* c191 = fcp > 0 && !interestadual ? ctx.layout().find(QStringLiteral("C191")) : nullptr;
            if (c191) {
                kdb::Query& q = ctx.query(*c191);
                ctx.bindParams(q);
                q.setParam(QStringLiteral("CST_GRUPO"),
                           QString::fromUtf8(chave.cst.data(), qsizetype(chave.cst.size())));
                q.setParam(QStringLiteral("FCP_GRUPO"), fcp);
                q.setParam(QStringLiteral("INTERESTADUAL"), 0);
                for (q.open(); !q.eof(); q.next())
                    ctx.writer().writeRow(ctx.fields(c191->code), q, colunas191_, {}, 0, documento);
                q.close();
            }
        }
        usados_ = 0;
        return linhas;
    }

private:
    struct Somas {
        double v[kSomas] = {};
    };
    struct Grupo {
        ChaveC190 chave;
        Somas somas;
    };

    // The sums of the current document's group of `vista`, a new group
    // (reusing the place of an earlier document's) when it has none.
    Somas& grupo(const VistaC190& vista)
    {
        for (std::size_t i = 0; i < usados_; ++i) {
            const ChaveC190& c = grupos_[i].chave;
            if (c.cst == vista.cst && c.cfop == vista.cfop && c.taxaTexto == vista.taxaTexto
                && (vista.taxaTexto ? c.texto == vista.texto : c.taxa == vista.taxa))
                return grupos_[i].somas;
        }
        if (usados_ == grupos_.size())
            grupos_.emplace_back();
        Grupo& g = grupos_[usados_++];
        g.chave.cst.assign(vista.cst);
        g.chave.cfop.assign(vista.cfop);
        g.chave.taxaTexto = vista.taxaTexto;
        g.chave.taxa = vista.taxa;
        g.chave.texto.assign(vista.texto);
        g.somas = {};
        return g.somas;
    }
    enum class Campo { Cst, Cfop, Aliquota, Operacao, Base, Icms, BaseSt, IcmsSt, Reducao, Ipi, Observacao };

    // The value cut to `decimais` (none below 0).
    static double corta(double v, int decimais)
    {
        return decimais < 0 ? v : textfile::decimalValue(v, decimais, textfile::NumberText::Truncated);
    }

    // Whether a text reads as a number (as a truncation in SQL would take it).
    static bool numerico(std::string_view t)
    {
        bool ok = false;
        QString::fromUtf8(t.data(), qsizetype(t.size())).trimmed().toDouble(&ok);
        return ok;
    }

    // A code of the row as its line writes it (filled with zeros when C170's field is).
    static kdb::Query::Column preenche(const kdb::Query::Column& c, int largura, std::string& texto)
    {
        return largura > 0 ? EfdWriter::zeroFilled(c, largura, texto) : c;
    }

    // A code of the line (empty when the item has none) as its group holds it: " " for none.
    static std::string_view codigo(const kdb::Query::Column& c)
    {
        return c.type == SQLITE_NULL ? std::string_view(" ") : c.text;
    }

    // A field of the group's C190 line: the codes (none for " "), the rate
    // and the sums of base, ICMS, ST and IPI truncated to the cent, VL_OPR and
    // VL_RED_BC as summed.
    static kdb::Query::Column valor(Campo c, const ChaveC190& g, const Somas& s)
    {
        kdb::Query::Column v;
        const auto texto = [&v](const std::string& t) {
            if (t != " ") {
                v.type = SQLITE_TEXT;
                v.text = t;
            }
        };
        const auto numero = [&v](double x) {
            v.type = SQLITE_FLOAT;
            v.number = x;
        };
        const auto truncado = [&numero](double x) {
            numero(textfile::decimalValue(x, 2, textfile::NumberText::Truncated));
        };
        switch (c) {
        case Campo::Cst:
            texto(g.cst);
            break;
        case Campo::Cfop:
            texto(g.cfop);
            break;
        case Campo::Aliquota:
            if (g.taxaTexto) {
                v.type = SQLITE_TEXT;
                v.text = g.texto;
            } else {
                truncado(g.taxa);
            }
            break;
        case Campo::Operacao:
            numero(s.v[0]);
            break;
        case Campo::Base:
            truncado(s.v[1]);
            break;
        case Campo::Icms:
            truncado(s.v[2]);
            break;
        case Campo::BaseSt:
            truncado(s.v[3]);
            break;
        case Campo::IcmsSt:
            truncado(s.v[4]);
            break;
        case Campo::Reducao:
            numero(s.v[5]);
            break;
        case Campo::Ipi:
            truncado(s.v[6]);
            break;
        case Campo::Observacao:
            break;
        }
        return v;
    }

    // The field table's C190 fields (after REG) to the values above, by name.
    void mapeia(const RegisterFields& campos)
    {
        static const std::pair<const char*, Campo> kCampos[] = {
            {"CST_ICMS", Campo::Cst},         {"CFOP", Campo::Cfop},          {"ALIQ_ICMS", Campo::Aliquota},
            {"VL_OPR", Campo::Operacao},      {"VL_BC_ICMS", Campo::Base},    {"VL_ICMS", Campo::Icms},
            {"VL_BC_ICMS_ST", Campo::BaseSt}, {"VL_ICMS_ST", Campo::IcmsSt},  {"VL_RED_BC", Campo::Reducao},
            {"VL_IPI", Campo::Ipi},           {"COD_OBS", Campo::Observacao},
        };
        campo_.clear();
        for (int i = 1; i < campos.size(); ++i) {
            const QString& nome = campos.fields[i].name;
            const auto* c = std::find_if(std::begin(kCampos), std::end(kCampos),
                                         [&nome](const auto& k) { return nome == QLatin1String(k.first); });
            if (c == std::end(kCampos))
                throw EfdError(QStringLiteral("Registro C190: o campo %1 não vem dos grupos.").arg(nome));
            campo_.push_back(c->second);
        }
        valores_.assign(campo_.size(), {});
        campos_ = &campos;
    }

    void localiza(const kdb::Query& item, const RegisterFields& c170)
    {
        const auto coluna = [&item](const char* nome) { return item.requiredFieldIndex(QLatin1String(nome)); };
        // The decimals a C170 field of that name is cut to; -1 when it is rounded or no field.
        const auto corte = [&c170](const char* nome) {
            const int i = c170.indexOf(QLatin1StringView(nome));
            return i >= 0 && c170.fields[i].truncated ? c170.fields[i].decimals : -1;
        };
        corteTaxa_ = corte("ALIQ_ICMS");
        const auto largura = [&c170](const char* nome) {
            const int i = c170.indexOf(QLatin1StringView(nome));
            return i >= 0 ? c170.fields[i].zeroFill : 0;
        };
        larguraCst_ = largura("CST_ICMS");
        larguraCfop_ = largura("CFOP");
        posicao_ = coluna("POSICAO");
        cst_ = coluna("CST_ICMS");
        cfop_ = coluna("CFOP");
        taxa_ = coluna("ALIQ_ICMS");
        for (int k = 0; k < kSomas; ++k) {
            somas_[k] = coluna(kColunas[k]);
            corte_[k] = corte(kColunas[k]);
        }
        fonte_ = &item;
        sql_ = item.sql().constData();
    }

    // The document's groups, in the order of their first rows: the first usados_ of grupos_.
    std::vector<Grupo> grupos_;
    std::size_t usados_ = 0;
    std::vector<const Grupo*> ordem_;
    qint64 documento_ = -1;
    const kdb::Query* fonte_ = nullptr;
    const QChar* sql_ = nullptr;
    int posicao_ = -1, cst_ = -1, cfop_ = -1, taxa_ = -1;
    int somas_[kSomas] = {};
    int corteTaxa_ = -1;
    int larguraCst_ = 0, larguraCfop_ = 0;
    int corte_[kSomas] = {};
    const RegisterFields* c170_ = nullptr;
    const RegisterFields* campos_ = nullptr;
    std::vector<Campo> campo_;
    std::vector<kdb::Query::Column> valores_;
    RowColumns colunas191_;
    HookColumn posicaoNota_{QStringLiteral("POSICAO")};
    HookColumn interestadual_{QStringLiteral("INTERESTADUAL")};
};

// The totals of the current document's C100 line, summed from C170's rows
// (the rows TOTALIZADO marks) in item order, as TOTAL sums them: every value
// but NULL, a text as the number it reads as; an entry's PIS and COFINS
// rounded to the cent one by one. C100's query writes its amounts from sums
// of 0 (EFD_NOTA_C100 holds no sums): an amount it leaves empty stays empty,
// the others are its line's amounts from these totals, truncated to the cent
// as TRUNC does: VL_DOC the sum of VALOR_CONTABIL of a desonerated document
// where the layout says so (VL_DOC_DESONERADO), VL_MERC as REGRA_MERC says,
// VL_ICMS_ST 0 without an ST base.
class TotaisC100 {
public:
    static QStringList colunas()
    {
        QStringList c{"POSICAO", "TOTALIZADO", "DESONERADO", "ENTRADA"};
        for (const char* s : kColunas)
            c << QString::fromLatin1(s);
        return c;
    }
    static QStringList colunasNota()
    {
        return {"POSICAO", "VL_DOC_DESONERADO", "REGRA_MERC", "VALOR_TOTAL", "TOTAL_PRODUTOS"};
    }

    void soma(const kdb::Query& item)
    {
        if (&item != fonte_ || item.sql().constData() != sql_)
            localiza(item);
        const kdb::Query::RowHold hold(item);
        const qint64 posicao = item.columnInt(posicao_);
        if (posicao != documento_) {
            somas_ = {};
            desonerada_ = false;
            documento_ = posicao;
        }
        if (item.columnInt(totalizado_) != 1)
            return;
        desonerada_ = desonerada_ || item.columnInt(desonerado_) == 1;
        const bool entrada = item.columnInt(entrada_) == 1;
        for (int k = 0; k < kSomas; ++k) {
            const kdb::Query::Column v = item.column(colunas_[k]);
            if (v.type == SQLITE_NULL)
                continue;
            double x = v.type == SQLITE_INTEGER || v.type == SQLITE_FLOAT ? v.number : item.columnDouble(colunas_[k]);
            if (entrada && (k == kPis || k == kCofins) && v.type != SQLITE_INTEGER)
                x = textfile::decimalValue(x, 2, textfile::NumberText::Rounded);
            somas_[k] += x;
        }
    }

    // The values of the document's C100 line (its row `nota`) with its totals.
    const std::vector<kdb::Query::Column>& linha(const kdb::Query& nota, RunContext& ctx)
    {
        const RegisterFields& campos = ctx.fields(QStringLiteral("C100"));
        const std::vector<int>& colunas = EfdWriter::columns(campos, nota, colunasC100_);
        if (&campos != campos_ || &nota != nota_ || nota.sql().constData() != sqlNota_)
            mapeia(campos, nota);
        const kdb::Query::RowHold hold(nota);
        if (nota.columnInt(cPosicao_) != documento_) {
            somas_ = {};
            desonerada_ = false;
        }
        documento_ = -1;
        for (std::size_t i = 1; i < colunas.size(); ++i)
            valores_[i - 1] = nota.column(colunas[i]);
        const auto soma = [this](int k) { return somas_[std::size_t(k)]; };
        for (const auto& [campo, fonte] : totais_) {
            kdb::Query::Column& v = valores_[std::size_t(campo - 1)];
            if (v.type == SQLITE_NULL)
                continue;
            switch (fonte) {
            case Fonte::Documento:
                if (desonerada_ && nota.columnInt(cDesonerado_) == 1)
                    v = truncado(soma(kContabil));
                break;
            case Fonte::Mercadorias: {
                const qint64 regra = nota.columnInt(cRegra_);
                if (regra == 1)
                    v = truncado(soma(kItens));
                else if (regra == 2)
                    v = std::abs(numero(nota, cTotal_) - soma(kItens)) < 0.005 ? trunca(nota, cTotal_)
                                                                               : trunca(nota, cProdutos_);
                break;
            }
            case Fonte::IcmsSt:
                if (soma(kBaseSt) == 0) {
                    v = {};
                    v.type = SQLITE_INTEGER;
                } else {
                    v = truncado(soma(kIcmsSt));
                }
                break;
            default:
                v = truncado(soma(int(fonte)));
                break;
            }
        }
        return valores_;
    }

private:
    static constexpr int kSomas = 12;
    static constexpr int kContabil = 0, kItens = 1, kBaseSt = 7, kIcmsSt = 8, kPis = 10, kCofins = 11;
    // C170's columns summed, in the order of the sums below.
    static constexpr const char* kColunas[kSomas] = {"VALOR_CONTABIL", "SOMA_ITEM",  "VL_DESC", "FRETE_ITEM",
                                                     "DESPESAS_ITEM",  "VL_BC_ICMS", "VL_ICMS", "VL_BC_ICMS_ST",
                                                     "VALOR_ST_C190",  "VL_IPI",     "VL_PIS",  "VL_COFINS"};
    // Where a C100 amount comes from: a sum (its index above) or one of the rules.
    enum class Fonte {
        Desconto = 2,
        Frete = 3,
        Despesas = 4,
        Base = 5,
        Icms = 6,
        BaseSt = 7,
        Ipi = 9,
        Pis = 10,
        Cofins = 11,
        Documento = 100,
        Mercadorias,
        IcmsSt
    };

    static kdb::Query::Column truncado(double x)
    {
        kdb::Query::Column v;
        v.type = SQLITE_FLOAT;
        v.number = textfile::decimalValue(x, 2, textfile::NumberText::Truncated);
        return v;
    }
    static double numero(const kdb::Query& q, int coluna)
    {
        return q.columnType(coluna) == SQLITE_NULL ? 0.0 : q.columnDouble(coluna);
    }
    // TRUNC(IFNULL(x, 0), 2): a whole number as it is.
    static kdb::Query::Column trunca(const kdb::Query& q, int coluna)
    {
        const int tipo = q.columnType(coluna);
        if (tipo == SQLITE_NULL || tipo == SQLITE_INTEGER) {
            kdb::Query::Column v;
            v.type = SQLITE_INTEGER;
            v.integer = tipo == SQLITE_NULL ? 0 : q.columnInt(coluna);
            v.number = double(v.integer);
            return v;
        }
        return truncado(q.columnDouble(coluna));
    }

    void mapeia(const RegisterFields& campos, const kdb::Query& nota)
    {
        static const std::pair<const char*, Fonte> kCampos[] = {
            {"VL_DOC", Fonte::Documento}, {"VL_DESC", Fonte::Desconto},     {"VL_MERC", Fonte::Mercadorias},
            {"VL_FRT", Fonte::Frete},     {"VL_OUT_DA", Fonte::Despesas},   {"VL_BC_ICMS", Fonte::Base},
            {"VL_ICMS", Fonte::Icms},     {"VL_BC_ICMS_ST", Fonte::BaseSt}, {"VL_ICMS_ST", Fonte::IcmsSt},
            {"VL_IPI", Fonte::Ipi},       {"VL_PIS", Fonte::Pis},           {"VL_COFINS", Fonte::Cofins},
        };
        totais_.clear();
        for (const auto& [nome, fonte] : kCampos)
            if (const int i = campos.indexOf(QLatin1StringView(nome)); i > 0)
                totais_.emplace_back(i, fonte);
        const auto coluna = [&nota](const char* nome) { return nota.requiredFieldIndex(QLatin1String(nome)); };
        cPosicao_ = coluna("POSICAO");
        cDesonerado_ = coluna("VL_DOC_DESONERADO");
        cRegra_ = coluna("REGRA_MERC");
        cTotal_ = coluna("VALOR_TOTAL");
        cProdutos_ = coluna("TOTAL_PRODUTOS");
        valores_.assign(std::size_t(campos.size() - 1), {});
        campos_ = &campos;
        nota_ = &nota;
        sqlNota_ = nota.sql().constData();
    }

    void localiza(const kdb::Query& item)
    {
        const auto coluna = [&item](const char* nome) { return item.requiredFieldIndex(QLatin1String(nome)); };
        posicao_ = coluna("POSICAO");
        totalizado_ = coluna("TOTALIZADO");
        desonerado_ = coluna("DESONERADO");
        entrada_ = coluna("ENTRADA");
        for (int k = 0; k < kSomas; ++k)
            colunas_[k] = coluna(kColunas[k]);
        fonte_ = &item;
        sql_ = item.sql().constData();
    }

    std::array<double, kSomas> somas_{};
    bool desonerada_ = false;
    qint64 documento_ = -1;
    const kdb::Query* fonte_ = nullptr;
    const QChar* sql_ = nullptr;
    int posicao_ = -1, totalizado_ = -1, desonerado_ = -1, entrada_ = -1;
    int colunas_[kSomas] = {};
    // C100's side: its field table, its row's columns and the amounts' fields.
    RowColumns colunasC100_;
    const RegisterFields* campos_ = nullptr;
    const kdb::Query* nota_ = nullptr;
    const QChar* sqlNota_ = nullptr;
    int cPosicao_ = -1, cDesonerado_ = -1, cRegra_ = -1, cTotal_ = -1, cProdutos_ = -1;
    std::vector<std::pair<int, Fonte>> totais_;
    std::vector<kdb::Query::Column> valores_;
};

} // namespace

QList<RegisterDef> familiaC100()
{
    // The family's counts reach key 2 only when C100 had a document.
    const QString c100 = QStringLiteral("C100");

    RegisterDef top = registro(c100, RegisterDef::Count::IfFamily);
    top.document = QStringLiteral("NUM_DOC");
    // A participant missing from the ERP's register has no 0150 to declare
    // it: COD_PART stays empty and the document is recorded.
    top.onRow = [semParticipante = HookColumn(QStringLiteral("SEM_PARTICIPANTE"))](kdb::Query& row, RunContext& ctx) {
        if (semParticipante.integer(row) == 1)
            ctx.writer().recordProblem(QStringLiteral("C100"), QStringLiteral("COD_PART"),
                                       QStringLiteral("participante não cadastrado"),
                                       row.field(QStringLiteral("NUM_DOC")).asString().trimmed(),
                                       row.field(QStringLiteral("ID_ENTIDADE")).asString());
        return true;
    };
    // A cancelled, denied or voided document and an NFC-e leave most fields empty.
    top.requiredChecked = [codSit = HookColumn(QStringLiteral("COD_SIT")),
                           codMod = HookColumn(QStringLiteral("COD_MOD"))](const kdb::Query& row) {
        const QString sit = codSit.text(row).trimmed();
        return sit != QLatin1String("02") && sit != QLatin1String("03") && sit != QLatin1String("04")
            && sit != QLatin1String("05") && codMod.text(row).trimmed() != QLatin1String("65");
    };
    // Its totals are summed by C170's walk of the document's rows.
    top.lineAfterChildren = [](const kdb::Query& nota, RunContext& ctx) -> const std::vector<kdb::Query::Column>& {
        return ctx.state<TotaisC100>().linha(nota, ctx);
    };
    declareHook(top, Hook::OnRow, {"SEM_PARTICIPANTE", "NUM_DOC", "ID_ENTIDADE"});
    declareHook(top, Hook::LineAfterChildren, TotaisC100::colunasNota());
    declareHook(top, Hook::RequiredChecked, {"COD_SIT", "COD_MOD"});

    // C101 only for a participant of another state than 0000's (a row
    // without UF counts as 0000's state).
    RegisterDef c101 = emOrdem(registro(QStringLiteral("C101"), RegisterDef::Count::IfFamily, c100));
    c101.when = [ufNota = HookColumn(QStringLiteral("UF"))](const kdb::Query* nota, RunContext& ctx) {
        const QString empresa = ctx.params().value(QStringLiteral("UF_EMPRESA")).toString().trimmed();
        QString uf = ufNota.text(*nota).trimmed();
        if (uf.isEmpty())
            uf = empresa;
        return uf != empresa;
    };
    declareHook(c101, Hook::When, {"UF"});

    RegisterDef c110 = emOrdem(registro(QStringLiteral("C110"), RegisterDef::Count::IfFamily, c100));
    QList<RegisterDef> referenciados;
    for (const QString& code :
         {QStringLiteral("C113"), QStringLiteral("C114"), QStringLiteral("C115"), QStringLiteral("C116")}) {
        RegisterDef r = registro(code, RegisterDef::Count::IfFamily, c110.code, {ligaNota()});
        r.when = sobPrimeira();
        declareHook(r, Hook::When, {"PRIMEIRA"});
        referenciados << r;
    }
    // A document block 0's collection found no C113 line for has none here.
    referenciados[0].when = [primeira = sobPrimeira(),
                             nota = HookColumn(QStringLiteral("ID_NOTA_FISCAL"))](const kdb::Query* pai,
                                                                                  RunContext& ctx) {
        if (!primeira(pai, ctx))
            return false;
        const ReferenciadosC113& achados = ctx.state<ReferenciadosC113>();
        return !achados.coletados || achados.notas.contains(nota.text(*pai));
    };
    declareHook(referenciados[0], Hook::When, {"PRIMEIRA", "ID_NOTA_FISCAL"});
    // As in C100, a referenced document's participant the ERP lacks is recorded.
    referenciados[0].onRow = [semParticipante = HookColumn(QStringLiteral("SEM_PARTICIPANTE")),
                              numero = HookColumn(QStringLiteral("NUM_DOC"))](kdb::Query& row, RunContext& ctx) {
        const kdb::Field ausente = semParticipante.field(row);
        if (!ausente.isNull())
            ctx.writer().recordProblem(QStringLiteral("C113"), QStringLiteral("COD_PART"),
                                       QStringLiteral("participante não cadastrado"), numero.text(row).trimmed(),
                                       ausente.asString());
        return true;
    };
    declareHook(referenciados[0], Hook::OnRow, {"SEM_PARTICIPANTE", "NUM_DOC"});

    RegisterDef c120 = registro(QStringLiteral("C120"), RegisterDef::Count::IfFamily, c100, {ligaNota()});
    c120.when = modelos({QStringLiteral("01")});
    RegisterDef c130 = emOrdem(
        registro(QStringLiteral("C130"), RegisterDef::Count::IfFamily, c100, {}, RegisterDef::Occurrence::AtMostOne));
    RegisterDef c140 = registro(QStringLiteral("C140"), RegisterDef::Count::IfFamily, c100,
                                {ligaNota(), liga(QStringLiteral("DATA_DOC"), QStringLiteral("DATA_DOCUMENTO"))},
                                RegisterDef::Occurrence::AtMostOne);
    // Titles and carriage belong to notes of those models only: the other
    // documents do not ask.
    c140.when = modelos({QStringLiteral("01")});
    RegisterDef c141 = registro(QStringLiteral("C141"), RegisterDef::Count::IfFamily, c140.code,
                                {ligaNota(), liga(QStringLiteral("DATA_DOC"), QStringLiteral("DATA_DOC")),
                                 liga(QStringLiteral("CHAVE_TITULO"), QStringLiteral("CHAVE"))});
    RegisterDef c160 = registro(QStringLiteral("C160"), RegisterDef::Count::IfFamily, c100, {ligaNota()},
                                RegisterDef::Occurrence::AtMostOne);
    c160.when = modelos({QStringLiteral("01"), QStringLiteral("04")});
    for (RegisterDef* r : {&c120, &c140, &c160})
        declareHook(*r, Hook::When, {"COD_MOD"});
    RegisterDef c170 = emOrdem(registro(QStringLiteral("C170"), RegisterDef::Count::IfFamily, c100));
    c170.numbered = QStringLiteral("NUM_ITEM");
    // The item's codes as the ERP keeps them, without their leading zeros.
    c170.zeroFilled = {{QStringLiteral("CST_ICMS"), 3}, {QStringLiteral("CFOP"), 4},
                       {QStringLiteral("COD_NAT"), 4},  {QStringLiteral("CST_IPI"), 2},
                       {QStringLiteral("CST_PIS"), 2},  {QStringLiteral("CST_COFINS"), 2}};
    c170.plainText = {QStringLiteral("DESCR_COMPL")};
    // Every row counts in its C190 group; only the rows marked ESCRITO are
    // lines. A negative quantity is written as stored, and the writer records
    // it as every number its field does not let carry a sign.
    c170.onRow = [escrito = HookColumn(QStringLiteral("ESCRITO"))](kdb::Query& row, RunContext& ctx) {
        ctx.state<GruposC190>().soma(row, ctx);
        ctx.state<TotaisC100>().soma(row);
        return escrito.integer(row) == 1;
    };
    declareHook(c170, Hook::OnRow, QStringList{"ESCRITO"} + GruposC190::colunas() + TotaisC100::colunas());
    RegisterDef c172 = registro(QStringLiteral("C172"), RegisterDef::Count::IfFamily, c170.code,
                                {ligaNota(), liga(QStringLiteral("ID_ITEM_NOTA"), QStringLiteral("ID_ITEM_NOTA"))},
                                RegisterDef::Occurrence::AtMostOne);
    c172.when = [issqn = HookColumn(QStringLiteral("ISSQN")),
                 escrito = HookColumn(QStringLiteral("ESCRITO"))](const kdb::Query* item, RunContext&) {
        return item && issqn.integer(*item) == 1 && escrito.integer(*item) == 1;
    };
    declareHook(c172, Hook::When, {"ISSQN", "ESCRITO"});
    // Each C190 group gets the FCP of its own rows in C191, from its query
    // bound with the group's CST_GRUPO, FCP_GRUPO and INTERESTADUAL; most
    // groups have no FCP, or carry it in C101: their query is not run (it
    // asks the same of the group).
    const RegisterDef c191 = registro(QStringLiteral("C191"), RegisterDef::Count::IfFamily, QStringLiteral("C190"));
    // The document's groups, summed from C170's rows, with the layout's C191 lines.
    RegisterDef c190 = registro(QStringLiteral("C190"), RegisterDef::Count::IfFamily, c100);
    c190.query.clear();
    c190.writeLines = [](const kdb::Query& nota, RunContext& ctx, const QString& documento) {
        return ctx.state<GruposC190>().escreve(nota, ctx, documento);
    };
    declareHook(c190, Hook::WriteLines, {"POSICAO", "INTERESTADUAL"});
    RegisterDef c195 = emOrdem(registro(QStringLiteral("C195"), RegisterDef::Count::IfFamily, c100));
    // The document's adjustments follow its first observation only.
    RegisterDef c197 = registro(QStringLiteral("C197"), RegisterDef::Count::IfFamily, c195.code, {ligaNota()});
    c197.when = sobPrimeira();
    declareHook(c197, Hook::When, {"PRIMEIRA"});

    return QList<RegisterDef>{top, c101, c110} + referenciados
         + QList<RegisterDef>{c120, c130, c140, c141, c160, c170, c172, c190, c191, c195, c197};
}

// A pass of block 0: its collections read the documents, and C001 asks
// C100 for a row before any step of block C runs.
void notasC100(RunContext& ctx)
{
    kdb::Connection& db = ctx.db();
    // The period's documents first; their first rows then give the documents' own columns.
    ctx.fillTable(QStringLiteral("EFD_DOCUMENTO_C100"),
                  QStringLiteral("FONTE, ID_NOTA_FISCAL, OBSERVADA, UNIQUE (FONTE, ID_NOTA_FISCAL)"),
                  QStringLiteral("Q_DocumentosC100"));
    db.execute(ctx.layout().querySql(QStringLiteral("Q_VendasInterestaduais")));
    // Columns without a type keep their values as the query gives them.
    ctx.fillTable(QStringLiteral("EFD_NOTA_C100"),
                  QStringLiteral(
                      "POSICAO INTEGER PRIMARY KEY, FONTE, ID_NOTA_FISCAL, TIPO_DOCUMENTO, EMITENTE, "
                      "ID_ENTIDADE, MODELO, COD_MOD, COD_SIT, CANCELADA, SERIE, NUMERO, CHAVE, DATA_EMI, "
                      "DATA_ENT, UF, ORIGEM, FORMA_PAGAMENTO, MODALIDADE_FRETE, VALOR_TOTAL, TOTAL_PRODUTOS, "
                      "SEQUENCIAL_NOTA, OBSERVADA, INTERESTADUAL, CODIGO_EMPRESA, DESONERADA DEFAULT 0, SOMA_CONTABIL DEFAULT 0, "
                      "SOMA_ITENS DEFAULT 0, DESCONTO DEFAULT 0, FRETE DEFAULT 0, DESPESAS DEFAULT 0, "
                      "BASE_ICMS DEFAULT 0, ICMS DEFAULT 0, BASE_ST DEFAULT 0, ICMS_ST DEFAULT 0, IPI DEFAULT 0, "
                      "PIS DEFAULT 0, COFINS DEFAULT 0"),
                  QStringLiteral("Q_IncluirNotasC100"));
    // The entries its entry date leaves out and their later date takes in (0150, 0460).
    ctx.fillTable(QStringLiteral("EFD_ENTRADA_EMITIDA_DEPOIS"),
                  QStringLiteral("ID_ENTIDADE, ID_NOTA_FISCAL, ID_PROPRIEDADE_RURAL"),
                  QStringLiteral("Q_EntradasEmitidasDepois"));
    // Rows the documents' totals leave out are not written: each is recorded.
    kdb::Query fora(db, ctx.layout().querySql(QStringLiteral("Q_ItensForaDoPeriodoC100")));
    fora.setParams(ctx.params());
    for (fora.open(); !fora.eof(); fora.next())
        ctx.writer().recordProblem(QStringLiteral("C170"), QString(),
                                   QStringLiteral("item fora do período ou da empresa, deixado fora do documento"),
                                   fora.field(QStringLiteral("NUMERO")).asString(),
                                   fora.field(QStringLiteral("DATA")).asString());
    fora.close();
}

// The collections read the staged documents their children stand under, and
// read those children under the same rules as the lines: C160 under the
// documents of its models, C113 under the documents' C110 lines.
void coletaParticipantesC160(RunContext& ctx)
{
    const QString notas = QStringLiteral("Q_NotasC160");
    const QString c160 = QStringLiteral("Q_RegistroC160");
    RegisterDef documentos = consulta(notas, notas);
    RegisterDef transporte = consulta(c160, c160,
                                      {alimenta(ChaveParticipantes, QStringLiteral("CODIGO_PARTICIPANTE"), {}, true)});
    transporte.parent = notas;
    transporte.bindings = {ligaNota()};
    transporte.occurrence = RegisterDef::Occurrence::AtMostOne;
    transporte.when = modelos({QStringLiteral("01"), QStringLiteral("04")});
    coletar({documentos, transporte}, ctx);
}

void coletaReferenciadosC113(RunContext& ctx)
{
    const QString c110 = linhasC110(ctx);
    const QString c113 = QStringLiteral("Q_RegistroC113");
    ReferenciadosC113& achados = ctx.state<ReferenciadosC113>();
    achados.notas.clear();
    RegisterDef complementos = consulta(c110, c110);
    complementos.onRow = [nota = HookColumn(QStringLiteral("ID_NOTA_FISCAL"))](kdb::Query& row, RunContext& c) {
        c.state<ReferenciadosC113>().nota = nota.text(row);
        return true;
    };
    RegisterDef referencias = consulta(c113, c113,
                                       {alimenta(ChaveParticipantes, QStringLiteral("CODIGO_PARTICIPANTE"), {}, true)});
    referencias.parent = c110;
    referencias.bindings = {ligaNota()};
    referencias.when = sobPrimeira();
    referencias.onRow = [](kdb::Query&, RunContext& c) {
        ReferenciadosC113& r = c.state<ReferenciadosC113>();
        r.notas.insert(r.nota);
        return true;
    };
    coletar({complementos, referencias}, ctx);
    achados.coletados = true;
}

} // namespace efd
