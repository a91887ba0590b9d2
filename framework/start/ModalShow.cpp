#include "ModalShow.h"

#include <QDialog>

namespace {

ModalShow::Function& current()
{
    static ModalShow::Function f;
    return f;
}

} // namespace

int ModalShow::exec(QDialog& window)
{
    // A copy: the function may replace itself while the window is up.
    const Function f = current();
    return f ? f(window) : window.exec();
}

ModalShow::Function ModalShow::set(Function f)
{
    Function previous = std::move(current());
    current() = std::move(f);
    return previous;
}

ModalShow::Scoped::Scoped(Function f)
    : previous_(ModalShow::set(std::move(f)))
{
}

ModalShow::Scoped::~Scoped()
{
    ModalShow::set(std::move(previous_));
}
