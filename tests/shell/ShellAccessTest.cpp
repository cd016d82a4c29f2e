/*
 * Shows the login, member choice and instruction windows and compares what Qt's accessibility
 * interfaces report with the texts and order expected. The fixture fills group 21 with two members
 * before each test. The first two tests share expectControls for role, spoken name and label, then
 * walk the Tab order. The instruction tests turn pages and look at the page on top, one of them
 * also reading the change events the probe has recorded.
 */
#include "AccessibleProbe.h"
#include "QtPrinters.h"
#include "ShellFixture.h"

#include "shell/frmDialogScheInst.h"
#include "shell/frmDialogSelectPerson.h"
#include "shell/frmLogin.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>

using namespace vanto;

namespace {

// What a screen reader finds in the windows before the calendar: the role
// and name of each control, the label linked to it, and the Tab order.
class ShellAccessTest : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        addGroup(21, "2100", "1", true);
        addMember(21, 1, "Ann", "Smith");
        addMember(21, 2, "Bob", "Smith");
        db->OpenGroupMembers(21);
    }

    struct Control
    {
        const char *name;
        QAccessible::Role role;
        const char *spoken;
        const char *label; // the label linked to it, or null
    };

    // Looks up each control by object name and asks Qt for its interface. A control that is not
    // there throws out of control() and ends the test, but a failed ASSERT_NE only returns from
    // this helper, so the caller still runs its later checks.
    void expectControls(QWidget *window, std::initializer_list<Control> controls)
    {
        window->show();
        for (const Control &c : controls) {
            SCOPED_TRACE(c.name);
            auto *w = control<QWidget>(window, QString::fromLatin1(c.name));
            QAccessibleInterface *i = AccessibleProbe::of(w);
            ASSERT_NE(i, nullptr);
            EXPECT_EQ(i->role(), c.role);
            EXPECT_EQ(i->text(QAccessible::Name), QString::fromUtf8(c.spoken));
            // A null label means the relation is not checked, not that the control must have none.
            if (c.label) {
                EXPECT_EQ(AccessibleProbe::labels(w), QStringList{QString::fromUtf8(c.label)});
            }
        }
    }

    // Built with the fixture, before SetUp runs, so accessibility is already on when a test
    // creates its window.
    AccessibleProbe probe;
};

TEST_F(ShellAccessTest, LoginWindow)
{
    frmLogin login;
    expectControls(&login, {
                               {"txtUserName", QAccessible::EditableText, "Group Id:", "Group Id:"},
                               {"txtPassword", QAccessible::EditableText, "Password:", "Password:"},
                               {"CommandOK", QAccessible::Button, "OK", nullptr},
                               {"CommandCancel", QAccessible::Button, "Cancel", nullptr},
                           });
    // Both text fields have the role EditableText; only this state tells a listener that typing
    // here is hidden.
    EXPECT_TRUE(
        AccessibleProbe::of(login.findChild<QWidget *>("txtPassword"))->state().passwordEdit);
    // The walk ends when the focus is back on txtUserName, so a further control in the Tab order
    // would appear as an extra name and fail the comparison.
    EXPECT_EQ(AccessibleProbe::tabCycle(&login, login.findChild<QWidget *>("txtUserName")),
              QStringList({"txtUserName", "txtPassword", "CommandOK", "CommandCancel"}));
}

TEST_F(ShellAccessTest, MemberChoice)
{
    frmDialogSelectPerson select;
    expectControls(&select, {
                                {"ListPersons", QAccessible::List, "Household members", nullptr},
                                {"ButtonSelect", QAccessible::Button, "OK", nullptr},
                                {"cmd_Help_CurrentMember", QAccessible::Button, "Help", nullptr},
                            });
    auto *list = control<QListWidget>(&select, "ListPersons");
    QAccessibleInterface *members = AccessibleProbe::of(list);
    // Item views have no label relations: the instruction is the description.
    EXPECT_EQ(members->text(QAccessible::Description),
              "Click on the name of the person who is about to enter data and press OK");
    // The loop below uses a row number as a child number, so the counts must agree before child(i)
    // is used.
    ASSERT_EQ(members->childCount(), list->count());
    for (int i = 0; i < list->count(); ++i) {
        EXPECT_EQ(members->child(i)->role(), QAccessible::ListItem);
        EXPECT_EQ(members->child(i)->text(QAccessible::Name), list->item(i)->text());
    }
    EXPECT_EQ(AccessibleProbe::tabCycle(&select, list),
              QStringList({"ListPersons", "ButtonSelect", "cmd_Help_CurrentMember"}));
}

// The buttons keep the focus while Return turns the pages: each new page is
// told as the focused button's new description.
TEST_F(ShellAccessTest, InstructionPagesAreToldAsTheyTurn)
{
    // Five presses of Return lead from page index 0 to index 5, which is why the loop counts from
    // 1.
    frmDialogScheInst inst(0, 5);
    inst.show();
    inst.activateWindow();
    // Activation is only a request to the window system, so the test waits until it has taken
    // effect before sending keys.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&inst));
    auto *pages = control<QStackedWidget>(&inst, "Pages");
    for (int page = 1; page <= 5; ++page) {
        // Empties the record, so that a "described" entry found at the end of this round comes
        // from this page turn and not an earlier one.
        probe.take();
        QTest::keyClick(inst.focusWidget(), Qt::Key_Return);
        ASSERT_EQ(pages->currentIndex(), page);
        // Read again after the key press, because turning the page may have moved the focus to
        // another button.
        QWidget *focus = inst.focusWidget();
        // The first label on the page stands for its opening line. Its accessible name goes before
        // its text, since a label may show something other than plain words.
        const QLabel *top = pages->currentWidget()->findChildren<QLabel *>().first();
        const QString firstLine =
            top->accessibleName().isEmpty() ? top->text() : top->accessibleName();
        EXPECT_TRUE(
            AccessibleProbe::of(focus)->text(QAccessible::Description).startsWith(firstLine))
            << page;
        EXPECT_TRUE(probe.take().contains("described " + AccessibleProbe::name(focus))) << page;
    }
}

// The calendar drawn on an instruction page is described for a listener.
TEST_F(ShellAccessTest, InstructionPicture)
{
    frmDialogScheInst inst(0, 5);
    inst.show();
    auto *next = control<QPushButton>(&inst, "CommandNext");
    QWidget *picture = nullptr;
    // Tries up to six pages, pressing Next only while no picture has been found, so the dialog
    // stays on the page that has it.
    for (int page = 0; page < 6 && !picture; ++page) {
        for (QWidget *w : inst.findChildren<QWidget *>("PictureCalendar")) {
            // findChildren also returns widgets on the hidden pages of the stack; only one on the
            // current page is visible.
            if (w->isVisible())
                picture = w;
        }
        if (!picture)
            next->click();
    }
    ASSERT_NE(picture, nullptr);
    QAccessibleInterface *i = AccessibleProbe::of(picture);
    EXPECT_EQ(i->role(), QAccessible::Graphic);
    EXPECT_EQ(i->text(QAccessible::Name), "Picture of the weekly calendar");
    EXPECT_FALSE(i->text(QAccessible::Description).isEmpty());
}

} // namespace
