#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace vanto {

// The notice between two days the member finalizes in a row; the caller
// sets the label's text.
class frmDialogBlockLogin : public QDialog
{
    Q_OBJECT
public:
    explicit frmDialogBlockLogin(QWidget *parent = nullptr);

    QLabel *LabelUpdateDays;
    QPushButton *Command1;
};

} // namespace vanto
