#pragma once

#include <QDialog>
#include <QVector>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace vanto {

// Asks when the member knew of, or made, the decision a question was about.
// Closing it without OK leaves it unanswered (0, "None").
class frmDialogTimmingQ : public QDialog
{
    Q_OBJECT
public:
    explicit frmDialogTimmingQ(QWidget *parent = nullptr);

    // 0 while unanswered, else the number of the chosen answer.
    qint16 WhatIsTimming = 0;
    // "None" unless the "Other" answer was given with its description.
    QString Timing_Desc;

    void setDecisionPhrase(const QString &phrase);

    QLabel *LabelWhen;
    QLabel *LabelDecisionTime;
    QLabel *LabelSelect;
    // In the order shown, top to bottom.
    QVector<QRadioButton *> Options;
    QPlainTextEdit *TextTimming;
    QPushButton *CommandOK;

private:
    void CommandOK_Click();
};

} // namespace vanto
