/*
 * Reads and extends the Activities table. Rows at Abstraction_Level 1 serve as categories, and the
 * search covers the other levels. A new activity is stored at level 2 under its category with its
 * owner's IDs, so a later search for that owner can find it. An SqliteError while adding becomes a
 * message and a result of -1.
 */
#include "ActivityCatalogue.h"

#include "database/DEVanto.h"
#include "database/NullReaders.h"
#include "database/RecordIds.h"
#include "util/Prompter.h"

#include <QCoreApplication>

namespace vanto {

namespace {

// The texts of this file, in their own translation context; named at each
// call so that lupdate files them under that context.
struct ActivityCatalogueTexts
{
    Q_DECLARE_TR_FUNCTIONS(ActivityCatalogue)
};

// The text as a LIKE pattern that matches it anywhere, with the pattern's
// own characters escaped.
QString containsPattern(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size() + 8);
    // A search for 50% becomes %50\%%, which looks for a real percent sign; empty text becomes %%
    // and matches any stored description. The backslash must stay the same as the ESCAPE character
    // in SearchActivities.
    for (const QChar c : text) {
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    return QLatin1Char('%') + escaped + QLatin1Char('%');
}

} // namespace

QVector<ActivityCategory> NewActivityCategories(DEVanto &db)
{
    QVector<ActivityCategory> out;
    Statement st(db.ConnectionVanto(),
                 QStringLiteral("SELECT Activity_ID, Activity_Description FROM Activities "
                                "WHERE Abstraction_Level = 1 AND Activity_ID <> 10 "
                                "ORDER BY Activity_Description"));
    while (st.step())
        out.append({NullToLong(st.raw(0), 0), NullToStr(st.raw(1), QString())});
    return out;
}

QVector<qint32> SearchActivities(DEVanto &db, const QString &text, int groupId, int personId)
{
    QVector<qint32> out;
    Statement st(db.ConnectionVanto(),
                 QStringLiteral("SELECT Activity_ID FROM Activities "
                                "WHERE Abstraction_Level <> 1 "
                                "AND (Owner_Group <= 0 OR Owner_Group = ?2) "
                                "AND (Owner_Person <= 0 OR Owner_Person = ?3) "
                                "AND Activity_Description LIKE ?1 ESCAPE '\\' "
                                "ORDER BY Activity_Description"));
    // The numbers tie each value to its placeholder, as ?2 and ?3 come before ?1 in the SQL. An
    // owner of 0 or less leaves the row open to everyone.
    st.bind(1, containsPattern(text)).bind(2, groupId).bind(3, personId);
    while (st.step())
        out.append(NullToLong(st.raw(0), 0));
    return out;
}

qint32 AddMemberActivity(DEVanto &db, int groupId, int personId, qint32 category,
                         const QString &title)
{
    Connection &conn = db.ConnectionVanto();
    {
        // The braces end this statement's life before the transaction opens. It runs outside the
        // try, so an SqliteError here would go to the caller.
        Statement user(conn, QStringLiteral("SELECT 1 FROM Users WHERE Group_ID = ? AND "
                                            "Person_ID = ?"));
        user.bind(1, groupId).bind(2, personId);
        if (!user.step()) {
            msgBox(
                ActivityCatalogueTexts::tr("Error 937:  Users table doesn't contain user number.") +
                    QLatin1Char(' ') + QString::number(personId) + QStringLiteral("\r\n") +
                    ActivityCatalogueTexts::tr("Please report this error."),
                MsgButtons::Ok, MsgIcon::Warning);
            return -1;
        }
    }
    try {
        Transaction tx(conn);
        // Taken inside the transaction, so that the ID counter and the new row are kept or dropped
        // together.
        const qint32 id = RecordIds::newActivityId(db, groupId, personId);
        // Leaves without a commit and without a message from here.
        if (id < 0)
            return -1;
        Statement ins(conn, QStringLiteral("INSERT INTO Activities (Activity_ID, Parent_ID, "
                                           "Abstraction_Level, Owner_Group, Owner_Person, "
                                           "Always_Checked, Activity_Description) "
                                           "VALUES (?, ?, 2, ?, ?, 0, ?)"));
        // The title is bound, not spliced into the SQL, so quotes in it stay plain text.
        ins.bind(1, id).bind(2, category).bind(3, groupId).bind(4, personId).bind(5, title);
        ins.run();
        tx.commit();
        return id;
    } catch (const SqliteError &e) {
        // The counter went back with the rolled-back transaction.
        if (db.command(QStringLiteral("Users")).isOpen())
            db.command(QStringLiteral("Users")).resync();
        // By now unwinding has destroyed the transaction, so none from here is open while the
        // message shows.
        msgBox(ActivityCatalogueTexts::tr("The new activity could not be saved:") +
                   QStringLiteral("\r\n") + e.message(),
               MsgButtons::Ok, MsgIcon::Warning);
        return -1;
    }
}

} // namespace vanto
