#include "OwnerOnly.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vanto {

void keepNewFilesToOwner()
{
    ::umask(S_IRWXG | S_IRWXO);
}

bool restrictToOwner(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat st
    {
    };
    if (::lstat(native.constData(), &st) != 0 || S_ISLNK(st.st_mode))
        return false;
    if ((st.st_mode & (S_IRWXG | S_IRWXO)) == 0)
        return true;
    return ::chmod(native.constData(), st.st_mode & S_IRWXU) == 0;
}

bool makeOwnerOnlyFile(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    // Created with the owner's rights only, so there is no moment in which
    // another account could open it; O_NOFOLLOW keeps a planted link from
    // redirecting the file.
    const int fd =
        ::open(native.constData(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0)
        return false;
    const bool ok = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
    ::close(fd);
    return ok;
}

bool makeOwnerOnlyFolder(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        const QString parent = info.absolutePath();
        if (!QDir().mkpath(parent))
            return false;
        if (::mkdir(QFile::encodeName(info.absoluteFilePath()).constData(), S_IRWXU) != 0 &&
            errno != EEXIST)
            return false;
    }
    if (!QFileInfo(path).isDir())
        return false;
    return restrictToOwner(path);
}

} // namespace vanto
