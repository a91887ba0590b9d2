#pragma once
// Silent aborts and the guard every slot runs in: a SilentAbort ends the
// operation without a word; any other exception goes to the error handler
// (the module's error window); nothing escapes into the event loop.
#include <QObject>

#include <exception>
#include <functional>
#include <utility>

namespace dialogs {

class SilentAbort : public std::exception {
public:
    const char* what() const noexcept override { return "SilentAbort"; }
};

[[noreturn]] inline void abortSilently()
{
    throw SilentAbort();
}

using ErrorHandler = std::function<void(std::exception_ptr)>;
// The handler that receives errors from guarded slots (set at connection time).
void setErrorHandler(ErrorHandler h);
// Hands the current exception to the handler; the handler's own failures are swallowed.
void reportException(std::exception_ptr e);

// Runs f inside the guard.
template <class F>
void guarded(F&& f)
{
    try {
        std::forward<F>(f)();
    } catch (const SilentAbort&) {
    } catch (...) {
        reportException(std::current_exception());
    }
}

// connect() whose slot runs inside the guard.
template <class Sender, class Signal, class F>
QMetaObject::Connection connectGuarded(Sender* sender, Signal signal, QObject* context, F f)
{
    return QObject::connect(sender, signal, context, [f = std::move(f)](auto&&... args) {
        guarded([&] { f(std::forward<decltype(args)>(args)...); });
    });
}

} // namespace dialogs
