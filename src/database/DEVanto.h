#pragma once

#include "DatabaseOpenError.h"
#include "Recordset.h"
#include "Sqlite.h"

#include <QMap>
#include <QStringList>
#include <map>
#include <memory>

namespace vanto {

class ItemSink;

// The program's one way to the survey database: the connection to vanto.mdb,
// the named commands whose result sets all windows share, ad-hoc queries and
// statements, and the household-wide lookups built on them.
class DEVanto
{
public:
    // The instance the program uses. It never opens a file by itself: the
    // program (or a test) makes one and installs it; asking before that is a
    // fault of the program and throws NoDatabaseError.
    static DEVanto &instance();
    // Installs d (not owned) as the instance; nullptr drops it.
    static void setInstance(DEVanto *d);
    static bool hasInstance();
    // The installed instance or nullptr.
    static DEVanto *installedInstance();

    explicit DEVanto(const QString &databasePath = QStringLiteral("vanto.mdb"));
    ~DEVanto();
    DEVanto(const DEVanto &) = delete;
    DEVanto &operator=(const DEVanto &) = delete;

    // Opens the file; throws DatabaseOpenError when it is missing, is not a
    // survey database, lacks a table, or another copy of Vanto holds it.
    void openConnection();
    void closeConnection();
    bool isConnectionOpen() const { return m_conn.isOpen(); }
    Connection &ConnectionVanto();
    QString databasePath() const { return m_path; }

    // The tables every survey database must hold.
    static QStringList requiredTables();

    // A named command's result set; names compare without regard to case.
    Recordset &command(const QString &name);
    QStringList commandNames() const;
    // Opens a named result set unless it is open.
    Recordset &opened(const QString &name);

    // Ad-hoc read-only rows of an SQL text.
    std::unique_ptr<Recordset> OpenQuery(const QString &sql);
    // Runs a statement; values typed by a person go in params, bound.
    void Execute(const QString &sql, const QVariantList &params = {});
    // A prepared statement kept for reuse while the connection is open, for
    // queries the program runs very often; reset and ready for new bindings.
    Statement &cachedStatement(const QString &sql);
    // Changes of more than one row go through a Transaction on this
    // connection (rolled back unless committed); there is no unpaired
    // begin or commit.
    Connection &connection() { return ConnectionVanto(); }

    void ReopenCommand(Recordset &rs, const QString &source);
    void OpenGroupRecord(int groupId);
    void OpenGroupMembers(int groupId);
    void LoadGroupData(int groupId, int personId);
    std::unique_ptr<Recordset> OpenActivity(qint32 activityId);
    std::unique_ptr<Recordset> OpenLocation(qint32 locationId);
    QString ModeDescription(qint32 modeId);
    QString LocationDescription(qint32 locationId);
    void FillModeList(ItemSink &list);
    // The largest value of column in table among the household's rows; 0
    // when it has none.
    qint32 MaxId(const QString &table, const QString &column, int groupId);
    // A clone of rs with a new row holding the current row's values.
    std::unique_ptr<Recordset> CopyRecordAsNew(Recordset &rs);
    bool AddUserActivity(int groupId, int personId, qint32 activityId);

private:
    void addCommand(const QString &name, const QString &source);
    void checkIsSurveyDatabase();

    QString m_path;
    Connection m_conn;
    QMap<QString, Recordset *> m_commands; // keyed by lower-case name
    std::map<QString, std::unique_ptr<Statement>> m_statements;
    std::vector<std::unique_ptr<Recordset>> m_owned;
};

} // namespace vanto
