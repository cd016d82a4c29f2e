#pragma once

#include <QFile>
#include <QString>

// Damage done to a closed SQLite file on disk, as a failing disk or a copy
// cut short leaves it.
namespace vanto::damage {

inline int pageSize(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray header = f.read(18);
    if (header.size() < 18)
        return 0;
    const int size = (quint8(header[16]) << 8) | quint8(header[17]);
    return size == 1 ? 65536 : size;
}

// Writes zeros over count pages from the middle of the file on.
inline bool zeroPagesInTheMiddle(const QString &path, int count = 3)
{
    const int page = pageSize(path);
    QFile f(path);
    if (page == 0 || !f.open(QIODevice::ReadWrite))
        return false;
    const qint64 pages = f.size() / page;
    if (pages < count + 2 || !f.seek((pages / 2) * page))
        return false;
    return f.write(QByteArray(qint64(page) * count, '\0')) == qint64(page) * count;
}

// Cuts the file to half its length.
inline bool cutInHalf(const QString &path)
{
    QFile f(path);
    return f.resize(f.size() / 2);
}

inline QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace vanto::damage
