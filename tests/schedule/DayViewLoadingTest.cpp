#include "ScheduleFixture.h"

#include "schedule/DecisionQuestions.h"
#include "schedule/views/DayViewLoading.h"
#include "schedule/views/EventDialog.h"
#include "schedule/views/ListSelectionWidgets.h"
#include "schedule/views/TimeCombos.h"

#include <DailyView.h>
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QuivaEvent.h>

using namespace vanto;

namespace {

// Stands in for the event window: it keeps the type passed to each call, so a test can tell which
// kind of event was asked for without opening anything.
struct RecordingDialog : EventDialog
{
    QStringList types;
    void ShowEventDialog(Recordset &, DailyView &, const QString &type) override { types << type; }
};

class DayViewLoadingTest : public ScheduleFixture
{
protected:
    void SetUp() override
    {
        ScheduleFixture::SetUp();
        // Must be in place before EditOrAddEvent runs, since that call reaches the dialog through
        // this registration.
        setEventDialog(&dialog);
        view.setTwipsSize(QSize(2400, 6000));
        view.setDayNumber(1);
        view.setActivityType("T");
        const QString cols = "Day, Current, Activity_Status, Event_Type, Activity_ID, Start, "
                             "\"End\", Know_Act_Time";
        // Events 1 and 2 share 9:30 to 10:00, which is what the overlap flag of LoadDailyView is
        // tested on. Event 3 has the times of event 2 but status F, so it shows only when the
        // view's activity type is F.
        addEvent(1, 1, cols, "1, 1, 'T', 'A', 901, '09:00:00', '10:00:00', 1");
        addEvent(2, 1, cols, "1, 1, 'T', 'A', 901, '09:30:00', '11:00:00', 1");
        addEvent(3, 1, cols, "1, 1, 'F', 'A', 901, '09:30:00', '11:00:00', 1");
    }

    // Clicks the block of an event, as the member does to select it.
    void clickEvent(int eventId)
    {
        // Only visible blocks count, so the view has to be shown and loaded first. FAIL leaves
        // just this helper, not the calling test, so a test that relies on the selection should
        // check it itself.
        for (QuivaEvent *block : view.findChildren<QuivaEvent *>()) {
            if (block->isVisible() && block->EventID() == eventId) {
                QTest::mouseClick(block, Qt::LeftButton, {}, QPoint(5, 5));
                return;
            }
        }
        FAIL() << "no visible block for event " << eventId;
    }

    DailyView view;
    RecordingDialog dialog;
};

TEST_F(DayViewLoadingTest, LoadsTheDayInItsLayout)
{
    // With true both overlapping events stay; the later call with false keeps only one of them.
    LoadDailyView(view, true);
    EXPECT_EQ(view.Count(), 2);
    EXPECT_FALSE(view.IsTimeScaleFormat()) << "plans are a list";
    EXPECT_EQ(view.MinuteHeight(), 8);
    EXPECT_EQ(view.FinalMinHeight(), 22);

    LoadDailyView(view, false);
    EXPECT_EQ(view.Count(), 1) << "the overlapping second event is left out";

    view.setActivityType("F");
    // The refresh picks up the new activity type: the count now comes from event 3 alone, and the
    // layout changes from list to time scale.
    RefreshDailyView(view);
    EXPECT_TRUE(view.IsTimeScaleFormat()) << "the final schedule is a time scale";
    EXPECT_EQ(view.Count(), 1);
}

TEST_F(DayViewLoadingTest, SelectingDescribesAndCancellingRemoves)
{
    view.show();
    LoadDailyView(view, true);
    QPlainTextEdit box;
    box.setPlainText("old");
    // With no selection the box is emptied rather than left alone, so the text of an earlier event
    // can't linger.
    DescribeSelectedEvent(view, box);
    EXPECT_EQ(box.toPlainText(), "") << "nothing selected";

    clickEvent(2);
    ASSERT_EQ(view.SelEventID(), 2);
    DescribeSelectedEvent(view, box);
    EXPECT_TRUE(box.toPlainText().contains("Post office\nNo Location\nfrom 9:30 am to 11:00 am"))
        << box.toPlainText().toStdString();
    EXPECT_EQ(db->command("Schedule").value("Event_ID").toInt(), 2) << "the rows stand on it";

    // Cancelling doesn't just drop the block: a row with sequence 2 now exists for event 2, with
    // Type D and Current 0, which the query joins to "D0".
    CancelSelectedEvent(view);
    EXPECT_EQ(view.Count(), 1);
    EXPECT_EQ(scalar("select Type || Current from Schedule where Event_ID = 2 and "
                     "Event_Sequence = 2"),
              QVariant("D0"));
}

TEST_F(DayViewLoadingTest, DoubleClickActionAsksWhatIsMeant)
{
    view.show();
    LoadDailyView(view, true);
    view.Unselect();
    // One answer per call: Yes opens the dialog for "A", No for "T", and Cancel opens none but
    // shows a help message. That makes three questions plus one message, hence four prompts but
    // two recorded types.
    prompts.answer(MsgAnswer::Yes).answer(MsgAnswer::No).answer(MsgAnswer::Cancel);
    EditOrAddEvent(view);
    EditOrAddEvent(view);
    EditOrAddEvent(view);
    EXPECT_EQ(dialog.types, QStringList({"A", "T"}));
    ASSERT_EQ(prompts.shown().size(), 4);
    EXPECT_EQ(prompts.shown()[0].title, "Event Type");
    EXPECT_EQ(prompts.shown()[0].buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(prompts.shown()[3].text, "Please go to Help to search for instructions.");

    clickEvent(1);
    EditOrAddEvent(view);
    EXPECT_EQ(dialog.types.last(), "") << "a selected event opens for editing";
}

TEST(TimeCombos, ListsShowAndGiveBackTimes)
{
    QComboBox hour, minute;
    hour.addItem("(?)");
    minute.addItem("(?)");
    for (int h = 1; h <= 12; ++h)
        hour.addItem(QString::number(h));
    for (int m = 0; m < 60; m += 5)
        minute.addItem(QString("%1").arg(m, 2, 10, QChar('0')));
    QWidget options; // AM and PM exclude each other as siblings
    QRadioButton am(&options), pm(&options);

    // Entry 0 is "(?)", so hour index 12 is "12" and minute index 1 is "00". The last argument
    // marks an end time: 12:00 AM then means 23:59:59 instead of 0:00.
    hour.setCurrentIndex(12); // "12"
    minute.setCurrentIndex(1);
    am.setChecked(true);
    EXPECT_EQ(TimeFromCombos(hour, minute, am, pm, true).time(), QTime(23, 59, 59));
    EXPECT_EQ(TimeFromCombos(hour, minute, am, pm, false).time(), QTime(0, 0));
    // Hour index 7 is "7" and minute index 5 is (5 - 1) * 5 = 20, so with PM the result is 19:20.
    hour.setCurrentIndex(7);
    minute.setCurrentIndex(5);
    pm.setChecked(true);
    EXPECT_EQ(TimeFromCombos(hour, minute, am, pm, false).time(), QTime(19, 20));

    // Pairing runs through the lists' own change handling, as in the dialogs.
    QObject::connect(&hour, &QComboBox::currentIndexChanged,
                     [&] { PairTimeCombos(hour, minute, true); });
    QObject::connect(&minute, &QComboBox::currentIndexChanged,
                     [&] { PairTimeCombos(hour, minute, false); });
    minute.setCurrentIndex(0);
    EXPECT_EQ(hour.currentIndex(), 0) << "minute unknown: hour follows";
    hour.setCurrentIndex(3);
    EXPECT_EQ(minute.currentIndex(), 1) << "hour chosen: minute shows 00";
}

TEST(ListSelectionWidgets, DecodeApplyAndEncode)
{
    QListWidget list;
    for (int id : {1, 2, 5, 1000}) {
        auto *item = new QListWidgetItem(QString::number(id), &list);
        item->setData(Qt::UserRole, id);
        item->setCheckState(Qt::Unchecked);
    }
    // Ids are matched whole: "12" in the text ticks neither 1 nor 2, and only 1000 is found. The
    // flags follow the order of the list items.
    const QVector<bool> flags = DecodeListSelection(list, QVariant("|12|1000|:"));
    EXPECT_EQ(flags.size(), 4);
    EXPECT_EQ(flags, QVector<bool>({false, false, false, true}));
    list.item(1)->setCheckState(Qt::Checked);
    list.item(2)->setSelected(true);
    // The returned text is built from the flags passed in, so id 2, ticked by hand just before, is
    // missing here but does appear when the list itself is encoded.
    EXPECT_EQ(ApplyListSelection(list, flags, 4), "|1000|:");
    EXPECT_EQ(list.item(3)->checkState(), Qt::Checked);
    EXPECT_EQ(EncodeListSelection(list), "|2|1000|:") << "others stay ticked; highlight is no tick";
    // A null stored value decodes to no selection, which encodes as "|:".
    EXPECT_EQ(ApplyListSelection(list, DecodeListSelection(list, QVariant()), 4), "|:");
}

} // namespace
