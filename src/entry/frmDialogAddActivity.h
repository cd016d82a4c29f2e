#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vanto {

// Adds a private activity of one member: a category and a title. The caller
// sets PersId, calls load(), shows the dialog modally and reads ActId.
class frmDialogAddActivity : public QDialog
{
    Q_OBJECT
public:
    explicit frmDialogAddActivity(QWidget *parent = nullptr);

    // In: the member who owns the new activity.
    qint16 PersId = 0;
    // Out: the id of the added activity; -1 when none was added.
    qint32 ActId = -1;

    // Fills the categories; a catalogue without any is reported.
    void load();

    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    QLabel *Label4;
    QListWidget *ListActGrp;
    QLineEdit *TextNewActivity;
    QPushButton *OKButton;
    QPushButton *CancelButton;
    QPushButton *cmd_Help_AddAct;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void OKButton_Click();
    void reportNoCategories();
};

} // namespace vanto
