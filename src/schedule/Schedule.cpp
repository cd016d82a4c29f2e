/*
 * Stores changes of events as versioned rows and signals the affected days after the commit.
 * Changes built on the Change class open it before their first write, note days as they go and
 * commit last; leaving without a commit rolls back and reads the rows again. Some replace one
 * version by the next, while repeat and split build fresh events that addTo numbers, as addEvents
 * does. cancel and finalizeInPlace emit their signals themselves, without a Change. A retired
 * version keeps its row and only loses its Current flag.
 */
#include "Schedule.h"

#include "database/DEVanto.h"
#include "database/NullReaders.h"
#include "database/RecordIds.h"
#include "database/Recordset.h"
#include "util/Clock.h"
#include "util/Seam.h"

namespace vanto {

namespace {

// Walks the whole map because QVariantMap's own lookup is case-sensitive. A missing column gives
// an invalid QVariant, which callers treat like a stored Null.
QVariant field(const EventFields &values, const QString &name)
{
    for (auto it = values.begin(); it != values.end(); ++it) {
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return it.value();
    }
    return {};
}

// Overwrites under the spelling already in the map. A plain insert could leave two keys for one
// column, such as "Mode_Id" and "Mode_ID", and insertRow would then write both.
void setField(EventFields &values, const QString &name, const QVariant &value)
{
    for (auto it = values.begin(); it != values.end(); ++it) {
        if (it.key().compare(name, Qt::CaseInsensitive) == 0) {
            it.value() = value;
            return;
        }
    }
    values.insert(name, value);
}

// Shared by the two dayOf forms so that a row and a field map of the same day compare equal in
// Change::touch. Null numbers become 0 and a Null status becomes empty.
template <typename Get> ScheduleDay dayFrom(Get &&get)
{
    return {NullToLong(get(QStringLiteral("Group_ID")), 0),
            NullToLong(get(QStringLiteral("Person_ID")), 0),
            get(QStringLiteral("Week_Beg_Date")).toDate(), NullToInt(get(QStringLiteral("Day")), 0),
            NullToStr(get(QStringLiteral("Activity_Status")), QString())};
}

ScheduleDay dayOf(const Recordset &rows)
{
    return dayFrom([&](const QString &c) { return rows.value(c); });
}

ScheduleDay dayOf(const EventFields &values)
{
    return dayFrom([&](const QString &c) { return field(values, c); });
}

// The rows' current row as fields, to store again with changes.
EventFields fieldsOf(const Recordset &rows)
{
    EventFields values;
    for (int i = 0; i < rows.fieldCount(); ++i)
        values.insert(rows.fieldName(i), rows.value(i));
    return values;
}

void insertRow(Recordset &rows, const EventFields &values)
{
    // Adds through a clone: finalizeOnDay goes on to retire the old version through rows and needs
    // them still standing on it.
    auto row = rows.clone();
    row->addNew();
    for (auto it = values.begin(); it != values.end(); ++it)
        row->setValue(it.key(), it.value());
    row->update();
}

// Leaves the rows on the match, which storeVersion then edits. When nothing matches they end up
// past the last row. Null ids read as -1 and so match no real id.
bool standOn(Recordset &rows, const EventVersion &v)
{
    for (rows.moveFirst(); !rows.isEOF(); rows.moveNext()) {
        if (NullToLong(rows.value(QStringLiteral("Group_ID")), -1) == v.groupId &&
            NullToLong(rows.value(QStringLiteral("Person_ID")), -1) == v.personId &&
            NullToLong(rows.value(QStringLiteral("Event_ID")), -1) == v.eventId &&
            NullToLong(rows.value(QStringLiteral("Event_Sequence")), -1) == v.sequence)
            return true;
    }
    return false;
}

} // namespace

// One change: its transaction and the days it touched, told once it is
// committed. A failure reads the program's Schedule rows again, since their
// cache took the writes that were rolled back.
class Schedule::Change
{
public:
    // The transaction begins here, so a Change must exist before the first write it is to cover.
    explicit Change(Schedule &s) : m_schedule(s) { m_tx.emplace(s.db().ConnectionVanto()); }
    // Runs on an exception as well as on an early return, so a method gives up its writes just by
    // leaving.
    ~Change()
    {
        if (m_tx->isCommitted())
            return;
        m_tx.reset(); // rolled back before the rows are read again
        m_schedule.rows().requery();
    }
    Change(const Change &) = delete;
    Change &operator=(const Change &) = delete;

    void touch(const ScheduleDay &d)
    {
        // An event replaced on its own day is signalled once. The status takes part in the
        // comparison, so going from "T" to "F" on one day still counts as two days, one for each
        // schedule.
        if (!m_days.contains(d))
            m_days.append(d);
    }
    void commit()
    {
        // Commit comes first, so views that read the day again on the signal find the stored rows;
        // if it throws, nothing is emitted.
        m_tx->commit();
        for (const ScheduleDay &d : std::as_const(m_days))
            emit m_schedule.dayChanged(d);
    }

private:
    Schedule &m_schedule;
    std::optional<Transaction> m_tx;
    QList<ScheduleDay> m_days;
};

Schedule::Schedule(DEVanto *db, QObject *parent) : QObject(parent), m_db(db) {}

// Looked up at each call, so a Schedule without a database of its own follows whichever instance
// is the program's at that moment.
DEVanto &Schedule::db() const
{
    return m_db ? *m_db : DEVanto::instance();
}

Recordset &Schedule::rows() const
{
    Recordset &r = db().command(QStringLiteral("Schedule"));
    if (!r.isOpen())
        r.open();
    return r;
}

void Schedule::storeVersion(const EventFields &values, const std::optional<EventVersion> &replaces)
{
    Recordset &r = rows();
    Change change(*this);
    // Retiring the old version and storing the new one stand or fall
    // together: an event never has no current version, or two.
    if (replaces) {
        if (!standOn(r, *replaces))
            throw RecordsetError(QStringLiteral("The version %1/%2 is not stored.")
                                     .arg(replaces->eventId)
                                     .arg(replaces->sequence));
        // Noted while the rows still stand on the old version, since dayOf reads the current row.
        change.touch(dayOf(r));
        r.setValue(QStringLiteral("Current"), false);
        r.update();
    }
    insertRow(r, values);
    change.touch(dayOf(values));
    change.commit();
}

// Fills defaults only where a value is missing or Null, so a caller's own sequence, Current flag
// or entry date stays. alongside runs after the inserts and before the commit, so it gets final
// ids and shares their fate.
bool Schedule::addEvents(const QList<EventFields> &events,
                         const std::function<void(const QList<qint32> &ids)> &alongside)
{
    QList<EventFields> filled;
    for (EventFields values : events) {
        if (field(values, QStringLiteral("Event_Sequence")).isNull())
            setField(values, QStringLiteral("Event_Sequence"), 1);
        if (field(values, QStringLiteral("Current")).isNull())
            setField(values, QStringLiteral("Current"), true);
        if (field(values, QStringLiteral("EntryDate")).isNull())
            setField(values, QStringLiteral("EntryDate"), Clock::now());
        filled.append(values);
    }
    Change change(*this);
    QList<qint32> ids;
    // Returning here drops the Change, which also undoes events stored before the ids ran out.
    if (!addTo(change, filled, &ids))
        return false;
    if (alongside)
        alongside(ids);
    change.commit();
    return true;
}

// Writes inside the caller's Change and never commits; on false the caller must drop that Change,
// as earlier events of the list may already be written. An Event_ID of 0 or less counts as
// missing.
bool Schedule::addTo(Change &change, const QList<EventFields> &events, QList<qint32> *ids)
{
    Recordset &r = rows();
    for (EventFields values : events) {
        // Numbered one by one: the next id counts the events stored before it.
        if (NullToLong(field(values, QStringLiteral("Event_ID")), 0) <= 0) {
            const qint32 id =
                RecordIds::newEventId(db(), NullToLong(field(values, QStringLiteral("Group_ID"))));
            if (id < 0)
                return false;
            setField(values, QStringLiteral("Event_ID"), id);
        }
        insertRow(r, values);
        change.touch(dayOf(values));
        if (ids)
            ids->append(NullToLong(field(values, QStringLiteral("Event_ID"))));
    }
    return true;
}

// Uses a bare Transaction, so the rows are not read again here when a write throws;
// CancelEventAtRow does that. One signal is enough because both versions lie on the same day.
void Schedule::cancel(Recordset &rows)
{
    const int s = NullToInt(rows.value(QStringLiteral("Event_Sequence")), 0);
    Transaction tx(db().ConnectionVanto());
    const ScheduleDay day = dayOf(rows);
    rows.setValue(QStringLiteral("Current"), false);
    rows.update();
    auto copy = db().CopyRecordAsNew(rows);
    copy->setValue(QStringLiteral("Event_Sequence"), s + 1);
    copy->setValue(QStringLiteral("Type"), QStringLiteral("D"));
    // Neither version stays current: cancelling sequence 2 retires it and adds sequence 3 of type
    // "D", and DayEvents, which selects current versions, shows neither.
    copy->setValue(QStringLiteral("Current"), false);
    copy->setValue(QStringLiteral("EntryDate"), Clock::now());
    copy->update();
    tx.commit();
    emit dayChanged(day);
}

bool Schedule::repeat(Recordset &rows, const QList<int> &days)
{
    EventFields values = fieldsOf(rows);
    // Cleared so that addTo gives each copy its own id; days 2 and 4 give two separate events,
    // each starting at sequence 1. The source event stays as it is.
    setField(values, QStringLiteral("Event_ID"), QVariant());
    setField(values, QStringLiteral("Event_Sequence"), 1);
    setField(values, QStringLiteral("Type"), QStringLiteral("N"));
    QList<EventFields> copies;
    for (int day : days) {
        setField(values, QStringLiteral("Day"), day);
        setField(values, QStringLiteral("EntryDate"), Clock::now());
        copies.append(values);
    }
    const int at = rows.bookmark();
    Change change(*this);
    if (!addTo(change, copies))
        return false;
    change.commit();
    rows.setBookmark(at);
    return true;
}

bool Schedule::split(Recordset &rows, const QTime &t)
{
    const int at = rows.bookmark();
    EventFields first = fieldsOf(rows);
    setField(first, QStringLiteral("Event_ID"), QVariant());
    setField(first, QStringLiteral("Event_Sequence"), 1);
    setField(first, QStringLiteral("Type"), QStringLiteral("S"));
    // Copied before either time changes: 09:00 to 11:00 cut at 10:00 gives 09:00 to 10:00 and
    // 10:00 to 11:00.
    EventFields second = first;
    setField(first, QStringLiteral("End"), t);
    setField(second, QStringLiteral("Start"), t);

    Change change(*this);
    if (!addTo(change, {first, second}))
        return false;
    // Back to the original event first, since both the touched day and the retiring below act on
    // the current row.
    rows.setBookmark(at);
    change.touch(dayOf(rows));
    rows.setValue(QStringLiteral("Current"), false);
    rows.update();
    change.commit();
    return true;
}

// Changes the status without a new version. The day is taken before and after the write, because
// the event leaves the planned schedule and appears in the final one.
void Schedule::finalizeInPlace(Recordset &rows)
{
    const ScheduleDay before = dayOf(rows);
    rows.setValue(QStringLiteral("Activity_Status"), QStringLiteral("F"));
    rows.update();
    emit dayChanged(before);
    emit dayChanged(dayOf(rows));
}

void Schedule::finalizeOnDay(Recordset &rows, int day)
{
    Change change(*this);
    change.touch(dayOf(rows));
    EventFields values;
    // Columns are carried over by name, unlike in fieldsOf, so a column added to the table reaches
    // the final version only if it is listed here.
    for (const char *name :
         {"Group_ID", "Person_ID", "Event_ID", "Week_Beg_Date", "Vehicle_ID", "Activity_ID",
          "Location_ID", "Type", "Event_Type", "Start", "End", "Description", "Duration",
          "Involved_Persons", "Know_Act_Time", "Travel_Required"})
        values.insert(QLatin1String(name), rows.value(QLatin1String(name)));
    // Same event, next version: sequence 2 planned on day 3 and finalized on day 5 becomes
    // sequence 3 on day 5, and both days are signalled.
    values.insert(QStringLiteral("Event_Sequence"),
                  NullToInt(rows.value(QStringLiteral("Event_Sequence")), 0) + 1);
    values.insert(QStringLiteral("Current"), true);
    values.insert(QStringLiteral("Mode_Id"), rows.value(QStringLiteral("Mode_ID")));
    values.insert(QStringLiteral("EntryDate"), Clock::now());
    values.insert(QStringLiteral("Activity_Status"), QStringLiteral("F"));
    values.insert(QStringLiteral("Day"), day);
    insertRow(rows, values);
    change.touch(dayOf(values));
    rows.setValue(QStringLiteral("Current"), false);
    rows.update();
    change.commit();
}

namespace {

Seam<Schedule *> &installed()
{
    // Declared before the seam that points to it, so it is also destroyed after it.
    static Schedule own;
    static Seam<Schedule *> seam(&own);
    return seam;
}

} // namespace

Schedule &schedule()
{
    return *installed().get();
}

void setSchedule(Schedule *s)
{
    if (s)
        installed().install(s);
    else
        installed().reset();
}

Schedule *installedSchedule()
{
    return installed().get() == installed().programDefault() ? nullptr : installed().get();
}

} // namespace vanto
