/*
 * Builds new survey databases from SQL texts compiled into the tool, and parses the household
 * logins they are filled with. createSurveyFile checks the whole request and loads both texts
 * before it opens the database, so a bad request fails while there is still no file. Schema,
 * catalogue and household rows then go in as one transaction. Failures found here are thrown as
 * AdminError.
 */
#include "SurveyFile.h"

#include "database/RecordIds.h"
#include "database/Sqlite.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

// The resources of a static library must be registered by hand.
static void initAdminResources()
{
    // Qt requires this macro to be used outside any namespace, which is why the function stands
    // before vanto::admin opens.
    Q_INIT_RESOURCE(admin);
}

namespace vanto::admin {

namespace {

// Registers the resources first, because a ":/" path cannot be opened until they are known to Qt.
QString resourceText(const QString &name)
{
    initAdminResources();
    QFile f(name);
    if (!f.open(QIODevice::ReadOnly))
        throw AdminError(QStringLiteral("The built-in file %1 is missing.").arg(name));
    return QString::fromUtf8(f.readAll());
}

// Spaces around the number are accepted, but an empty text, "12a", "-1" and "40000" are all
// refused. The message quotes the whole login text, so the faulty entry can be found among
// several.
int parseSmallNumber(const QString &text, const QString &what, const QString &whole)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (!ok || v < 0 || v > 32767)
        throw AdminError(QStringLiteral("\"%1\": the %2 must be a whole number from 0 to 32767.")
                             .arg(whole, what));
    return v;
}

} // namespace

QString schemaSql()
{
    return resourceText(QStringLiteral(":/vanto/schema.sql"));
}

// Case and outer spaces do not count: " ES " picks the Spanish catalogue.
QString catalogueFileFor(const QString &language)
{
    const QString code = language.trimmed().toLower();
    if (code.isEmpty() || code == QLatin1String("en"))
        return QStringLiteral(":/vanto/catalogue.sql");
    if (code == QLatin1String("es"))
        return QStringLiteral(":/vanto/es/catalogue.sql");
    throw AdminError(QStringLiteral("There is no catalogue in the language \"%1\"; use en or es.")
                         .arg(language));
}

QString catalogueSql(const QString &language)
{
    return resourceText(catalogueFileFor(language));
}

QByteArray demoRoutesJson()
{
    return resourceText(QStringLiteral(":/vanto/demo_routes.json")).toUtf8();
}

HouseholdLogin parseHouseholdLogin(const QString &text)
{
    // Empty parts are kept by the split, so "5::7" passes the count of three and is then refused
    // for its user id.
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() != 3)
        throw AdminError(
            QStringLiteral("\"%1\" is not of the form GROUP:USERID:PASSWORD.").arg(text));
    HouseholdLogin h;
    h.groupId = parseSmallNumber(parts[0], QStringLiteral("group id"), text);
    h.userId = parseSmallNumber(parts[1], QStringLiteral("user id"), text);
    h.password = parseSmallNumber(parts[2], QStringLiteral("password"), text);
    // Zero is allowed for the user id and the password, but not for the group.
    if (h.groupId == 0)
        throw AdminError(QStringLiteral("\"%1\": the group id must be at least 1.").arg(text));
    return h;
}

void createSurveyFile(const QString &path, const QList<HouseholdLogin> &households,
                      const QString &language)
{
    // This must come first: the error handler below deletes whatever is at path, which may only be
    // a file made by this call.
    if (QFileInfo::exists(path))
        throw AdminError(QStringLiteral("%1 already exists; it was left as it is.").arg(path));
    // Both sets cover this call's list only, which is enough because the database starts empty.
    QSet<int> groups;
    QSet<int> userIds;
    for (const HouseholdLogin &h : households) {
        if (groups.contains(h.groupId))
            throw AdminError(QStringLiteral("Group %1 is given twice.").arg(h.groupId));
        groups.insert(h.groupId);
        // The program numbers the household's vehicles, places and
        // activities from its group id; past this group they overflow.
        if (h.groupId > RecordIds::MaxGroupId)
            throw AdminError(QStringLiteral("Group %1 is too large: Vanto numbers a household's "
                                            "vehicles from its group id, which works only for "
                                            "groups 1 to %2. No file was written.")
                                 .arg(h.groupId)
                                 .arg(RecordIds::MaxGroupId));
        // Login looks a household up by its user id; a second household with
        // the same one could never log in.
        if (userIds.contains(h.userId))
            throw AdminError(QStringLiteral("User id %1 is given to two households; each "
                                            "household needs its own. No file was written.")
                                 .arg(h.userId));
        userIds.insert(h.userId);
    }
    // An unknown language or a missing resource throws here, before the open creates a file.
    const QString schema = schemaSql();
    const QString catalogue = catalogueSql(language);
    try {
        Connection db;
        db.open(path, Connection::Mode::Create);
        Transaction tx(db);
        db.exec(schema);
        db.exec(catalogue);
        // Prepared only after the SQL texts have run, since SQLite cannot prepare an insert into a
        // table that does not exist yet. The fixed 0 starts each household with its interview
        // unfinished.
        Statement ins(db, QStringLiteral("INSERT INTO Groups (Group_ID, User_ID, Password, "
                                         "Grp_Finish_Interview) VALUES (?, ?, ?, 0)"));
        for (const HouseholdLogin &h : households) {
            ins.reset();
            ins.bind(1, h.groupId).bind(2, h.userId).bind(3, h.password).run();
        }
        tx.commit();
    } catch (const SqliteError &e) {
        // The connection was declared inside the try block and is already destroyed here, so the
        // file is no longer held by it when it is removed.
        QFile::remove(path);
        throw AdminError(QStringLiteral("Could not make %1: %2").arg(path, e.message()));
    }
}

} // namespace vanto::admin
