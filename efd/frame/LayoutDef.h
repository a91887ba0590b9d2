#pragma once
// An EFD layout as data: its COD_VER, the layout it patches, whose companies
// it reads, the scratch keys a run clears, its field table, the folders its
// queries are looked up in, its blocks 0 to 1 as steps (register families
// and passes) and the captions of its export window. Block 9 is written by
// the run itself.
//
// An older layout is its newer neighbour patched: registers removed or
// inserted, a register's fields replaced (fields.patch()), and its own query
// folder put first, so a query file of the same name replaces the newer one.
#include "FieldTable.h"
#include "LineStyle.h"
#include "RegisterDef.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

namespace efd {

class RunContext;

// One step of a block: a register family (a top-level register followed by
// its descendants) or a pass that writes no line of the family kind.
struct BlockStep {
    QString name; // the family's top register, or the pass's name
    QList<RegisterDef> family;
    std::function<void(RunContext&)> pass;
    // Whether the step runs at all in this run; empty: always.
    std::function<bool(RunContext&)> when;
    bool isFamily() const { return !family.isEmpty(); }
};

struct BlockDef {
    QString code;   // "C"
    QString opener; // "C001"; empty: the steps write the block's first lines
    QString closer; // "C990"
    // IND_MOV of the opener: "0" when the block has content, else "1".
    // Empty: content when a top-level query of the families has a row.
    std::function<bool(RunContext&)> hasContent;
    QList<BlockStep> steps;
    // Writes the closer as a counted register line of its own (K990 from its
    // query); empty: the frame's closer line, "|X990|n|".
    std::function<void(RunContext&)> writeCloser;
    // Whether the block is written at all in this run; false: no opener, no
    // line, no closer (and so no count of its registers). Empty: always.
    std::function<bool(RunContext&)> when;

    void addFamily(QList<RegisterDef> family);
    void addPass(const QString& name, std::function<void(RunContext&)> pass,
                 std::function<bool(RunContext&)> stepWhen = {});
    // The step of that name, or null.
    BlockStep* step(const QString& name);
    // A patch's steps: one inserted after the step of that name, one put in
    // the place of the step of that name (under its own name), one removed.
    // The first two throw when the block has no step of that name.
    void insertStepAfter(const QString& name, BlockStep step);
    void replaceStep(const QString& name, BlockStep step);
    bool removeStep(const QString& name); // false when absent
};

// A check of the run before block 0: the value of `column` in each row of
// `query` goes into scratch key `key`, which a section of the report reads.
// A check with a refusal stops the run instead: when `query` (bound with the
// run's parameters) has a row, `message` is shown as `dialog` and the run
// ends silently, the earlier file kept.
struct RunCheck {
    QString query;
    int key = 0;
    QString column;

    enum class Dialog { None, Warning, Error, Information };
    Dialog dialog = Dialog::None; // None: the check fills its key
    QString message;
    // When a refusal is checked: before the run's companies are read (the
    // period), before the file is opened (the target path), or with the
    // run's other checks after the scratch keys are cleared (the
    // configuration; EfdRun::runChecks), in the list's order.
    enum class Stage { BeforeCompanies, BeforeFile, Run };
    Stage stage = Stage::Run;
    bool withoutRow = false; // refuses when the query has no row instead
    bool refuses() const { return dialog != Dialog::None; }
};

struct LayoutDef {
    enum class Scope {
        Company, // the assessment's company only
        Group,   // every company with the same CNPJ
        List,    // the companies the run is given (EfdRunParams::empresas), each checked
    };

    QString codVer;
    QString newer; // COD_VER this layout is written as a patch of; empty for the newest
    Scope scope = Scope::Group;
    QList<int> keysCleared;
    FieldTable fields;
    QStringList sqlFolders; // resource folders, own first, then the newer neighbours'
    QList<BlockDef> blocks; // 0 to 1, in file order
    LineStyle lineStyle;    // the EFD's "|a|b|" unless the layout says otherwise
    // 1010's indicators: the field is "S" when the register has rows in the
    // run, "N" when it has none or the layout lacks it.
    struct Indicator {
        QString field; // "IND_CART"
        QString reg;   // "1601"
    };
    QList<Indicator> indicators1010;

    // The export window of the layout.
    QString windowClass;   // "TF_ExportacaoEFD312"
    QString windowCaption; // its title

    // The export window's rows of block-H options, its editor switch and its sizes.
    struct Window {
        // "Conta Contábil" (the account edit, its search button and the
        // account's name). Without it the window takes no account from the
        // launcher and hands none back.
        bool accountRow = true;
        // The launcher stores the account the window ends with.
        bool handsAccountBack = false;
        bool inactiveItemsRow = true; // "Não incluir Itens Inativos"; without it no item is left out
        // "Valor Unitário Baseado em" with the price-table controls; without
        // it products are valued at their cost.
        bool unitValueRow = true;
        // The window takes the company's 1010 switch from the launcher;
        // without it the window is made without one (0).
        bool bloco1010Switch = true;
        // The object name of "Editar Itens do Inventário - RegistroH010".
        QString editorSwitchName = QStringLiteral("chkRegistroH010");
        // The window's size, and with the editor open. A fixed size is kept
        // as given (the editor closed gives `size` again) and the block-H
        // controls are laid out to hold in its width; otherwise the window
        // takes the height of what it shows.
        QSize size{957, 340};
        QSize editorSize{957, 657};
        bool fixedSize = false;
        // Ticking or unticking the editor switch closes the grid: its rows
        // show only after a load; false: ticking it opens the stored rows.
        bool editorSwitchClosesGrid = false;
        // F3 in the company list opens its lookup, in the target path the save dialog.
        bool f3Keys = true;
    };
    Window window;

    // The window's inventory editor.
    struct Editor {
        bool ownershipColumns = true; // the grid's "Tipo Estoque" and "Entidade Terceiro"
        // The regenerated rows keep warehouse, owner and third party; false:
        // one row per item without them, its stock summed.
        bool storedOwnership = true;
        // What locks hand editing of the items once block H is ticked.
        enum class Lock {
            CompanyBlockKDate, // a base date from the company's block-K start date on
            AssessmentBlockK,  // the assessment's GERA_BLOCO_K 1, whatever the base date
            // Nothing: ticking block H reads nothing and leaves the editor switch to the user.
            None,
        };
        Lock lock = Lock::CompanyBlockKDate;
        // Ticking block H sets the base date to the period end: false only
        // when no date is typed, true always.
        bool baseDateAlwaysPeriodEnd = false;
        // Leaving the base date runs block H's switch again (the lock).
        bool baseDateExit = true;
        // A regeneration replaces only the stored rows of its base date; false:
        // every base date of the company and period.
        bool regeneratesOneBaseDate = false;
        // The grid's cells take typing whenever it shows rows; false: only
        // once unlocked, or after "Inclui Item".
        bool gridEditableInPlace = false;
        // "&Gerar Arquivo" is off while the editor switch is ticked, until a load.
        bool editorSwitchHoldsGenerate = false;
        // The menu's "Exclui" deletes only while the delete button is enabled;
        // false: while it is shown.
        bool deleteEntryNeedsEnabledButton = false;
        // A code typed or chosen in the grid takes its description and unit
        // from the product ("P" + its code) or the material ("M" + its code),
        // each value looked up by itself; false: from the item list's row.
        bool itemByCodePrefix = false;
    };
    Editor editor;

    // A company list (Scope::List): `query` finds a line's company among those
    // the user may access (:CODIGO_EMPRESA the line's text; CODIGO_EMPRESA and
    // CGC); the refusals' texts, "%1" the line as typed.
    struct CompanyList {
        QString query = QStringLiteral("Q_Empresa");
        QString none;      // the list has no line at all
        QString unknown;   // a line names no company the user may access
        QString otherCnpj; // a company of another CNPJ than the run's company
    };
    CompanyList companyList;

    // The run's checks before block 0, in order.
    QList<RunCheck> checks;
    // The question before the inconsistency report, and what a failed run says.
    QString reportQuestion = QStringLiteral("O arquivo foi gerado com algumas Inconsistências! Deseja visualizá-las ?");
    QString failureMessage = QStringLiteral("Erro ao tentar gerar o arquivo!");
    // The inconsistency report's sections, by their queries, in report
    // order; empty: the run shows no report.
    QStringList reportSections;

    // This layout as the newer neighbour of another: COD_VER codVer, newer
    // this one's, sqlFolder looked up before this one's folders. The caller
    // then states the differences (remove, insertAfter, fields.patch, ...).
    LayoutDef patched(const QString& codVer, const QString& sqlFolder) const;

    BlockDef* block(const QString& code);
    // The register anywhere in the layout, or null.
    RegisterDef* find(const QString& reg);
    // The register of that code read from that query (K235 is read from
    // several), or null.
    RegisterDef* find(const QString& reg, const QString& query);
    // What a patch takes out of its newer neighbour, each call saying what
    // goes; returns how many register definitions went (K235, K265 and K292
    // have several).
    enum class Removal {
        Register,   // every definition of each code with its descendants, and their field tables
        Lines,      // every definition with its descendants; the field tables stay (the
                    // layout's table lists registers it does not write)
        FieldTable, // the field table alone (a register no step writes, or written by its parent)
    };
    int remove(const QStringList& codes, Removal what);
    // Removes a block (its opener, closer and every step) with the field
    // table of every register of its letter; false when absent.
    bool removeBlock(const QString& code);
    // Inserts a register after another one of the same family (or as the
    // family's last member when after is empty).
    void insertAfter(const QString& after, const RegisterDef& def);
    // The codes of every register, in file order.
    QStringList registerCodes() const;
    // Marks in the field table the fields the registers fill with zeros or
    // write as plain text (RegisterDef::zeroFilled, plainText); throws
    // EfdError naming a field the register's table lacks. Called by every
    // run; marking again changes nothing.
    void markFieldRules();
    // The path of a query: a component looked up along sqlFolders; a path as it stands.
    QString queryPath(const QString& query) const;
    // The text of a query: the first file along sqlFolders, with a patch file
    // (QueryPatch.h) applied to the text the later folders resolve to, or to
    // the base query it names as this layout resolves it; a path read as it
    // stands. Without region markers. Throws when none is found.
    QString querySql(const QString& query) const;

private:
    // The first definition of the code with its descendants and their field tables.
    bool removeFirst(const QString& reg);
};

} // namespace efd
