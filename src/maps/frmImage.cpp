/*
 * Fills the side column of a map window that asks for a single location, and ends the window once
 * a point is chosen. The constructor stacks the labels in the column provided by MapWindow;
 * pointChosen later stores the coordinates and accepts, so the code that opened the window reads
 * them afterwards.
 */
#include "frmImage.h"

#include "windowkit/WidgetNames.h"

#include <QLabel>
#include <QVBoxLayout>

namespace vanto {

frmImage::frmImage(QWidget *parent)
    : MapWindow(tr("Map of Halden, Marisport, and Elmridge"), tr("Cancel"), parent)
{
    setObjectName(QStringLiteral("frmImage"));
    LabelInstructions = named(new QLabel(tr("Instructions:")), "LabelInstructions");
    setBold(LabelInstructions);
    LabelStep1 = named(new QLabel(tr("1.  To find the location:  With the [Zoom In] button pushed "
                                     "in, click on the approximate location on the map")),
                       "LabelStep1");
    LabelStep2 = named(new QLabel(tr("2. To pinpoint the location:  Click on [Indicate], then "
                                     "click on the exact point on the map")),
                       "LabelStep2");
    LabelLocation = named(new QLabel, "LabelLocation");
    setBold(LabelLocation);
    setTextColor(LabelLocation, darkRed());
    for (QLabel *l : {LabelStep1, LabelStep2, LabelLocation})
        l->setWordWrap(true);
    sideColumn()->addSpacing(8);
    sideColumn()->addWidget(LabelLocation);
    sideColumn()->addSpacing(8);
    sideColumn()->addWidget(LabelInstructions);
    sideColumn()->addWidget(LabelStep1);
    sideColumn()->addWidget(LabelStep2);
    sideColumn()->addStretch(1);
}

void frmImage::pointChosen(const QPointF &mapPoint)
{
    // A map point carries longitude in x and latitude in y. Both are stored before accept(), so
    // they are set by the time the dialog reports its result.
    Longitude = mapPoint.x();
    Latitude = mapPoint.y();
    accept();
}

} // namespace vanto
