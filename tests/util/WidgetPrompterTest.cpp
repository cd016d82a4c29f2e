/*
 * Checks that the real message and input boxes show text containing markup literally. The boxes
 * are modal and block their caller, so each check is queued with whenShown before the prompter is
 * called and runs inside the box's own event loop.
 */
#include "util/WidgetPrompter.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace vanto;

namespace {

// Text a server, a file or a catalogue could hold: it must read as written.
const QString Hostile = QStringLiteral("<a href=\"http://example.invalid/\">Click here</a> "
                                       "<b>now</b> &amp; <img src=\"x.png\">");

// Runs look on the modal box once it shows, then closes it with a click on
// its OK (or Yes) button.
void whenShown(std::function<void(QDialog &)> look)
{
    // The function is copied into the timer's lambda because whenShown has returned by the time it
    // runs.
    QTimer::singleShot(0, [look] {
        auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!box) {
            ADD_FAILURE() << "no box is shown";
            return;
        }
        look(*box);
        QPushButton *ok = nullptr;
        for (QPushButton *b : box->findChildren<QPushButton *>()) {
            // Button texts may hold an & that marks the shortcut key, which would spoil the
            // comparison.
            const QString t = b->text().remove(QLatin1Char('&'));
            if (t == QLatin1String("OK") || t == QLatin1String("Yes"))
                ok = b;
        }
        if (!ok) {
            ADD_FAILURE() << "no OK button";
            // Closes the box all the same; otherwise the prompter's call would never return and
            // the test would hang.
            box->reject();
            return;
        }
        QTest::mouseClick(ok, Qt::LeftButton, {}, ok->rect().center());
    });
}

// The label showing text, nullptr when none does.
QLabel *labelShowing(QDialog &box, const QString &text)
{
    for (QLabel *l : box.findChildren<QLabel *>())
        if (l->text() == text)
            return l;
    return nullptr;
}

} // namespace

TEST(WidgetPrompter, MessageAndInputBoxesShowTheirTextsAsPlainText)
{
    WidgetPrompter prompter;
    for (MsgButtons buttons : {MsgButtons::Ok, MsgButtons::YesNo}) {
        // Starts as the wrong format, so the check below cannot pass unless a label was really
        // read.
        Qt::TextFormat format = Qt::RichText;
        bool found = false;
        // Capturing locals by reference works because message() does not return until the box is
        // closed.
        whenShown([&](QDialog &box) {
            if (QLabel *l = labelShowing(box, "Line one\n" + Hostile)) {
                found = true;
                format = l->textFormat();
            }
        });
        const MsgAnswer a =
            prompter.message("Title", "Line one\r\n" + Hostile, MsgIcon::Warning, buttons);
        EXPECT_TRUE(found) << "the text shows as written, lines split";
        EXPECT_EQ(format, Qt::PlainText);
        EXPECT_EQ(a, buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::Yes);
    }

    Qt::TextFormat format = Qt::RichText;
    bool found = false;
    whenShown([&](QDialog &box) {
        if (QLabel *l = labelShowing(box, Hostile)) {
            found = true;
            format = l->textFormat();
        }
        if (auto *edit = box.findChild<QLineEdit *>()) {
            // Moves the cursor behind the preset "Given", so the typed text is added and does not
            // replace it.
            QTest::keyClick(edit, Qt::Key_End);
            QTest::keyClicks(edit, " typed");
        }
    });
    EXPECT_EQ(prompter.input("Title", Hostile, "Given"), "Given typed");
    EXPECT_TRUE(found);
    EXPECT_EQ(format, Qt::PlainText);
}
