#pragma once
// How the module shows a window modally. Windows call ModalShow::exec instead
// of QDialog::exec, so that tests can record what would be shown and answer
// for the user instead of entering a modal loop.
#include <functional>

class QDialog;

class ModalShow {
public:
    // Receives the window, returns its result (QDialog::Accepted, Rejected, ...).
    using Function = std::function<int(QDialog&)>;

    // Shows the window modally through the installed function (QDialog::exec
    // unless replaced).
    static int exec(QDialog& window);
    // Replaces the function; an empty one restores QDialog::exec. Returns the previous one.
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
