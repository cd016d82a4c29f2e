#include "util/Twips.h"
#include "util/class_Elastic.h"

#include <gtest/gtest.h>

using namespace vanto;

namespace {

ElasticControl box(int top, int left, int height, int width, std::optional<int> font = 8,
                   std::optional<int> margin = std::nullopt)
{
    ElasticControl c;
    c.top = top;
    c.left = left;
    c.height = height;
    c.width = width;
    c.fontSize = font;
    c.rightMargin = margin;
    return c;
}

ElasticControl line(int y1, int x1, int y2, int x2)
{
    ElasticControl c;
    c.kind = ElasticControl::Kind::Line;
    c.top = y1;
    c.left = x1;
    c.height = y2;
    c.width = x2;
    return c;
}

const QSize design(10530, 8235);

// An instance past the resize that its Init causes.
class_Elastic ready(const QVector<ElasticControl> &controls, QSize size = design)
{
    class_Elastic e;
    e.Init(size, controls, false, size);
    e.FormResize(size);
    return e;
}

} // namespace

TEST(ElasticTest, InitSizesTheWindowForTheScreen)
{
    const QSize screen(28800, 16200); // 1920 x 1080 pixels at 96 DPI
    class_Elastic e;
    EXPECT_EQ(e.Init(design, {box(0, 0, 10, 10)}, true, screen), screen) << "maximized";
    EXPECT_EQ(e.Init(design, {}, false, screen, 2), screen) << "a window state given";
    // Otherwise scaled from the 9690 x 7290 twips screen it was laid out on.
    EXPECT_EQ(e.Init(design, {}, false, screen), QSize(10530 * 28800 / 9690, 8235 * 16200 / 7290));
    EXPECT_EQ(e.designSize(), design);
    EXPECT_EQ(e.controlCount(), -1);
}

TEST(ElasticTest, TheFirstResizeAfterInitChangesNothing)
{
    class_Elastic e;
    e.Init(design, {box(100, 100, 100, 100)}, true, QSize(28800, 16200));
    const class_Elastic::Resize first = e.FormResize(QSize(21060, 8235));
    EXPECT_FALSE(first.apply);
    EXPECT_TRUE(first.controls.isEmpty());
    const class_Elastic::Resize second = e.FormResize(QSize(21060, 8235));
    ASSERT_TRUE(second.apply);
    EXPECT_EQ(second.controls[0].left, 200);
}

TEST(ElasticTest, ScalesByTheRatiosOfWidthAndOfHeightLessTheFrame)
{
    const QVector<ElasticControl> controls = {box(120, 360, 255, 2055, 8, 100),
                                              line(400, 300, 1000, 900)};
    struct Case
    {
        const char *name;
        QSize window;
        ElasticControl box;
        ElasticControl line;
    };
    const Case cases[] = {
        {"design size", design, box(120, 360, 255, 2055, 8, 100), line(400, 300, 1000, 900)},
        {"twice as wide: horizontal doubled, vertical kept", QSize(21060, 8235),
         box(120, 720, 255, 4110, 16, 100), line(400, 600, 1000, 1800)},
        // (8235 - 400) / (16070 - 400) = 0.5: vertical doubled, margin too.
        {"twice as tall inside the frame", QSize(10530, 16070), box(240, 360, 510, 2055, 8, 200),
         line(800, 300, 2000, 900)},
        // Whole parts: 2055 * 0.75 = 1541.25, 255 * 11352/7835 = 369.47.
        {"odd ratios keep whole parts", QSize(7898, 11752), box(173, 270, 369, 1541, 6, 144),
         line(579, 225, 1448, 675)},
    };
    for (const Case &c : cases) {
        class_Elastic e = ready(controls);
        const class_Elastic::Resize r = e.FormResize(c.window);
        ASSERT_TRUE(r.apply) << c.name;
        EXPECT_EQ(r.window, c.window) << c.name;
        EXPECT_EQ(r.controls[0], c.box) << c.name;
        EXPECT_EQ(r.controls[1], c.line) << c.name;
        EXPECT_FALSE(r.controls[1].fontSize) << "a line has no font";
    }
}

TEST(ElasticTest, ShrinkingBelowHalfSnapsBackToHalf)
{
    class_Elastic e = ready({box(1000, 1000, 1000, 1000)});
    const class_Elastic::Resize r = e.FormResize(QSize(3000, 2000));
    EXPECT_EQ(r.window, QSize(10530 / 2, 8235 / 2));
    ASSERT_TRUE(r.apply);
    // Scaled for the half size, not the size asked for.
    EXPECT_EQ(r.controls[0].left, 500);
    EXPECT_EQ(r.controls[0].top, 1000 * (4117 - 400) / 7835);
    // Only the dimension below half is raised.
    EXPECT_EQ(e.FormResize(QSize(12000, 2000)).window, QSize(12000, 4117));
}

TEST(ElasticTest, FontsRoundWithHalvesToEven)
{
    // Design width 80 and a font of 8: the scaled size f / rx is width / 10.
    struct Case
    {
        int width;
        int font;
    };
    const Case cases[] = {
        {80, 8},   // rx = 1
        {100, 10}, // rx = 0.8
        {106, 11}, // 10.6
        {104, 10}, // 10.4
        {105, 10}, // 10.5: the nearest even is 10
        {115, 11}, // 11.5 rounds to 12, which is even: the whole part stays
        {116, 11}, // 11.6 rounds to 12: even, so 11
        {126, 13}, // 12.6 rounds to 13: odd, so 12 + 1
        {135, 13}, // 13.5 rounds to 14: even
        {40, 4},   // half the width
    };
    for (const Case &c : cases) {
        class_Elastic e = ready({box(0, 0, 10, 10, 8)}, QSize(80, 8235));
        const class_Elastic::Resize r = e.FormResize(QSize(c.width, 8235));
        ASSERT_TRUE(r.apply);
        EXPECT_EQ(r.controls[0].fontSize, c.font) << "width " << c.width;
    }
}

TEST(ElasticTest, ControlsWithoutAFontOrMarginKeepNone)
{
    class_Elastic e = ready({box(10, 10, 10, 10, std::nullopt)});
    const class_Elastic::Resize r = e.FormResize(QSize(21060, 16070));
    ASSERT_TRUE(r.apply);
    EXPECT_FALSE(r.controls[0].fontSize);
    EXPECT_FALSE(r.controls[0].rightMargin);
}

TEST(ElasticTest, AWindowWithoutRoomForTheFrameIsLeftAsItIs)
{
    // Half of a design height of 600 is below the 400 twips of frame.
    class_Elastic e = ready({box(10, 10, 10, 10)}, QSize(600, 600));
    const class_Elastic::Resize r = e.FormResize(QSize(300, 300));
    EXPECT_FALSE(r.apply);
    EXPECT_EQ(r.window, QSize(300, 300));
}

TEST(TwipsTest, FifteenTwipsAPixelAtNinetySixDpi)
{
    struct Case
    {
        int twips;
        int dpi;
        int pixels;
    };
    const Case cases[] = {{1440, 96, 96},  {15, 96, 1},      {7, 96, 0},        {8, 96, 1},
                          {3135, 96, 209}, {1440, 120, 120}, {10530, 144, 1053}};
    for (const Case &c : cases)
        EXPECT_EQ(twipsToPixels(c.twips, c.dpi), c.pixels) << c.twips << " at " << c.dpi;
    EXPECT_EQ(pixelsToTwips(209, 96), 3135);
    // Edges round, so neighbours that touch in twips touch in pixels.
    const QRect a = twipsToPixels(QRect(0, 0, 3607, 100), 96);
    const QRect b = twipsToPixels(QRect(3607, 0, 100, 100), 96);
    EXPECT_EQ(a.right() + 1, b.left());
}
