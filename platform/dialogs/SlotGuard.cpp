#include "SlotGuard.h"

#include "Dialogs.h"

namespace dialogs {

namespace {

ErrorHandler& handler()
{
    static ErrorHandler h;
    return h;
}

} // namespace

void setErrorHandler(ErrorHandler h)
{
    handler() = std::move(h);
}

void reportException(std::exception_ptr e)
{
    try {
        if (handler()) {
            handler()(e);
            return;
        }
        std::rethrow_exception(e);
    } catch (const SilentAbort&) {
    } catch (const std::exception& ex) {
        // No handler yet (before the connection is handed over): the error is
        // still shown, never dropped.
        try {
            dialogs::error(QString::fromUtf8(ex.what()));
        } catch (...) {
        }
    } catch (...) {
        try {
            dialogs::error(QStringLiteral("Erro desconhecido."));
        } catch (...) {
        }
    }
}

} // namespace dialogs
