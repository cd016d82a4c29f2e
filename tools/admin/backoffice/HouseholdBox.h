#pragma once

#include "admin/SurveyFile.h"

#include <QByteArray>
#include <QString>

namespace vanto::admin {

struct HouseholdBox
{
    QString databasePath; // DIR/vanto.mdb
    QString settingsPath; // DIR/vanto.ini
};

// Prepares what one household's computer gets: DIR/vanto.mdb with that
// household alone, and DIR/vanto.ini with the settings of settingsTemplate
// (when given: the servers and the upload account) and Upload/ArchivePassword
// set to the household's own password from the survey key. vanto.ini is made
// readable by its owner only. Refuses a folder that already holds either
// file. Throws AdminError.
HouseholdBox prepareHouseholdBox(const QString &dir, const HouseholdLogin &login,
                                 const QByteArray &surveyKey, const QString &settingsTemplate);

} // namespace vanto::admin
