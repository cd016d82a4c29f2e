#pragma once

#include <QString>

namespace vanto {

// Where the household's survey file is: the file named on the command line,
// else vanto.mdb in the working folder (the demo, and installations that
// start the program in the survey file's folder), else vanto.mdb in the
// household's data folder ($XDG_DATA_HOME/vanto). vanto.ini and log.txt lie
// beside whichever it is.
class SurveyFileSearch
{
public:
    static constexpr const char *FileName = "vanto.mdb";

    struct Places
    {
        QString databaseOption; // --database, empty when not given
        QString workingFolder;
        QString dataHome; // $XDG_DATA_HOME, by default ~/.local/share
    };

    enum class From
    {
        Option,
        WorkingFolder,
        DataFolder,
        Nowhere // no survey file yet: path is where the first start puts it
    };

    struct Found
    {
        QString path;
        From from = From::Nowhere;
    };

    static Found find(const Places &places);
    // The places of this run: the working folder and the user's data home.
    static Places here(const QString &databaseOption);
    // The household's data folder under a data home.
    static QString dataFolder(const QString &dataHome);
};

} // namespace vanto
