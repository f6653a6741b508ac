/*
 * Registers itself as SQLite's default file layer and forwards each call to the layer that was the
 * default before. Writes, truncations, syncs and deletions first pass through faultHere(), which
 * numbers them across all files and either lets them on, fails them or ends the process; other
 * calls, opens included, go straight through. install() must run before the connections to be
 * tested are opened, since a file keeps the methods it was opened with. arm() and count() then
 * restart the shared count at any time, even with files open.
 */
#include "platform/db/FaultVfs.h"

#include <sqlcipher/sqlite3.h>

#include <atomic>
#include <cstring>
#include <unistd.h>

namespace db::faults {
namespace {

std::atomic<int> armedAt{0};  // 0: never
std::atomic<int> changed{0};
std::atomic<Action> action{Action::EndProcess};

sqlite3_vfs* real = nullptr;  // the system's own layer
sqlite3_vfs layer;

// A file of the fault layer: the real file's handle follows it in memory.
struct FaultFile {
    // Must stay the first member: SQLite holds a pointer to it, and of() casts that pointer back
    // to the whole FaultFile.
    sqlite3_file base;
    sqlite3_file* inner() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

FaultFile* of(sqlite3_file* f) { return reinterpret_cast<FaultFile*>(f); }
sqlite3_file* inner(sqlite3_file* f) { return of(f)->inner(); }

// Counts one file change; true when this one is to fail. Ends the process
// itself when that is the action.
bool faultHere()
{
    // Numbering and testing are separate, so a change that fails is counted too. The match is
    // exact and fires once per arming: after arm(3, ...) changes 1 and 2 pass, 3 fails, and 4
    // passes again, which lets the engine's own rollback write.
    const int n = ++changed;
    const int at = armedAt.load();
    if (at == 0 || n != at)
        return false;
    // _exit runs no destructors or exit handlers, so the engine gets no chance to roll back or
    // tidy up and the files stay as the earlier changes left them.
    if (action.load() == Action::EndProcess)
        _exit(EndedByFault);
    return true;
}

// The forwarders hand over inner(f), not f, because the real methods cast the handle to their own
// file structure.
int xClose(sqlite3_file* f) { return inner(f)->pMethods->xClose(inner(f)); }
int xRead(sqlite3_file* f, void* buf, int n, sqlite3_int64 at) { return inner(f)->pMethods->xRead(inner(f), buf, n, at); }
int xWrite(sqlite3_file* f, const void* buf, int n, sqlite3_int64 at)
{
    // Tested before forwarding, so a failed write leaves no part of its bytes in the file.
    if (faultHere())
        return SQLITE_IOERR_WRITE;
    return inner(f)->pMethods->xWrite(inner(f), buf, n, at);
}
int xTruncate(sqlite3_file* f, sqlite3_int64 size)
{
    if (faultHere())
        return SQLITE_IOERR_TRUNCATE;
    return inner(f)->pMethods->xTruncate(inner(f), size);
}
int xSync(sqlite3_file* f, int flags)
{
    if (faultHere())
        return SQLITE_IOERR_FSYNC;
    return inner(f)->pMethods->xSync(inner(f), flags);
}
int xFileSize(sqlite3_file* f, sqlite3_int64* size) { return inner(f)->pMethods->xFileSize(inner(f), size); }
int xLock(sqlite3_file* f, int level) { return inner(f)->pMethods->xLock(inner(f), level); }
int xUnlock(sqlite3_file* f, int level) { return inner(f)->pMethods->xUnlock(inner(f), level); }
int xCheckReservedLock(sqlite3_file* f, int* out) { return inner(f)->pMethods->xCheckReservedLock(inner(f), out); }
int xFileControl(sqlite3_file* f, int op, void* arg) { return inner(f)->pMethods->xFileControl(inner(f), op, arg); }
int xSectorSize(sqlite3_file* f) { return inner(f)->pMethods->xSectorSize(inner(f)); }
int xDeviceCharacteristics(sqlite3_file* f) { return inner(f)->pMethods->xDeviceCharacteristics(inner(f)); }
int xShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out)
{
    return inner(f)->pMethods->xShmMap(inner(f), page, size, extend, out);
}
int xShmLock(sqlite3_file* f, int offset, int n, int flags) { return inner(f)->pMethods->xShmLock(inner(f), offset, n, flags); }
void xShmBarrier(sqlite3_file* f) { inner(f)->pMethods->xShmBarrier(inner(f)); }
int xShmUnmap(sqlite3_file* f, int deleteFlag) { return inner(f)->pMethods->xShmUnmap(inner(f), deleteFlag); }
int xFetch(sqlite3_file* f, sqlite3_int64 at, int n, void** out) { return inner(f)->pMethods->xFetch(inner(f), at, n, out); }
int xUnfetch(sqlite3_file* f, sqlite3_int64 at, void* p) { return inner(f)->pMethods->xUnfetch(inner(f), at, p); }

// One table of methods per version the real files may have.
sqlite3_io_methods methodsOf(int version)
{
    // Zeroed first, so the methods a lower version lacks stay null.
    sqlite3_io_methods m{};
    m.iVersion = version;
    m.xClose = xClose;
    m.xRead = xRead;
    m.xWrite = xWrite;
    m.xTruncate = xTruncate;
    m.xSync = xSync;
    m.xFileSize = xFileSize;
    m.xLock = xLock;
    m.xUnlock = xUnlock;
    m.xCheckReservedLock = xCheckReservedLock;
    m.xFileControl = xFileControl;
    m.xSectorSize = xSectorSize;
    m.xDeviceCharacteristics = xDeviceCharacteristics;
    if (version >= 2) {
        m.xShmMap = xShmMap;
        m.xShmLock = xShmLock;
        m.xShmBarrier = xShmBarrier;
        m.xShmUnmap = xShmUnmap;
    }
    if (version >= 3) {
        m.xFetch = xFetch;
        m.xUnfetch = xUnfetch;
    }
    return m;
}

const sqlite3_io_methods* methodsFor(int version)
{
    // Static because every open file keeps a pointer to its table until it is closed.
    static const sqlite3_io_methods v1 = methodsOf(1), v2 = methodsOf(2), v3 = methodsOf(3);
    // The layer reports the real file's own version, so SQLite asks for shared memory or mapped
    // reads only where the real file has those methods. Versions above 3 are served as 3.
    return version >= 3 ? &v3 : version == 2 ? &v2 : &v1;
}

int vOpen(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags)
{
    FaultFile* file = of(f);
    const int rc = real->xOpen(real, name, file->inner(), flags, outFlags);
    // SQLite closes a file whose methods are set even when its open failed, so the outer pointer
    // is set exactly when the real layer set its own.
    file->base.pMethods = file->inner()->pMethods ? methodsFor(file->inner()->pMethods->iVersion) : nullptr;
    return rc;
}
int vDelete(sqlite3_vfs*, const char* name, int syncDir)
{
    // With a rollback journal that is deleted to commit, failing here leaves the journal in place
    // and the transaction uncommitted.
    if (faultHere())
        return SQLITE_IOERR_DELETE;
    return real->xDelete(real, name, syncDir);
}
// These pass real instead of the layer's own pointer, since the real functions may read their own
// data from it.
int vAccess(sqlite3_vfs*, const char* name, int flags, int* out) { return real->xAccess(real, name, flags, out); }
int vFullPathname(sqlite3_vfs*, const char* name, int n, char* out) { return real->xFullPathname(real, name, n, out); }
void* vDlOpen(sqlite3_vfs*, const char* name) { return real->xDlOpen(real, name); }
void vDlError(sqlite3_vfs*, int n, char* out) { real->xDlError(real, n, out); }
void (*vDlSym(sqlite3_vfs*, void* h, const char* sym))(void) { return real->xDlSym(real, h, sym); }
void vDlClose(sqlite3_vfs*, void* h) { real->xDlClose(real, h); }
int vRandomness(sqlite3_vfs*, int n, char* out) { return real->xRandomness(real, n, out); }
int vSleep(sqlite3_vfs*, int us) { return real->xSleep(real, us); }
int vCurrentTime(sqlite3_vfs*, double* out) { return real->xCurrentTime(real, out); }
int vGetLastError(sqlite3_vfs*, int n, char* out) { return real->xGetLastError(real, n, out); }
int vCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return real->xCurrentTimeInt64(real, out); }

} // namespace

void install()
{
    // A second run would find this layer as the default and make it forward to itself without end.
    if (real)
        return;
    real = sqlite3_vfs_find(nullptr);
    std::memset(&layer, 0, sizeof layer);
    layer.iVersion = 2;
    // SQLite allocates this many bytes per open file, enough for both handles: if FaultFile takes
    // 8 and the real file 120, it is 128, with the real handle at offset 8.
    layer.szOsFile = int(sizeof(FaultFile)) + real->szOsFile;
    layer.mxPathname = real->mxPathname;
    layer.zName = "orv-faults";
    layer.xOpen = vOpen;
    layer.xDelete = vDelete;
    layer.xAccess = vAccess;
    layer.xFullPathname = vFullPathname;
    layer.xDlOpen = vDlOpen;
    layer.xDlError = vDlError;
    layer.xDlSym = vDlSym;
    layer.xDlClose = vDlClose;
    layer.xRandomness = vRandomness;
    layer.xSleep = vSleep;
    layer.xCurrentTime = vCurrentTime;
    layer.xGetLastError = vGetLastError;
    // Left null when the real layer lacks it; SQLite then falls back to xCurrentTime.
    layer.xCurrentTimeInt64 = real->iVersion >= 2 && real->xCurrentTimeInt64 ? vCurrentTimeInt64 : nullptr;
    sqlite3_vfs_register(&layer, 1);
}

void arm(int n, Action a)
{
    action = a;
    // The count restarts with each arming, so n is relative to this call: 1 hits the very next
    // change, and 0 hits none.
    changed = 0;
    armedAt = n;
}

void count()
{
    armedAt = 0;
    changed = 0;
}

int changes() { return changed.load(); }

} // namespace db::faults
