#include "SessionParameters.h"

#include <framework/database/TDataModule_Library.h>

#include <db/Query.h>

#include <QList>

QString LeParametrosSessao()
{
    kdb::Connection& c = Data_Base();
    QString text;
    QList<qint64> read;
    {
        // LIKE is case-insensitive here and '*' is no wildcard: the prefix "*BDE*".
        kdb::Query q(c, QStringLiteral("SELECT rowid, NAME, C_VALUE FROM korva.korva_session "
                                       "WHERE NAME LIKE '*BDE*%' ORDER BY N_VALUE, rowid"));
        for (q.open(); !q.eof(); q.next()) {
            read << q.value(0).toLongLong();
            QString name = q.value(1).toString();
            // Removed in any case, as LIKE matched it in any case.
            name.remove(QStringLiteral("*BDE*"), Qt::CaseInsensitive);
            text += name + u'=' + q.value(2).toString() + QStringLiteral("\r\n");
        }
    }
    // Only the rows read: a row the host adds meanwhile stays for the next reader.
    kdb::Query del(c, QStringLiteral("DELETE FROM korva.korva_session WHERE rowid = :ID"));
    for (const qint64 id : read) {
        del.setParam(QStringLiteral("ID"), id);
        del.execSql();
    }
    return text;
}
