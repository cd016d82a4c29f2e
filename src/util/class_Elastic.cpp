#include "class_Elastic.h"

#include <cstdint>

namespace vanto {

namespace {

// The title bar and the borders, which do not grow with the window.
constexpr int FrameHeight = 400;
// The screen the windows were laid out on.
constexpr int DesignScreenWidth = 9690;
constexpr int DesignScreenHeight = 7290;

// The whole part of num / den (den > 0), rounded down as Int does, computed
// without a floating ratio so that exact multiples stay exact.
int wholePart(std::int64_t num, std::int64_t den)
{
    std::int64_t q = num / den;
    if ((num % den != 0) && (num < 0))
        --q;
    return int(q);
}

// num / den rounded to the nearest whole number, halves to even (den > 0).
int roundHalfEven(std::int64_t num, std::int64_t den)
{
    const int q = wholePart(num, den);
    const std::int64_t twiceRest = 2 * (num - std::int64_t(q) * den);
    if (twiceRest < den)
        return q;
    if (twiceRest > den)
        return q + 1;
    return q % 2 == 0 ? q : q + 1;
}

} // namespace

QSize class_Elastic::Init(const QSize &windowTwips, const QVector<ElasticControl> &controls,
                          bool maximized, const QSize &screenTwips, std::optional<int> nWindState)
{
    m_designHeight = windowTwips.height();
    m_designWidth = windowTwips.width();
    m_controls = controls;
    QSize size;
    if (maximized || nWindState) {
        size = screenTwips;
    } else {
        size = QSize(int(std::int64_t(m_designWidth) * screenTwips.width() / DesignScreenWidth),
                     int(std::int64_t(m_designHeight) * screenTwips.height() / DesignScreenHeight));
    }
    m_skipNextResize = true;
    return size;
}

class_Elastic::Resize class_Elastic::FormResize(const QSize &windowTwips)
{
    Resize r;
    r.window = windowTwips;
    if (m_skipNextResize) {
        m_skipNextResize = false;
        return r;
    }
    if (r.window.height() < m_designHeight / 2)
        r.window.setHeight(m_designHeight / 2);
    if (r.window.width() < m_designWidth / 2)
        r.window.setWidth(m_designWidth / 2);

    // Scaled by the current size over the design size, that is divided by
    // the ratios ry = (design height - 400) / (height - 400) and
    // rx = design width / width.
    const std::int64_t yNum = r.window.height() - FrameHeight;
    const std::int64_t yDen = m_designHeight - FrameHeight;
    const std::int64_t xNum = r.window.width();
    const std::int64_t xDen = m_designWidth;
    // A window no taller than its frame has no ratio; nothing is rescaled.
    if (yNum <= 0 || yDen <= 0 || xNum <= 0 || xDen <= 0)
        return r;

    r.apply = true;
    r.controls.reserve(m_controls.size());
    for (const ElasticControl &c : m_controls) {
        ElasticControl s = c;
        s.top = wholePart(c.top * yNum, yDen);
        s.left = wholePart(c.left * xNum, xDen);
        s.height = wholePart(c.height * yNum, yDen);
        s.width = wholePart(c.width * xNum, xDen);
        if (c.kind == ElasticControl::Kind::Box) {
            if (c.fontSize) {
                const std::int64_t f = *c.fontSize;
                s.fontSize = wholePart(f * xNum, xDen) + roundHalfEven(f * xNum, xDen) % 2;
            }
            if (c.rightMargin)
                s.rightMargin = wholePart(*c.rightMargin * yNum, yDen);
        }
        r.controls.append(s);
    }
    return r;
}

} // namespace vanto
