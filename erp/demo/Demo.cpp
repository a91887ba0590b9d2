#include "Demo.h"

#include "CopiaDemo.h"

#include "../ErpDatabase.h"
#include "../routines/Session.h"

#include <QDir>
#include <QFile>

namespace erp {

void fillDemo(sqlite3* db)
{
    const QVariant have = selectValue(db, QStringLiteral("SELECT COUNT(*) FROM \"KORVA_FIS.EMPRESA\""));
    if (have.toLongLong() > 0)
        return;
    QDir dir(QStringLiteral(":/erp/demo"));
    CopiaDemo copia(db);
    execScript(db, QStringLiteral("BEGIN"));
    try {
        for (const QString& name : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
            QFile f(dir.filePath(name));
            if (!f.open(QIODevice::ReadOnly))
                throw ErpError(QStringLiteral("Dados de demonstração não encontrados: ") + name);
            try {
                execScript(db, QString::fromUtf8(f.readAll()));
            } catch (const ErpError& e) {
                throw ErpError(name + QStringLiteral(": ") + e.text());
            }
            copia.terminaScript(name);
        }
        execScript(db, QStringLiteral("COMMIT"));
    } catch (...) {
        execScript(db, QStringLiteral("ROLLBACK"));
        throw;
    }
}

} // namespace erp
