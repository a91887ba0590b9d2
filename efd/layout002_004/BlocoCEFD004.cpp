/*
 * Builds the definition of Block C: which registers hang under which, the columns that link a
 * child to its parent, and the hooks that decide whether a line is written or its required fields
 * checked. Nearly all lines come from queries run by the frame. C190 is the exception: its hook
 * hands the C100 row to a LinhasC190 object kept in the run context, which reads the note's items,
 * computes their amounts with valoresItemC190, sums them by group and passes finished values to
 * the writer. The C100 family must come first, because the later families look at how many C100
 * lines the writer has counted.
 */
#include "BlocoCEFD004.h"
#include "ValoresItemC190.h"

#include <efd/frame/RegisterRunner.h>
#include <efd/frame/RunContext.h>

#include <db/Connection.h>
#include <db/DbError.h>
#include <db/Grouping.h>
#include <db/Query.h>
#include <db/SqlValue.h>
#include <db/Statement.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>


namespace efd {

// Turns one item's raw amounts into its seven contributions to C190, in the order operation value,
// ICMS base, ICMS, ST base, ST, base reduction, IPI. LinhasC190 relies on that order when it pairs
// sums with field names. Null amounts count as zero. The caller passes only nulls and numbers; an
// item with a text amount goes through Q_ValoresItemC190 instead, so a change of rule here has to
// be made in that query too.
void valoresItemC190(bool entrada, bool baseReducao, bool complementoA, const kdb::SqlNumber (&m)[kMontantesC190],
                     kdb::SqlNumber (&v)[kSomasC190])
{
    using namespace kdb::sql;
    const kdb::SqlNumber zero = kdb::SqlNumber::of(qint64(0));
    const kdb::SqlNumber cem = kdb::SqlNumber::of(qint64(100));
    const kdb::SqlNumber totalItem = orZero(m[TotalItem]);
    // An exit rounds its item total before the additions, an entry only their sum. With a total of
    // 10.004 and freight of 0.004, an exit gives 10.00 + 0.004, rounded to 10.00, and an entry
    // gives 10.008, rounded to 10.01.
    const kdb::SqlNumber total = entrada ? totalItem : round(totalItem, 2);
    // Freight, insurance, ST, IPI and other expenses raise the operation value. The discount is
    // left out here, as it is taken off after the rounding.
    const kdb::SqlNumber acrescimos = add(add(add(add(orZero(m[Frete]), orZero(m[Seguro])), orZero(m[IcmsSt])),
                                              orZero(m[Ipi])),
                                          orZero(m[Despesas]));
    const kdb::SqlNumber base = orZero(m[Base]);
    kdb::SqlNumber reducao = zero;
    // Without a positive rate the reduction stays zero. Past this test the rate cannot be null, so
    // it is used below without orZero. The percentage applies to the ICMS base or, without
    // baseReducao, to the item total rounded to cents in both directions: a base of 200 at 10
    // gives 20.00.
    if (compareNumbers(orZero(m[AliquotaReducao]), zero) > 0)
        reducao = baseReducao
                    ? round(divide(multiply(base, m[AliquotaReducao]), cem), 2)
                    : round(divide(multiply(entrada ? round(totalItem, 2) : total, m[AliquotaReducao]), cem), 2);
    const kdb::SqlNumber baseSt = orZero(m[BaseSt]);
    // The discount comes off the rounded sum and the result is not rounded again: total 100,
    // freight 10 and discount 5 give 110.00 - 5 = 105.
    v[0] = subtract(round(add(total, acrescimos), 2), orZero(m[Desconto]));
    // Only complementoA takes the reduction off the base. With base 200 and reduction 20 it
    // reports 180, otherwise 200; the reduction itself goes to v[5] either way.
    v[1] = complementoA ? subtract(base, reducao) : base;
    v[2] = orZero(m[Icms]);
    v[3] = baseSt;
    // An entry without an ST base reports no ST here, yet its ST amount has already entered the
    // operation value through acrescimos.
    v[4] = entrada && compareNumbers(baseSt, zero) == 0 ? zero : orZero(m[IcmsSt]);
    v[5] = reducao;
    v[6] = orZero(m[Ipi]);
}

namespace {

// Links a child to its parent by the note's id, under the same column name on both sides, so both
// queries must deliver ID_NOTA_FISCAL.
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
        // Without a parent row there is no child. The shape is tested before the model, so a "C"
        // line is refused whatever its model.
        if (!nota || forma.text(*nota) == QLatin1String("C"))
            return false;
        // The model is trimmed, since a padded "01 " would otherwise miss the list.
        return modelos.isEmpty() || modelos.contains(codMod.text(*nota).trimmed());
    };
}

// The same, only where the C100 row's flag `com` (its category and issuer
// admit the register) is 1.
std::function<bool(const kdb::Query*, RunContext&)> sobNotaCom(const char* com)
{
    // The shape test goes first: it refuses a null row, which the flag's reading would
    // dereference. The inner sobNota gets no models, so only the shape and the flag decide.
    return [nota = sobNota(), flag = HookColumn(QString::fromLatin1(com))](const kdb::Query* row, RunContext& ctx) {
        return nota(row, ctx) && flag.integer(*row) == 1;
    };
}

// Shorthand for the registers under C100 and C500, which share the IfFamily count and differ in
// parent, bindings and occurrence.
RegisterDef filho(const QString& code, const QString& parent, QList<ParentBinding> bindings,
                  RegisterDef::Occurrence occurrence = RegisterDef::Occurrence::EveryRow)
{
    return registro(code, RegisterDef::Count::IfFamily, parent, std::move(bindings), occurrence);
}

// C190's lines of a note, written under its C100 line: its items
// (Q_ItensC190, bound to the note and the line's columns it reads, in the
// order of their rows) grouped by their stored CST, CFOP and rate, in the
// order of those values, then by the codes and rate as written; each group
// sums its items in their order. An entry without items has one line from
// its header (Q_C190SemItens). Only the current note's groups are held.
class LinhasC190 {
public:
    // Writes the C190 lines of the note in `nota` and returns how many were written. It runs the
    // item query for this note, feeds each row to soma and lets escreveGrupos sort and write the
    // result. The object lives on from note to note, so whatever belongs to a single note has to
    // be reset in here.
    qint64 escreve(const kdb::Query& nota, RunContext& ctx, const QString& documento)
    {
        // The set-up needs the run's database and layout, so it waits for the first note and is
        // then reused.
        if (!itens_)
            prepara(ctx);
        const QVariant id = idNota_.field(nota).value;
        kdb::Query& itens = *itens_;
        // The run's parameters are bound first and the note's own after them, all before the query
        // opens.
        ctx.bindParams(itens);
        itens.setParam(QStringLiteral("ID_NOTA_FISCAL"), id);
        itens.setParam(QStringLiteral("TIPO_DOCUMENTO"), parte_.field(nota).value);
        itens.setParam(QStringLiteral("ORIGEM"), origem_.field(nota).value);
        itens.setParam(QStringLiteral("COMPLEMENTO"), complemento_.field(nota).value);
        itens.setParam(QStringLiteral("CODIGO_EMPRESA"), empresa_.field(nota).value);
        itens.open();
        // No item row at all: the lines, if there are any, come from the note's header.
        if (itens.eof()) {
            itens.close();
            return semItens(id, ctx, documento);
        }
        // The groups of the previous note are dropped before the first item, or its sums would run
        // into this one.
        grupos_->clear();
        for (; !itens.eof(); itens.next()) {
            const kdb::Query::RowHold hold(itens);
            // The first item that has an observation code supplies it for the whole note; later
            // codes are not read. If no item has one, the value stays null on all the note's
            // lines.
            if (observacao_.type == kdb::SqlValue::Null)
                observacao_.assign(itens.column(kColunaObservacao));
            soma(itens, ctx);
        }
        itens.close();
        const qint64 linhas = escreveGrupos(ctx, documento);
        // Cleared so that the next note does not start with this one's code, which the null test
        // above would then keep.
        observacao_ = {};
        return linhas;
    }

private:
    // The item row is read by position: columns 1 to 3 are the group's codes and rate, 4 the
    // untaxed cattle flag, 5 to 7 the switches of valoresItemC190, and from 8 on the
    // kMontantesC190 amounts in the order of their enum, with the observation code right behind
    // them. A change to the select list of Q_ItensC190 must keep these places.
    static constexpr int kColunaObservacao = 8 + kMontantesC190;

    // Builds what serves all notes of the run: the grouping, the statement that formats codes, the
    // item query and the map from layout fields to values.
    void prepara(RunContext& ctx)
    {
        using Kind = kdb::Grouping::Kind;
        // The seven sums, then whether an item is untaxed cattle.
        std::vector<Kind> tipos(kSomasC190, Kind::Sum);
        // Being a maximum at index kSomasC190, the flag marks the whole group as soon as one of
        // its items has it.
        tipos.push_back(Kind::Max);
        grupos_ = std::make_unique<kdb::Grouping>(ctx.db(), tipos);
        // Pads the codes with zeros: a stored 60 is written as CST "060" and 5102 as CFOP "5102".
        // A null code comes out as zeros, because SQLite's printf takes a null for %d as 0.
        formata_ = std::make_unique<kdb::Statement>(
            ctx.db(),
            QStringLiteral("SELECT printf('%03d', CAST(?1 AS INTEGER)), printf('%04d', CAST(?2 AS INTEGER))"));
        // The query belongs to the context and is only borrowed here. A set pointer also tells
        // escreve that the preparation is done.
        itens_ = &ctx.query(QStringLiteral("Q_ItensC190"), QStringLiteral("Q_ItensC190"));
        // The values in the order of the layout's fields.
        const RegisterFields& campos = ctx.fields(QStringLiteral("C190"));
        // A name's place in this list is the number stored in campo_ and decoded in escreveGrupos.
        // Places 3 to 9 follow the seven results of valoresItemC190, so moving a name would put an
        // amount into another field.
        static const QStringList nomes{QStringLiteral("CST_ICMS"),      QStringLiteral("CFOP"),
                                       QStringLiteral("ALIQ_ICMS"),     QStringLiteral("VL_OPR"),
                                       QStringLiteral("VL_BC_ICMS"),    QStringLiteral("VL_ICMS"),
                                       QStringLiteral("VL_BC_ICMS_ST"), QStringLiteral("VL_ICMS_ST"),
                                       QStringLiteral("VL_RED_BC"),     QStringLiteral("VL_IPI"),
                                       QStringLiteral("COD_OBS")};
        campo_.clear();
        // Field 0 gets no value, so valores_ is one shorter than the layout's field list. The
        // layout sets the order of writing, not the list above.
        for (int i = 1; i < campos.size(); ++i) {
            const int k = int(nomes.indexOf(campos.fields[i].name));
            // A layout field this class cannot fill stops the run instead of leaving a gap in the
            // line.
            if (k < 0)
                throw kdb::DbError(QStringLiteral("C190: campo %1 sem valor").arg(campos.fields[i].name));
            campo_.push_back(k);
        }
        valores_.resize(campo_.size());
    }

    // The item's codes and rate (the group) and what it adds to its sums.
    void soma(const kdb::Query& itens, RunContext& ctx)
    {
        // The key takes the stored values with their types, not the written text; the writing of
        // codes comes later, in texto.
        for (int k = 0; k < 3; ++k)
            chave_[std::size_t(k)].assign(itens.column(1 + k));
        auto& grupo = grupos_->group(chave_);
        grupos_->add(grupo, kSomasC190, kdb::SqlNumber::of(itens.column(4)));
        const bool entrada = itens.column(5).integer == 1, baseReducao = itens.column(6).integer == 1,
                   complementoA = itens.column(7).integer == 1;
        // Nulls count as numeric because valoresItemC190 turns them into zero. A single amount of
        // another type sends the whole item to the SQL statement below, so the two ways never
        // share one item.
        bool numeros = true;
        for (int k = 0; k < kMontantesC190; ++k) {
            montantes_[k] = kdb::SqlNumber::of(itens.column(8 + k));
            numeros = numeros && (montantes_[k].isNull() || montantes_[k].isNumber());
        }
        if (numeros) {
            valoresItemC190(entrada, baseReducao, complementoA, montantes_, somas_);
            for (int k = 0; k < kSomasC190; ++k)
                grupos_->add(grupo, std::size_t(k), somas_[k]);
            return;
        }
        // A text among the amounts: SQLite converts it as it computes.
        if (!valoresSql_)
            valoresSql_ = std::make_unique<kdb::Statement>(ctx.db(),
                                                           ctx.layout().querySql(QStringLiteral("Q_ValoresItemC190")));
        // Parameters 1 to 3 are the switches and 4 onwards the amounts in column order,
        // unconverted. The result columns must stand in the order of valoresItemC190, as both ways
        // add to the same sums.
        valoresSql_->bind(1, qint64(entrada));
        valoresSql_->bind(2, qint64(baseReducao));
        valoresSql_->bind(3, qint64(complementoA));
        for (int k = 0; k < kMontantesC190; ++k)
            valoresSql_->bind(4 + k, itens.column(8 + k));
        // The statement has to return a row for each item; without one the item would silently be
        // missing from the totals, so the run stops.
        if (!valoresSql_->step())
            throw kdb::DbError(QStringLiteral("Q_ValoresItemC190 sem linha"));
        for (int k = 0; k < kSomasC190; ++k)
            grupos_->add(grupo, std::size_t(k), kdb::SqlValue::of(valoresSql_->column(k)));
        // SQLite refuses new bindings on a statement that has been stepped and not reset, so this
        // comes before the next item with a text.
        valoresSql_->reset();
    }

    // A stored code as written, from SQLite's own conversion of it.
    const std::string& texto(const kdb::SqlValue& v, int qual)
    {
        // The type is part of the key, so the number 60 and the text "60" have separate entries,
        // though both are written as "060". Seventeen significant digits keep different doubles
        // apart.
        const std::pair<int, std::string> chave{v.type, v.type == kdb::SqlValue::Text || v.type == kdb::SqlValue::Blob
                                                            ? v.text
                                                            : QByteArray::number(v.number, 'g', 17).toStdString()};
        auto it = cache_[qual].find(chave);
        if (it == cache_[qual].end()) {
            // One statement serves both codes: `qual` 0 is the CST and 1 the CFOP. The other
            // parameter is bound to null and its column ignored.
            formata_->bind(1, qual == 0 ? v : kdb::SqlValue());
            formata_->bind(2, qual == 1 ? v : kdb::SqlValue());
            std::string t;
            if (formata_->step()) {
                // The text is copied out before the reset, which ends the life of SQLite's own
                // column data.
                t = formata_->column(qual).text;
                formata_->reset();
            }
            // A std::map does not move its entries on insertion, so the returned reference stays
            // valid as the cache grows. escreveGrupos depends on this when it keeps the addresses
            // in linhas_.
            it = cache_[qual].emplace(chave, t).first;
        }
        return it->second;
    }

    // Repackages a computed value as a query column, the form writeValues takes. An integer fills
    // both numeric members, while a null sets nothing but the type.
    static kdb::Query::Column coluna(const kdb::SqlValue& v)
    {
        kdb::Query::Column c;
        c.type = v.type;
        if (v.type == kdb::SqlValue::Integer) {
            c.integer = v.integer;
            c.number = double(v.integer);
        } else if (v.type == kdb::SqlValue::Float) {
            c.number = v.number;
        } else if (v.type == kdb::SqlValue::Text || v.type == kdb::SqlValue::Blob) {
            c.text = v.text;
        }
        return c;
    }

    // Wraps a formatted code as text, so that its leading zeros survive into the line.
    static kdb::Query::Column escrito(const std::string& t)
    {
        kdb::Query::Column c;
        c.type = kdb::SqlValue::Text;
        c.text = t;
        return c;
    }

    // Works in two passes over the groups: the first collects each group's written codes and
    // effective rate, the second, after sorting, computes its amounts and writes the line. Returns
    // the number of lines.
    qint64 escreveGrupos(RunContext& ctx, const QString& documento)
    {
        // The groups come in the order of their stored values.
        linhas_.clear();
        for (const auto& [chave, somas] : grupos_->groups()) {
            // A group marked as untaxed cattle is written with rate 0, and so is one whose rate is
            // null. The replacement happens before the sort, so the line takes its place by the
            // rate it shows.
            const bool semIcms = grupos_->result(somas, kSomasC190).integer == 1;
            linhas_.push_back({&somas, &texto(chave[0], 0), &texto(chave[1], 1),
                               semIcms || chave[2].isNull() ? kdb::SqlValue::of(qint64(0)) : chave[2]});
        }
        // Zero padding makes the text order of the codes follow their numeric order. Groups that
        // end up equal in codes and rate keep the order of their stored values, which needs the
        // stable sort.
        std::stable_sort(linhas_.begin(), linhas_.end(), [](const Linha& a, const Linha& b) {
            if (*a.cst != *b.cst)
                return *a.cst < *b.cst;
            if (*a.cfop != *b.cfop)
                return *a.cfop < *b.cfop;
            return kdb::SqlValue::compare(a.taxa, b.taxa) < 0;
        });
        const RegisterFields& campos = ctx.fields(QStringLiteral("C190"));
        for (const Linha& l : linhas_) {
            const bool semIcms = grupos_->result(*l.somas, kSomasC190).integer == 1;
            for (int k = 0; k < kSomasC190; ++k)
                // Base and ICMS are none for the untaxed cattle.
                somasLinha_[k] = semIcms && (k == 1 || k == 2) ? kdb::SqlValue::of(qint64(0))
                                                               : grupos_->result(*l.somas, std::size_t(k));
            // Follows the layout's fields and picks each value by its number in campo_. The sums
            // start at 3, so VL_OPR with k = 3 takes somasLinha_[0] and VL_IPI with k = 9 takes
            // somasLinha_[6].
            for (std::size_t i = 0; i < campo_.size(); ++i) {
                const int k = campo_[i];
                valores_[i] = k == 0  ? escrito(*l.cst)
                            : k == 1  ? escrito(*l.cfop)
                            : k == 2  ? coluna(l.taxa)
                            : k == 10 ? coluna(observacao_)
                                      : coluna(somasLinha_[k - 3]);
            }
            ctx.writer().writeValues(campos, valores_, documento);
        }
        return qint64(linhas_.size());
    }

    // Writes the rows of Q_C190SemItens as they come, with no grouping or recalculation. If the
    // query finds nothing for the note, nothing is written and the result is 0.
    qint64 semItens(const QVariant& id, RunContext& ctx, const QString& documento)
    {
        kdb::Query& q = ctx.query(QStringLiteral("Q_C190SemItens"), QStringLiteral("Q_C190SemItens"));
        ctx.bindParams(q);
        q.setParam(QStringLiteral("ID_NOTA_FISCAL"), id);
        qint64 linhas = 0;
        for (q.open(); !q.eof(); q.next(), ++linhas)
            ctx.writer().writeRow(ctx.fields(QStringLiteral("C190")), q, colunasSemItens_, {}, 0, documento);
        q.close();
        return linhas;
    }

    // One line waiting to be sorted. Its pointers lead into grupos_ and cache_, so it is usable
    // only until the next note clears the groups. The rate is a copy, since it may have been
    // replaced by zero.
    struct Linha {
        const std::vector<kdb::Grouping::Aggregate>* somas;
        const std::string* cst;
        const std::string* cfop;
        kdb::SqlValue taxa;
    };

    // These five columns are read from the C100 row; the WriteLines declaration of C190 in
    // blocoCEFD004 has to name the same ones.
    HookColumn idNota_{QStringLiteral("ID_NOTA_FISCAL")};
    HookColumn parte_{QStringLiteral("PARTE")};
    HookColumn origem_{QStringLiteral("ORIGEM")};
    HookColumn complemento_{QStringLiteral("COMPLEMENTO")};
    HookColumn empresa_{QStringLiteral("CODIGO_EMPRESA")};
    kdb::Query* itens_ = nullptr;
    std::unique_ptr<kdb::Grouping> grupos_;
    std::unique_ptr<kdb::Statement> formata_;
    // Stays null until an item with a text amount turns up, so many runs need not compile it.
    std::unique_ptr<kdb::Statement> valoresSql_;
    // The codes as written, by their stored values.
    std::map<std::pair<int, std::string>, std::string> cache_[2];
    kdb::Grouping::Key chave_ = kdb::Grouping::Key(3);
    kdb::SqlNumber montantes_[kMontantesC190];
    kdb::SqlNumber somas_[kSomasC190];
    kdb::SqlValue somasLinha_[kSomasC190];
    kdb::SqlValue observacao_;
    std::vector<Linha> linhas_;
    std::vector<int> campo_; // each field's value: 0 CST, 1 CFOP, 2 rate, 3..9 the sums, 10 COD_OBS
    std::vector<kdb::Query::Column> valores_;
    RowColumns colunasSemItens_;
};

} // namespace

// Assembles the families in the order they are added: C100, C300, C350, C400, C500. Nothing is
// read from the database here; the hooks run later with the rows and the context they are given.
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
        // Only the full shape "T" is checked. The special-regime shape can have children, yet its
        // empty fields are not reported.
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
    // A title is linked by two keys, one for receivables and one for payables, and both take part
    // in the match.
    RegisterDef c141 = filho(QStringLiteral("C141"), c140.code,
                             {{QStringLiteral("CHAVE_RECEBER"), QStringLiteral("CHAVE_RECEBER")},
                              {QStringLiteral("CHAVE_PAGAR"), QStringLiteral("CHAVE_PAGAR")}});
    RegisterDef c160 = filho(QStringLiteral("C160"), c100, {ligaNota()}, O::AtMostOne);
    RegisterDef c170 = filho(QStringLiteral("C170"), c100, {ligaNota()});
    c170.numbered = QStringLiteral("NUM_ITEM");
    RegisterDef c172 = filho(QStringLiteral("C172"), c170.code,
                             {{QStringLiteral("ID_ITEM_NOTA"), QStringLiteral("ID_ITEM_NOTA")}}, O::AtMostOne);
    RegisterDef c190 = filho(QStringLiteral("C190"), c100, {});
    // C190 has no query of its own and no bindings: the hook below is handed the C100 row and
    // writes the lines itself.
    c190.query.clear();
    // The worker is fetched from the context at each call, so its cache and statements belong to
    // the run and not to this definition. The returned number is that of the lines written.
    c190.writeLines = [](const kdb::Query& nota, RunContext& ctx, const QString& documento) {
        return ctx.state<LinhasC190>().escreve(nota, ctx, documento);
    };

    c110.when = sobNotaCom("COM_C110");
    c120.when = sobNota({QStringLiteral("01")});
    c130.when = sobNotaCom("COM_C130");
    c140.when = sobNota({QStringLiteral("01")});
    c160.when = sobNota({QStringLiteral("01"), QStringLiteral("04")});
    c190.when = sobNotaCom("COM_C190");
    // Items of paper notes and of a third party's NF-e.
    c170.when = [forma = HookColumn(QStringLiteral("FORMA")), codMod = HookColumn(QStringLiteral("COD_MOD")),
                 indEmit = HookColumn(QStringLiteral("IND_EMIT"))](const kdb::Query* nota, RunContext&) {
        if (!nota || forma.text(*nota) == QLatin1String("C"))
            return false;
        const QString modelo = codMod.text(*nota).trimmed();
        // Models 01, 1B and 04 have items whoever issued them. Model 55 needs issuer indicator
        // "1": an NF-e with "0" gets no C170 and therefore no C172.
        return modelo == QLatin1String("01") || modelo == QLatin1String("1B") || modelo == QLatin1String("04")
            || (modelo == QLatin1String("55") && indEmit.text(*nota).trimmed() == QLatin1String("1"));
    };
    // The ISSQN of an exit's item: none under an entry's line.
    c172.when = [tipo = HookColumn(QStringLiteral("TIPO_DOCUMENTO"))](const kdb::Query* item, RunContext&) {
        // The row given here is that of C170, the direct parent, so the C170 query must deliver
        // TIPO_DOCUMENTO.
        return item && tipo.integer(*item) == 1;
    };
    declareHook(c172, Hook::When, {"TIPO_DOCUMENTO"});
    for (RegisterDef* r : {&c120, &c140, &c160})
        declareHook(*r, Hook::When, {"FORMA", "COD_MOD"});
    declareHook(c190, Hook::When, {"FORMA", "COM_C190"});
    // The names declared for a hook repeat the columns its code reads. A column added to
    // LinhasC190 for the C100 row belongs in this list as well.
    declareHook(c190, Hook::WriteLines, {"ID_NOTA_FISCAL", "PARTE", "ORIGEM", "COMPLEMENTO", "CODIGO_EMPRESA"});
    declareHook(c110, Hook::When, {"FORMA", "COM_C110"});
    declareHook(c130, Hook::When, {"FORMA", "COM_C130"});
    declareHook(c170, Hook::When, {"FORMA", "COD_MOD", "IND_EMIT"});

    // The braces copy the definitions, so hooks and declarations must be complete by now; a later
    // change to a local variable would not reach the block.
    b.addFamily({top, c110, c113, c114, c120, c130, c140, c141, c160, c170, c172, c190});

    // The consumer notes, the fiscal printers' days and the bills: their
    // lines and counts only in a run whose C100 query has a row, which alone
    // decides the opener. Each family's counts, 0 included, once it runs.
    const auto comNotas = [](RunContext& ctx) { return ctx.writer().count(QStringLiteral("C100")) > 0; };
    using C = RegisterDef::Count;
    // A binding whose parent and child columns have the same name.
    const auto coluna = [](const char* name) {
        const QString c = QString::fromLatin1(name);
        return ParentBinding{c, c};
    };

    // Profile "B": the notes by series and day, their cancelled numbers,
    // analytic lines and items.
    RegisterDef c300 = registro(QStringLiteral("C300"), C::AfterFamily);
    c300.document = QStringLiteral("NUM_DOC_INI");
    const QList<ParentBinding> grupo{coluna("SERIE"), coluna("DATA_DOC"), coluna("NUM_DOC_INI"), coluna("NUM_DOC_FIN")};
    // C310 is linked by series and the two numbers, without the date: mid(0, 1) keeps SERIE and
    // mid(2) keeps NUM_DOC_INI and NUM_DOC_FIN. C320 uses the four columns, and C321 adds CST,
    // CFOP and rate to find its own C320 line.
    b.addFamily({c300, registro(QStringLiteral("C310"), C::AfterFamily, c300.code, grupo.mid(0, 1) + grupo.mid(2)),
                 registro(QStringLiteral("C320"), C::AfterFamily, c300.code, grupo),
                 registro(QStringLiteral("C321"), C::AfterFamily, QStringLiteral("C320"),
                          grupo + QList<ParentBinding>{coluna("CST_ICMS"), coluna("CFOP"), coluna("ALIQ_ICMS")})});
    // last() is the family just added, so this assignment must directly follow its addFamily.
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
    // Status "02" marks the cancelled document, whose empty fields are not checked.
    c460.requiredChecked = [codSit = HookColumn(QStringLiteral("COD_SIT"))](const kdb::Query& row) {
        return codSit.text(row).trimmed() != QLatin1String("02");
    };
    declareHook(c460, Hook::RequiredChecked, {"COD_SIT"});
    // The link changes with the level: C405 finds its equipment by SEQUENCIAL_PDV, the registers
    // below it use ID_REDUCAO_Z, C425 adds the totaliser's code, and C470 goes by the note id of
    // its C460.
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
        // The test of `bill` in the result is needed: without a row the status is empty, which
        // differs from both "02" and "03" and would let the child through.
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
        // Where the parameter has not been set, the C100 query itself is asked for a row, so the
        // opener's answer does not depend on that pass having run.
        const QVariant com = ctx.params().value(QStringLiteral("COM_C100"));
        return com.isValid() ? com.toInt() == 1 : RegisterRunner::hasRows(top, ctx);
    };
    return b;
}

} // namespace efd
