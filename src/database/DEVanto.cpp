/*
 * Keeps one SQLite connection to the survey file and hands out what runs on it: named record sets
 * shared by their callers, ad-hoc queries and cached statements. Construction only registers the
 * named sets; the file is opened on first use, when openConnection locks it, checks its pages and
 * then its tables. LoadGroupData swaps the sources of shared sets so that they hold one
 * household's rows, and later users of those names get the narrowed rows too. Record sets and
 * statements depend on the connection, so they are closed or dropped before it.
 */
#include "DEVanto.h"

#include "DatabaseDamagedError.h"
#include "Integrity.h"
#include "NullReaders.h"
#include "util/ItemSink.h"
#include "util/Prompter.h"
#include "util/Seam.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <sqlite3.h>

namespace vanto {

namespace {

// None until the program (or a test) installs one.
Seam<DEVanto *> &installed()
{
    // A function-local static is built on first use, so the order in which other static objects
    // are built does not matter.
    static Seam<DEVanto *> seam(nullptr);
    return seam;
}

// An SQL name cannot be a bound parameter, so MaxId tests it here before joining it into the text:
// "group_id" passes, while "2nd", "a b" and the empty string fail.
bool isIdentifier(const QString &s)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(s).hasMatch();
}

// Only digits and perhaps a minus sign can come out, which is why the ids below are joined into
// SQL text without binding.
QString n(qint64 v)
{
    return QString::number(v);
}

// Both values go into one arg call, so a file name that itself contains "%2" is not substituted a
// second time.
QString damagedFileMessage(const QString &path)
{
    const QFileInfo info(path);
    return QCoreApplication::translate(
               "DEVanto", "The survey file %1 in the folder %2 is damaged: part of it can no "
                          "longer be read, so Vanto cannot use it.")
        .arg(info.fileName(), QDir::toNativeSeparators(info.absolutePath()));
}

// Reads every page once: about 0.1 s of CPU for a 50 MB file, 2 ms for the
// demo's (bench/backup), and what it finds would otherwise surface in the
// middle of a household's entry.
void checkIsWhole(Connection &conn, const QString &path)
{
    // A single finding is enough to refuse the file. Two findings "a" and "b" travel in the error
    // as "a; b", apart from the household's message.
    const QStringList problems = integrityProblems(conn, IntegrityCheck::Quick, 3);
    if (!problems.isEmpty())
        throw DatabaseDamagedError(damagedFileMessage(path), path,
                                   problems.join(QStringLiteral("; ")));
}

} // namespace

DEVanto &DEVanto::instance()
{
    if (!installed().get())
        throw NoDatabaseError();
    return *installed().get();
}

DEVanto *DEVanto::installedInstance()
{
    return installed().get();
}

bool DEVanto::hasInstance()
{
    return installed().get() != nullptr;
}

void DEVanto::setInstance(DEVanto *d)
{
    installed().install(d);
}

DEVanto::DEVanto(const QString &databasePath) : m_path(databasePath)
{
    // Each of these commands has the bare table name as its source until ReopenCommand gives it a
    // query.
    const QStringList tables = {"Activities",
                                "Answer",
                                "Duration_Timeunit",
                                "Education_Level",
                                "Employment_Status",
                                "Family_Role",
                                "Finalize_Status",
                                "Frequency_Repetition_Type",
                                "GPS_Trips",
                                "GPS_Tracking_Data",
                                "Groups",
                                "Groups_Locations",
                                "Help",
                                "Home_Ownership",
                                "Home_Type",
                                "Income",
                                "Location_Reference",
                                "Locations",
                                "Locations_Activities",
                                "Modes",
                                "Occupation",
                                "Question_Choice",
                                "Question_Grp",
                                "Response_Choice",
                                "Response_Choice_Grp",
                                "Schedule",
                                "Student_Level",
                                "Student_Status",
                                "User_Act_Loc",
                                "User_Activities",
                                "Users",
                                "Vehicle_Type",
                                "Vehicles",
                                "Years_Residence"};
    for (const QString &t : tables)
        addCommand(t, t);
    addCommand(QStringLiteral("ViewUserActFreq"),
               QStringLiteral("SELECT User_Activities.*, Activities.Activity_Description, "
                              "Activities.Ask_Frequency FROM User_Activities, Activities WHERE "
                              "(User_Activities.Activity_ID = Activities.Activity_Id)"));
    // LoadGroupData sets this query again with the household's number in place of the 0.
    addCommand(QStringLiteral("ViewGrpLocDesc"),
               QStringLiteral("SELECT Groups_Locations.Group_ID, Groups_Locations.Location_ID, "
                              "Locations.Location_Description FROM Groups_Locations, Locations "
                              "WHERE (Groups_Locations.Location_ID = Locations.Location_ID) "
                              "And (Groups_Locations.Group_id = 0)"));
    addCommand(QStringLiteral("sqlGPS_Trips"),
               QStringLiteral("SELECT GPS_Trips.*, Vehicles.EDCU_ID, Vehicles.Make, "
                              "Vehicles.Model FROM GPS_Trips, Vehicles WHERE "
                              "(GPS_Trips.Vehicle_ID = Vehicles.Vehicle_ID) And "
                              "(GPS_Trips.Group_ID = 0)"));
    addCommand(QStringLiteral("sqlGPS_Tracking_Data"),
               QStringLiteral("select * from GPS_Tracking_Data"));
    addCommand(QStringLiteral("sqlMaxTrip_Id"),
               QStringLiteral("SELECT MAX(Trip_ID) as MaxTrip_ID from GPS_Trips"));
    addCommand(QStringLiteral("sqlUsersByGrp"),
               QStringLiteral("SELECT * FROM Users WHERE Group_ID = :GrpId1"));
}

DEVanto::~DEVanto()
{
    // Prepared statements belong to the connection, so they go before it closes.
    m_statements.clear();
    // Another instance may have been installed meanwhile; only this one's own entry is taken out,
    // so that a dangling pointer is not left and a successor is not dropped.
    if (installed().get() == this)
        installed().install(nullptr);
    m_owned.clear();
    m_conn.close();
}

void DEVanto::addCommand(const QString &name, const QString &source)
{
    // The map keeps a plain pointer and m_owned the ownership. Moving the unique_ptr, or growing
    // the vector, does not move the Recordset, so the pointer and the references given out by
    // command stay valid.
    auto rs = std::make_unique<Recordset>(m_conn, name, source);
    m_commands.insert(name.toLower(), rs.get());
    m_owned.push_back(std::move(rs));
}

// Not the same list as the constructor's: User_Modes is required but has no command, while Help,
// Location_Reference and Locations_Activities have commands but are not required, so a file
// without those three still opens.
QStringList DEVanto::requiredTables()
{
    return {"Activities",
            "Locations",
            "Modes",
            "Question_Grp",
            "Question_Choice",
            "Response_Choice",
            "Response_Choice_Grp",
            "Home_Ownership",
            "Income",
            "Home_Type",
            "Years_Residence",
            "Education_Level",
            "Employment_Status",
            "Occupation",
            "Student_Status",
            "Student_Level",
            "Family_Role",
            "Frequency_Repetition_Type",
            "Duration_Timeunit",
            "Vehicle_Type",
            "Groups",
            "Users",
            "Vehicles",
            "Groups_Locations",
            "User_Activities",
            "User_Act_Loc",
            "User_Modes",
            "Schedule",
            "Finalize_Status",
            "Answer",
            "GPS_Trips",
            "GPS_Tracking_Data"};
}

void DEVanto::openConnection()
{
    // Makes repeated calls cheap, so the methods below call this first instead of asking their
    // callers to open the file.
    if (m_conn.isOpen())
        return;
    const QFileInfo info(m_path);
    const QString folder = QDir::toNativeSeparators(info.absolutePath());
    // Tested before SQLite is asked, so that a missing file gets its own advice rather than a
    // general open error.
    if (!info.exists()) {
        throw DatabaseOpenError(
            QCoreApplication::translate(
                "DEVanto", "Vanto cannot find its survey database.\r\n\r\nThe file %1 is not in "
                           "the folder %2.\r\n\r\nPlease start Vanto from the folder that holds "
                           "%1, or ask the survey staff for help.")
                .arg(info.fileName(), folder));
    }
    const QString notSurvey =
        QCoreApplication::translate("DEVanto",
                                    "The file %1 in the folder %2 is not a Vanto survey database")
            .arg(info.fileName(), folder);
    // A folder of that name passes the test for existence but cannot be a database.
    if (!info.isFile())
        throw DatabaseOpenError(notSurvey + QStringLiteral("."));
    try {
        m_conn.open(m_path, Connection::Mode::OpenExisting);
        // Hold the file for the whole run, so a second copy of the program
        // cannot change the same household's data underneath this one.
        sqlite3_busy_timeout(m_conn.handle(), 200);
        // A rollback journal, so the file alone holds every committed change
        // (it is what the household sends and what the staff open), and a
        // full sync at each commit, so a crash or power cut loses at most the
        // change being made; saves are single interactive changes, so the
        // syncs cost nothing a person notices.
        m_conn.exec(QStringLiteral("PRAGMA journal_mode = DELETE"));
        m_conn.exec(QStringLiteral("PRAGMA synchronous = FULL"));
        m_conn.exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
        // Setting the locking mode takes no lock by itself. This empty transaction takes the
        // exclusive lock now, and the mode keeps it after the COMMIT; a file held elsewhere gives
        // SQLITE_BUSY once the 200 ms wait is over.
        m_conn.exec(QStringLiteral("BEGIN EXCLUSIVE; COMMIT"));
        // Pages come before tables, so that a broken file is reported as damaged and not as
        // foreign for want of a table.
        checkIsWhole(m_conn, m_path);
        checkIsSurveyDatabase();
    } catch (const SqliteError &e) {
        // Without closing, the next call would return at the top and treat a file that failed its
        // checks as open.
        m_conn.close();
        if (e.code() == SQLITE_BUSY || e.code() == SQLITE_LOCKED) {
            throw DatabaseOpenError(
                QCoreApplication::translate(
                    "DEVanto", "The survey database %1 in the folder %2 is in use by another "
                               "copy of Vanto.\r\n\r\nPlease close the other copy and start "
                               "Vanto again.")
                    .arg(info.fileName(), folder));
        }
        if (e.code() == SQLITE_NOTADB)
            throw DatabaseOpenError(notSurvey + QStringLiteral("."));
        // The header said SQLite, but what lies behind it cannot be read.
        if (e.code() == SQLITE_CORRUPT || e.code() == SQLITE_IOERR)
            throw DatabaseDamagedError(damagedFileMessage(m_path), m_path, e.message());
        throw DatabaseOpenError(
            QCoreApplication::translate("DEVanto", "The survey database %1 in the folder %2 could "
                                                   "not be opened: %3")
                .arg(info.fileName(), folder, e.message()));
    } catch (const DatabaseOpenError &) {
        // Also reached by DatabaseDamagedError, which derives from this type; the bare throw keeps
        // the derived type, so the caller can still tell damage apart. Errors thrown from the
        // handler above do not pass through here.
        m_conn.close();
        throw;
    }
}

void DEVanto::checkIsSurveyDatabase()
{
    const QFileInfo info(m_path);
    // Stops at the first table missing in list order: a file that lacks both Locations and Modes
    // is reported for Locations.
    for (const QString &t : requiredTables()) {
        if (!m_conn.hasTable(t)) {
            throw DatabaseOpenError(
                QCoreApplication::translate(
                    "DEVanto", "The file %1 in the folder %2 is not a Vanto survey database: it "
                               "has no table %3.")
                    .arg(info.fileName(), QDir::toNativeSeparators(info.absolutePath()), t));
        }
    }
}

void DEVanto::closeConnection()
{
    m_statements.clear();
    // The sets are closed but not destroyed, so references from command stay valid and opened can
    // open them again with their latest source. References from cachedStatement end here.
    for (auto &rs : m_owned)
        rs->close();
    m_conn.close();
}

Connection &DEVanto::ConnectionVanto()
{
    openConnection();
    return m_conn;
}

// Does not open the set; opened does that. An unknown name throws, so the reference returned is a
// real one.
Recordset &DEVanto::command(const QString &name)
{
    Recordset *rs = m_commands.value(name.toLower());
    if (!rs)
        throw RecordsetError(QStringLiteral("There is no command named %1.").arg(name));
    return *rs;
}

// The names come out sorted by their lower-case keys.
QStringList DEVanto::commandNames() const
{
    QStringList names;
    for (const Recordset *rs : m_commands)
        names.append(rs->name());
    return names;
}

// A set that is already open is returned as it stands, with no re-read and at whatever row its
// last user left it.
Recordset &DEVanto::opened(const QString &name)
{
    Recordset &rs = command(name);
    if (!rs.isOpen()) {
        openConnection();
        rs.open();
    }
    return rs;
}

// The caller owns the result. closeConnection closes the named commands only, so a query should be
// released before the connection is closed.
std::unique_ptr<Recordset> DEVanto::OpenQuery(const QString &sql)
{
    openConnection();
    auto rs = std::make_unique<Recordset>(m_conn, QStringLiteral("query"), sql);
    rs->setReadOnly(true);
    rs->open();
    return rs;
}

void DEVanto::Execute(const QString &sql, const QVariantList &params)
{
    openConnection();
    Statement st(m_conn, sql);
    // SQLite numbers parameters from 1 and the list counts from 0, so params[0] fills the first
    // one.
    for (int i = 0; i < params.size(); ++i)
        st.bind(i + 1, params[i]);
    st.run();
}

// The exact SQL text is the key, and entries stay until the connection closes. Values should
// therefore be bound: written into the text, each new value would add another statement. Asking
// for the same text again resets the same object, which ends a walk through its rows that is still
// under way.
Statement &DEVanto::cachedStatement(const QString &sql)
{
    openConnection();
    auto it = m_statements.find(sql);
    if (it == m_statements.end())
        it = m_statements.emplace(sql, std::make_unique<Statement>(m_conn, sql)).first;
    it->second->reset();
    return *it->second;
}

// The Recordset object stays the same, so whoever holds a reference to it gets the new rows. The
// new source also remains for later calls of opened.
void DEVanto::ReopenCommand(Recordset &rs, const QString &source)
{
    openConnection();
    if (rs.isOpen())
        rs.close();
    rs.setSource(source);
    rs.open();
}

void DEVanto::OpenGroupRecord(int groupId)
{
    ReopenCommand(command(QStringLiteral("Groups")),
                  QStringLiteral("Select * from Groups where Group_Id = ") + n(groupId));
}

void DEVanto::OpenGroupMembers(int groupId)
{
    ReopenCommand(command(QStringLiteral("Users")),
                  QStringLiteral("Select * from Users where Group_Id = ") + n(groupId));
}

// Narrows the shared sets to household g, and Schedule and Finalize_Status to person p within it.
// It must run again when either changes, since the numbers are written into the sources.
void DEVanto::LoadGroupData(int g, int p)
{
    openConnection();
    const QString gs = n(g);
    const QString ps = n(p);
    ReopenCommand(command(QStringLiteral("Users")),
                  QStringLiteral("Select * from Users where Group_Id = ") + gs);
    ReopenCommand(command(QStringLiteral("Schedule")),
                  QStringLiteral("Select * from Schedule where Group_Id = ") + gs +
                      QStringLiteral(" and Person_Id = ") + ps);
    ReopenCommand(command(QStringLiteral("Finalize_Status")),
                  QStringLiteral("Select * from Finalize_Status where Group_Id = ") + gs +
                      QStringLiteral(" and Person_Id = ") + ps);
    ReopenCommand(command(QStringLiteral("Vehicles")),
                  QStringLiteral("Select * From Vehicles Where Group_ID = ") + gs);
    ReopenCommand(command(QStringLiteral("Groups_Locations")),
                  QStringLiteral("Select * From Groups_Locations Where Group_ID = ") + gs);
    ReopenCommand(command(QStringLiteral("ViewGrpLocDesc")),
                  QStringLiteral("SELECT Groups_Locations.Group_ID, Groups_Locations.Location_ID, "
                                 "Locations.Location_Description FROM Groups_Locations, "
                                 "Locations WHERE (Groups_Locations.Location_ID = "
                                 "Locations.Location_ID) And (Groups_Locations.Group_id = ") +
                      gs + QStringLiteral(")"));
    // Holds the activities of the whole household, not of p alone.
    ReopenCommand(command(QStringLiteral("ViewUserActFreq")),
                  QStringLiteral("SELECT User_Activities.*, Activities.Activity_Description, "
                                 "Activities.Ask_Frequency FROM User_Activities, Activities "
                                 "WHERE (User_Activities.Activity_ID = Activities.Activity_Id) "
                                 "AND (User_Activities.Group_ID = ") +
                      gs + QStringLiteral(") "));
    ReopenCommand(command(QStringLiteral("User_Act_Loc")),
                  QStringLiteral("Select * From User_Act_Loc Where Group_ID = ") + gs);
    // Besides the household's own places this keeps the common ones: for household 7, owners 7, 0,
    // -1 and Null are in, and owner 8 is out.
    ReopenCommand(command(QStringLiteral("Locations")),
                  QStringLiteral("Select * from Locations where Location_Owner_Group = ") + gs +
                      QStringLiteral(" or Location_Owner_Group <= 0 or Location_Owner_Group "
                                     "is Null"));
    // Opened only if closed: its source is not changed here and gets no household condition.
    opened(QStringLiteral("Answer"));
    ReopenCommand(command(QStringLiteral("GPS_Trips")),
                  QStringLiteral("Select * from GPS_Trips where Group_Id = ") + gs);
    // Does not depend on the household. Rows whose ALL_VERSION is Null drop out too, since Null <>
    // 0 is not true in SQL.
    ReopenCommand(command(QStringLiteral("Student_Level")),
                  QStringLiteral("Select * from Student_Level where ALL_VERSION<>0"));
}

// An unknown id gives an empty set, not an error, so callers test isEOF before reading a value.
std::unique_ptr<Recordset> DEVanto::OpenActivity(qint32 activityId)
{
    return OpenQuery(QStringLiteral("Select * from Activities where Activity_Id = ") +
                     n(activityId));
}

std::unique_ptr<Recordset> DEVanto::OpenLocation(qint32 locationId)
{
    return OpenQuery(QStringLiteral("Select * from locations where Location_Id = ") +
                     n(locationId));
}

// An empty string stands both for an unknown id and for a Null description.
QString DEVanto::ModeDescription(qint32 modeId)
{
    auto rs = OpenQuery(QStringLiteral("Select * from modes where Mode_ID = ") + n(modeId));
    if (rs->isEOF())
        return QString();
    return NullToStr(rs->value(QStringLiteral("Mode_Description")), QString());
}

QString DEVanto::LocationDescription(qint32 locationId)
{
    auto rs = OpenLocation(locationId);
    if (rs->isEOF())
        return QString();
    return NullToStr(rs->value(QStringLiteral("Location_Description")), QString());
}

void DEVanto::FillModeList(ItemSink &list)
{
    list.clear();
    Recordset &modes = opened(QStringLiteral("Modes"));
    // Walks a clone, so that the current row of the shared Modes set stays where its other users
    // left it.
    auto cursor = modes.clone();
    for (cursor->moveFirst(); !cursor->isEOF(); cursor->moveNext()) {
        list.addItem(NullToStr(cursor->value(QStringLiteral("Mode_Description")), QString()),
                     NullToLong(cursor->value(QStringLiteral("Mode_Id")), 0));
    }
}

qint32 DEVanto::MaxId(const QString &table, const QString &column, int groupId)
{
    // Table and column come from the program's own text, never from a person.
    if (!isIdentifier(table) || !isIdentifier(column))
        throw RecordsetError(QStringLiteral("MaxId: bad table or column name."));
    // Max without GROUP BY yields one row even when nothing matches, and its value is then Null,
    // which becomes 0 below. Ids 3 and 7 give 7; a household without rows gives 0.
    auto rs =
        OpenQuery(QStringLiteral("Select Max([") + column + QStringLiteral("]) as MaxID from ") +
                  table + QStringLiteral(" where [group_id]=") + n(groupId));
    if (rs->isEOF())
        return 0;
    return NullToLong(rs->value(QStringLiteral("MaxID")), 0);
}

std::unique_ptr<Recordset> DEVanto::CopyRecordAsNew(Recordset &rs)
{
    // The values are read first, while rs stands on the row to copy; the new row is then made on
    // the clone.
    QVector<QVariant> values;
    for (int i = 0; i < rs.fieldCount(); ++i)
        values.append(rs.value(i));
    auto copy = rs.clone();
    copy->addNew();
    // Every field is copied, ids included, and nothing here saves the row, so the caller can still
    // change what must differ.
    for (int i = 0; i < values.size(); ++i)
        copy->setValue(i, values[i]);
    return copy;
}

bool DEVanto::AddUserActivity(int g, int p, qint32 a)
{
    // This query also opens the connection, which the Transaction below needs, as it uses m_conn
    // directly.
    auto act = OpenActivity(a);
    if (act->isEOF()) {
        msgBox(QStringLiteral("Internal Error 0502: Invalid Activity Id ") + n(a), MsgButtons::Ok,
               MsgIcon::Warning, QStringLiteral("Internal Error"));
        return false;
    }
    // The order must match the last five columns of the insert: Ask_Frequency fills Is_Frequent,
    // Ask_Duration fills Know_Typical_Duration, Ask_Hours fills Know_Typical_Time, and so on. Null
    // counts as 0.
    QStringList flags;
    for (const char *c : {"Ask_Frequency", "Ask_Duration", "Ask_Hours", "Ask_Involved_Persons",
                          "Ask_Substitute_Persons"})
        flags.append(NullToBool(act->value(QLatin1String(c)), false) ? QStringLiteral("1")
                                                                     : QStringLiteral("0"));
    // Activity 12 for person 2 of household 7, asking only frequency and hours, ends in "values (
    // 12, 7, 2, 1, 0, 1, 0, 0)".
    const QString sql =
        QStringLiteral("insert into user_activities ") +
        QStringLiteral("(Activity_id, Group_id, Person_id, Is_Frequent, Know_Typical_Duration, ") +
        QStringLiteral("Know_Typical_Time, Has_Involved_Persons, Has_Substitute_Persons) ") +
        QStringLiteral("values ( ") + n(a) + QStringLiteral(", ") + n(g) + QStringLiteral(", ") +
        n(p) + QStringLiteral(", ") + flags.join(QStringLiteral(", ")) + QStringLiteral(")");
    try {
        Transaction tx(m_conn);
        Statement(m_conn, sql).run();
        tx.commit();
    } catch (const SqliteError &) {
        // The Transaction has left scope without a commit, so the insert is rolled back. No
        // message is shown here, unlike for an unknown activity.
        return false;
    }
    return true;
}

} // namespace vanto
