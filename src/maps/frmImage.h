#pragma once

#include "MapWindow.h"

class QLabel;

namespace vanto {

// "Map of Halden, Marisport, and Elmridge": the member points out where a
// location is. After a confirmed Indicate the window hides with the point
// in Longitude and Latitude.
class frmImage : public MapWindow
{
    Q_OBJECT
public:
    explicit frmImage(QWidget *parent = nullptr);

    double Longitude = 0;
    double Latitude = 0;

    QLabel *LabelInstructions;
    QLabel *LabelStep1;
    QLabel *LabelStep2;
    QLabel *LabelLocation;

protected:
    void pointChosen(const QPointF &mapPoint) override;
};

} // namespace vanto
