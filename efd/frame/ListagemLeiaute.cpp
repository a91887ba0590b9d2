/*
 * Writes a layout out as plain text, in two forms: what it is made of, and the SQL its queries
 * resolve to. listagemLeiaute() prints the layout's settings, then walks blocks, steps and
 * registers through registro(), and closes with the field tables that walk did not print, which it
 * knows from a set of codes shared with registro(). listagemConsultas() walks the checks, the
 * registers and the report sections and prints each query's text. Both name query files through
 * consulta(), so a query that cannot be resolved ends the listing with an exception. The layout
 * itself is only read.
 */
#include "ListagemLeiaute.h"

#include "QueryPatch.h"
#include "RunContext.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

namespace efd {

namespace {

// An empty list gives an empty text, so the caller's label then stands alone on its line.
QString numeros(const QList<int>& ns)
{
    QStringList out;
    for (int n : ns)
        out << QString::number(n);
    return out.join(u' ');
}

// A field as the writer reads it: kind, width (- none), decimals, required,
// and its check or sign.
QString campo(const FieldDef& f)
{
    // Both tables are indexed by the enum's number, so their order has to follow FieldDef's enums;
    // a new enumerator without an entry here would read past the end of the array.
    static const char* const tipos[] = {"text", "code", "number", "integer", "date"};
    static const char* const verificacoes[] = {"",          "cnpj",    "cpf", "cnpj-cpf",   "chave",
                                               "chave-ref", "periodo", "fim", "inventario", "cfop"};
    // Zero width or decimals print as "-", so the columns keep their places: a required text field
    // X of width 1 without decimals gives "X text 1 - O". All five texts go in with one arg()
    // call, so a percent marker inside a value is not filled in by a later one.
    QString s = QStringLiteral("%1 %2 %3 %4 %5")
                    .arg(f.name, QLatin1String(tipos[int(f.kind)]),
                         f.width ? QString::number(f.width) : QStringLiteral("-"),
                         f.decimals ? QString::number(f.decimals) : QStringLiteral("-"),
                         f.required ? QStringLiteral("O") : QStringLiteral("OC"));
    // Check::None is skipped, so the empty first entry of the table is not printed and leaves no
    // stray blank.
    if (f.check != FieldDef::Check::None)
        s += u' ' + QLatin1String(verificacoes[int(f.check)]);
    if (f.sign)
        s += QStringLiteral(" sinal");
    if (f.truncated)
        s += QStringLiteral(" truncado");
    return s;
}

// The indent comes from the caller, because fields stand deeper under a register of a step than
// under one in the closing table.
void campos(QStringList& out, const RegisterFields& r, const QString& recuo)
{
    for (const FieldDef& f : r.fields)
        out << recuo + campo(f);
}

// The files a query resolves to: the file itself, or a patch file
// (QueryPatch.h) with the regions it replaces over what it patches (the same
// name in the later folders, or the base query it names).
QString cadeia(const LayoutDef& l, const QString& nome, qsizetype de, int profundidade)
{
    // Captures the name in a region's opening marker; the match is case-sensitive and allows
    // letters, digits and underscores.
    static const QRegularExpression regiao(QStringLiteral(R"(/\*REPLACE ([A-Za-z0-9_]+)\*/)"));
    // Follows the same folder order as LayoutDef::querySql(), but reports instead of throwing: no
    // file found, or a depth of 16, ends the chain in "?".
    for (qsizetype i = de; i < l.sqlFolders.size() && profundidade < 16; ++i) {
        const QString caminho = l.sqlFolders[i] + u'/' + nome + QStringLiteral(".sql");
        if (!QFile::exists(caminho))
            continue;
        const QString texto = loadSql(caminho);
        if (!isQueryPatch(texto))
            return caminho;
        QStringList regioes;
        for (auto it = regiao.globalMatch(texto); it.hasNext();) {
            const QString r = it.next().captured(1);
            // A region marked twice is named once, in the order of first appearance.
            if (!regioes.contains(r))
                regioes << r;
        }
        const QString base = queryPatchBase(texto);
        // Without a base the search goes on in the folders after this one; a named base starts
        // again at the first folder and is shown with its name. A patch a/Q.sql of region X over
        // b/Q.sql reads "a/Q.sql (replacing X) over b/Q.sql"; with base P found in b it reads
        // "a/Q.sql (replacing X) over P = b/P.sql".
        const QString abaixo = base.isEmpty()
                                 ? cadeia(l, nome, i + 1, profundidade + 1)
                                 : QStringLiteral("%1 = %2").arg(base, cadeia(l, base, 0, profundidade + 1));
        return QStringLiteral("%1 (replacing %2) over %3").arg(caminho, regioes.join(QStringLiteral(", ")), abaixo);
    }
    return QStringLiteral("?");
}

// The query files a register's query resolves to; none for a register without query.
QString consulta(const LayoutDef& l, const QString& query)
{
    if (query.isEmpty())
        return QStringLiteral("no query");
    // A direct path is printed as given, without checking here that the file exists.
    if (query.startsWith(u':') || query.startsWith(u'/'))
        return query;
    // The text is thrown away; the call is made for its exception, and has to come before
    // cadeia(), which would print "?" for a query that is not found.
    l.querySql(query); // throws when it does not resolve
    return cadeia(l, query, 0, 0);
}

// A hook as the listing shows it: where it is defined, the layouts that
// wrapped it, the control columns it reads.
QString gancho(const RegisterDef& r, Hook h, bool definido)
{
    // A note and a set hook are independent, which gives three outcomes: a hook without a note is
    // reported as undeclared, a note without a hook counts as set by the run, and with neither the
    // text is empty and ganchos() drops it.
    const HookNote* n = hookNote(r, h);
    if (!n)
        return definido ? QStringLiteral("hook %1: source not declared").arg(hookName(h)) : QString();
    QStringList partes;
    partes << QStringLiteral("hook %1 %2 %3")
                  .arg(hookName(h), definido ? QStringLiteral("defined in") : QStringLiteral("set by the run in"),
                       n->source);
    if (!n->wrapped.isEmpty())
        partes << QStringLiteral("wrapped by ") + n->wrapped.join(QStringLiteral(", "));
    // The listing ascribes the columns of When and WriteLines to the parent's row and those of the
    // other hooks to the register's own row.
    const bool doPai = h == Hook::When || h == Hook::WriteLines;
    partes << (n->columns.isEmpty() ? QStringLiteral("reads no column")
                                    : QStringLiteral("reads %1 %2")
                                          .arg(doPai ? QStringLiteral("the parent's") : QStringLiteral("the row's"),
                                               n->columns.join(u' ')));
    return partes.join(QStringLiteral("; "));
}

QStringList ganchos(const RegisterDef& r)
{
    // The order here is the order in the listing, and a hook missing from this table would not be
    // listed at all, even with a note.
    const struct {
        Hook h;
        bool definido;
    } todos[] = {{Hook::When, bool(r.when)},
                 {Hook::OnRow, bool(r.onRow)},
                 {Hook::WriteLines, bool(r.writeLines)},
                 {Hook::LineAfterChildren, bool(r.lineAfterChildren)},
                 {Hook::RequiredChecked, bool(r.requiredChecked)}};
    QStringList out;
    for (const auto& t : todos)
        if (const QString g = gancho(r, t.h, t.definido); !g.isEmpty())
            out << g;
    return out;
}

// There is no default case, so a compiler can warn when an enumerator is added without its text;
// the return at the end covers a value outside the enum.
QString contagem(RegisterDef::Count c)
{
    switch (c) {
    case RegisterDef::Count::AfterFamily:
        return QStringLiteral("after the family");
    case RegisterDef::Count::IfWritten:
        return QStringLiteral("if written");
    case RegisterDef::Count::IfFamily:
        return QStringLiteral("after the family if its top register had rows");
    case RegisterDef::Count::Never:
        return QStringLiteral("never");
    }
    return {};
}

// Prints one register definition: its summary line, its query files, its details and its fields.
// `listados` is both read and extended, so the order of calls decides which definition shows the
// fields in full.
void registro(QStringList& out, const LayoutDef& l, const RegisterDef& r, QSet<QString>& listados)
{
    const RegisterFields* t = l.fields.find(r.code);
    QStringList partes;
    // `once` prints as "1" and its absence as "N"; a register without a table is still listed,
    // with its query and details.
    partes << (t ? QStringLiteral("level %1, %2").arg(t->level).arg(t->once ? QStringLiteral("1") : QStringLiteral("N"))
                 : QStringLiteral("no field table"));
    partes << (r.parent.isEmpty() ? QStringLiteral("no parent") : QStringLiteral("parent ") + r.parent);
    if (r.occurrence == RegisterDef::Occurrence::AtMostOne)
        partes << QStringLiteral("one line per parent row");
    partes << QStringLiteral("count ") + contagem(r.count);
    out << QStringLiteral("    %1: %2").arg(r.code, partes.join(QStringLiteral(", ")));
    // This throws when the query cannot be resolved, so no listing comes out with a broken query
    // in it.
    out << QStringLiteral("      query ") + consulta(l, r.query);
    QStringList detalhes;
    for (const ParentBinding& b : r.bindings)
        detalhes << QStringLiteral(":%1 <- %2").arg(b.param, b.column);
    if (r.merge.isSet())
        detalhes << QStringLiteral("merged on %1 = %2").arg(r.merge.parentColumn, r.merge.childColumn);
    if (!r.numbered.isEmpty())
        detalhes << QStringLiteral("numbered ") + r.numbered;
    if (!r.zeroFilled.isEmpty()) {
        QStringList campos;
        for (const auto& [campo, largura] : r.zeroFilled)
            campos << QStringLiteral("%1 %2").arg(campo).arg(largura);
        detalhes << QStringLiteral("zero-filled ") + campos.join(QStringLiteral(", "));
    }
    if (!r.plainText.isEmpty())
        detalhes << QStringLiteral("plain text ") + r.plainText.join(QStringLiteral(", "));
    if (!r.document.isEmpty())
        detalhes << QStringLiteral("document ") + r.document;
    // The key goes in first through its own arg() call, which fills the lowest marker, %1; the
    // three texts then fill %2 to %4. Key 5 with text column A, number column B and skipZeroNumber
    // gives "feeds key 5 (text A, number B, above 0)". Parts that are not set leave nothing
    // behind, not even their comma.
    for (const ScratchFeed& f : r.feeds)
        detalhes << QStringLiteral("feeds key %1 (%2%3%4)")
                        .arg(f.key)
                        .arg(f.textColumn.isEmpty() ? QStringLiteral("no text") : QStringLiteral("text ") + f.textColumn,
                             f.numberColumn.isEmpty() ? QString() : QStringLiteral(", number ") + f.numberColumn,
                             f.skipZeroNumber ? QStringLiteral(", above 0") : QString());
    // Appends the whole list, one entry for each hook; a register without hooks adds nothing.
    detalhes << ganchos(r);
    for (const QString& d : detalhes)
        out << QStringLiteral("      ") + d;
    // Leaves before the code is noted in `listados`; the closing table is not affected, since it
    // goes through codes that have a field table.
    if (!t)
        return;
    // A code defined in several families has one field table, so its later definitions point back
    // to the fields already printed.
    if (listados.contains(r.code)) {
        out << QStringLiteral("      fields as above");
        return;
    }
    listados << r.code;
    campos(out, *t, QStringLiteral("      "));
}

} // namespace

// The text depends on the layout and on the query files found in its folders, and its order is
// fixed by the layout's lists, so two layouts can be compared line by line.
QString listagemLeiaute(const LayoutDef& l)
{
    QStringList out;
    out << QStringLiteral("Layout %1%2, as it resolves")
               .arg(l.codVer, l.newer.isEmpty() ? QString() : QStringLiteral(" (a patch of %1)").arg(l.newer));
    // Group and List are tested by name and anything else prints as "company", so a new scope
    // needs a branch of its own here.
    out << QStringLiteral("scope: ")
               + (l.scope == LayoutDef::Scope::Group ? QStringLiteral("group (every company of the CNPJ)")
                  : l.scope == LayoutDef::Scope::List
                      ? QStringLiteral("list (the run's companies, each checked by %1)").arg(l.companyList.query)
                      : QStringLiteral("company"));
    out << QStringLiteral("keys cleared: ") + numeros(l.keysCleared);
    out << QStringLiteral("line style: %1, %2, %3")
               .arg(l.lineStyle.outerSeparators ? QStringLiteral("outer separators")
                                                : QStringLiteral("separators between fields"),
                    l.lineStyle.trimValues ? QStringLiteral("values trimmed") : QStringLiteral("values as read"),
                    l.lineStyle.block9CountsTrailer ? QStringLiteral("9990 counts 9999")
                                                    : QStringLiteral("9990 counts block 9 only"));
    out << QStringLiteral("window: %1 \"%2\"").arg(l.windowClass, l.windowCaption);
    // What a layout changes of the window's defaults.
    if (!l.window.f3Keys)
        out << QStringLiteral("  no F3 keys");
    if (l.editor.itemByCodePrefix)
        out << QStringLiteral("  grid codes looked up by their prefix");
    // A freshly made LayoutDef supplies the default question, so the comparison keeps up when the
    // default in the header changes.
    if (l.reportQuestion != LayoutDef().reportQuestion)
        out << QStringLiteral("report question: \"%1\"").arg(l.reportQuestion);
    out << QStringLiteral("query folders: ") + l.sqlFolders.join(u' ');
    out << QStringLiteral("checks before block 0:");
    for (const RunCheck& c : l.checks) {
        // A check that does not refuse fills a scratch key and has no message to show, so it gets
        // the short form with its key and column.
        if (!c.refuses()) {
            out << QStringLiteral("  %1 -> key %2 (%3)").arg(c.query).arg(c.key).arg(c.column);
            continue;
        }
        // Indexed by RunCheck::Stage, so the order has to stay BeforeCompanies, BeforeFile, Run.
        static const char* const etapas[] = {"before the companies", "before the file", "in the run"};
        // The message goes in together with the other texts in one arg() call, so a "%1" inside it
        // is printed as it stands.
        out << QStringLiteral("  %1 refuses %2 %3: \"%4\"")
                   .arg(c.query, QLatin1String(c.withoutRow ? "without a row" : "with a row"),
                        QLatin1String(etapas[int(c.stage)]), c.message);
    }
    out << QStringLiteral("report sections:");
    for (const QString& s : l.reportSections)
        out << QStringLiteral("  ") + s;
    out << QStringLiteral("1010 indicators:");
    for (const LayoutDef::Indicator& i : l.indicators1010)
        out << QStringLiteral("  %1 %2").arg(i.field, i.reg);

    // Lives across all blocks, because a code can come back in another block and the closing table
    // needs the full set.
    QSet<QString> listados;
    for (const BlockDef& b : l.blocks) {
        QStringList partes;
        partes << (b.opener.isEmpty() ? QStringLiteral("no opener") : QStringLiteral("opener ") + b.opener);
        partes << (b.closer.isEmpty() ? QStringLiteral("no closer") : QStringLiteral("closer ") + b.closer);
        // Hooks are functions and cannot be printed, so the listing just says that one is set; a
        // block without any of them shows its opener and closer alone.
        if (b.hasContent)
            partes << QStringLiteral("content hook");
        if (b.writeCloser)
            partes << QStringLiteral("closer written by the layout");
        if (b.when)
            partes << QStringLiteral("when hook");
        out << QString();
        out << QStringLiteral("block %1: %2").arg(b.code, partes.join(QStringLiteral(", ")));
        for (const BlockStep& s : b.steps) {
            // The word rests on isFamily() alone, so a step with an empty register list is called
            // a pass whether or not it has a function.
            out << QStringLiteral("  step %1 (%2%3)")
                       .arg(s.name, s.isFamily() ? QStringLiteral("family") : QStringLiteral("pass"),
                            s.when ? QStringLiteral(", when hook") : QString());
            for (const RegisterDef& r : s.family)
                registro(out, l, r, listados);
        }
    }

    out << QString();
    out << QStringLiteral("field table of the registers no step names:");
    // What is left are tables of codes that registro() did not print, such as registers whose
    // lines were taken out with Removal::Lines while their tables stayed.
    for (const QString& code : l.fields.codes()) {
        if (listados.contains(code))
            continue;
        const RegisterFields& r = l.fields.at(code);
        out << QStringLiteral("  %1: level %2, %3")
                   .arg(code)
                   .arg(r.level)
                   .arg(r.once ? QStringLiteral("1") : QStringLiteral("N"));
        campos(out, r, QStringLiteral("    "));
    }
    return out.join(u'\n') + u'\n';
}

// Prints the SQL in full at each use: unlike the fields in the other listing, a query shared by
// two registers appears twice, so each section can be read by itself.
QString listagemConsultas(const LayoutDef& l)
{
    QStringList out;
    out << QStringLiteral("Queries of layout %1, as they resolve (patches applied, markers removed), register by "
                          "register in file order")
               .arg(l.codVer);
    // One section: an empty line, the title, the query's files, the extra lines, then the SQL
    // below a "---" line.
    const auto texto = [&out, &l](const QString& titulo, const QString& query, const QStringList& extra) {
        out << QString();
        out << QStringLiteral("=== ") + titulo;
        out << QStringLiteral("query ") + consulta(l, query);
        for (const QString& e : extra)
            out << e;
        // A register without a query still gets its title and hooks, with "query no query" from
        // consulta(), but no "---" and no SQL.
        if (query.isEmpty())
            return;
        out << QStringLiteral("---");
        QString sql = l.querySql(query);
        // Files may end in any number of line breaks; cutting them leaves exactly one empty line
        // before the next section.
        while (sql.endsWith(u'\n'))
            sql.chop(1);
        out << sql;
    };
    // Refusing checks are included, since their queries run as well; the others show the key they
    // fill.
    for (const RunCheck& c : l.checks)
        texto(c.refuses() ? QStringLiteral("check before block 0, refusing")
                          : QStringLiteral("check before block 0 -> key %1").arg(c.key),
              c.query, {});
    for (const BlockDef& b : l.blocks)
        for (const BlockStep& s : b.steps)
            for (const RegisterDef& r : s.family) {
                // A code read from several queries has one section for each definition; the
                // parent, block and step in the title tell them apart.
                const QString titulo =
                    r.parent.isEmpty()
                        ? QStringLiteral("%1 (block %2, step %3)").arg(r.code, b.code, s.name)
                        : QStringLiteral("%1 under %2 (block %3, step %4)").arg(r.code, r.parent, b.code, s.name);
                QStringList extra = ganchos(r);
                QStringList cortados;
                // A register without a field table has no truncated fields to report, and the line
                // is then left out.
                if (const RegisterFields* t = l.fields.find(r.code))
                    for (const FieldDef& f : t->fields)
                        if (f.truncated)
                            cortados << f.name;
                // Truncation happens in the writer and not in the SQL, so it is stated here for a
                // reader who compares a query's values with the file.
                if (!cortados.isEmpty())
                    extra << QStringLiteral("fields truncated to their decimals by the writer: ") + cortados.join(u' ');
                texto(titulo, r.query, extra);
            }
    // A section's entry is the name of its query, so the same text serves as title and as lookup
    // name.
    for (const QString& secao : l.reportSections)
        texto(QStringLiteral("report section ") + secao, secao, {});
    return out.join(u'\n') + u'\n';
}

} // namespace efd
