#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vanto {

// The program's front door: the household types the Group Id and password
// printed on its CD box. A match leads on to the interview or the calendar.
class frmLogin : public QDialog
{
    Q_OBJECT
public:
    explicit frmLogin(QWidget *parent = nullptr);

    // Set by each OK, cleared by Cancel.
    bool LoginSucceeded = false;

    QLabel *LabelGroupId;
    QLineEdit *txtUserName;
    QLabel *lblLabels;
    QLineEdit *txtPassword;
    QLabel *Label1;
    QPushButton *CommandOK;
    QPushButton *CommandCancel;

public slots:
    // Esc and the window frame mean Cancel.
    void reject() override;

private:
    void CommandOK_Click();
    void CommandCancel_Click();
};

} // namespace vanto
