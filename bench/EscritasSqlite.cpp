/*
 * Counts the bytes SQLite writes, by kind of file, through a VFS laid over the default one. After
 * instala(), connections opened without naming a VFS go through it: abre picks a counter from the
 * open flags, escreve adds to it, and the other file methods hand the call to the base file. The
 * totals are shared by the whole process and only grow, so a measurement is the difference between
 * two readings.
 */
#include "EscritasSqlite.h"

#include <sqlite3.h>

#include <atomic>
#include <cstring>

namespace escritas {

namespace {

std::atomic<qint64> g_ordenacoes{0};
std::atomic<qint64> g_tabelas{0};
std::atomic<qint64> g_banco{0};
sqlite3_vfs* g_base = nullptr;
sqlite3_vfs g_vfs;
sqlite3_io_methods g_metodos;

// Our file: the counter it adds to, then the base VFS's file.
struct Arquivo {
    // Must stay the first member: SQLite holds a sqlite3_file*, and arq() casts that same address
    // back.
    sqlite3_file base;
    std::atomic<qint64>* contador;
    // The base file starts right behind this struct, in the space szOsFile reserves; with 8-byte
    // pointers, at offset 16.
    sqlite3_file* interno() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

Arquivo* arq(sqlite3_file* f)
{
    return reinterpret_cast<Arquivo*>(f);
}

int fecha(sqlite3_file* f)
{
    sqlite3_file* i = arq(f)->interno();
    return i->pMethods->xClose(i);
}

int le(sqlite3_file* f, void* b, int n, sqlite3_int64 o)
{
    sqlite3_file* i = arq(f)->interno();
    return i->pMethods->xRead(i, b, n, o);
}

int escreve(sqlite3_file* f, const void* b, int n, sqlite3_int64 o)
{
    // Adds the bytes requested before the write runs, so a failed write counts too, and a
    // 4096-byte page written twice adds 8192.
    Arquivo* a = arq(f);
    if (a->contador)
        *a->contador += n;
    return a->interno()->pMethods->xWrite(a->interno(), b, n, o);
}

int trunca(sqlite3_file* f, sqlite3_int64 n)
{
    sqlite3_file* i = arq(f)->interno();
    return i->pMethods->xTruncate(i, n);
}

int sincroniza(sqlite3_file* f, int flags)
{
    sqlite3_file* i = arq(f)->interno();
    return i->pMethods->xSync(i, flags);
}

int tamanho(sqlite3_file* f, sqlite3_int64* n)
{
    sqlite3_file* i = arq(f)->interno();
    return i->pMethods->xFileSize(i, n);
}

int trava(sqlite3_file* f, int n)
{
    sqlite3_file* i = arq(f)->interno();
    return i->pMethods->xLock(i, n);
}

int destrava(sqlite3_file* f, int n)
{
    sqlite3_file* i = arq(f)->interno();
    return i->pMethods->xUnlock(i, n);
}

int reservada(sqlite3_file* f, int* r)
{
    sqlite3_file* i = arq(f)->interno();
    return i->pMethods->xCheckReservedLock(i, r);
}

int controle(sqlite3_file* f, int op, void* arg)
{
    sqlite3_file* i = arq(f)->interno();
    return i->pMethods->xFileControl(i, op, arg);
}

int setor(sqlite3_file* f)
{
    sqlite3_file* i = arq(f)->interno();
    return i->pMethods->xSectorSize(i);
}

int caracteristicas(sqlite3_file* f)
{
    sqlite3_file* i = arq(f)->interno();
    return i->pMethods->xDeviceCharacteristics(i);
}

int shmMap(sqlite3_file* f, int p, int t, int e, void volatile** m)
{
    sqlite3_file* i = arq(f)->interno();
    return i->pMethods->xShmMap(i, p, t, e, m);
}

int shmLock(sqlite3_file* f, int o, int n, int flags)
{
    sqlite3_file* i = arq(f)->interno();
    return i->pMethods->xShmLock(i, o, n, flags);
}

void shmBarrier(sqlite3_file* f)
{
    sqlite3_file* i = arq(f)->interno();
    i->pMethods->xShmBarrier(i);
}

int shmUnmap(sqlite3_file* f, int apaga)
{
    sqlite3_file* i = arq(f)->interno();
    return i->pMethods->xShmUnmap(i, apaga);
}

int fetch(sqlite3_file* f, sqlite3_int64 o, int n, void** p)
{
    sqlite3_file* i = arq(f)->interno();
    // g_metodos announces version 3 whatever the base has. An older base has no xFetch; a null
    // page with SQLITE_OK makes SQLite fall back to xRead.
    if (i->pMethods->iVersion < 3) {
        *p = nullptr;
        return SQLITE_OK;
    }
    return i->pMethods->xFetch(i, o, n, p);
}

int unfetch(sqlite3_file* f, sqlite3_int64 o, void* p)
{
    sqlite3_file* i = arq(f)->interno();
    return i->pMethods->iVersion < 3 ? SQLITE_OK : i->pMethods->xUnfetch(i, o, p);
}

int abre(sqlite3_vfs*, sqlite3_filename nome, sqlite3_file* f, int flags, int* saida)
{
    Arquivo* a = arq(f);
    // SQLite calls xClose whenever pMethods is set, even after a failed open, so it stays null
    // until the base has set its own.
    a->base.pMethods = nullptr;
    // Drops the low access bits: a WAL opened with 0x80006 leaves 0x80000 and goes to g_banco.
    // SQLite opens its sorter's spill files as SQLITE_OPEN_TEMP_JOURNAL, hence g_ordenacoes. A
    // type not listed, such as a super-journal, stays uncounted.
    const int tipo = flags & 0x0FFFFF00;
    if (tipo & SQLITE_OPEN_TEMP_JOURNAL)
        a->contador = &g_ordenacoes;
    else if (tipo & (SQLITE_OPEN_TEMP_DB | SQLITE_OPEN_TRANSIENT_DB | SQLITE_OPEN_SUBJOURNAL))
        a->contador = &g_tabelas;
    else if (tipo & (SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_WAL))
        a->contador = &g_banco;
    else
        a->contador = nullptr;
    const int rc = g_base->xOpen(g_base, nome, a->interno(), flags, saida);
    if (a->interno()->pMethods)
        a->base.pMethods = &g_metodos;
    return rc;
}

} // namespace

void instala()
{
    // A second call must stop here: the default would by then be g_vfs, which would wrap itself.
    if (g_base)
        return;
    g_base = sqlite3_vfs_find(nullptr);
    g_vfs = *g_base;
    g_vfs.zName = "escritas";
    // SQLite allocates this many bytes per file, so it must cover both our struct and the base's
    // file.
    g_vfs.szOsFile = int(sizeof(Arquivo)) + g_base->szOsFile;
    g_vfs.xOpen = &abre;
    g_vfs.pNext = nullptr;
    std::memset(&g_metodos, 0, sizeof g_metodos);
    g_metodos.iVersion = 3;
    g_metodos.xClose = &fecha;
    g_metodos.xRead = &le;
    g_metodos.xWrite = &escreve;
    g_metodos.xTruncate = &trunca;
    g_metodos.xSync = &sincroniza;
    g_metodos.xFileSize = &tamanho;
    g_metodos.xLock = &trava;
    g_metodos.xUnlock = &destrava;
    g_metodos.xCheckReservedLock = &reservada;
    g_metodos.xFileControl = &controle;
    g_metodos.xSectorSize = &setor;
    g_metodos.xDeviceCharacteristics = &caracteristicas;
    g_metodos.xShmMap = &shmMap;
    g_metodos.xShmLock = &shmLock;
    g_metodos.xShmBarrier = &shmBarrier;
    g_metodos.xShmUnmap = &shmUnmap;
    g_metodos.xFetch = &fetch;
    g_metodos.xUnfetch = &unfetch;
    // The 1 makes it the default VFS; connections already open keep the one they have.
    sqlite3_vfs_register(&g_vfs, 1);
}

qint64 temporarios()
{
    // Already includes ordenacoes(), so the two must not be added together.
    return g_ordenacoes.load() + g_tabelas.load();
}

qint64 ordenacoes()
{
    return g_ordenacoes.load();
}

qint64 banco()
{
    // In WAL mode a changed page counts when it enters the WAL and again when a checkpoint copies
    // it into the database.
    return g_banco.load();
}

} // namespace escritas
