#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace vanto {

// Picks the activity of an event from the member's activity tree, finds one
// by a word of its name, or adds a private one. The caller sets ActivityId,
// calls load(), shows the dialog modally and reads ActivityId.
class frmDialogSelectActivity : public QDialog
{
    Q_OBJECT
public:
    explicit frmDialogSelectActivity(QWidget *parent = nullptr);

    // In: the activity to preselect, 0 for none. Out: the chosen activity,
    // unchanged when cancelled.
    qint32 ActivityId = 0;

    // Builds the tree for the current member and preselects ActivityId; an
    // activity that is not in the tree becomes one of the member's typical
    // activities first.
    void load();

    // Loads first when the caller has not.
    int exec() override;

    // The node with that activity id, or nullptr.
    QTreeWidgetItem *activityNode(qint32 activityId) const;

    QLabel *LabelActivityList;
    QLabel *LabelChildren;
    QList<QLabel *> LabelSteps; // the six numbered instructions
    QTreeWidget *TreeViewActivity;
    QLineEdit *txtActivity;
    QPushButton *cmdSearch;
    QPushButton *CommandSelect;
    QPushButton *CommandAddNewActivity;
    QPushButton *CommandCancel;
    QPushButton *CommandHelp_SelAct;

private:
    bool m_loaded = false;
    void fillTree();
    void selectNode(QTreeWidgetItem *item);
    void selectFirstNode();
    void CommandSelect_Click();
    void cmdSearch_Click();
    void CommandAddNewActivity_Click();
};

} // namespace vanto
