#include "TrackingLayout.h"

namespace vanto::tracking {

namespace {

// Laid out in pixels at 96 DPI (15 twips each) for the design screen of
// 9690 x 7290 twips; the resizing takes it to the real screen.
constexpr int Twips = 15;
constexpr int DesignFont = 8;

ElasticControl box(int top, int left, int height, int width, bool text = true)
{
    ElasticControl c;
    c.top = top * Twips;
    c.left = left * Twips;
    c.height = height * Twips;
    c.width = width * Twips;
    if (text)
        c.fontSize = DesignFont;
    return c;
}

} // namespace

QSize designWindowSize()
{
    return {640 * Twips, 450 * Twips + 400};
}

QVector<ElasticControl> designControls()
{
    QVector<ElasticControl> c(ControlCount);
    c[Toolbar] = box(0, 0, 26, 640);
    c[MoveUp] = box(28, 50, 18, 350);
    c[MoveLeft] = box(48, 4, 380, 44);
    c[MainMap] = box(48, 50, 380, 350, false);
    c[MoveRight] = box(48, 402, 380, 44);
    c[MoveDown] = box(430, 50, 18, 350);
    c[NavigationFrame] = box(28, 450, 150, 186);
    // Each time box under its label, as wide as the navigation map: the whole
    // date and time fits with room to spare for the rounding of font sizes.
    c[StartTimeLabel] = box(182, 450, 16, 186);
    c[StartTimeBox] = box(198, 450, 18, 186);
    c[EndTimeLabel] = box(220, 450, 16, 186);
    c[EndTimeBox] = box(236, 450, 18, 186);
    c[InstructionsLabel] = box(260, 450, 16, 186);
    c[StepsLabel] = box(278, 450, 168, 186);
    return c;
}

} // namespace vanto::tracking
