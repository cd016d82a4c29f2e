/*
 * Builds the pages of the instruction slide show from constant tables. Each table lists a page's
 * lines from top to bottom, each with a look and an English text; MakeInstructionPage walks the
 * table and lets lineWidget turn every line into a label. Texts are marked for translation in the
 * tables but translated only when a page is built, so the language has to be set up before that.
 * The calendar picture is the exception: its label is made with the page, but the drawing waits
 * until the label is shown.
 */
#include "InstructionPages.h"

#include "windowkit/ShellArt.h"
#include "windowkit/WidgetNames.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

namespace vanto {

namespace {

// How a line is drawn and, for the last kinds, where it stands. A new look needs a case in
// lineWidget, or it is drawn like Plain.
enum class Look
{
    Heading,
    Plain,
    Red,
    RedBold,
    // Right-aligned and blue; together with the page counter it is pushed to the bottom of the
    // page.
    NextHint,
    // Stands for the calendar picture; the line's text is not used.
    Picture,
    // The look of a counter line such as "1 of 6", not the number of pages, which is
    // InstructionPageCount.
    PageCount
};

struct Line
{
    Look look;
    // The untranslated English, which also serves as the key for the translation. It points to a
    // string literal, so nothing has to free it.
    const char *text;
};

// The texts of each page, top to bottom, translated when shown.
const Line page0[] = {
    {Look::Heading, QT_TRANSLATE_NOOP("InstructionPages", "On the beginning Sunday....")},
    {Look::Plain,
     QT_TRANSLATE_NOOP(
         "InstructionPages",
         "On the first Sunday, please enter activities you know you will be doing on each day of "
         "the "
         "coming week (from Monday to next Sunday). These activities may include your regular "
         "activities (for example, work, school classes, regular exercise, pickup and drop off "
         "children, ...), appointments you had made, and other activities you had thought about "
         "doing before you run this program. Whatever you enter should be something that you "
         "already "
         "knew or thought about. Please do not intentionally plan and add more activities at this "
         "moment.")},
    {Look::Plain,
     QT_TRANSLATE_NOOP(
         "InstructionPages",
         "You do NOT need to enter activities such as when you are going to eat, sleep, or "
         "shower/dress. But, if you know you will have a lunch meeting or if you are going out to "
         "dinner with friends or family, you should enter those activities.  ")},
    {Look::NextHint, QT_TRANSLATE_NOOP("InstructionPages", "Next -->")},
    {Look::PageCount, QT_TRANSLATE_NOOP("InstructionPages", "1 of 6")},
};

// Tables count from 0 and the visible counters from 1, so this one says "2 of 6". The counters are
// plain texts: adding or removing a page means changing the counter line of every table.
const Line page1[] = {
    {Look::Plain,
     QT_TRANSLATE_NOOP(
         "InstructionPages",
         "For each activity, you only need to enter known details.  For example, I know I will go "
         "grocery shopping on Friday, but I have not thought about exactly when or where I will "
         "go.  "
         "In that case I would enter grocery shopping on Friday but leave location and time as [I "
         "don't know]. Moreover, if I thought about getting a haircut sometime this week, but "
         "right "
         "now I have not determined on which day it will be, I should enter this activity under "
         "the "
         "[Any Day] column.  At this moment, do NOT force yourself to come up with all the "
         "details. ")},
    {Look::Red,
     QT_TRANSLATE_NOOP(
         "InstructionPages",
         "Please note, if you are going to enter an activity that will last through the next day, "
         "for "
         "example, night shift work from 9PM to 5AM of the next day, you should enter two separate "
         "work activities. One begins at 9PM and ends at 12AM (midnight), one begins at 12AM to "
         "5AM "
         "of the next day.")},
    {Look::Plain,
     QT_TRANSLATE_NOOP("InstructionPages", "The next page shows your Weekly Calendar, where you "
                                           "are going to enter known activities.")},
    {Look::NextHint, QT_TRANSLATE_NOOP("InstructionPages", "Next   -->")},
    {Look::PageCount, QT_TRANSLATE_NOOP("InstructionPages", "2 of 6")},
};

// The text is empty because lineWidget returns the picture before it would translate anything.
const Line page2[] = {
    {Look::Picture, ""},
    {Look::PageCount, QT_TRANSLATE_NOOP("InstructionPages", "3 of 6")},
};

// From the picture page on the tables have no next hint, so the counter alone stands at the
// bottom.
const Line page3[] = {
    {Look::Heading, QT_TRANSLATE_NOOP("InstructionPages", "Repeat Activity")},
    {Look::Plain,
     QT_TRANSLATE_NOOP(
         "InstructionPages",
         "If an activity repeats on certain days of the week (e.g., work repeats from Monday to "
         "Friday), you don't need to enter it over and over again. You can enter this activity on "
         "the "
         "day it first appears in the week (e.g., Monday). Then, when the activity shows up in a "
         "box, "
         "click on it to highlight it, then go to Edit / Repeat Event to copy it to multiple "
         "days. ")},
    {Look::Heading, QT_TRANSLATE_NOOP("InstructionPages", "Send data")},
    {Look::Plain,
     QT_TRANSLATE_NOOP(
         "InstructionPages",
         "To send data, you need to connect to the Internet.  If you use a modem, you have to dial "
         "up "
         "and establish a connection first. When the connection is ready (or you have a constant "
         "connection), go to File / Send data.")},
    {Look::PageCount, QT_TRANSLATE_NOOP("InstructionPages", "4 of 6")},
};

// Two headings split this page into parts. Its numbered list runs on into the next table, so a
// point added here shifts the numbers there.
const Line page4[] = {
    {Look::Heading, QT_TRANSLATE_NOOP("InstructionPages", "Exit")},
    {Look::Plain,
     QT_TRANSLATE_NOOP("InstructionPages", "After you send data to us, you are finished with data "
                                           "entry for the first Sunday. You can "
                                           "exit the program by clicking File / Exit. ")},
    {Look::Heading,
     QT_TRANSLATE_NOOP(
         "InstructionPages",
         "Now please think about what activities you will do next week.  Please remember,")},
    {Look::RedBold,
     QT_TRANSLATE_NOOP(
         "InstructionPages",
         "1. You should enter those activities that you know about now.  Do not intentionally plan "
         "and enter more activities than those you had thought about before you ran the "
         "program. ")},
    {Look::RedBold,
     QT_TRANSLATE_NOOP("InstructionPages", "2. If there is some detail (e.g., location, start, or "
                                           "end time) of an activity that you do "
                                           "not know yet, leave it as [I don't know]. ")},
    {Look::RedBold,
     QT_TRANSLATE_NOOP(
         "InstructionPages",
         "3. If there is an activity you know you will do sometime this week but right now you are "
         "not sure on which day it will be, please do not force yourself to make a decision to do "
         "it "
         "on a certain day now. Just enter this activity under the [Any Day] Column.  ")},
    {Look::PageCount, QT_TRANSLATE_NOOP("InstructionPages", "5 of 6")},
};

// Continues the numbering of the page before with points 4 and 5.
const Line page5[] = {
    {Look::RedBold,
     QT_TRANSLATE_NOOP(
         "InstructionPages",
         "4. You do NOT need to enter breakfast, lunch, dinner at home, shower, and night sleep in "
         "your Weekly Calendar.")},
    {Look::RedBold, QT_TRANSLATE_NOOP("InstructionPages",
                                      "5. If you are going to enter an activity that repeats "
                                      "several times in a week, go to Edit / "
                                      "Repeat Event. This will save you some data entry time.")},
    {Look::Plain,
     QT_TRANSLATE_NOOP(
         "InstructionPages",
         "If you have any questions, you can access online help by clicking on Help on top of the "
         "window. If you think you might forget the messages you just read, the content of the "
         "above "
         "slide show is also included in the User Manual. You can also call or email our survey "
         "assistant. The phone number is listed on the box that comes with the CD.")},
    {Look::Plain,
     QT_TRANSLATE_NOOP(
         "InstructionPages",
         " Please click Finish and begin entering activities on your weekly calendar.")},
    {Look::PageCount, QT_TRANSLATE_NOOP("InstructionPages", "6 of 6")},
};

// A table together with its length, so that tables of different lengths fit into one array. It
// only points to the table and owns nothing.
struct PageText
{
    const Line *lines;
    int count;
};

// The compiler takes N from the array itself, so a line added to a table is counted without
// further change: page0 gives 5, page2 gives 2 and page4 gives 7.
template <int N> PageText text(const Line (&lines)[N])
{
    return {lines, N};
}

// The position here is the page number MakeInstructionPage takes. The entries must keep pace with
// InstructionPageCount: too many do not compile, while too few leave entries with a count of 0,
// which show as blank pages.
const PageText pages[InstructionPageCount] = {text(page0), text(page1), text(page2),
                                              text(page3), text(page4), text(page5)};

// The calendar's picture, drawn when its page is first shown: drawing it
// builds a whole weekly calendar off screen, which the dialog need not wait
// for before its first page. It keeps the picture's room from the start, so
// the dialog has its size before.
class CalendarPictureLabel : public QLabel
{
public:
    // Without this, a label that has no pixmap yet would ask for hardly any room, and the layout
    // would change once the picture arrived.
    QSize sizeHint() const override { return InstructionPictureSize; }

protected:
    void showEvent(QShowEvent *e) override
    {
        // The pixmap is still null at the first show only; later shows, as when the member pages
        // back, reuse the drawn picture.
        if (pixmap().isNull())
            setPixmap(WeeklyCalendarPicture(InstructionPictureSize));
        QLabel::showEvent(e);
    }
};

// Returns a widget without a parent; adding it to the page's layout gives it one, and with that an
// owner.
QWidget *lineWidget(const Line &line)
{
    // Handled apart because it needs another class of label and has no text to translate.
    if (line.look == Look::Picture) {
        auto *picture = new CalendarPictureLabel;
        picture->setObjectName(QStringLiteral("PictureCalendar"));
        picture->setAlignment(Qt::AlignCenter);
        // A picture has no text a screen reader could read out, so the name and the description
        // carry its content.
        picture->setAccessibleName(
            QCoreApplication::translate("InstructionPages", "Picture of the weekly calendar"));
        picture->setAccessibleDescription(QCoreApplication::translate(
            "InstructionPages", "One column for each day from Monday to Sunday and one for "
                                "activities of no fixed day, each event a block in its day."));
        return picture;
    }
    auto *label = new QLabel;
    // The context must be the one named in the tables' QT_TRANSLATE_NOOP marks; with another the
    // lookup fails and the English text appears.
    label->setText(QCoreApplication::translate("InstructionPages", line.text));
    // The paragraphs are single long lines, and without wrapping each would ask for its full
    // width.
    label->setWordWrap(true);
    switch (line.look) {
    case Look::Heading:
        setBold(label);
        break;
    case Look::Red:
        setTextColor(label, strongRed());
        break;
    case Look::RedBold:
        setTextColor(label, strongRed());
        setBold(label);
        break;
    case Look::NextHint:
        label->setAlignment(Qt::AlignRight);
        setTextColor(label, labelBlue());
        break;
    case Look::PageCount:
        label->setAlignment(Qt::AlignRight);
        setTextColor(label, QColor(96, 96, 96));
        break;
    // Plain text keeps the label's normal look.
    default:
        break;
    }
    return label;
}

} // namespace

// The page comes back without a parent, so the caller has to place it in one or delete it.
QWidget *MakeInstructionPage(int page)
{
    auto *w = new QWidget;
    // The name carries the number counted from 0, so the first page is "Page0".
    w->setObjectName(QStringLiteral("Page%1").arg(page));
    auto *layout = new QVBoxLayout(w);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    // This has to come before the table is indexed. A number outside the range, such as -1 or
    // InstructionPageCount itself, gives an empty page rather than a null pointer.
    if (page < 0 || page >= InstructionPageCount)
        return w;
    const PageText &t = pages[page];
    bool atBottom = false;
    for (int i = 0; i < t.count; ++i) {
        // The hint and the page counter sit at the bottom of every page.
        const Look look = t.lines[i].look;
        // The stretch goes in once, before the first bottom line. On page 0 that is the hint, and
        // the counter follows right below it; a second stretch would pull the two apart. On page
        // 3, which has no hint, it comes before the counter.
        if (!atBottom && (look == Look::NextHint || look == Look::PageCount)) {
            // Takes up the spare height, so the texts stay at the top however tall the page is.
            layout->addStretch(1);
            atBottom = true;
        }
        layout->addWidget(lineWidget(t.lines[i]));
    }
    return w;
}

} // namespace vanto
