#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vanto {

// Asks a new household to check the computer's clock and time zone before
// the interview, since every date the program stores comes from that clock.
// It only shows; it changes nothing.
class frmLocalTimeInfo : public QDialog
{
    Q_OBJECT
public:
    explicit frmLocalTimeInfo(QWidget *parent = nullptr);

    QLabel *Label1;
    QGroupBox *Frame1;
    QLabel *Label2;
    QLineEdit *txtCurTime;
    QLabel *Label3;
    QLineEdit *txtTimeZone;
    QLabel *Label4;
    QPushButton *cmdOK;
};

} // namespace vanto
