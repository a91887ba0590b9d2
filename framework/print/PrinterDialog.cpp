#include "PrinterDialog.h"

#include <QPrintDialog>
#include <QPrinter>

namespace {

PrinterDialog::Function& current()
{
    static PrinterDialog::Function f;
    return f;
}

bool realDialog(QPrinter& printer, QWidget* parent, int minPage, int maxPage)
{
    QPrintDialog dialog(&printer, parent);
    if (maxPage > 0) {
        dialog.setMinMax(minPage, maxPage);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    }
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

bool PrinterDialog::ask(QPrinter& printer, QWidget* parent, int minPage, int maxPage)
{
    const Function f = current();
    return f ? f(printer, parent, minPage, maxPage) : realDialog(printer, parent, minPage, maxPage);
}

PrinterDialog::Function PrinterDialog::set(Function f)
{
    Function previous = std::move(current());
    current() = std::move(f);
    return previous;
}

PrinterDialog::Scoped::Scoped(Function f)
    : previous_(PrinterDialog::set(std::move(f)))
{
}

PrinterDialog::Scoped::~Scoped()
{
    PrinterDialog::set(std::move(previous_));
}
