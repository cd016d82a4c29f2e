/*
 * Turns the program's own folder into the folders of its shipped data and private libraries. The
 * overloads without arguments read the running application's folder and environment and pass them
 * to the ones that decide, so the choice itself depends only on the arguments and the disk. The
 * last candidate is returned without a test that it exists.
 */
#include "DataPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace vanto {

namespace {

// The prefix of an installed program: the folder above its bin folder.
QString prefixOf(const QString &programFolder)
{
    // Resolved as text, without looking at the disk: /usr/bin/.. becomes /usr.
    return QDir::cleanPath(programFolder + QStringLiteral("/.."));
}

} // namespace

QString DataPaths::installedDataDir()
{
    return QStringLiteral(VANTO_INSTALL_DATADIR);
}

QString DataPaths::installedLibraryDir()
{
    return QStringLiteral(VANTO_INSTALL_PRIVATE_LIBDIR);
}

QString DataPaths::dataFolder(const Places &places)
{
    if (!places.dataDirVariable.isEmpty())
        return QDir::cleanPath(places.dataDirVariable);
    if (QFileInfo(QDir(places.programFolder).filePath(QStringLiteral("map"))).isDir())
        return QDir::cleanPath(places.programFolder);
    // filePath() returns an absolute argument unchanged, so only a relative data folder follows
    // the prefix.
    return QDir(prefixOf(places.programFolder)).filePath(installedDataDir());
}

QString DataPaths::dataFolder()
{
    return dataFolder({QCoreApplication::applicationDirPath(),
                       QString::fromLocal8Bit(qgetenv("VANTO_DATA_DIR"))});
}

QString DataPaths::libraryFolder(const QString &programFolder)
{
    const QString installed = QDir(prefixOf(programFolder)).filePath(installedLibraryDir());
    if (QFileInfo(installed).isDir())
        return installed;
    return QDir(prefixOf(programFolder)).filePath(QStringLiteral("lib"));
}

QString DataPaths::libraryFolder()
{
    return libraryFolder(QCoreApplication::applicationDirPath());
}

} // namespace vanto
