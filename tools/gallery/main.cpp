// Lays out one day of a person's schedule in a day view, in the calendar
// and in the list layout, and saves each as a PNG.

#include "DailyView.h"
#include "QuivaEvent.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTextStream>

namespace {

struct Event
{
    int id;
    const char *type;
    const char *description;
    int beg;
    int end;
    int duration;
    const char *location;
    const char *accompany;
    const char *mode;
};

// A weekday with trips, an overlap at lunch and two events whose times the
// person did not know.
const Event Day[] = {
    {1, "A", "Sleeping", 0, 420, 420, "Home", "Alone", ""},
    {2, "A", "Breakfast", 420, 450, 30, "Home", "Family", ""},
    {3, "T", "", 450, 475, 25, "", "Alone", "Car (driver)"},
    {4, "A", "Working", 480, 720, 240, "Office downtown", "Colleagues", ""},
    {5, "A", "Lunch", 720, 780, 60, "Corner cafe", "Colleagues", ""},
    {6, "A", "Phone call with bank", 750, 790, 40, "Corner cafe", "Alone", ""},
    {7, "A", "Working", 790, 1020, 230, "Office downtown", "Colleagues", ""},
    {8, "T", "", 1020, 1050, 30, "", "Alone", "Bus"},
    {9, "A", "Grocery shopping", 1060, -1, 0, "Supermarket", "Spouse", ""},
    {10, "A", "Visiting friends", -1, -1, 0, "Friend's home", "Family", ""},
};

void fill(DailyView &view)
{
    view.Clear();
    for (const Event &e : Day) {
        view.AddEvent(e.id, 1, QString::fromLatin1(e.type), QString::fromLatin1(e.description),
                      QStringLiteral("1001"), e.beg, e.end, e.duration,
                      QString::fromLatin1(e.location), QString::fromLatin1(e.accompany),
                      QString::fromLatin1(e.mode), true);
    }
}

// Selects a block the way a person does: a click on it.
void click(QWidget *widget)
{
    const QPointF at(widget->width() / 2.0, 4);
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}

bool save(QWidget &widget, const QDir &dir, const QString &name)
{
    const QString path = dir.filePath(name);
    if (!widget.grab().save(path)) {
        QTextStream(stderr) << "cannot write " << path << '\n';
        return false;
    }
    QTextStream(stdout) << path << '\n';
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: dayview-gallery OUTDIR\n";
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath(QStringLiteral("."))) {
        QTextStream(stderr) << "cannot make " << dir.path() << '\n';
        return 1;
    }

    DailyView view;
    view.setActivityDate(QDate(2002, 3, 4));
    view.setIsTimeScaleFormat(true);
    view.setMinuteHeight(8);
    view.setFinalMinHeight(22);
    fill(view);
    // As the hosts do: the second set takes the heights just given.
    view.setIsTimeScaleFormat(true);
    view.setBackColor(0x80000018);
    view.show();
    click(view.findChild<QuivaEvent *>(QStringLiteral("Events(5)")));

    bool ok = true;
    view.setScrollBarValue(6 * 60 * 22);
    ok &= save(view, dir, QStringLiteral("dayview-calendar.png"));
    view.setScrollBarValue(16 * 60 * 22);
    ok &= save(view, dir, QStringLiteral("dayview-calendar-evening.png"));
    view.setIsTimeScaleFormat(false);
    view.setScrollBarValue(0);
    ok &= save(view, dir, QStringLiteral("dayview-list.png"));
    return ok ? 0 : 1;
}
