#pragma once
// The inventory of block H and its editor, without a window: the options of
// the export window's inventory area, the computed inventory (Q_Inventario,
// into the connection's temporary table EFD_INVENTARIO), the stored copy
// KORVA_FIS.INVENTARIO_EFD (regenerated in one transaction), the editor's
// grid dataset (Q_InventarioEFD, applied at once through its update SQL),
// its item, price-table and account look-ups and the block-K lock.
//
// Every EFD layout's window uses this one class; a layout's queries are
// looked up along its own folders, so a layout states only its differences.
#include "ExportacaoEFDParams.h"

#include <efd/frame/LayoutDef.h>

#include <db/Connection.h>
#include <db/Dataset.h>

#include <QDate>
#include <QString>
#include <QVariant>

#include <optional>

namespace efd {

// The number in a cell of the editor's grid: a number typed in a new row's
// empty cell arrives as its text (Null when it is none).
QVariant numeroDaCelula(const QVariant& valor);

// A cell of the editor's grid left (either layout's inventory class): the
// code gives the item's description and unit, a quantity or unit value the
// item's value; nothing while the row is not being edited.
template <class Inventario>
void validaCelulaInventario(Inventario& inventario, kdb::Dataset& ds, const QString& campo)
{
    const auto estado = ds.state();
    if (estado != kdb::Dataset::State::Edit && estado != kdb::Dataset::State::Insert)
        return;
    if (campo == QLatin1String("COD_ITEM")) {
        inventario.defineItem(ds, ds.field(campo).asString());
        return;
    }
    const QVariant valor = numeroDaCelula(ds.field(campo).value);
    if (campo == QLatin1String("QTD"))
        Inventario::defineQuantidade(ds, valor);
    else if (campo == QLatin1String("VL_UNIT"))
        Inventario::defineValorUnitario(ds, valor);
}

// "Opção de Inclusão".
enum TOpcaoInclusao : int { oiValoresSistema = 0, oiUltimoProcessamento = 1, oiVazio = 2 };
// "Valor Unitário Baseado em": the unit value of a product row (materials
// always take their average cost). Any other value behaves as vuUltimaEntrada.
enum TValorUnitario : int { vuCustoProduto = 0, vuCustoMedio = 1, vuTabelaPreco = 2, vuUltimaEntrada = 3 };

struct OpcoesInventario {
    int codigoEmpresa = 0;
    QDate dataInicial;
    QDate dataFinal;
    QDate dataBase;
    int custo = vuCustoProduto;
    double sequencialTabelaPreco = 0;
    bool naoIncluirInativos = true;
    int opcaoInclusao = oiValoresSistema;

    // The stored copy's EMPRESA: the company code as text.
    QString empresa() const { return QString::number(codigoEmpresa); }
};

class InventarioEFD {
public:
    // layout: where the queries are looked up; it must outlive this object.
    InventarioEFD(kdb::Connection& db, const LayoutDef& layout);

    // The inventory of the base date into EFD_INVENTARIO (replaced): computed
    // from stock, or the stored copy when ultimoProcessamento. Returns its rows.
    // The stock is that of the companies the layout's scope gives for
    // o.codigoEmpresa, resolved into EFD_EMPRESA_RUN as a run resolves them.
    int calcula(const OpcoesInventario& o, bool ultimoProcessamento);

    // gera_inventario: in one transaction, deletes the stored rows of the
    // company and period (every base date, or only the base date's when the
    // layout's editor says so) and, unless oiVazio, stores the
    // rows of EFD_INVENTARIO for the base date. Returns the rows stored. On a
    // failure nothing of it stays.
    int gera(const OpcoesInventario& o);

    // The regeneration once confirmed: options 0 and 2 rewrite the stored copy
    // from stock (2 leaves it empty); option 1 keeps a stored copy that has
    // rows with a quantity for the base date, else stores the computed one.
    // Returns whether the stored copy was rewritten.
    bool regenera(const OpcoesInventario& o);
    // Whether the stored copy has rows with a quantity above 0 for the base date.
    bool temGuardado(const OpcoesInventario& o);

    // The question before a regeneration, by inclusion option.
    static QString confirmacao(int opcaoInclusao);
    // The audit text of a regeneration; dataBaseTexto as the date edit shows it.
    static QString textoAuditoria(const OpcoesInventario& o, const QString& dataBaseTexto);

    // The grid's dataset Q_InventarioEFD: its SQL, update SQL (applied at once
    // on post and delete) and the defaults of a new row. opcoes() is read at
    // every open and insert.
    void preparaGrade(kdb::Dataset& ds, std::function<OpcoesInventario()> opcoes);
    // Closes, binds and opens the grid's dataset.
    void abreGrade(kdb::Dataset& ds, const OpcoesInventario& o);
    // A code typed or chosen in the grid: stored in COD_ITEM; DESCRICAO and UNID
    // from the item list, both cleared when the code is not an item.
    void defineItem(kdb::Dataset& ds, const QString& codigo);
    // A quantity or unit value typed in the grid: stored, and VL_ITEM = QTD x VL_UNIT.
    static void defineQuantidade(kdb::Dataset& ds, const QVariant& qtd);
    static void defineValorUnitario(kdb::Dataset& ds, const QVariant& valor);

    // The look-up lists (for the search window) and single look-ups.
    QString sqlItens() const;
    QString sqlTabelasPreco() const;
    QString sqlContas() const; // binds :CODIGO_EMPRESA and :CONTA (Null)
    struct TabelaPreco {
        double sequencial = 0;
        QString descricao;
    };
    // A live price table by its number; none when absent or cancelled.
    std::optional<TabelaPreco> tabelaPreco(const QString& numero);
    struct Conta {
        QVariant codigo; // CODIGO_CONTA_CONTABIL
        QString descricao;
    };
    // An active account of the company (or of a company it is a branch of) by its number CONTA.
    std::optional<Conta> conta(int codigoEmpresa, const QString& numero);

    // The company's block-K start date (KORVA_FIS.EMPRESA), invalid when none.
    QDate vigenciaBlocoK(int codigoEmpresa);
    // Hand editing is locked from the block-K start date on.
    static bool bloqueado(const QDate& vigenciaBlocoK, const QDate& dataBase)
    {
        return vigenciaBlocoK.isValid() && dataBase.isValid() && dataBase >= vigenciaBlocoK;
    }

    static kdb::Params parametros(const OpcoesInventario& o, bool ultimoProcessamento);

private:
    QString sql(const QString& component) const;

    kdb::Connection& db_;
    const LayoutDef& layout_;
};

class RunContext;

// Block H's inventory before block 0 of a run: runs the inventory into
// EFD_INVENTARIO and reads the H010 lines once: the total VL_INV is the sum
// of their VL_ITEM in cents (run parameter VL_INV, ControleH); when it is
// above 0 their participants go to key 13, their materials to key 6, their
// products to key 10, their units to key 11 and the chosen account becomes
// the run parameter CONTA_INVENTARIO (0500).
// Before that, valuation by price table without a table is refused with a
// message, and an inventory whose total is not above 0 is asked about.
void coletaInventarioH(RunContext& ctx, const ExportacaoEFDParams& o);

// The refusal of a price-table valuation without a table.
extern const QString kMensagemSemTabelaPreco;
// The question about an inventory without value (%1: the base date).
QString perguntaInventarioSemValor(const QDate& dataBase);

} // namespace efd
