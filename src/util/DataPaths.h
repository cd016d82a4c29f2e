#pragma once

#include <QString>

namespace vanto {

// Where the program finds the files it ships: the read-only data (the map,
// the schema and catalogue for the staff) and its private libraries and
// plugins. A build tree keeps them beside the program (build/bin, build/lib);
// an installed program finds them under its prefix (/usr/share/vanto,
// /usr/lib/<triplet>/vanto), wherever that prefix is.
class DataPaths
{
public:
    // The program's own folder, $VANTO_DATA_DIR or not set.
    struct Places
    {
        QString programFolder;
        QString dataDirVariable;
    };

    // The folder of the shipped data: $VANTO_DATA_DIR when set (the tests
    // point it at the source tree), else the program's folder when the map
    // lies beside it (a build tree), else <prefix>/share/vanto.
    static QString dataFolder(const Places &places);
    static QString dataFolder();
    // The private library folder: <prefix>/lib/<triplet>/vanto when that is
    // there, else the build tree's lib folder beside the program's.
    static QString libraryFolder(const QString &programFolder);
    static QString libraryFolder();

    // The installed layout relative to the prefix, as the build installs it.
    static QString installedDataDir();
    static QString installedLibraryDir();
};

} // namespace vanto
