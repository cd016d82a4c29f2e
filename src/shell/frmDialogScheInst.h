#pragma once

#include "InstructionSteps.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QStackedWidget;

namespace vanto {

// A slide viewer of instruction pages BeginningFrame .. EndingFrame, left
// only through Finish on the last page.
class frmDialogScheInst : public QDialog
{
    Q_OBJECT
public:
    frmDialogScheInst(qint16 beginningFrame, qint16 endingFrame, QWidget *parent = nullptr);

    const qint16 BeginningFrame;
    const qint16 EndingFrame;
    // The page shown.
    qint16 InstructionIndex() const { return qint16(m_steps.index()); }

    QLabel *Label3;
    QStackedWidget *Pages;
    QPushButton *CommandBack;
    QPushButton *CommandNext;
    QPushButton *CommandFinish;

public slots:
    // No close box: Esc does not leave the pages either.
    void reject() override {}

private:
    void showCurrentPage();

    InstructionSteps m_steps;
};

} // namespace vanto
