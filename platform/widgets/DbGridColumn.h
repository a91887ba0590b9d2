#pragma once
// One column of a DbGrid: the field it shows and how.
#include "AmountText.h"
#include "FieldKinds.h"

#include <QString>
#include <QStringList>
#include <QVariant>

namespace widgets {

struct DbGridColumn {
    enum class Footer { None, Count, Sum };

    QString fieldName;
    QString caption; // the field name when empty
    int width = 0; // pixels; 0 leaves the grid's default
    QString displayFormat; // "#,##0.00", "dd/mm/yyyy" (see DisplayFormat)
    bool readOnly = false;
    bool visible = true;
    QStringList pickList; // drop-down list of values offered while editing
    bool checkBox = false; // shown as a check box holding checkedValue / uncheckedValue
    QVariant checkedValue = 1;
    QVariant uncheckedValue = 0;
    Footer footer = Footer::None;
    QString footerFormat; // "Total:,0"; the display format when empty
    int maxLength = 0; // longest text an editor takes; 0 no limit
    AmountRules amount{9, true}; // what a number typed into the column may be: decimals, sign

    static DbGridColumn field(
        const QString& name, const QString& caption = {}, int width = 0, const QString& displayFormat = {})
    {
        DbGridColumn c;
        c.fieldName = name;
        c.caption = caption;
        c.width = width;
        c.displayFormat = displayFormat;
        return c;
    }
};

} // namespace widgets
