#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace vanto {

// Greets a new household before its initial interview.
class frmWelcomeScreen : public QDialog
{
    Q_OBJECT
public:
    explicit frmWelcomeScreen(QWidget *parent = nullptr);

    QLabel *LabelWelcome;
    QLabel *Label2;
    QLabel *lblDescription1;
    QLabel *lblNotComfortable;
    QLabel *Label1;
    QLabel *lblPressOK;
    QPushButton *CommandOK;

public slots:
    // OK is also the cancel button: Esc closes the screen like OK.
    void reject() override { accept(); }
};

} // namespace vanto
