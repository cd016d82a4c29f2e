/*
 * Exercises the calendar picture in the instruction dialog, which a replaceable maker function
 * draws on demand. One test opens the dialog straight on page 2 and measures the pixmap it finds
 * there; the other walks to that page with the Next button and counts the maker's calls. The maker
 * is held outside the tests, so each test installs its own and a guard puts the earlier one back.
 */
#include "QtPrinters.h"

#include "shell/InstructionPages.h"
#include "shell/frmDialogScheInst.h"
#include "weekly/CalendarPicture.h"
#include "windowkit/ShellArt.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace vanto;

namespace {

// Puts back the picture maker the test found.
struct PictureMakerGuard
{
    // Read when the guard is built, so the guard must be declared before a test sets its own
    // maker. The destructor then restores it even when an ASSERT leaves the test early.
    CalendarPictureMaker saved = calendarPictureMaker();
    ~PictureMakerGuard() { setCalendarPictureMaker(saved); }
};

TEST(CalendarPicture, PageTwoShowsTheCalendarDrawnAtThePagesSize)
{
    PictureMakerGuard guard;
    setCalendarPictureMaker(weekly::ExampleCalendarPicture);
    frmDialogScheInst d(2, 2);
    d.show();
    auto *page = d.findChild<QWidget *>(QStringLiteral("Page2"));
    ASSERT_NE(page, nullptr) << "missing control Page2";
    auto *picture = page->findChild<QLabel *>(QStringLiteral("PictureCalendar"));
    ASSERT_NE(picture, nullptr) << "missing control PictureCalendar";
    // Drawn at the size, not shrunk to it from a screenshot, and nothing
    // cut at the page's edge.
    const QSize drawn = picture->pixmap().size();
    EXPECT_LE(drawn.width(), InstructionPictureSize.width());
    EXPECT_LE(drawn.height(), InstructionPictureSize.height());
    // The width may fall short of the room by up to 5 percent: a room 600 wide would accept 570 to
    // 600.
    EXPECT_GE(drawn.width(), InstructionPictureSize.width() * 95 / 100);
    EXPECT_LE(drawn.width(), page->width());
    if (const QString dir = qEnvironmentVariable("VANTO_SCREENSHOT_DIR"); !dir.isEmpty())
        d.grab().save(QDir(dir).filePath(QStringLiteral("instructions-page-2.png")));
}

TEST(CalendarPicture, IsDrawnWhenItsPageIsFirstReached)
{
    PictureMakerGuard guard;
    int drawn = 0;
    setCalendarPictureMaker([&drawn](const QSize &size) {
        ++drawn;
        return weekly::ExampleCalendarPicture(size);
    });
    frmDialogScheInst d(0, 5);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    const QSize opened = d.size();
    EXPECT_EQ(drawn, 0) << "not before its page";

    QTest::mouseClick(d.CommandNext, Qt::LeftButton);
    EXPECT_EQ(drawn, 0);
    // Starting from page 0, the second Next reaches the picture's page, so the count goes from 0
    // to 1 here.
    QTest::mouseClick(d.CommandNext, Qt::LeftButton);
    EXPECT_EQ(drawn, 1);
    auto *picture = d.findChild<QLabel *>(QStringLiteral("PictureCalendar"));
    ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(picture->pixmap().isNull());
    EXPECT_EQ(d.size(), opened) << "the picture had its room from the start";

    QTest::mouseClick(d.CommandBack, Qt::LeftButton);
    QTest::mouseClick(d.CommandNext, Qt::LeftButton);
    EXPECT_EQ(drawn, 1) << "drawn once";
}

} // namespace
