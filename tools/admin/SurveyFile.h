#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <stdexcept>

namespace vanto::admin {

// A failure of the staff tool, with a message meant for the survey staff.
class AdminError : public std::runtime_error
{
public:
    explicit AdminError(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

// The numbers a household logs in with.
struct HouseholdLogin
{
    int groupId = 0;
    int userId = 0;
    int password = 0;
};

// Parses "GROUP:USERID:PASSWORD"; each a whole number that fits the
// database's 16-bit columns.
HouseholdLogin parseHouseholdLogin(const QString &text);

// Makes a new survey database at path from the schema and the sample
// catalogue in the given language ("en" or "es"), with one Groups row per
// household. Refuses to overwrite an existing file and leaves nothing behind
// when it fails.
void createSurveyFile(const QString &path, const QList<HouseholdLogin> &households,
                      const QString &language = QStringLiteral("en"));

// The built-in sample catalogue of a language: "en" (or empty) English,
// "es" Spanish. Any other language is refused with the ones there are.
QString catalogueFileFor(const QString &language);

// The schema and catalogue texts built into the tool.
QString schemaSql();
QString catalogueSql(const QString &language = QStringLiteral("en"));
// The demo household's routes along the map's roads, as the map tool wrote
// them (data/map/demo_routes.json).
QByteArray demoRoutesJson();

} // namespace vanto::admin
