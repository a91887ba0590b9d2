/*
 * Works out a company's stock at a base date, keeps an editable copy of it and feeds Block H from
 * one or the other. calcula fills the temporary table EFD_INVENTARIO; gera copies that table into
 * KORVA_FIS.INVENTARIO_EFD, so it must follow calcula on the same connection, and regenera decides
 * whether the pair runs at all. The grid functions edit the stored copy directly. At export,
 * coletaInventarioH calls calcula again, totals the H010 rows and puts the participants,
 * materials, products and units they use into the scratch keys.
 */
#include "InventarioEFD.h"

#include "EstadoExportacao.h"

#include <efd/frame/EfdRun.h>
#include <efd/frame/RunContext.h>

#include <db/Query.h>
#include <db/Transaction.h>

#include <dialogs/Dialogs.h>
#include <dialogs/SlotGuard.h>
#include <widgets/DisplayFormat.h>

#include <QLocale>

#include <cmath>

namespace efd {

namespace {

// INSERT with SELECT matches by position, so Q_Inventario must return these thirteen columns in
// this order, whatever names it gives them.
const char* const kColunas = "COD_ITEM, DESCRICAO, UNID, QTD, VL_UNIT, VL_ITEM, IND_PROP, COD_PART, "
                             "CODIGO_ALMOXARIFADO, TIPO_MATERIAL, CODIGO_MATERIAL, TIPO, NOME_ENTIDADE_TERCEIRO";

// A stored value of COD_PART or CODIGO_ALMOXARIFADO: the number as text, without decimals.
QVariant comoTexto(const QVariant& v)
{
    if (v.isNull())
        return {};
    bool ok = false;
    const double d = v.toDouble(&ok);
    // The cast cuts and does not round: 12.0 and 12.9 both give "12". Text that is no number is
    // kept as it is.
    return ok ? QVariant(QString::number(qint64(d))) : QVariant(v.toString());
}

} // namespace

InventarioEFD::InventarioEFD(kdb::Connection& db, const LayoutDef& layout)
    : db_(db)
    , layout_(layout)
{
}

QString InventarioEFD::sql(const QString& component) const
{
    return layout_.querySql(component);
}

// Callers hand the whole set over even to statements that use a few of the names.
// ULTIMO_PROCESSAMENTO is "S" to take the stored copy and "N" to take the system's own values.
// EMPRESA is the text the stored rows are keyed by, CODIGO_EMPRESA the number.
kdb::Params InventarioEFD::parametros(const OpcoesInventario& o, bool ultimoProcessamento)
{
    return {
        {QStringLiteral("ULTIMO_PROCESSAMENTO"), ultimoProcessamento ? QStringLiteral("S") : QStringLiteral("N")},
        {QStringLiteral("DATA_BASE"), o.dataBase},
        {QStringLiteral("CUSTO"), o.custo},
        {QStringLiteral("SEQUENCIAL_TABELA_PRECO"), o.sequencialTabelaPreco},
        {QStringLiteral("CODIGO_EMPRESA"), o.codigoEmpresa},
        {QStringLiteral("SITUACAO"), o.naoIncluirInativos ? QStringLiteral("B") : QStringLiteral("T")},
        {QStringLiteral("EMPRESA"), o.empresa()},
        {QStringLiteral("DATA_INICIAL"), o.dataInicial},
        {QStringLiteral("DATA_FINAL"), o.dataFinal},
    };
}

int InventarioEFD::calcula(const OpcoesInventario& o, bool ultimoProcessamento)
{
    db_.execute(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS EFD_INVENTARIO (COD_ITEM TEXT, DESCRICAO TEXT, "
                               "UNID TEXT, QTD REAL, VL_UNIT REAL, VL_ITEM REAL, IND_PROP INTEGER, COD_PART INTEGER, "
                               "CODIGO_ALMOXARIFADO INTEGER, TIPO_MATERIAL TEXT, CODIGO_MATERIAL INTEGER, "
                               "TIPO TEXT, NOME_ENTIDADE_TERCEIRO TEXT)"));
    // The temporary table lives as long as the connection, so a second calculation finds the first
    // one's rows; left in place, they would be stored and exported along with the new ones.
    db_.execute(QStringLiteral("DELETE FROM EFD_INVENTARIO"));
    // The warehouses of the run's companies, by the layout's scope, also outside a run.
    EfdRun::resolveCompanies(db_, layout_.scope, o.codigoEmpresa);
    // arg() runs on the INSERT line alone, before the query text is joined on, so a percent sign
    // followed by a digit in that text is not replaced.
    kdb::Query q(db_, QStringLiteral("INSERT INTO EFD_INVENTARIO (%1)\n").arg(QString::fromLatin1(kColunas))
                          + sql(QStringLiteral("Q_Inventario")));
    q.setParams(parametros(o, ultimoProcessamento));
    return q.execSql();
}

// Only rows with a quantity above zero count: a copy holding nothing but zeros is treated as none.
// substr compares the day alone, should a stored date carry a time.
bool InventarioEFD::temGuardado(const OpcoesInventario& o)
{
    kdb::Query q(db_, QStringLiteral("SELECT 1 FROM KORVA_FIS.INVENTARIO_EFD WHERE EMPRESA = :EMPRESA "
                                     "AND substr(DATA_INICIAL, 1, 10) = :DATA_INICIAL "
                                     "AND substr(DATA_FINAL, 1, 10) = :DATA_FINAL "
                                     "AND substr(DATA_BASE, 1, 10) = :DATA_BASE AND QTD > 0 LIMIT 1"));
    q.setParams(parametros(o, true));
    q.open();
    return !q.eof();
}

// Replaces the stored copy by what calcula left in EFD_INVENTARIO and returns the number of rows
// written. With oiVazio it deletes and writes nothing, so the result is 0. The delete and the
// inserts share one transaction, committed after the last row, so that no half-written copy is
// kept.
int InventarioEFD::gera(const OpcoesInventario& o)
{
    kdb::Transaction t(db_);
    const kdb::Params p = parametros(o, false);
    kdb::Params apaga = p;
    // Every base date of the period, or the regenerated one only.
    apaga.insert(QStringLiteral("UMA_DATA_BASE"), layout_.editor.regeneratesOneBaseDate ? 1 : 0);
    // Example: a period has copies for base dates on the 30th and the 31st. With UMA_DATA_BASE 0
    // both are deleted; with 1 and DATA_BASE on the 31st, the other copy stays.
    db_.execute(QStringLiteral("DELETE FROM KORVA_FIS.INVENTARIO_EFD WHERE EMPRESA = :EMPRESA "
                               "AND substr(DATA_INICIAL, 1, 10) = :DATA_INICIAL "
                               "AND substr(DATA_FINAL, 1, 10) = :DATA_FINAL "
                               "AND (:UMA_DATA_BASE = 0 OR substr(DATA_BASE, 1, 10) = :DATA_BASE)"),
                apaga);
    int gravadas = 0;
    if (o.opcaoInclusao != oiVazio) {
        // Without stored ownership, rows of the same item, description and unit become one:
        // quantities 2.5 and 1.25 at 10.00 give QTD 3.75, VL_UNIT 10.00 and VL_ITEM 37.50. With
        // different unit prices the highest is kept while VL_ITEM remains the sum, so it need not
        // equal QTD times VL_UNIT. Ordering by rowid keeps the order in which calcula inserted the
        // items.
        kdb::Query linhas(db_, layout_.editor.storedOwnership
                                   ? QStringLiteral("SELECT COD_ITEM, DESCRICAO, UNID, QTD, VL_UNIT, VL_ITEM, IND_PROP, "
                                                    "COD_PART, CODIGO_ALMOXARIFADO FROM EFD_INVENTARIO ORDER BY rowid")
                                   : QStringLiteral("SELECT COD_ITEM, DESCRICAO, UNID, round(SUM(QTD), 3) QTD, "
                                                    "MAX(VL_UNIT) VL_UNIT, round(SUM(VL_ITEM), 2) VL_ITEM, NULL IND_PROP, "
                                                    "NULL COD_PART, NULL CODIGO_ALMOXARIFADO FROM EFD_INVENTARIO "
                                                    "GROUP BY COD_ITEM, DESCRICAO, UNID ORDER BY MIN(rowid)"));
        kdb::Query id(db_, QStringLiteral("SELECT KORVA_FIS.SQ_INVENTARIO_EFD.NEXTVAL FROM DUAL"));
        kdb::Query grava(db_, QStringLiteral(
                                  "INSERT INTO KORVA_FIS.INVENTARIO_EFD (ID_INVENTARIO_EFD, EMPRESA, DATA_INICIAL, "
                                  "DATA_FINAL, DATA_BASE, COD_ITEM, DESCRICAO, UNID, QTD, VL_UNIT, VL_ITEM, IND_PROP, "
                                  "COD_PART, CODIGO_ALMOXARIFADO) VALUES (:ID, :EMPRESA, :DATA_INICIAL, :DATA_FINAL, "
                                  ":DATA_BASE, :COD_ITEM, :DESCRICAO, :UNID, :QTD, :VL_UNIT, :VL_ITEM, :IND_PROP, "
                                  ":COD_PART, :CODIGO_ALMOXARIFADO)"));
        grava.setParams(p);
        for (linhas.open(); !linhas.eof(); linhas.next()) {
            // Opened and closed for each row, because each opening draws the next number of the
            // sequence.
            id.open();
            grava.setParam(QStringLiteral("ID"), id.value(0));
            id.close();
            for (const char* c : {"COD_ITEM", "DESCRICAO", "UNID", "QTD", "VL_UNIT", "VL_ITEM", "IND_PROP"})
                grava.setParam(QString::fromLatin1(c), linhas.field(QString::fromLatin1(c)).value);
            // Third party and warehouse only for a row of another party's possession or ownership.
            const QVariant part = linhas.field(QStringLiteral("COD_PART")).value;
            // A COD_PART of 0 means no third party, just as null does; the warehouse is then left
            // out too, even if the row had one.
            const bool terceiro = !part.isNull() && part.toDouble() > 0;
            grava.setParam(QStringLiteral("COD_PART"), terceiro ? comoTexto(part) : QVariant());
            grava.setParam(QStringLiteral("CODIGO_ALMOXARIFADO"),
                           terceiro ? comoTexto(linhas.field(QStringLiteral("CODIGO_ALMOXARIFADO")).value) : QVariant());
            grava.execSql();
            ++gravadas;
        }
    }
    t.commit();
    return gravadas;
}

// Returns true if the stored copy was rewritten. Asking for the last processing keeps an existing
// copy, edits included, untouched; if there is none, the system's values are calculated and
// stored. For oiVazio calcula runs too, but gera then only deletes.
bool InventarioEFD::regenera(const OpcoesInventario& o)
{
    if (o.opcaoInclusao == oiUltimoProcessamento && temGuardado(o))
        return false;
    calcula(o, false);
    gera(o);
    return true;
}

QString InventarioEFD::confirmacao(int opcaoInclusao)
{
    switch (opcaoInclusao) {
    case oiVazio:
        return QStringLiteral("A Opção de Inclusão escolhida irá APAGAR os dados do Último Processamento feito para "
                              "esta Empresa e Período. Deseja Continuar?");
    case oiUltimoProcessamento:
        return QStringLiteral("A Opção de Inclusão escolhida irá trazer os dados do Último Processamento feito para "
                              "esta Empresa e Período. Deseja Continuar?");
    // Any other option gets the overwrite warning, in line with gera, which writes the calculated
    // rows for everything but oiVazio.
    default:
        return QStringLiteral("A Opção de Inclusão escolhida irá sobrepor os Valores do Último Processamento feito "
                              "para esta Empresa e Período, com os Valores do Sistema. Deseja Continuar?");
    }
}

// The base date is written as the caller gives it, not taken from o.dataBase.
QString InventarioEFD::textoAuditoria(const OpcoesInventario& o, const QString& dataBaseTexto)
{
    const QString fmt = QStringLiteral("dd/MM/yyyy");
    QString opcao;
    switch (o.opcaoInclusao) {
    case oiVazio:
        opcao = QStringLiteral(" Opção de Inclusão: Vazio");
        break;
    case oiUltimoProcessamento:
        opcao = QStringLiteral(" Opção de Inclusão: Último Processamento");
        break;
    default:
        opcao = QStringLiteral(" Opção de Inclusão: Valores do Sistema");
    }
    return QStringLiteral(" Empresa: ") + o.empresa() + QStringLiteral(" Período: ") + o.dataInicial.toString(fmt)
           + QStringLiteral(" a ") + o.dataFinal.toString(fmt) + QStringLiteral(" Data Base: ") + dataBaseTexto + opcao;
}

// Must run before abreGrade, which only binds and opens. opcoes is a function rather than a value,
// so that a new row takes the options in force when it is added. The callback also keeps this
// object's pointer, so the object must outlive its use by the dataset.
void InventarioEFD::preparaGrade(kdb::Dataset& ds, std::function<OpcoesInventario()> opcoes)
{
    ds.setSql(sql(QStringLiteral("Q_InventarioEFD")));
    // Upd_InventarioEFD. A row added by hand is own stock (IND_PROP 0), without
    // third party or warehouse.
    ds.setUpdateSql({
        QStringLiteral("UPDATE KORVA_FIS.INVENTARIO_EFD SET COD_ITEM = :COD_ITEM, DESCRICAO = :DESCRICAO, "
                       "UNID = :UNID, QTD = :QTD, VL_UNIT = :VL_UNIT, VL_ITEM = :VL_ITEM "
                       "WHERE ID_INVENTARIO_EFD = :OLD_ID_INVENTARIO_EFD"),
        QStringLiteral("INSERT INTO KORVA_FIS.INVENTARIO_EFD (ID_INVENTARIO_EFD, EMPRESA, DATA_INICIAL, DATA_FINAL, "
                       "DATA_BASE, COD_ITEM, DESCRICAO, UNID, QTD, VL_UNIT, VL_ITEM, IND_PROP) VALUES "
                       "(:ID_INVENTARIO_EFD, :EMPRESA, substr(:DATA_INICIAL, 1, 10), substr(:DATA_FINAL, 1, 10), "
                       "substr(:DATA_BASE, 1, 10), :COD_ITEM, :DESCRICAO, :UNID, :QTD, :VL_UNIT, :VL_ITEM, 0)"),
        QStringLiteral("DELETE FROM KORVA_FIS.INVENTARIO_EFD WHERE ID_INVENTARIO_EFD = :OLD_ID_INVENTARIO_EFD"),
    });
    // Every post and delete reaches the database at once.
    ds.setCachedUpdates(false);
    ds.onNewRecord = [this, opcoes](kdb::Dataset& d) {
        const OpcoesInventario o = opcoes();
        kdb::Query id(db_, QStringLiteral("SELECT KORVA_FIS.SQ_INVENTARIO_EFD.NEXTVAL FROM DUAL"));
        id.open();
        // The key is drawn when the row is created, not when it is posted, so an abandoned row
        // leaves a gap in the sequence.
        d.setField(QStringLiteral("ID_INVENTARIO_EFD"), id.value(0));
        d.setField(QStringLiteral("EMPRESA"), o.empresa());
        d.setField(QStringLiteral("DATA_INICIAL"), o.dataInicial);
        d.setField(QStringLiteral("DATA_FINAL"), o.dataFinal);
        d.setField(QStringLiteral("DATA_BASE"), o.dataBase);
        // For display only: the insert statement does not write TIPO.
        d.setField(QStringLiteral("TIPO"), QStringLiteral("Próprio"));
    };
}

void InventarioEFD::abreGrade(kdb::Dataset& ds, const OpcoesInventario& o)
{
    ds.close();
    const kdb::Params p = parametros(o, true);
    for (const char* n : {"DATA_BASE", "DATA_INICIAL", "DATA_FINAL", "EMPRESA"})
        ds.setParam(QString::fromLatin1(n), p.value(QString::fromLatin1(n)));
    ds.open();
}

void InventarioEFD::defineItem(kdb::Dataset& ds, const QString& codigo)
{
    // The code stays as typed even when the item is unknown; description and unit are then
    // cleared, so none is left over from an earlier code. Both are read by position, so
    // Q_ItensInventario must return them as its second and third columns.
    ds.setField(QStringLiteral("COD_ITEM"), codigo);
    kdb::Query q(db_, QStringLiteral("SELECT * FROM (") + sqlItens() + QStringLiteral(") WHERE \"Código\" = :CODIGO"));
    q.setParam(QStringLiteral("CODIGO"), codigo.trimmed());
    q.open();
    ds.setField(QStringLiteral("DESCRICAO"), q.eof() ? QVariant() : q.value(1));
    ds.setField(QStringLiteral("UNID"), q.eof() ? QVariant() : q.value(2));
}

namespace {

// A missing quantity or price leaves the total null instead of a misleading zero. The product is
// not rounded: 1.5 times 0.25 is set as 0.375.
void recalculaItem(kdb::Dataset& ds)
{
    const QVariant qtd = ds.field(QStringLiteral("QTD")).value;
    const QVariant valor = ds.field(QStringLiteral("VL_UNIT")).value;
    ds.setField(QStringLiteral("VL_ITEM"), qtd.isNull() || valor.isNull() ? QVariant()
                                                                          : QVariant(qtd.toDouble() * valor.toDouble()));
}

} // namespace

// Only text is parsed. Text that is no number becomes null, not 0, so recalculaItem then clears
// the total as well.
QVariant numeroDaCelula(const QVariant& valor)
{
    if (valor.typeId() != QMetaType::QString)
        return valor;
    bool ok = false;
    const double d = widgets::DisplayFormat::parseNumber(valor.toString(), &ok);
    return ok ? QVariant(d) : QVariant();
}

void InventarioEFD::defineQuantidade(kdb::Dataset& ds, const QVariant& qtd)
{
    // Must come first, since recalculaItem reads the quantity back from the dataset.
    ds.setField(QStringLiteral("QTD"), qtd);
    recalculaItem(ds);
}

void InventarioEFD::defineValorUnitario(kdb::Dataset& ds, const QVariant& valor)
{
    ds.setField(QStringLiteral("VL_UNIT"), valor);
    recalculaItem(ds);
}

QString InventarioEFD::sqlItens() const
{
    // defineItem wraps this text in a subquery and filters on its column "Código", so the query
    // must keep that name and must not end in a semicolon.
    return sql(QStringLiteral("Q_ItensInventario"));
}

QString InventarioEFD::sqlTabelasPreco() const
{
    return sql(QStringLiteral("Q_TabelasPreco"));
}

QString InventarioEFD::sqlContas() const
{
    return sql(QStringLiteral("Q_ContasInventario"));
}

// Compares as text: a typed "07" does not find table 7, though outer blanks are ignored. A
// cancelled table counts as not found.
std::optional<InventarioEFD::TabelaPreco> InventarioEFD::tabelaPreco(const QString& numero)
{
    kdb::Query q(db_, QStringLiteral("SELECT SEQUENCIAL_TABELA_PRECO, DESCRICAO FROM KORVA_VEN.TABELA_PRECO "
                                     "WHERE CAST(NUMERO_TABELA AS TEXT) = :NUMERO AND CANCELADO = 0"));
    q.setParam(QStringLiteral("NUMERO"), numero.trimmed());
    q.open();
    if (q.eof())
        return std::nullopt;
    return TabelaPreco{q.value(0).toDouble(), q.value(1).toString()};
}

std::optional<InventarioEFD::Conta> InventarioEFD::conta(int codigoEmpresa, const QString& numero)
{
    kdb::Query q(db_, sqlContas());
    q.setParam(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
    q.setParam(QStringLiteral("CONTA"), numero.trimmed());
    q.open();
    if (q.eof())
        return std::nullopt;
    return Conta{q.field(QStringLiteral("CODIGO_CONTA_CONTABIL")).value, q.value(1).toString()};
}

// An unknown company, an empty date and one that is not ISO all give an invalid QDate, which the
// caller has to test for.
QDate InventarioEFD::vigenciaBlocoK(int codigoEmpresa)
{
    kdb::Query q(db_, QStringLiteral("SELECT substr(DATA_VIGENCIA_BLOCO_K, 1, 10) FROM KORVA_FIS.EMPRESA "
                                     "WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    q.setParam(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
    q.open();
    return q.eof() ? QDate() : QDate::fromString(q.value(0).toString(), Qt::ISODate);
}

const QString kMensagemSemTabelaPreco = QStringLiteral(
    "Informe a Tabela de Preço para o Valor Unitário Baseado em \"Tabela Preço Estoque\"!");

QString perguntaInventarioSemValor(const QDate& dataBase)
{
    return QStringLiteral("O inventário da Data Base %1 não tem valor total maior que zero: o Bloco H será gerado "
                          "sem inventário. Deseja continuar?")
        .arg(dataBase.toString(QStringLiteral("dd/MM/yyyy")));
}

namespace {

// An amount already rounded to cents, as whole cents.
qint64 centavos(double v)
{
    // 19.99 * 100.0 comes out just below 1999 in binary, and a plain cast would give 1998. Whole
    // cents also add up exactly over many rows.
    return std::llround(v * 100.0);
}

} // namespace

// Runs the H010 query twice: the first pass adds up the total, and the second gathers codes only
// if that total is above zero.
void coletaInventarioH(RunContext& ctx, const ExportacaoEFDParams& o)
{
    if (o.valorUnitario == vuTabelaPreco && o.sequencialTabelaPreco == 0) {
        dialogs::error(kMensagemSemTabelaPreco);
        dialogs::abortSilently();
    }
    OpcoesInventario inv;
    inv.codigoEmpresa = o.codigoEmpresa;
    inv.dataInicial = o.dataInicial;
    inv.dataFinal = o.dataFinal;
    // Without a base date the stock is taken at the last day of the period.
    inv.dataBase = o.dataBase.isValid() ? o.dataBase : o.dataFinal;
    inv.custo = o.valorUnitario;
    inv.sequencialTabelaPreco = o.sequencialTabelaPreco;
    inv.naoIncluirInativos = o.naoIncluirInativos;
    inv.opcaoInclusao = o.opcaoInclusao;
    InventarioEFD(ctx.db(), ctx.layout()).calcula(inv, o.inventarioGuardado());
    // Set before the queries below are bound, so that they can see the date actually used, default
    // included.
    ctx.setParam(QStringLiteral("DATA_BASE"), inv.dataBase);

    // Lines H010 cannot take (a quantity of zero or less) are named, not dropped.
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    kdb::Query& fora = ctx.query(QStringLiteral("H010#fora"), QStringLiteral("Q_InventarioForaH010"));
    ctx.bindParams(fora);
    // The item code goes in the document's place and the quantity in the value's, with a decimal
    // comma: -1.5 reads "-1,500".
    for (fora.open(); !fora.eof(); fora.next())
        ctx.writer().recordProblem(QStringLiteral("H010"), QStringLiteral("QTD"),
                                   QStringLiteral("quantidade menor ou igual a zero: item fora do inventário (valor %1)")
                                       .arg(br.toString(fora.field(QStringLiteral("VL_ITEM")).asDouble(), 'f', 2)),
                                   fora.field(QStringLiteral("COD_ITEM")).asString().trimmed(),
                                   br.toString(fora.field(QStringLiteral("QTD")).asDouble(), 'f', 3));
    fora.close();

    kdb::Query& h010 = ctx.query(QStringLiteral("H010"), QStringLiteral("Q_RegistroH010"));
    ctx.bindParams(h010);
    qint64 total = 0;
    for (h010.open(); !h010.eof(); h010.next())
        total += centavos(h010.field(QStringLiteral("VL_ITEM")).asDouble());
    h010.close();
    // A negative total counts as zero. The block's state and VL_INV are both set before the
    // question below, so they hold 0 if the user goes on without inventory.
    ctx.state<ControleH>().centavos = total > 0 ? total : 0;
    ctx.setParam(QStringLiteral("VL_INV"), double(total > 0 ? total : 0) / 100.0);
    if (total <= 0) {
        if (!dialogs::confirm(perguntaInventarioSemValor(inv.dataBase)))
            dialogs::abortSilently();
        // No codes are gathered on this path, so the inventory adds no participants, items or
        // units to the scratch keys.
        return;
    }
    ctx.setParam(QStringLiteral("CONTA_INVENTARIO"), o.contaContabil);
    ScratchSet& s = ctx.scratch();
    // Bound again because CONTA_INVENTARIO has been set since the first pass.
    ctx.bindParams(h010);
    for (h010.open(); !h010.eof(); h010.next()) {
        const QString part = h010.field(QStringLiteral("COD_PART")).asString().trimmed();
        if (!part.isEmpty())
            s.insert(ChaveParticipantes, QVariant(), part.toDouble());
        const QVariant material = h010.field(QStringLiteral("CODIGO_MATERIAL")).value;
        // Materials need both type "M" and a code; an "M" row without a code goes to the products
        // under its COD_ITEM, like any other type. A code of 15 is kept as the text "15" and the
        // number 15.
        if (h010.field(QStringLiteral("TIPO_MATERIAL")).asString() == QLatin1String("M") && !material.isNull())
            s.insert(ChaveMateriais, QString::number(qint64(material.toDouble())), material.toDouble());
        else
            s.insertText(ChaveProdutos, h010.field(QStringLiteral("COD_ITEM")).asString().trimmed());
        const QString unid = h010.field(QStringLiteral("UNID")).asString().trimmed();
        if (!unid.isEmpty())
            s.insertText(ChaveUnidades, unid);
    }
    h010.close();
}

} // namespace efd
