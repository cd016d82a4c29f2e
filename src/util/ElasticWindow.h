#pragma once

#include "class_Elastic.h"

#include <QVector>
#include <optional>

class QWidget;

namespace vanto {

// A top-level window whose controls are placed by the proportional resizing.
// The design sizes count the title bar and borders (400 twips of height),
// which the window's own size leaves out.
class ElasticWindow
{
public:
    // Records the design and sizes the window for its screen. The caller has
    // placed the controls at their design places.
    void start(QWidget &window, const QSize &designTwips,
               const QVector<ElasticControl> &designControls);
    // From the window's resize event: the controls' new places when they
    // change. A window below half the design is grown back to it.
    std::optional<QVector<ElasticControl>> resized(QWidget &window);

private:
    class_Elastic m_elastic;
};

} // namespace vanto
