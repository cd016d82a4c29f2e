#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace vanto {

// Asks which member of the household is about to enter data. Filled from the
// household's Users rows when it is made.
class frmDialogSelectPerson : public QDialog
{
    Q_OBJECT
public:
    explicit frmDialogSelectPerson(QWidget *parent = nullptr);

    // The chosen member; -1 for a household without members.
    qint16 PersonId = -1;
    QString PersonName;

    bool HasMembers() const;
    // Takes the highlighted entry as the choice.
    void ChooseSelected();

    QLabel *Label1;
    QListWidget *ListPersons;
    QPushButton *ButtonSelect;
    QPushButton *cmd_Help_CurrentMember;

public slots:
    // A household without members has nobody to choose: the dialog returns
    // at once without showing.
    int exec() override;

private:
    void ButtonSelect_Click();
};

} // namespace vanto
