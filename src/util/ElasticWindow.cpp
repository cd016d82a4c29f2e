#include "ElasticWindow.h"

#include "Twips.h"

#include <QScreen>
#include <QWidget>

namespace vanto {

namespace {
constexpr int TitleAndBorders = 400;
}

void ElasticWindow::start(QWidget &window, const QSize &designTwips,
                          const QVector<ElasticControl> &designControls)
{
    const int dpi = window.logicalDpiY();
    const QSize screenTwips = pixelsToTwips(
        window.screen() ? window.screen()->availableGeometry().size() : QSize(1024, 768), dpi);
    const QSize initial = m_elastic.Init(designTwips, designControls, false, screenTwips);
    // Init's own resize is the one the window gets next; this stands for it,
    // so that the resize below already rescales.
    m_elastic.FormResize(designTwips);
    window.resize(twipsToPixels(QSize(initial.width(), initial.height() - TitleAndBorders), dpi));
}

std::optional<QVector<ElasticControl>> ElasticWindow::resized(QWidget &window)
{
    const int dpi = window.logicalDpiY();
    const QSize client = pixelsToTwips(window.size(), dpi);
    const class_Elastic::Resize r =
        m_elastic.FormResize(QSize(client.width(), client.height() + TitleAndBorders));
    const QSize wanted =
        twipsToPixels(QSize(r.window.width(), r.window.height() - TitleAndBorders), dpi);
    // Never smaller than half the design.
    if (wanted.width() > window.width() || wanted.height() > window.height())
        window.resize(wanted.expandedTo(window.size()));
    if (!r.apply)
        return std::nullopt;
    return r.controls;
}

} // namespace vanto
