#pragma once

#include <QSize>
#include <QVector>
#include <optional>

namespace vanto {

// One control of a window as the proportional resizing sees it, in twips.
struct ElasticControl
{
    enum class Kind
    {
        Box,
        Line
    };
    Kind kind = Kind::Box;
    // A box: top, left, height, width. A line: y1, x1, y2, x2.
    int top = 0;
    int left = 0;
    int height = 0;
    int width = 0;
    // Whole points; none for a control without a font.
    std::optional<int> fontSize;
    // None for a control without a right margin.
    std::optional<int> rightMargin;

    friend bool operator==(const ElasticControl &, const ElasticControl &) = default;
};

// Keeps a window usable on screens of other sizes than the one it was laid
// out for: remembers the design layout once, and on every resize scales
// each control by the ratio between the design size and the current size.
// Works on plain numbers (twips, points); the window reads its controls into
// it and applies what it returns.
class class_Elastic
{
public:
    // The window's outer size after Init, and what a resize asks of it.
    struct Resize
    {
        // False for the resize that Init itself causes, and when the window is
        // too small for the ratios: then nothing is to change.
        bool apply = false;
        // The outer size the window must have (never below half the design).
        QSize window;
        QVector<ElasticControl> controls;
    };

    // Records the design layout (window outer size and its controls) and
    // returns the window's size for a screen of the given size: the screen's
    // when the window is maximized or a window state is given, else scaled
    // from the screen it was designed on (9690 x 7290 twips).
    QSize Init(const QSize &windowTwips, const QVector<ElasticControl> &controls, bool maximized,
               const QSize &screenTwips, std::optional<int> nWindState = std::nullopt);

    // The controls for the window's current outer size. The first call after
    // Init is the resize Init caused and changes nothing.
    Resize FormResize(const QSize &windowTwips);

    QSize designSize() const { return {m_designWidth, m_designHeight}; }
    // The number of controls less one, as recorded by Init.
    int controlCount() const { return int(m_controls.size()) - 1; }

private:
    int m_designHeight = 0;
    int m_designWidth = 0;
    QVector<ElasticControl> m_controls;
    bool m_skipNextResize = false;
};

} // namespace vanto
