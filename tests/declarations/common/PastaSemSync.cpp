// fsync of this test program: a folder's fails with EIO while
// pastaSemSync is set (the disk of a file system that cannot keep a rename);
// every other call is the C library's.
#include "PastaSemSync.h"

#include <cerrno>

#include <dlfcn.h>
#include <sys/stat.h>

std::atomic<bool> pastaSemSync{false};

extern "C" int fsync(int fd)
{
    using Fsync = int (*)(int);
    static const Fsync biblioteca = reinterpret_cast<Fsync>(dlsym(RTLD_NEXT, "fsync"));
    struct stat st { };
    if (pastaSemSync && ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        errno = EIO;
        return -1;
    }
    return biblioteca(fd);
}
