#include "DesktopOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

DesktopOpener::Function& current()
{
    static DesktopOpener::Function f;
    return f;
}

} // namespace

bool DesktopOpener::open(const QUrl& url)
{
    const Function f = current();
    return f ? f(url) : QDesktopServices::openUrl(url);
}

DesktopOpener::Function DesktopOpener::set(Function f)
{
    Function previous = std::move(current());
    current() = std::move(f);
    return previous;
}

DesktopOpener::Scoped::Scoped(Function f)
    : previous_(DesktopOpener::set(std::move(f)))
{
}

DesktopOpener::Scoped::~Scoped()
{
    DesktopOpener::set(std::move(previous_));
}
