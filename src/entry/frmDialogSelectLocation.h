#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace vanto {

// Picks the place of an activity: the three fixed choices, the member's
// places for the activity, the household's frequent places and all other
// places. The caller sets SelLocId and ActivityId, calls load(), shows the
// dialog modally and reads SelLocId, CancelIsClicked and GridsRebound.
class frmDialogSelectLocation : public QDialog
{
    Q_OBJECT
public:
    explicit frmDialogSelectLocation(QWidget *parent = nullptr);

    // In: the event's place. Out: the chosen place (unchanged on Cancel).
    qint32 SelLocId = 101;
    // In: the event's activity.
    qint32 ActivityId = 0;
    // Out: whether the member cancelled.
    bool CancelIsClicked = false;
    // Out: the last new place asked for rebound the frequent-place grids
    // already (see NewLocation).
    bool GridsRebound = false;

    // Builds the tree and preselects the event's place.
    void load();

    // Loads first when the caller has not.
    int exec() override;

    // The node with that key ("X1", "G_FREQUENT", "L230"), or nullptr.
    QTreeWidgetItem *node(const QString &key) const;

    QLabel *LabelLocationList;
    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    QLabel *Label4;
    QTreeWidget *TreeViewLocation;
    QPushButton *OKButton;
    QPushButton *CancelButton;
    QPushButton *CommandEditLocation;
    QPushButton *CommandHelp_SelLoc;

public slots:
    // Cancel, Esc and the close box all leave without a place.
    void reject() override;

private:
    bool m_loaded = false;
    void OKButton_Click();
    void CommandEditLocation_Click();
};

} // namespace vanto
