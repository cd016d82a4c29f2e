/*
 * Checks where an event block places its six text lines, the travel arrow and the band behind a
 * trip, and how its twips relate to its pixels. A table feeds one type and size at a time to the
 * parameterized test. The type has to be set before the twips geometry, because the parts are
 * arranged at a resize and not at a change of type.
 */
#include "QtPrinters.h"
#include "QuivaEvent.h"

#include <gtest/gtest.h>

namespace {

struct ArrangeCase
{
    const char *type;
    QSize size;
    int lineLeft, lineWidth;
    QRect arrow, travelBackground;
    bool marks;

    friend void PrintTo(const ArrangeCase &c, std::ostream *os)
    {
        *os << c.type << ' ' << c.size.width() << 'x' << c.size.height();
    }
};

class QuivaEventArrange : public ::testing::TestWithParam<ArrangeCase>
{
};

TEST_P(QuivaEventArrange, PartsFollowTheBlockSize)
{
    const ArrangeCase &c = GetParam();
    QuivaEvent block;
    block.setEventType(QString::fromLatin1(c.type));
    // The offset of 300, 450 must not show up in the expected values, which are measured from the
    // block's own corner.
    block.setTwipsGeometry(QRect(QPoint(300, 450), c.size));
    for (int line = 1; line <= 6; ++line) {
        EXPECT_EQ(block.lineGeometry(line).x(), c.lineLeft) << "line " << line;
        EXPECT_EQ(block.lineGeometry(line).width(), c.lineWidth) << "line " << line;
    }
    EXPECT_EQ(block.lineGeometry(2).y(), 200);
    EXPECT_EQ(block.lineGeometry(3).y(), 405);
    EXPECT_EQ(block.lineGeometry(6).y(), 1000);
    EXPECT_EQ(block.travelMarksVisible(), c.marks);
    if (c.marks) {
        EXPECT_EQ(block.arrowGeometry(), c.arrow);
        EXPECT_EQ(block.travelBackgroundGeometry(), c.travelBackground);
    }
}

// An activity's lines are 170 narrower than the block, a trip's 310: 2340 gives 2170 or 2030.
// Width 180 would leave 10 and falls back to 2170, while 181 leaves 11 and is used. The arrow's
// top is the height less 1520, so 1600 gives 80 and 550 gives -970. The band is 220 narrower and
// 100 lower than the block, and its width stops at 0.
INSTANTIATE_TEST_SUITE_P(
    Table, QuivaEventArrange,
    ::testing::Values(ArrangeCase{"A", QSize(2340, 1530), 60, 2170, {}, {}, false},
                      ArrangeCase{"A", QSize(1424, 920), 60, 1254, {}, {}, false},
                      // Too narrow: the lines keep the width of the creation size.
                      ArrangeCase{"A", QSize(150, 920), 60, 2170, {}, {}, false},
                      ArrangeCase{"A", QSize(180, 920), 60, 2170, {}, {}, false},
                      ArrangeCase{"A", QSize(181, 920), 60, 11, {}, {}, false},
                      ArrangeCase{"T", QSize(2340, 1600), 200, 2030, QRect(0, 80, 150, 1500),
                                  QRect(170, 50, 2120, 1500), true},
                      // A short travel block shows only the lower end of the arrow.
                      ArrangeCase{"T", QSize(1424, 550), 200, 1114, QRect(0, -970, 150, 1500),
                                  QRect(170, 50, 1204, 450), true},
                      // No room for the grey band.
                      ArrangeCase{"T", QSize(200, 300), 200, 2170, QRect(0, -1220, 150, 1500),
                                  QRect(170, 50, 0, 200), true}));

TEST(QuivaEventArrange, TypeChangeWaitsForTheNextResize)
{
    QuivaEvent block;
    block.setTwipsGeometry(QRect(0, 0, 1600, 900));
    block.setEventType(QStringLiteral("T"));
    EXPECT_FALSE(block.travelMarksVisible());
    EXPECT_EQ(block.lineGeometry(1).x(), 60);
    // A height 20 twips larger is enough to arrange the parts again, now as a trip.
    block.setTwipsGeometry(QRect(0, 0, 1600, 920));
    EXPECT_TRUE(block.travelMarksVisible());
    EXPECT_EQ(block.lineGeometry(1).x(), 200);
}

TEST(QuivaEventArrange, PixelsFollowTheTwipsAtTheScreenDpi)
{
    QWidget parent;
    auto *block = new QuivaEvent(&parent);
    parent.show();
    block->setTwipsGeometry(QRect(615, 10560, 1424, 1320));
    const double perPixel = 1440.0 / block->logicalDpiY();
    // The width is the rounded right edge less the rounded left edge, while the height is rounded
    // by itself. At 96 dpi a pixel is 15 twips: the edges fall at 41 and 136, so the width is 95,
    // and the height is 88.
    EXPECT_EQ(block->geometry(), QRect(qRound(615 / perPixel), qRound(10560 / perPixel),
                                       qRound((615 + 1424) / perPixel) - qRound(615 / perPixel),
                                       qRound(1320 / perPixel)));
    // A host that sizes the block in pixels gets the twips worked back.
    block->resize(100, 40);
    EXPECT_EQ(block->twipsGeometry().size(), QSize(qRound(100 * perPixel), qRound(40 * perPixel)));
}

} // namespace

namespace {

TEST(QuivaEventReaders, AnswerForALineOutOfRange)
{
    QuivaEvent block;
    block.setTwipsGeometry(QRect(0, 0, 1600, 1320));
    // Lines run from 1 to 6, so 0 and 7 are the nearest numbers outside. Such a number yields
    // empty values and no failure.
    for (int line : {0, 7, -1, 1000}) {
        EXPECT_EQ(block.lineGeometry(line), QRect()) << "line " << line;
        EXPECT_EQ(block.lineText(line), QString()) << "line " << line;
        EXPECT_EQ(block.lineColor(line), 0u) << "line " << line;
    }
}

} // namespace
