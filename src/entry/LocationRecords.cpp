/*
 * Creates, removes, reads and updates rows of the Locations table for a household. Creating and
 * discarding touch Groups_Locations as well, so each runs in a transaction that covers both
 * tables. The SQL statements bypass the shared recordsets, and the writing functions therefore
 * refresh those that are open once their change is made. Details travel as a LocationDetails
 * value, and LocationDetailsRefusal judges such a value without touching the database.
 */
#include "LocationRecords.h"

#include "database/DEVanto.h"
#include "database/NullReaders.h"
#include "database/RecordIds.h"
#include "util/Prompter.h"

#include <QCoreApplication>

namespace vanto {

namespace {

// The texts of this file, in their own translation context; named at each
// call so that lupdate files them under that context.
struct LocationRecordsTexts
{
    Q_DECLARE_TR_FUNCTIONS(LocationRecords)
};

// The trim only decides between Null and text. A string of blanks becomes Null, while " Main St"
// is stored with its leading space.
QVariant textOrNull(const QString &s)
{
    return s.trimmed().isEmpty() ? QVariant() : QVariant(s);
}

// An empty optional is stored as Null, but a present 0.0 is stored as the number 0.
QVariant numberOrNull(const std::optional<double> &v)
{
    return v ? QVariant(*v) : QVariant();
}

// A closed recordset stays closed, so a refresh never opens a command that no window is using.
void requeryIfOpen(DEVanto &db, const QString &name)
{
    Recordset &rs = db.command(name);
    if (rs.isOpen())
        rs.requery();
}

// The row of a new place, and its frequent-place row when the member says
// it is visited monthly.
void insertLocation(Connection &conn, int groupId, qint32 id, const QString &name)
{
    Statement ins(conn, QStringLiteral("INSERT INTO Locations (Location_ID, Location_Owner_Group, "
                                       "Location_Description, Shorthand_Loc_Desc) "
                                       "VALUES (?, ?, ?, ?)"));
    // The typed name fills both the description and the shorthand description.
    ins.bind(1, id).bind(2, groupId).bind(3, name).bind(4, name).run();
    // The question comes inside the caller's transaction, so the frequent-place row is committed
    // or rolled back together with the location row. Any answer but Yes leaves the place out of
    // Groups_Locations.
    if (msgBox(LocationRecordsTexts::tr("Is this location visited at least once per month?"),
               MsgButtons::YesNo, MsgIcon::Question,
               LocationRecordsTexts::tr("Is Frequent Location")) == MsgAnswer::Yes) {
        Statement freq(conn, QStringLiteral("INSERT INTO Groups_Locations (Group_ID, Location_ID) "
                                            "VALUES (?, ?)"));
        freq.bind(1, groupId).bind(2, id).run();
    }
}

} // namespace

qint32 CreateHouseholdLocation(DEVanto &db, int groupId, const QString &name)
{
    Connection &conn = db.ConnectionVanto();
    try {
        Transaction tx(conn);
        const qint32 id = RecordIds::newLocationId(db, groupId);
        // The id is drawn inside the transaction, so the counter step is undone if the insert
        // fails. A negative id means none was available, and the return leaves the transaction
        // uncommitted.
        if (id < 0)
            return -1;
        insertLocation(conn, groupId, id, name);
        tx.commit();
        // Runs after the commit, so open recordsets re-read rows that are already final.
        RefreshLocationCommands(db);
        return id;
    } catch (const SqliteError &e) {
        // The counter went back with the rolled-back transaction.
        Recordset &groups = db.command(QStringLiteral("Groups"));
        if (groups.isOpen())
            groups.resync();
        msgBox(LocationRecordsTexts::tr("The new location could not be saved:") +
                   QStringLiteral("\r\n") + e.message(),
               MsgButtons::Ok, MsgIcon::Warning);
        return -1;
    }
}

// There is no catch here: a database error leaves before the commit and passes on to the caller,
// who must be ready for it.
void DiscardHouseholdLocation(DEVanto &db, int groupId, qint32 locationId)
{
    Connection &conn = db.ConnectionVanto();
    Transaction tx(conn);
    Statement freq(conn, QStringLiteral("DELETE FROM Groups_Locations WHERE Group_ID = ? AND "
                                        "Location_ID = ?"));
    freq.bind(1, groupId).bind(2, locationId).run();
    // The owner condition limits the delete to the household's own places; a row owned by another
    // group or by none stays even if its id is passed.
    Statement loc(conn, QStringLiteral("DELETE FROM Locations WHERE Location_ID = ? AND "
                                       "Location_Owner_Group = ?"));
    loc.bind(1, locationId).bind(2, groupId).run();
    tx.commit();
    RefreshLocationCommands(db);
}

LocationDetails ReadLocationDetails(DEVanto &db, qint32 locationId)
{
    LocationDetails d;
    Statement st(db.ConnectionVanto(),
                 QStringLiteral("SELECT Location_Street, Location_City, Location_State, "
                                "Location_Zip, Location_Cross_Street_1, Location_Cross_Street_2, "
                                "Location_Landmark, Longitude, Latitude FROM Locations "
                                "WHERE Location_ID = ?"));
    st.bind(1, locationId);
    // An unknown id yields a value with empty texts and no coordinates, which the caller cannot
    // tell from a row whose columns are all Null.
    if (!st.step())
        return d;
    d.street = NullToStr(st.raw(0), QString());
    d.city = NullToStr(st.raw(1), QString());
    d.state = NullToStr(st.raw(2), QString());
    d.zip = NullToStr(st.raw(3), QString());
    d.crossStreet1 = NullToStr(st.raw(4), QString());
    d.crossStreet2 = NullToStr(st.raw(5), QString());
    d.landmark = NullToStr(st.raw(6), QString());
    // The optional is set only for a stored number, which keeps an unknown coordinate apart from a
    // real 0.
    if (!st.raw(7).isNull())
        d.longitude = st.raw(7).toDouble();
    if (!st.raw(8).isNull())
        d.latitude = st.raw(8).toDouble();
    return d;
}

void StoreLocationDetails(DEVanto &db, qint32 locationId, const LocationDetails &d)
{
    Statement st(db.ConnectionVanto(),
                 QStringLiteral("UPDATE Locations SET Location_Street = ?, Location_City = ?, "
                                "Location_State = ?, Location_Zip = ?, "
                                "Location_Cross_Street_1 = ?, Location_Cross_Street_2 = ?, "
                                "Location_Landmark = ?, Longitude = ?, Latitude = ? "
                                "WHERE Location_ID = ?"));
    // The bind positions follow the order of the placeholders, with the id last for the WHERE
    // clause. Each column is overwritten, so a caller has to pass the full set of details, not
    // just the changed ones.
    st.bind(1, textOrNull(d.street))
        .bind(2, textOrNull(d.city))
        .bind(3, textOrNull(d.state))
        .bind(4, textOrNull(d.zip))
        .bind(5, textOrNull(d.crossStreet1))
        .bind(6, textOrNull(d.crossStreet2))
        .bind(7, textOrNull(d.landmark))
        .bind(8, numberOrNull(d.longitude))
        .bind(9, numberOrNull(d.latitude))
        .bind(10, locationId)
        .run();
    Recordset &rs = db.command(QStringLiteral("Locations"));
    if (rs.isOpen())
        rs.resync();
}

// Each option demands only what it promises. With the city filled and the street blank, Address is
// refused and Approximate is accepted; None is accepted with nothing filled in.
QString LocationDetailsRefusal(LocationKnowledge choice, const LocationDetails &d)
{
    switch (choice) {
    case LocationKnowledge::Address:
        if (d.street.trimmed().isEmpty() || d.city.trimmed().isEmpty())
            return LocationRecordsTexts::tr("Please at least enter the street and city names.");
        break;
    case LocationKnowledge::Approximate:
        if (d.city.trimmed().isEmpty())
            return LocationRecordsTexts::tr("Please at least enter the city name.");
        break;
    case LocationKnowledge::Map:
        // A longitude of 0 counts as no point chosen, the same as an empty one. The latitude is
        // not looked at.
        if (!d.longitude || *d.longitude == 0)
            return LocationRecordsTexts::tr(
                "Please select the 'know approximate' option to enter information about "
                "this location.");
        break;
    case LocationKnowledge::None:
        break;
    }
    return QString();
}

void RefreshLocationCommands(DEVanto &db)
{
    requeryIfOpen(db, QStringLiteral("Locations"));
    requeryIfOpen(db, QStringLiteral("Groups_Locations"));
    requeryIfOpen(db, QStringLiteral("ViewGrpLocDesc"));
}

} // namespace vanto
