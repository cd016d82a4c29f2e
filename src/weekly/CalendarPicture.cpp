/*
 * Draws a sample week into a picture by filling a real main window with made-up events and
 * grabbing it without showing it on the screen. The events stand in a table of untranslated texts,
 * which are translated as they are added, so the picture follows the translation installed at the
 * time of the call. It needs a running QApplication, and the window lives only as long as the
 * call.
 */
#include "CalendarPicture.h"

#include "frmMain.h"

#include <DailyView.h>
#include <QApplication>

namespace vanto::weekly {

namespace {

struct ExampleEvent
{
    // Selects the column through DailyViews(); the table uses 1 to 8.
    int day;
    const char *type;
    // Only marked for translation here; the lookup comes later, with the same "CalendarPicture"
    // context, which must match for the text to be found.
    const char *activity;
    const char *location;
    int begin; // minutes after midnight, -1 not known
    int end;
    // In minutes and given separately, as it can be known when the times are not: work from 8:15
    // to 17:00 is 1020 - 495 = 525, while the haircut has 30 with both times at -1.
    int duration;
};

// Planned the Sunday before: work on weekdays, a haircut some day, a few
// things whose time is not known yet.
const ExampleEvent examples[] = {
    {1, "A", QT_TRANSLATE_NOOP("CalendarPicture", "Working"),
     QT_TRANSLATE_NOOP("CalendarPicture", "Usual workplace"), 8 * 60 + 15, 17 * 60, 525},
    {1, "A", QT_TRANSLATE_NOOP("CalendarPicture", "Exercise"),
     QT_TRANSLATE_NOOP("CalendarPicture", "Fitness club"), 18 * 60, 19 * 60, 60},
    {2, "A", QT_TRANSLATE_NOOP("CalendarPicture", "Working"),
     QT_TRANSLATE_NOOP("CalendarPicture", "Usual workplace"), 8 * 60 + 15, 17 * 60, 525},
    {2, "A", QT_TRANSLATE_NOOP("CalendarPicture", "Grocery shopping"),
     QT_TRANSLATE_NOOP("CalendarPicture", "I don't know"), -1, -1, 0},
    {3, "A", QT_TRANSLATE_NOOP("CalendarPicture", "Working"),
     QT_TRANSLATE_NOOP("CalendarPicture", "Usual workplace"), 8 * 60 + 15, 17 * 60, 525},
    {3, "A", QT_TRANSLATE_NOOP("CalendarPicture", "Dentist"),
     QT_TRANSLATE_NOOP("CalendarPicture", "Dr. Ames"), 17 * 60 + 30, 18 * 60 + 15, 45},
    {4, "A", QT_TRANSLATE_NOOP("CalendarPicture", "Working"),
     QT_TRANSLATE_NOOP("CalendarPicture", "Usual workplace"), 8 * 60 + 15, 17 * 60, 525},
    {5, "A", QT_TRANSLATE_NOOP("CalendarPicture", "Working"),
     QT_TRANSLATE_NOOP("CalendarPicture", "Usual workplace"), 8 * 60 + 15, 17 * 60, 525},
    {5, "A", QT_TRANSLATE_NOOP("CalendarPicture", "Dinner with friends"),
     QT_TRANSLATE_NOOP("CalendarPicture", "I don't know"), 19 * 60, 21 * 60, 120},
    {6, "A", QT_TRANSLATE_NOOP("CalendarPicture", "Visiting family"),
     QT_TRANSLATE_NOOP("CalendarPicture", "Parents' home"), 14 * 60, 18 * 60, 240},
    {7, "A", QT_TRANSLATE_NOOP("CalendarPicture", "Church"),
     QT_TRANSLATE_NOOP("CalendarPicture", "St. Mark's"), 10 * 60, 11 * 60 + 30, 90},
    {8, "A", QT_TRANSLATE_NOOP("CalendarPicture", "Haircut"),
     QT_TRANSLATE_NOOP("CalendarPicture", "I don't know"), -1, -1, 30},
};

} // namespace

QPixmap ExampleCalendarPicture(const QSize &size)
{
    frmMain w;
    // Must be set before show(): the window then goes through showing and layout without appearing
    // on the screen.
    w.setAttribute(Qt::WA_DontShowOnScreen);
    w.setWindowTitle(QCoreApplication::translate("CalendarPicture", "Weekly Activities"));
    // A fixed Monday, so the picture does not depend on the day it is made.
    w.ShowExampleWeek(QDate(2026, 12, 21));
    // Runs on across the columns, so no two events share an id.
    int id = 1;
    for (const ExampleEvent &e : examples) {
        DailyView *column = w.DailyViews(e.day);
        const QString activity = QCoreApplication::translate("CalendarPicture", e.activity);
        const QString location = QCoreApplication::translate("CalendarPicture", e.location);
        column->AddEvent(id++, 1, QString::fromLatin1(e.type), activity, activity, e.begin, e.end,
                         e.duration, location, QString(), QString(), true);
    }
    w.resize(size);
    w.show();
    // Delivers events still waiting in the queue, such as layout requests, so that the grab shows
    // the finished layout.
    QApplication::sendPostedEvents();
    // If 800 x 600 was asked for and the grab is 808 x 600, the scaling below keeps the
    // proportions and returns 800 x 594, so the result can be slightly smaller than asked in one
    // direction.
    const QPixmap picture = w.grab();
    w.hide();
    // The tool strip may need a few pixels more than asked for with some
    // fonts; those few are scaled away, the texts stay readable.
    if (picture.width() > size.width() || picture.height() > size.height())
        return picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return picture;
}

} // namespace vanto::weekly
