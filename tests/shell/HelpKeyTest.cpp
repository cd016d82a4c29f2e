/*
 * Checks how F1 finds a help topic, where the help window is placed and which keys text boxes keep
 * from the menu. Topic lookup and placement are tested by calling their functions directly, the
 * first on widgets that are never shown and the second on plain rectangles. The key tests install
 * the application keys, show a window, wait until it is active and then send key presses, because
 * the outcome depends on which widget has the focus.
 */
#include "QtPrinters.h"
#include "ShellFixture.h"

#include "shell/frmDialogSelectPerson.h"
#include "windowkit/HelpKey.h"
#include "windowkit/HelpPlacement.h"
#include "windowkit/HelpWindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTest>
#include <QVBoxLayout>

using namespace vanto;

namespace {

class HelpKeyTest : public ShellFixture
{
protected:
    // Runs also when an ASSERT ended the test early, so an open help window isn't left over for
    // the next test. Help is closed before the base fixture takes down what it set up.
    void TearDown() override
    {
        CloseHelp();
        ShellFixture::TearDown();
    }
};

TEST_F(HelpKeyTest, F1FindsTheTopicOfThePageOrWindowInFront)
{
    QWidget window;
    setHelpTopic(&window, 720);
    auto *pages = new QStackedWidget(&window);
    // Created without a parent; addWidget puts both pages under the stack and so under the window,
    // whose topic the second one falls back on.
    auto *withTopic = new QWidget;
    auto *withoutTopic = new QWidget;
    setHelpTopic(withTopic, 750);
    pages->addWidget(withTopic);
    pages->addWidget(withoutTopic);
    auto *onPage = new QLineEdit(withTopic);
    auto *onOther = new QLineEdit(withoutTopic);
    // Declared after its owner so that it is destroyed first. The other way round, the owner would
    // delete a dialog that lives on the stack.
    QWidget dialog(&window, Qt::Dialog);
    auto *inDialog = new QLineEdit(&dialog);

    EXPECT_EQ(helpTopicFor(onPage), 750);
    EXPECT_EQ(helpTopicFor(onOther), 720) << "a page without a topic has its window's";
    EXPECT_EQ(helpTopicFor(&window), 720);
    EXPECT_EQ(helpTopicFor(inDialog), 0) << "a dialog does not borrow its owner's topic";
    // 0 stands for no topic, also when no widget has the focus.
    EXPECT_EQ(helpTopicFor(nullptr), 0);
}

TEST_F(HelpKeyTest, F1OnTheMemberSelectionOpensItsTopicAndEscClosesIt)
{
    addGroup(21, "2100", "1", true);
    addMember(21, 1, "Ann", "Smith");
    // The dialog lists the members of the group opened here, so this comes before its
    // construction.
    db->OpenGroupMembers(21);
    InstallApplicationKeys();
    frmDialogSelectPerson d;
    d.show();
    // The test screen is small: the dialog at its left leaves room beside it.
    d.move(0, 0);
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    QWidget *focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    // The key goes to the focused control inside the dialog, as a real key press would, so the
    // topic has to be found from there.
    QTest::keyClick(focus, Qt::Key_F1);
    HelpWindow *help = CurrentHelpWindow();
    ASSERT_NE(help, nullptr) << "F1 opened no help";
    EXPECT_EQ(help->currentPage().fileName(), "1760.html");
    EXPECT_FALSE(help->geometry().intersects(d.frameGeometry()))
        << "help covers the window it explains: " << d.frameGeometry().width() << " wide";
    QTest::keyClick(help, Qt::Key_Escape);
    // The pointer is used after Esc, so closing may hide the help window but must not delete it at
    // once.
    EXPECT_FALSE(help->isVisible());
}

TEST_F(HelpKeyTest, HelpOpensBesideTheWindowItExplains)
{
    const QRect screen(0, 0, 1680, 1050);
    const QSize wanted(620, 600);
    struct Case
    {
        const char *name;
        QRect explained;
        int clearTop;
        QRect help;
    };
    // Help starts where the explained window ends: 300 + 500 = 800, and 800 + 620 = 1420 still
    // fits in 1680. From 600 + 600 = 1200 only 480 of the wanted 620 are left, so it gets
    // narrower. At 800 + 800 = 1600 just 80 remain, so it goes left, to 800 - 620 = 180. A top of
    // 700 would end at 1300, so it moves up to 1050 - 600 = 450. Beside the maximized window it
    // takes 1680 - 620 = 1060 and starts one pixel below the tools, at 121.
    const Case cases[] = {
        {"room on the right", {300, 200, 500, 400}, 0, {800, 200, 620, 600}},
        {"room on the right, narrower", {600, 100, 600, 400}, 0, {1200, 100, 480, 600}},
        {"room only on the left", {800, 100, 800, 400}, 0, {180, 100, 620, 600}},
        {"kept on the screen below", {200, 700, 400, 300}, 0, {600, 450, 620, 600}},
        {"a maximized window: right edge, below its tools",
         {0, 0, 1680, 1050},
         120,
         {1060, 121, 620, 600}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(placeHelpWindow(screen, c.explained, c.clearTop, wanted), c.help) << c.name;
    // A small screen: help takes at most half of it beside a maximized window.
    EXPECT_EQ(placeHelpWindow(QRect(0, 0, 1024, 768), QRect(0, 0, 1024, 768), 100, wanted),
              QRect(512, 101, 512, 600));
}

TEST_F(HelpKeyTest, TextBoxesKeepTheirKeysWhileMenusKeepTheirs)
{
    InstallApplicationKeys();
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *readOnly = new QPlainTextEdit(QStringLiteral("Working at the usual workplace"));
    readOnly->setReadOnly(true);
    auto *editable = new QLineEdit(QStringLiteral("Dentist"));
    auto *list = new QListWidget;
    layout->addWidget(readOnly);
    layout->addWidget(editable);
    layout->addWidget(list);
    QStringList triggered;
    for (const char *keys : {"Ctrl+A", "Ctrl+C", "Ctrl+X", "Ctrl+V"}) {
        auto *a = new QAction(&window);
        a->setShortcut(QKeySequence(QString::fromLatin1(keys)));
        // The list is captured by reference and the key text by value: the pointer is to a
        // literal, which outlives the loop.
        QObject::connect(a, &QAction::triggered, [&triggered, keys] { triggered << keys; });
        window.addAction(a);
    }
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    struct Case
    {
        const char *name;
        QWidget *focus;
        Qt::Key key;
        const char *menu; // the menu item the key reaches, "" none
    };
    // The rows run in order on the same boxes, so the text selected in the editable box is what
    // the next row cuts. The read-only box keeps only the keys it can use, and its Ctrl+X goes on
    // to the menu.
    const Case cases[] = {
        {"select all in a read-only box", readOnly, Qt::Key_A, ""},
        {"copy in a read-only box", readOnly, Qt::Key_C, ""},
        {"cut is no key of a read-only box", readOnly, Qt::Key_X, "Ctrl+X"},
        {"select all in an editable box", editable, Qt::Key_A, ""},
        {"cut in an editable box", editable, Qt::Key_X, ""},
        {"paste in an editable box", editable, Qt::Key_V, ""},
        {"a list leaves the keys to the menu", list, Qt::Key_C, "Ctrl+C"},
        {"also select all", list, Qt::Key_A, "Ctrl+A"},
    };
    for (const Case &c : cases) {
        triggered.clear();
        c.focus->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(c.focus, c.key, Qt::ControlModifier);
        EXPECT_EQ(triggered.join(QString()).toStdString(), c.menu) << c.name;
    }
    // An empty list of triggered items could also mean that the key was lost. This shows that the
    // box acted on it. The text is a single line, because selectedText() would give line ends as
    // another character than toPlainText().
    readOnly->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(readOnly, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(readOnly->textCursor().selectedText(), readOnly->toPlainText());
}

} // namespace
