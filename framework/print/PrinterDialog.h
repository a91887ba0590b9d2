#pragma once
// The printer dialog: lets the user choose the printer, copies and pages of a
// print job. Windows call PrinterDialog::ask; tests replace the function (to
// print into a PDF file, or to cancel) so that no real dialog opens.
#include <functional>

class QPrinter;
class QWidget;

class PrinterDialog {
public:
    // Sets up the printer; false when the user cancels. minPage and maxPage
    // bound the page range offered (both 0: no page range).
    using Function = std::function<bool(QPrinter& printer, QWidget* parent, int minPage, int maxPage)>;

    // A QPrintDialog unless replaced.
    static bool ask(QPrinter& printer, QWidget* parent, int minPage = 0, int maxPage = 0);
    // Replaces the function; an empty one restores the QPrintDialog. Returns the previous one.
    static Function set(Function f);

    // Installs a function for the life of the object (tests).
    class Scoped {
    public:
        explicit Scoped(Function f);
        ~Scoped();
        Scoped(const Scoped&) = delete;
        Scoped& operator=(const Scoped&) = delete;

    private:
        Function previous_;
    };
};
