#pragma once

#include <QDate>
#include <QList>
#include <QObject>
#include <QString>
#include <QTime>
#include <QVariantMap>
#include <functional>
#include <optional>

namespace vanto {

class DEVanto;
class Recordset;

// One member's events of one day of a week in one schedule: what a day view
// shows.
struct ScheduleDay
{
    qint32 groupId = 0;
    qint32 personId = 0;
    QDate weekBegin;
    int day = 0;    // 1 Monday .. 7 Sunday, 8 any day
    QString status; // "T" planned, "F" final
    bool operator==(const ScheduleDay &) const = default;
};

// One stored version of an event.
struct EventVersion
{
    qint32 groupId = 0;
    qint32 personId = 0;
    qint32 eventId = 0;
    qint32 sequence = 0;
};

// A Schedule row's values by column name (names compare without regard to
// case, as the table's do).
using EventFields = QVariantMap;

// The household's schedule: every stored change of events goes through it,
// and it tells the views which days changed. Each change is one
// transaction; the signal follows its commit, once per day it touched (the
// day a version left and the day it went to). A failed write throws, rolls
// back and leaves the program's Schedule rows read again; nothing is
// signalled then.
//
// The row-based changes act on the program's Schedule rows standing on the
// event (as FindSelectedEvent leaves them).
class Schedule : public QObject
{
    Q_OBJECT
public:
    // db: nullptr for the program's database at the time of each change.
    explicit Schedule(DEVanto *db = nullptr, QObject *parent = nullptr);

    // Stores values as a new row: a new event, or the next version of one
    // when replaces names the version in force, which then stops being
    // current.
    void storeVersion(const EventFields &values, const std::optional<EventVersion> &replaces);

    // Stores new events, numbered in turn from the household's next event
    // id when Event_ID is missing; Event_Sequence defaults to 1, Current to
    // true and EntryDate to now. False when no id is left (the member was
    // told); then nothing is stored. alongside, when given, runs in the same
    // transaction with the events' ids in their order, for rows kept with
    // them; if it throws, nothing is stored.
    bool addEvents(const QList<EventFields> &events,
                   const std::function<void(const QList<qint32> &ids)> &alongside = {});

    // Retires the version the rows stand on and stores a cancelled ("D")
    // version after it.
    void cancel(Recordset &rows);
    // Copies the rows' event to each day as a new event ("N"). False when no
    // id is left.
    bool repeat(Recordset &rows, const QList<int> &days);
    // Cuts the rows' event at t into two new events ("S") and retires it.
    // False when no id is left.
    bool split(Recordset &rows, const QTime &t);
    // Makes the version the rows stand on final in place.
    void finalizeInPlace(Recordset &rows);
    // Replaces the planned version the rows stand on by a final version on
    // the given day.
    void finalizeOnDay(Recordset &rows, int day);

signals:
    void dayChanged(const vanto::ScheduleDay &day);

private:
    class Change;
    bool addTo(Change &change, const QList<EventFields> &events, QList<qint32> *ids = nullptr);
    DEVanto &db() const;
    Recordset &rows() const;

    DEVanto *m_db;
};

// The program's schedule.
Schedule &schedule();
// Installs s (not owned); nullptr restores the program's own.
void setSchedule(Schedule *s);
// The installed one, nullptr for the program's own.
Schedule *installedSchedule();

} // namespace vanto
