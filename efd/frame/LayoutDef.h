#pragma once
// An EFD layout as data: its COD_VER, the layout it patches, whose companies
// it reads, the scratch keys a run clears, and its blocks B to 1 as families
// of registers. Block 0 and block 9 are written by the run itself.
#include "RegisterDef.h"

#include <QList>
#include <QString>

#include <functional>

namespace efd {

class RunContext;

struct BlockDef {
    QString code;   // "C"
    QString opener; // "C001"
    QString closer; // "C990"
    // IND_MOV of the opener: "0" when the block has content, else "1".
    // Empty: content when a top-level query of the families has a row.
    std::function<bool(RunContext&)> hasContent;
    // Families in file order; each is a top-level register followed by its descendants.
    QList<QList<RegisterDef>> families;
    // Lines the run builds itself, called after the families (e.g. a total line).
    std::function<void(RunContext&)> afterFamilies;
    // Writes the closer as a counted register line of its own (K990 from its
    // query); empty: the frame's closer line, "|X990|n|".
    std::function<void(RunContext&)> writeCloser;
    // Work the block's queries share, done once before its opener (e.g. a
    // temporary table they read).
    std::function<void(RunContext&)> beforeFamilies;
};

struct LayoutDef {
    enum class Scope {
        Company, // the assessment's company only
        Group,   // every company with the same CNPJ
    };

    QString codVer;
    QString newer; // COD_VER this layout is written as a patch of; empty for the newest
    Scope scope = Scope::Group;
    QList<int> keysCleared;
    QList<BlockDef> blocks;

    BlockDef* block(const QString& code);
    // The register anywhere in the layout, or null.
    RegisterDef* find(const QString& reg);
    // Removes a register and its descendants; false when absent.
    bool remove(const QString& reg);
    // Inserts a register after another one of the same family (or as the
    // family's last member when after is empty).
    void insertAfter(const QString& after, const RegisterDef& def);
    // The codes of every register, in file order.
    QStringList registerCodes() const;
};

} // namespace efd
