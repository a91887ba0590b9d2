#pragma once
// An error handler for window tests that keeps, of every error the windows
// report, the text the user would read: a FrameworkError's message, the
// database's own text of a DbError, else what().
#include <framework/core/FrameworkError.h>

#include <db/DbError.h>
#include <dialogs/SlotGuard.h>

#include <QStringList>

#include <exception>

inline void coletaErros(QStringList& erros)
{
    dialogs::setErrorHandler([&erros](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const FrameworkError& f) {
            erros << f.message();
        } catch (const kdb::DbError& d) {
            erros << d.databaseText();
        } catch (const std::exception& x) {
            erros << QString::fromUtf8(x.what());
        }
    });
}
