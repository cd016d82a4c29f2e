#pragma once

#include "MapTrip.h"
#include "MapWindow.h"
#include "util/ElasticWindow.h"

class QLabel;
class QLineEdit;

namespace vanto {

// "Map of Halden, Marisport, and Elmridge-GPS Tracking": shows one recorded
// trip, its origin and its destination. Right-drag moves the map.
class frmGPSTracking : public MapWindow
{
    Q_OBJECT
public:
    explicit frmGPSTracking(QWidget *parent = nullptr);

    // Clears the tracking layer and draws `trip`.
    void ShowTrack(const MapTrip &trip);

    QPointF ptOrigin;
    QPointF ptDestination;

    QLabel *LabelInstructions;
    QLabel *LabelSteps;
    QLabel *LabelStartTime;
    QLabel *LabelEndTime;
    QLineEdit *txtStartTime;
    QLineEdit *txtEndTime;

protected:
    void pointChosen(const QPointF &mapPoint) override;
    void cancelled() override;
    void resizeEvent(QResizeEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    void applyLayout(const QVector<ElasticControl> &controls);
    // Runs the shown trip's whenDrawn once its track is on the screen.
    void tellWhenDrawn();

    // The window keeps its design proportions as it is resized.
    ElasticWindow m_elastic;
    QList<QWidget *> m_scaled;
    std::function<void()> m_whenDrawn;
};

} // namespace vanto
