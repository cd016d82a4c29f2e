#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace vanto {

// Asks whether the marker on the map shows the place. Yes and No set
// RightPlaceAnswer; closing the window leaves it as it was.
class frmRightPlaceResponse : public QDialog
{
    Q_OBJECT
public:
    explicit frmRightPlaceResponse(QWidget *parent = nullptr);

    QLabel *LabelQuestion;
    QPushButton *RPRYesButton;
    QPushButton *RPRNoButton;
};

} // namespace vanto
