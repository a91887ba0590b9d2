/*
 * Builds the four families of block E and checks the E110 assessment against the lines that should
 * explain it. preparaBlocoE collects what E113 names, then creates one Conferencia for the run and
 * shares it among row hooks, a line observer and the block's closing step. The hooks and the
 * observer add up amounts while registers are written, in blocks C and D as well as E; the closing
 * step compares the sums and records differences in the scratch set. The preparation therefore has
 * to come before the first of those lines is written, and the comparison after the last.
 */
#include "BlocoEEFD017.h"

#include <efd/export/Coleta.h>
#include "Layout017.h"

#include <efd/frame/EfdWriter.h>
#include <textfile/NumberFormat.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace efd {

namespace {

// Gives both sides of the binding the same column name.
ParentBinding liga(const char* column)
{
    return {QString::fromLatin1(column), QString::fromLatin1(column)};
}

// The E110 fields the self-check compares with the lines written.
enum Campo { AjDebitos, TotAjDebitos, AjCreditos, TotAjCreditos, DebEsp, Campos };

// Indexed by Campo, so the names must keep the order of the enum. The same index addresses e110
// and linhas in Conferencia.
const char* const kCampos[Campos] = {"VL_AJ_DEBITOS", "VL_TOT_AJ_DEBITOS", "VL_AJ_CREDITOS", "VL_TOT_AJ_CREDITOS",
                                     "DEB_ESP"};

// A field as the line carries it ("1234,56", "100", empty), as a number.
double numero(const QVariant& v)
{
    // Going through fieldText makes the check work on the value as printed, not on the query's own
    // precision. "1234,56" becomes "1234.56" and then 1234.56; empty text fails to convert and
    // yields 0. The text must carry no thousands separator, since "1.234,56" would end up with two
    // points and also yield 0.
    QString t = EfdWriter::fieldText(v).trimmed();
    t.replace(u',', u'.');
    return t.toDouble();
}

QString campoTexto(const kdb::Query& row, const char* column)
{
    return EfdWriter::fieldText(row.field(QString::fromLatin1(column)).value).trimmed();
}

bool em(QChar c, const char* conjunto)
{
    // The range test comes first because the cast to char keeps just the low byte: U+0130 would
    // otherwise be taken for '0' (0x30).
    return c.unicode() < 128 && std::strchr(conjunto, char(c.unicode())) != nullptr;
}

// The E110 field a document adjustment code (C197, D197) adds to; -1 for none.
int campoDocumento(const QString& codigo)
{
    // The third and fourth characters decide, at indexes 2 and 3. In "XX30" the '0' is admitted
    // and the '3' selects AjDebitos; "XX39" gives -1 because '9' is not in the set. The length
    // test protects both accesses.
    if (codigo.size() < 4 || !em(codigo[3], "0345678"))
        return -1;
    if (em(codigo[2], "345"))
        return AjDebitos;
    if (em(codigo[2], "012"))
        return AjCreditos;
    if (codigo[2] == u'7')
        return DebEsp;
    return -1;
}

// The E110 field an assessment adjustment code (E111) adds to; -1 for none.
int campoApuracao(const QString& codigo)
{
    // Here the third character must be '0' and the fourth chooses the field: "XX02" goes to
    // TotAjCreditos, "XX01" to none. Lines that get -1 are left out of the sums by soma.
    if (codigo.size() < 4 || codigo[2] != u'0')
        return -1;
    switch (codigo[3].unicode()) {
    case u'0':
        return TotAjDebitos;
    case u'2':
        return TotAjCreditos;
    case u'5':
        return DebEsp;
    default:
        return -1;
    }
}

// The analytic registers whose VL_ICMS make up E110's VL_TOT_DEBITOS (exits)
// and VL_TOT_CREDITOS (entries, the first four only), by their CFOP.
const char* const kAnaliticos[] = {"C190", "C590", "D190", "D590", "C320", "C390", "C490", "C690",
                                   "C790", "C850", "C890", "D300", "D390", "D410", "D690", "D696"};
// Counts from the start of kAnaliticos, so C190, C590, D190 and D590 must stay in front. A
// register inserted among them would push one out of the credit sum.
constexpr int kAnaliticosEntrada = 4;

// One run's sums: E110's fields as written and the lines that explain them.
struct Conferencia {
    // Set by the E110 row hook. While it is false there is nothing to compare, and confere records
    // no difference.
    bool temE110 = false;
    double e110[Campos] = {};
    double recolher = 0; // E110's VL_ICMS_RECOLHER
    // What the adjustment lines add up to, field by field, against e110 at the same index.
    double linhas[Campos] = {};
    double obrigacoes = 0; // the VL_OR of every E116 line
    double totDebitos = 0; // E110's VL_TOT_DEBITOS and VL_TOT_CREDITOS
    double totCreditos = 0;
    double saldos[4] = {}; // VL_ESTORNOS_CRED, VL_ESTORNOS_DEB, VL_SLD_CREDOR_ANT, VL_TOT_DED
    double apurado = 0;    // VL_SLD_APURADO and VL_SLD_CREDOR_TRANSPORTAR
    double transportar = 0;
    double debitos = 0; // and the analytic lines' VL_ICMS that make them
    double creditos = 0;
    // Per register that wrote a line: its place in kAnaliticos (-1 for none)
    // and where its line has CFOP, VL_ICMS and COD_SIT.
    struct Registro {
        // The address serves as the cache key, so the layout's RegisterFields must stay in place
        // while lines are being observed.
        const RegisterFields* campos = nullptr;
        int analitico = -1;
        int cfop = -1;
        int icms = -1;
        int situacao = -1;
    };
    std::vector<Registro> registros;

    // Finds the column positions of a register once, on its first line, and then reuses them.
    // Registers outside kAnaliticos are cached too, with analitico -1, so their later lines are
    // dismissed without comparing names. The returned reference points into the vector and holds
    // until the next new register is added; callers must not keep it.
    const Registro& registro(const RegisterFields& campos)
    {
        for (const Registro& r : registros)
            if (r.campos == &campos)
                return r;
        Registro r{.campos = &campos};
        for (int i = 0; i < int(std::size(kAnaliticos)); ++i)
            if (campos.code == QLatin1String(kAnaliticos[i]))
                r.analitico = i;
        r.cfop = campos.indexOf(QLatin1StringView("CFOP"));
        r.icms = campos.indexOf(QLatin1StringView("VL_ICMS"));
        r.situacao = campos.indexOf(QLatin1StringView("COD_SIT"));
        registros.push_back(r);
        return registros.back();
    }

    // An analytic line as written: exits (first digit 5 to 7) and CFOP 1605
    // are debits, entries (1 to 3) and CFOP 5605 credits; the lines of an
    // extemporaneous document (COD_SIT 01, 07) count in neither.
    void somaAnalitico(const LineView& linha)
    {
        const Registro& r = registro(linha.reg());
        const int i = r.analitico;
        if (i < 0)
            return;
        // A register without its own COD_SIT takes the one inherited from the lines above it, so
        // the document's situation governs its analytic lines.
        const std::string_view sit = r.situacao >= 0 ? linha.field(r.situacao)
                                                     : linha.inherited(QLatin1StringView("COD_SIT"));
        if (sit == "01" || sit == "07")
            return;
        const std::string_view cfop = linha.field(r.cfop);
        if (cfop.empty())
            return;
        const double icms = LineView::number(linha.field(r.icms));
        // The two exceptions have to be tested before the first digit, which would put 1605 among
        // the entries and 5605 among the exits. The position test matters for entries alone: CFOP
        // 1102 on a C190 line is a credit, but on a C850 line it counts in neither sum.
        if (cfop == "1605")
            debitos += icms;
        else if (cfop == "5605")
            creditos += icms;
        else if (cfop[0] >= '5' && cfop[0] <= '7')
            debitos += icms;
        else if (cfop[0] >= '1' && cfop[0] <= '3' && i < kAnaliticosEntrada)
            creditos += icms;
    }

    void soma(int campo, double valor)
    {
        // Codes that map to no field arrive as -1 and are dropped here, which spares the callers a
        // test.
        if (campo >= 0)
            linhas[campo] += valor;
    }

    // Cuts a sum to two decimals without rounding, so 10.019 becomes 10.01. It is applied to the
    // sums of adjustments and obligations before they are compared.
    static double centavos(double v) { return numero(textfile::truncateDecimal(v, 2)); }

    void anota(RunContext& ctx, const QString& texto, double diferenca) const
    {
        // Rounding first removes the residue of binary addition: a difference of 0.004 becomes 0
        // and is not recorded. A positive result means the E110 side is larger than what explains
        // it.
        diferenca = textfile::roundHalfAway(diferenca, 2);
        if (diferenca != 0)
            ctx.scratch().insert(ChaveDiferencaE110, texto, diferenca);
    }

    void confere(RunContext& ctx) const
    {
        if (!temE110)
            return;
        for (int c = 0; c < Campos; ++c)
            anota(ctx, QStringLiteral("E110 ") + QString::fromLatin1(kCampos[c]), e110[c] - centavos(linhas[c]));
        // The E116 obligations must cover the tax to collect plus the special debits: with 100 and
        // 20, VL_OR lines adding up to 120 leave no difference.
        anota(ctx, QStringLiteral("E116 DEB_ESP"), recolher + e110[DebEsp] - centavos(obrigacoes));
        anota(ctx, QStringLiteral("E110 VL_TOT_DEBITOS"), totDebitos - debitos);
        anota(ctx, QStringLiteral("E110 VL_TOT_CREDITOS"), totCreditos - creditos);
        // The balance from E110's own fields: debits less credits, then the deductions.
        const double saldo = totDebitos + e110[AjDebitos] + e110[TotAjDebitos] + saldos[0]
                           - (totCreditos + e110[AjCreditos] + e110[TotAjCreditos] + saldos[1] + saldos[2]);
        // A negative balance is a credit, so the assessed field is expected to be 0. With a
        // balance of 30 and deductions of 50, the three checks expect 30 assessed, 0 to collect
        // and 20 to carry forward. The last one needs the signed balance: at -300 without
        // deductions it expects 300, which the assessed field can no longer show.
        anota(ctx, QStringLiteral("E110 VL_SLD_APURADO"), apurado - std::max(saldo, 0.0));
        anota(ctx, QStringLiteral("E110 VL_ICMS_RECOLHER"), recolher - std::max(apurado - saldos[3], 0.0));
        anota(ctx, QStringLiteral("E110 VL_SLD_CREDOR_TRANSPORTAR"), transportar - std::max(saldos[3] - saldo, 0.0));
    }
};

// The lines of C197 and D197 as they are written (their COD_AJ and
// VL_ICMS), after the register's own hook.
struct SomaDocumento {
    // The row hook the register had before it was wrapped; it may be empty.
    std::function<bool(kdb::Query&, RunContext&)> anterior;
    std::shared_ptr<Conferencia> conferencia;

    bool operator()(kdb::Query& row, RunContext& ctx) const
    {
        // The earlier hook runs first because it receives the row as modifiable and may refuse it.
        // The amounts are read after it, a refused row is not summed, and its answer is passed on
        // unchanged.
        const bool escreve = !anterior || anterior(row, ctx);
        if (escreve)
            conferencia->soma(campoDocumento(campoTexto(row, "COD_AJ")),
                              numero(row.field(QStringLiteral("VL_ICMS")).value));
        return escreve;
    }
};

// The check after block E's families, after what the block had there.
struct ConfereE110 {
    std::function<void(RunContext&)> anterior;
    std::shared_ptr<Conferencia> conferencia;

    void operator()(RunContext& ctx) const
    {
        // Whatever the step did before still happens, and ahead of the comparison.
        if (anterior)
            anterior(ctx);
        conferencia->confere(ctx);
    }
};

// Hooks of other registers are wrapped once; a later run only points the
// wrapper at its own sums.
template <typename Gancho, typename Funcao>
void envolve(Funcao& f, const std::shared_ptr<Conferencia>& c)
{
    // target gives the wrapper back when the function already holds one, and null otherwise.
    // Wrapping again on a second run would nest the hooks, and each line would also be added to
    // the first run's sums. Both wrapper types must keep the earlier function and the shared sums
    // as their first two members, in that order, for the braces to fill them.
    if (Gancho* g = f.template target<Gancho>())
        g->conferencia = c;
    else
        f = Gancho{f, c};
}

void coletaE113(RunContext& ctx)
{
    // A layout without E113 has no such documents to collect for, so neither query is needed.
    if (!ctx.layout().find(QStringLiteral("E113")))
        return;
    RegisterDef linhas = consulta(QStringLiteral("Q_RegistroE111"), QStringLiteral("Q_RegistroE111"));
    RegisterDef documentos = consulta(QStringLiteral("Q_RegistroE113"), QStringLiteral("Q_RegistroE113"),
                                      {alimenta(ChaveParticipantes, QStringLiteral("PARTICIPANTE")),
                                       alimenta(ChaveMateriais, QStringLiteral("CODIGO_MATERIAL"),
                                                QStringLiteral("MATERIAL_TEXTO"))});
    // The E113 query is tied to each E111 row by its item, as in the family itself, so the
    // collection follows the same pairs of lines. It feeds the participant and material keys.
    documentos.parent = linhas.code;
    documentos.bindings = {liga("ID_APURACAO_ICMS_ITEM")};
    coletar({linhas, documentos}, ctx);
}

} // namespace

QList<QList<RegisterDef>> familiasE()
{
    QList<RegisterDef> e100{
        registro(QStringLiteral("E100"), RegisterDef::Count::AfterFamily, {}, {}, RegisterDef::Occurrence::AtMostOne),
        registro(QStringLiteral("E110"), RegisterDef::Count::AfterFamily, QStringLiteral("E100"), {},
                 RegisterDef::Occurrence::AtMostOne),
        registro(QStringLiteral("E111"), RegisterDef::Count::AfterFamily, QStringLiteral("E110")),
        registro(QStringLiteral("E112"), RegisterDef::Count::AfterFamily, QStringLiteral("E111"),
                 {liga("ID_APURACAO_ICMS_ITEM")}),
        registro(QStringLiteral("E113"), RegisterDef::Count::AfterFamily, QStringLiteral("E111"),
                 {liga("ID_APURACAO_ICMS_ITEM")}),
        registro(QStringLiteral("E115"), RegisterDef::Count::AfterFamily, QStringLiteral("E110")),
        registro(QStringLiteral("E116"), RegisterDef::Count::AfterFamily, QStringLiteral("E110")),
    };
    // The hooks of E110, E111 and E116 that preparaBlocoE sets for the E110 check.
    QStringList colunas{"VL_ICMS_RECOLHER", "VL_TOT_DEBITOS",  "VL_TOT_CREDITOS",
                        "VL_ESTORNOS_CRED", "VL_ESTORNOS_DEB", "VL_SLD_CREDOR_ANT",
                        "VL_TOT_DED",       "VL_SLD_APURADO",  "VL_SLD_CREDOR_TRANSPORTAR"};
    // Together with the nine names above, this must cover each column the E110 row hook reads; a
    // field added to that hook belongs here too.
    for (int i = 0; i < Campos; ++i)
        colunas << QString::fromLatin1(kCampos[i]);
    // The positions 1, 2 and 6 are those of E110, E111 and E116 in the list above. Inserting or
    // moving a register there means changing them here.
    declareHook(e100[1], Hook::OnRow, colunas);
    declareHook(e100[2], Hook::OnRow, {"COD_AJ_APUR", "VL_AJ_APUR"});
    declareHook(e100[6], Hook::OnRow, {"VL_OR"});
    const QList<RegisterDef> e200{
        registro(QStringLiteral("E200"), RegisterDef::Count::AfterFamily),
        registro(QStringLiteral("E210"), RegisterDef::Count::AfterFamily, QStringLiteral("E200"),
                 {liga("ID_APURACAO_ICMS_ST")}),
        registro(QStringLiteral("E220"), RegisterDef::Count::AfterFamily, QStringLiteral("E210"),
                 {liga("ID_APURACAO_ICMS_ST")}),
        registro(QStringLiteral("E250"), RegisterDef::Count::AfterFamily, QStringLiteral("E200"),
                 {liga("ID_APURACAO_ICMS_ST")}),
    };
    // UF goes with the assessment's id at each level, so that one state's lines do not come under
    // another's.
    const QList<RegisterDef> e300{
        registro(QStringLiteral("E300"), RegisterDef::Count::AfterFamily),
        registro(QStringLiteral("E310"), RegisterDef::Count::AfterFamily, QStringLiteral("E300"),
                 {liga("ID_APURACAO_ICMS"), liga("UF")}),
        registro(QStringLiteral("E311"), RegisterDef::Count::AfterFamily, QStringLiteral("E310"),
                 {liga("ID_APURACAO_ICMS"), liga("UF")}),
        registro(QStringLiteral("E316"), RegisterDef::Count::AfterFamily, QStringLiteral("E310"),
                 {liga("ID_APURACAO_ICMS"), liga("UF")}),
    };
    QList<RegisterDef> e500{
        registro(QStringLiteral("E500"), RegisterDef::Count::AfterFamily, {}, {}, RegisterDef::Occurrence::AtMostOne),
        registro(QStringLiteral("E510"), RegisterDef::Count::AfterFamily, QStringLiteral("E500")),
        registro(QStringLiteral("E520"), RegisterDef::Count::AfterFamily, QStringLiteral("E500"), {},
                 RegisterDef::Occurrence::AtMostOne),
        registro(QStringLiteral("E530"), RegisterDef::Count::AfterFamily, QStringLiteral("E520")),
    };
    // Reads the parameter that preparaBlocoE stores, so that has to run before this family is
    // reached. Any value but "0", a missing one included, leaves the whole family out.
    e500.front().when = [](const kdb::Query*, RunContext& ctx) {
        return ctx.params().value(QStringLiteral("IND_ATIV")).toString() == QLatin1String("0");
    };
    // The column list is empty because the hook looks at a run parameter and at no row.
    declareHook(e500.front(), Hook::When, {});
    // Replaces the AfterFamily given to the four registers above, as this family may be skipped
    // altogether.
    for (RegisterDef& r : e500)
        r.count = RegisterDef::Count::IfFamily;
    return {e100, e200, e300, e500};
}

void preparaBlocoE(RunContext& ctx)
{
    LayoutDef& layout = ctx.layout();
    // Copied out of the 0000 state, which therefore has to be filled already.
    ctx.setParam(QStringLiteral("IND_ATIV"), ctx.state<Controle0000>().indAtiv);
    coletaE113(ctx);

    // A fresh object for each run, so the sums start from zero. The hooks and the observer hold
    // shared ownership, which keeps it alive after this function returns.
    auto c = std::make_shared<Conferencia>();
    if (RegisterDef* e110 = layout.find(QStringLiteral("E110"))) {
        // The values are assigned, not added, which suits a register declared to occur at most
        // once. Returning true lets the line be written.
        e110->onRow = [c](kdb::Query& row, RunContext&) {
            c->temE110 = true;
            for (int i = 0; i < Campos; ++i)
                c->e110[i] = numero(row.field(QString::fromLatin1(kCampos[i])).value);
            c->recolher = numero(row.field(QStringLiteral("VL_ICMS_RECOLHER")).value);
            c->totDebitos = numero(row.field(QStringLiteral("VL_TOT_DEBITOS")).value);
            c->totCreditos = numero(row.field(QStringLiteral("VL_TOT_CREDITOS")).value);
            const char* const saldos[] = {"VL_ESTORNOS_CRED", "VL_ESTORNOS_DEB", "VL_SLD_CREDOR_ANT", "VL_TOT_DED"};
            for (int i = 0; i < 4; ++i)
                c->saldos[i] = numero(row.field(QString::fromLatin1(saldos[i])).value);
            c->apurado = numero(row.field(QStringLiteral("VL_SLD_APURADO")).value);
            c->transportar = numero(row.field(QStringLiteral("VL_SLD_CREDOR_TRANSPORTAR")).value);
            return true;
        };
    }
    // Analytic lines are summed from the text written to the file, so what their own hooks changed
    // or refused is already accounted for.
    ctx.writer().addLineObserver([c](const LineView& linha) { c->somaAnalitico(linha); });
    if (RegisterDef* e111 = layout.find(QStringLiteral("E111"))) {
        // This and the E116 hook replace the register's row hook outright, unlike those of C197
        // and D197 below, which are wrapped to preserve what was there.
        e111->onRow = [c](kdb::Query& row, RunContext&) {
            c->soma(campoApuracao(campoTexto(row, "COD_AJ_APUR")),
                    numero(row.field(QStringLiteral("VL_AJ_APUR")).value));
            return true;
        };
    }
    if (RegisterDef* e116 = layout.find(QStringLiteral("E116"))) {
        e116->onRow = [c](kdb::Query& row, RunContext&) {
            c->obrigacoes += numero(row.field(QStringLiteral("VL_OR")).value);
            return true;
        };
    }
    // Either register may be absent from the layout, in which case its adjustments simply add
    // nothing.
    for (const QString& documento : {QStringLiteral("C197"), QStringLiteral("D197")})
        if (RegisterDef* r = layout.find(documento))
            envolve<SomaDocumento>(r->onRow, c);
    // The comparison is attached to the block's own step, so a layout without block E or without
    // that step still gathers the sums but compares nothing.
    if (BlockDef* e = layout.block(QStringLiteral("E")))
        if (BlockStep* conferencia = e->step(QStringLiteral("conferenciaE110")))
            envolve<ConfereE110>(conferencia->pass, c);
}

} // namespace efd
