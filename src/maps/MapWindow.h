#pragma once

#include "MapView.h"

#include <QDialog>
#include <memory>

class QAction;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolBar;
class QVBoxLayout;

namespace vanto {

class MapCanvas;
class MapLayers;

// What the two map windows share: the main map, the navigation map, the
// toolbar, the four pan buttons, the click modes and their messages.
class MapWindow : public QDialog
{
    Q_OBJECT
public:
    enum class Mode
    {
        None,
        ZoomIn,
        Indicate
    };

    // Opens the map data in `folder` (defaultMapFolder() when empty) through
    // the map plugin and shows the full view. When the plugin or the data
    // cannot be opened the member is told why (for missing data, which folder
    // the map belongs in), and false comes back: the caller closes the
    // window, nothing stored is touched.
    bool loadMap(const QString &folder = QString());

    Mode mode() const { return m_mode; }
    void setMode(Mode m);

    // The toolbar's commands and the pan buttons, as the member uses them.
    void FullView();
    void ZoomOut();
    void Pan(MapView::Pan direction);
    // A left click on the main map at a map point, in the current mode.
    void ClickMap(const QPointF &mapPoint);
    // True when the member left the window with its toolbar's last button (or
    // its title bar's close button).
    bool Cancelled() const { return m_cancelled; }

    MapCanvas *Map1;
    MapCanvas *Map2;
    QToolBar *Toolbar1;
    QAction *ActionFullView;
    QAction *ActionZoomOut;
    QAction *ActionZoomIn;
    QAction *ActionIndicate;
    QAction *ActionHelp;
    QAction *ActionCancel;
    QPushButton *CommandUp;
    QPushButton *CommandDown;
    QPushButton *CommandLeft;
    QPushButton *CommandRight;
    QGroupBox *FrameNavigation;

protected:
    MapWindow(const QString &caption, const QString &lastButton, QWidget *parent);
    ~MapWindow() override;

    // The right-hand column under the navigation map, for the window's own
    // instructions and boxes.
    QVBoxLayout *sideColumn() const { return m_side; }

    // The member confirmed the indicated point.
    virtual void pointChosen(const QPointF &mapPoint) = 0;
    virtual void cancelled() {}

    void reject() override;

private:
    void indicate(const QPointF &mapPoint);
    void redraw();

    std::unique_ptr<MapLayers> m_data;
    Mode m_mode = Mode::ZoomIn;
    QVBoxLayout *m_side;
    bool m_cancelled = false;
};

} // namespace vanto
