#pragma once
// The current screen's rights of the user, from KORVA.PKG_KORVA: a right is
// denied exactly when its value is 1 (Null reads as 0).
#include <db/Connection.h>

struct DireitosUsuario {
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;

    // One query on the connection; its error reaches the caller.
    static DireitosUsuario le(kdb::Connection& conexao);
};
