#pragma once

#include <QCoreApplication>
#include <QString>
#include <functional>

namespace vanto {

// Takes the survey file a household chose at its first start into its data
// folder: checks a copy with the start-up's own checks, then moves it into
// place as vanto.mdb, with the vanto.ini that lay beside the chosen file.
// A file that fails the checks leaves nothing behind.
class SurveyFileImport
{
    Q_DECLARE_TR_FUNCTIONS(SurveyFileImport)
public:
    // Why the survey file at path cannot be used, or an empty text.
    using Check = std::function<QString(const QString &path)>;

    explicit SurveyFileImport(const QString &dataFolder, Check check = startupCheck);

    struct Result
    {
        bool taken = false;
        // For the household when nothing was taken; empty when it chose none.
        QString message;
    };
    Result take(const QString &chosenFile) const;

    // Where the taken file goes: vanto.mdb in the data folder.
    QString targetPath() const;

    // The checks the program makes when it opens its survey file.
    static QString startupCheck(const QString &path);

private:
    QString m_folder;
    Check m_check;
};

} // namespace vanto
