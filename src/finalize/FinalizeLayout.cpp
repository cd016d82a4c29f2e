/*
 * Holds the design rectangles of the daily calendar's controls and works out their places for
 * other window sizes. designControls() is the one table, which designElasticControls() turns into
 * the form class_Elastic takes. layoutForArea() runs a resize on an elastic of its own, so it
 * leaves a live window's state alone.
 */
#include "FinalizeLayout.h"

namespace vanto::finalize {

namespace {

// In twips. rescale() in frmDialogFinalize.cpp takes the same 400 off again, so the two values
// must stay equal.
constexpr int FrameHeight = 400;

// A font size of 0 leaves e.fontSize unset, and applyLayout() then leaves that control's font as
// it is.
ElasticControl elasticOf(const DesignControl &c)
{
    ElasticControl e;
    e.top = c.twips.y();
    e.left = c.twips.x();
    e.height = c.twips.height();
    e.width = c.twips.width();
    if (c.fontSize > 0)
        e.fontSize = c.fontSize;
    return e;
}

} // namespace

QSize designWindowSize()
{
    return {10530, 8235};
}

// The position in this table ties a control to its rectangle: applyLayout() pairs entry i with
// widget i. Each name must also be the object name of a widget under the window's area, where
// buildControls() looks it up.
const QVector<DesignControl> &designControls()
{
    // The controls keep the system font's 8 points; the arrows are drawn in
    // 12 points. The two tool buttons lie beyond the top panel's right edge,
    // so the panel hides them.
    static const QVector<DesignControl> controls = {
        {QStringLiteral("PictureTop"), QRect(0, 0, 3045, 1575), 8},
        {QStringLiteral("TextSelEventDesc"), QRect(0, 0, 2955, 1515), 8},
        {QStringLiteral("CommandAdd"), QRect(3720, 0, 915, 900), 8},
        {QStringLiteral("CommandDelete"), QRect(4920, 0, 1035, 900), 8},
        {QStringLiteral("Label2"), QRect(3600, 0, 3015, 255), 8},
        {QStringLiteral("DailyViewFinal"), QRect(3600, 240, 3135, 6735), 0},
        {QStringLiteral("Label3"), QRect(360, 2160, 2055, 255), 8},
        {QStringLiteral("DailyViewAnyDay"), QRect(120, 2520, 2895, 4455), 0},
        {QStringLiteral("TextInstFinal"), QRect(7200, 0, 3135, 2295), 8},
        {QStringLiteral("Label1"), QRect(7560, 2400, 2535, 255), 8},
        {QStringLiteral("DailyViewToday"), QRect(7440, 2760, 2895, 4215), 0},
        {QStringLiteral("CommandCopyFromAnyDay"), QRect(3120, 3960, 375, 495), 12},
        {QStringLiteral("CommandCopyFromToday"), QRect(6840, 3960, 375, 495), 12},
        {QStringLiteral("CommandAccept"), QRect(120, 7200, 3495, 495), 8},
        {QStringLiteral("ButtonClose"), QRect(4080, 7200, 3375, 495), 8},
        {QStringLiteral("cmdShowTrips"), QRect(7920, 7200, 1695, 495), 8},
        {QStringLiteral("ProgressBar1"), QRect(3960, 6240, 5655, 255), 0},
    };
    return controls;
}

QVector<ElasticControl> designElasticControls()
{
    QVector<ElasticControl> out;
    for (const DesignControl &c : designControls())
        out.append(elasticOf(c));
    return out;
}

// An area of 10530 x 7835 twips gives 10530 x 8235, the design window size.
QSize outerSizeOfArea(const QSize &areaTwips)
{
    return {areaTwips.width(), areaTwips.height() + FrameHeight};
}

QVector<QRect> layoutForArea(const QSize &areaTwips)
{
    class_Elastic elastic;
    const QSize design = designWindowSize();
    elastic.Init(design, designElasticControls(), false, design);
    elastic.FormResize(design); // the resize of Init itself
    const class_Elastic::Resize r = elastic.FormResize(outerSizeOfArea(areaTwips));
    QVector<QRect> rects;
    const QVector<DesignControl> &design0 = designControls();
    for (int i = 0; i < design0.size(); ++i) {
        // Without usable ratios the design rectangles are copied one by one, so the result has an
        // entry for each control either way.
        if (!r.apply) {
            rects.append(design0[i].twips);
            continue;
        }
        const ElasticControl &c = r.controls[i];
        rects.append(QRect(c.left, c.top, c.width, c.height));
    }
    return rects;
}

} // namespace vanto::finalize
