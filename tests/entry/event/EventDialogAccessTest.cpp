/*
 * Checks the event dialog as assistive software sees it, in the activity layout ("A") and the
 * travel layout ("T"). Each test opens a new, shown dialog with openNew and finds its controls by
 * object name. Two tests feed tables to expectControls, which compares role, spoken text and
 * labelling question. The other two walk the Tab order and press keys in the persons list, where
 * announcements are read from the probe after each Space.
 */
#include "AccessibleProbe.h"
#include "DialogDriver.h"

#include "util/SpokenControls.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QTest>

using namespace vanto;

namespace {

// What a screen reader finds in the Activity Information dialog, in both
// its layouts: the role and name of each control, the question that labels
// it, the Tab order, and the persons list's ticks.
class EventDialogAccessTest : public EventFixture
{
protected:
    AccessibleProbe probe;

    // One expected row. The role and the spoken text must match exactly, but the label only has to
    // begin with the given words, so a long question can be cut short. A null label means that the
    // label is not checked, not that the control has none.
    struct Control
    {
        const char *name;
        QAccessible::Role role;
        const char *spoken;
        const char *label; // the start of the question that labels it, or null
    };

    // What a screen reader says the control is: on Linux a combo box's name
    // is its current entry, and its label says what it is.
    static QString spokenAs(QWidget *w)
    {
        // The interface must exist here; expectControls asserts that before it calls.
        QAccessibleInterface *i = AccessibleProbe::of(w);
        // With day 3, ComboDay has the current entry "Wednesday", so comparing its name would test
        // the value and not the question.
        if (i->role() == QAccessible::ComboBox && !AccessibleProbe::labels(w).isEmpty())
            return AccessibleProbe::labels(w).first();
        return i->text(QAccessible::Name);
    }

    void expectControls(const QObject *dlg, std::initializer_list<Control> controls)
    {
        // A failed ASSERT leaves only this helper: the remaining rows are skipped, but the calling
        // test goes on. The trace names the control in the failure text.
        for (const Control &c : controls) {
            SCOPED_TRACE(c.name);
            auto *w = control<QWidget>(dlg, QString::fromLatin1(c.name));
            QAccessibleInterface *i = AccessibleProbe::of(w);
            ASSERT_NE(i, nullptr);
            EXPECT_EQ(i->role(), c.role);
            // Only the actual text goes through spokenQuestion, so a table row holds the text as
            // it reads after that step. The label below is compared unconverted.
            EXPECT_EQ(spokenQuestion(spokenAs(w)), QString::fromUtf8(c.spoken));
            if (c.label) {
                const QStringList labels = AccessibleProbe::labels(w);
                ASSERT_FALSE(labels.isEmpty());
                EXPECT_TRUE(labels[0].startsWith(QString::fromUtf8(c.label)))
                    << labels[0].toStdString();
            }
        }
    }
};

TEST_F(EventDialogAccessTest, ActivityControlsAreNamedByTheirQuestions)
{
    auto o = openNew(scheduleRows(), "DailyViews", "A", 3);
    // A new activity opens with its time unknown, so the start and end boxes are hidden at this
    // point. Their roles and names are checked all the same.
    expectControls(
        o->dlg.get(),
        {
            {"CommandSelectActivity", QAccessible::Button, "Enter Activity",
             "1. Click here to enter the name of the activity"},
            {"TextDescription", QAccessible::EditableText,
             "2. If you did other activities during the above activity that you feel are "
             "important, please describe them in the box",
             "2. If you did other activities"},
            {"CommandSelectLocations", QAccessible::Button, "Enter Location",
             "3. Click here to enter the location"},
            {"ComboDay", QAccessible::ComboBox, "4. Select the day of the week for this activity",
             "4. Select the day"},
            {"OptionTimeKnown", QAccessible::RadioButton, "Yes", "5. Do you know"},
            {"ComboBegHr", QAccessible::ComboBox, "Start hour", nullptr},
            {"ComboBegMin", QAccessible::ComboBox, "Start minute", nullptr},
            {"OptionBegPM", QAccessible::RadioButton, "Start PM", nullptr},
            {"ComboEndHr", QAccessible::ComboBox, "End hour", nullptr},
            {"ComboEndMin", QAccessible::ComboBox, "End minute", nullptr},
            {"OptionEndAM", QAccessible::RadioButton, "End AM", nullptr},
            {"ComboDurationHr", QAccessible::ComboBox, "Duration hours", nullptr},
            {"ComboDurationMin", QAccessible::ComboBox, "Duration minutes", nullptr},
            {"ListInvolved", QAccessible::List,
             "6. Check the persons who will be/were with you at the activity", nullptr},
            {"OKButton", QAccessible::Button, "OK", nullptr},
            {"Help_Button", QAccessible::Button, "Help", nullptr},
        });
    // The question of a button is its description: its caption stays its name.
    EXPECT_EQ(AccessibleProbe::of(o->dlg->CommandSelectActivity)->text(QAccessible::Description),
              "1. Click here to enter the name of the activity");
}

// TextDescription, ComboDay and ListInvolved serve both layouts, and their questions must change
// with the event type: the description is question 3 here and 2 for an activity, the persons list
// 7 and not 6.
TEST_F(EventDialogAccessTest, TravelControlsAreNamedByTheirQuestions)
{
    auto o = openNew(scheduleRows(), "DailyViews", "T", 3);
    expectControls(
        o->dlg.get(),
        {
            {"DataComboTravelMode", QAccessible::ComboBox, "1. Select transportation",
             "1. Select transportation"},
            {"txtOrigin", QAccessible::EditableText, "Origin", "Origin"},
            {"txtDestination", QAccessible::EditableText, "Destination", "Destination"},
            {"TextDescription", QAccessible::EditableText,
             "3. If you did other activities while you were traveling that you feel are "
             "important, describe them in the box.",
             "3. If you did other activities"},
            {"ComboDay", QAccessible::ComboBox, "4. Select the day of the week for this travel",
             "4. Select the day"},
            {"ComboTravelHr", QAccessible::ComboBox, "Departure hour", nullptr},
            {"ComboTravelMin", QAccessible::ComboBox, "Departure minute", nullptr},
            {"OptionTravelAM", QAccessible::RadioButton, "Departure AM", nullptr},
            {"ComboTravelDurationHr", QAccessible::ComboBox, "Travel duration hours", nullptr},
            {"ComboTravelDurationMin", QAccessible::ComboBox, "Travel duration minutes", nullptr},
            {"ListInvolved", QAccessible::List,
             "7. Check the persons who will be/were with you in the travel", nullptr},
        });
}

// Hidden controls are no Tab stops, so the activity order has no start or end boxes while the time
// is unknown. Of a radio pair only the checked button is listed, here OptionTimeUnknown or
// OptionTravelAM.
TEST_F(EventDialogAccessTest, TabFollowsTheNumberedQuestionsThenOkCancelHelp)
{
    const struct
    {
        const char *type;
        // The first entry is also the expected initial focus and the place where the walk starts.
        QStringList order;
    } cases[] = {
        {"A",
         {"CommandSelectActivity", "TextDescription", "CommandSelectLocations", "ComboDay",
          "OptionTimeUnknown", "ComboDurationHr", "ComboDurationMin", "ListInvolved", "OKButton",
          "CancelButton", "Help_Button"}},
        {"T",
         {"DataComboTravelMode", "txtOrigin", "txtDestination", "TextDescription", "ComboDay",
          "ComboTravelHr", "ComboTravelMin", "OptionTravelAM", "ComboTravelDurationHr",
          "ComboTravelDurationMin", "ListInvolved", "OKButton", "CancelButton", "Help_Button"}},
    };
    for (const auto &c : cases) {
        auto o = openNew(scheduleRows(), "DailyViews", c.type, 3);
        // It opens on its first question.
        ASSERT_NE(o->dlg->focusWidget(), nullptr);
        EXPECT_EQ(o->dlg->focusWidget()->objectName(), c.order.first()) << c.type;
        QWidget *first = control<QWidget>(o->dlg.get(), c.order.first());
        // Whole lists are compared, so an extra stop fails just as a missing or misplaced one
        // does.
        EXPECT_EQ(AccessibleProbe::tabCycle(o->dlg.get(), first), c.order) << c.type;
    }
}

// A tick by the keyboard is heard as a check box's would be.
TEST_F(EventDialogAccessTest, ATickInThePersonsListIsAnnounced)
{
    auto o = openNew(scheduleRows(), "DailyViews", "A", 3);
    QListWidget *list = o->dlg->ListInvolved;
    ASSERT_GT(list->count(), 0);
    // Keyboard focus takes effect only in an active window, so the test waits for activation
    // before it focuses the list.
    o->dlg->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(o->dlg.get()));
    list->setFocus(Qt::TabFocusReason);
    // Home makes the first row current, so currentItem() below is not null.
    QTest::keyClick(list, Qt::Key_Home);
    const QString person = list->currentItem()->text();
    QAccessibleInterface *item = AccessibleProbe::of(list)->child(list->currentRow());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(QAccessible::Name), person);
    EXPECT_TRUE(item->state().checkable);
    EXPECT_FALSE(item->state().checked);
    // Drops what opening, focusing and Home announced, so the next take() shows the effect of
    // Space.
    probe.take();

    QTest::keyClick(list, Qt::Key_Space);
    EXPECT_TRUE(probe.take().contains("checked " + person));
    // The same interface is asked again after each key, so it must report the item's present state
    // and not the one it was obtained with.
    EXPECT_TRUE(item->state().checked);
    QTest::keyClick(list, Qt::Key_Space);
    EXPECT_TRUE(probe.take().contains("unchecked " + person));
    EXPECT_FALSE(item->state().checked);
}

} // namespace
