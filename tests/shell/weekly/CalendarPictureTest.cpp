/*
 * Opens the instruction dialog on page 2 with the example calendar as its picture maker, then
 * measures the pixmap that landed in the page's label. The maker is a program-wide setting, so a
 * guard restores it when the test ends, also after a failed assertion.
 */
#include "QtPrinters.h"

#include "shell/InstructionPages.h"
#include "shell/ShellArt.h"
#include "shell/frmDialogScheInst.h"
#include "shell/weekly/CalendarPicture.h"

#include <QDir>
#include <QLabel>
#include <QStackedWidget>
#include <gtest/gtest.h>

using namespace vanto;

namespace {

// Puts back the picture maker the test found.
struct PictureMakerGuard
{
    // Read when the guard is created, so the guard has to come before the call that sets another
    // maker.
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
    // With the upper limit above, the width must lie between 95 and 100 percent of the intended
    // one.
    EXPECT_GE(drawn.width(), InstructionPictureSize.width() * 95 / 100);
    EXPECT_LE(drawn.width(), page->width());
    if (const QString dir = qEnvironmentVariable("VANTO_SCREENSHOT_DIR"); !dir.isEmpty())
        d.grab().save(QDir(dir).filePath(QStringLiteral("instructions-page-2.png")));
}

} // namespace
