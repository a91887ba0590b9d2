#include "DireitosUsuario.h"

#include <db/Query.h>

DireitosUsuario DireitosUsuario::le(kdb::Connection& conexao)
{
    kdb::Query q(conexao,
        QStringLiteral("SELECT NVL(korva.pkg_korva.get_NO_INSERT,0) NO_INSERT,\n"
                       "       NVL(korva.pkg_korva.get_NO_UPDATE,0) NO_UPDATE,\n"
                       "       NVL(korva.pkg_korva.get_NO_DELETE,0) NO_DELETE\n"
                       "  FROM DUAL"));
    q.open();
    DireitosUsuario d;
    d.NO_Insert = q.field(QStringLiteral("NO_INSERT")).asInt() == 1;
    d.NO_Update = q.field(QStringLiteral("NO_UPDATE")).asInt() == 1;
    d.NO_Delete = q.field(QStringLiteral("NO_DELETE")).asInt() == 1;
    return d;
}
