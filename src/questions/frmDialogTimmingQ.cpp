/*
 * Builds a modal dialog that asks which of the listed timing answers fits a decision. The
 * constructor makes one radio button per table entry and ticks the first; setDecisionPhrase() then
 * completes the question, whose phrase label starts empty. The OK handler copies the ticked answer
 * into the public result fields and closes the dialog. Closing it any other way leaves those
 * fields at their starting values.
 */
#include "frmDialogTimmingQ.h"

#include "QuestionRules.h"

#include "util/Prompter.h"
#include "windowkit/HelpKey.h"
#include "windowkit/WidgetNames.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vanto {

frmDialogTimmingQ::frmDialogTimmingQ(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmDialogTimmingQ"));
    setWindowTitle(tr("Timing Question"));
    // The questions about decisions, this one among them.
    setHelpTopic(this, 2420);
    setModal(true);
    Timing_Desc = QStringLiteral("None");

    LabelWhen = named(new QLabel(tr("When did you know (or make the decision) that you would be ")),
                      "LabelWhen");
    setBold(LabelWhen);
    LabelDecisionTime = named(new QLabel, "LabelDecisionTime");
    setBold(LabelDecisionTime);
    LabelSelect = named(new QLabel(tr("Select one from the followings")), "LabelSelect");
    setBold(LabelSelect);
    setTextColor(LabelSelect, strongRed());

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(6);
    int row = 0;
    for (const questions::TimingAnswer &a : questions::timingAnswers()) {
        // Filed with the decision phrases, under the window's unqualified name.
        auto *o = new QRadioButton(QCoreApplication::translate("frmDialogTimmingQ", a.caption));
        o->setObjectName(QLatin1String(a.control));
        // The answer's number travels with its button. The OK handler reads it back from this
        // property, so numbers need not match list positions.
        o->setProperty("timing", a.number);
        Options.append(o);
        grid->addWidget(o, row++, 0, Qt::AlignTop);
    }
    TextTimming = named(new QPlainTextEdit, "TextTimming");
    TextTimming->setTabChangesFocus(true);
    TextTimming->setFixedHeight(52);
    // After the loop row is one past the last answer: with five answers it is 5, and the box goes
    // in row 4. This line and the uses of Options below need at least one answer in the table.
    grid->addWidget(TextTimming, row - 1, 1);
    // The box describes the last answer, beside which it stands.
    TextTimming->setAccessibleName(Options.last()->text().simplified());
    grid->setColumnStretch(1, 1);
    Options.first()->setChecked(true);

    CommandOK = named(new QPushButton(tr("OK")), "CommandOK");
    CommandOK->setDefault(true);
    connect(CommandOK, &QPushButton::clicked, this, &frmDialogTimmingQ::CommandOK_Click);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CommandOK);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 14, 18, 14);
    layout->setSpacing(8);
    layout->addWidget(LabelWhen);
    layout->addWidget(LabelDecisionTime);
    layout->addSpacing(4);
    layout->addWidget(LabelSelect);
    // Joining the dialog's layout gives the radio buttons a common parent, which is what makes
    // them exclude one another.
    layout->addLayout(grid);
    layout->addLayout(buttons);
    setFixedWidth(520);
}

void frmDialogTimmingQ::setDecisionPhrase(const QString &phrase)
{
    LabelDecisionTime->setText(phrase);
    // The question itself is in labels beside no control: each answer tells it.
    const QString question = (LabelWhen->text() + phrase).simplified();
    for (QRadioButton *o : Options)
        o->setAccessibleDescription(question);
}

void frmDialogTimmingQ::CommandOK_Click()
{
    const QRadioButton *chosen = nullptr;
    for (const QRadioButton *o : Options) {
        if (o->isChecked())
            chosen = o;
    }
    if (!chosen)
        return;
    const int number = chosen->property("timing").toInt();
    if (number == questions::OtherTimingAnswer) {
        // Spaces and line breaks alone count as no description. The early return keeps the dialog
        // open with both result fields untouched.
        const QString text = TextTimming->toPlainText().trimmed();
        if (text.isEmpty()) {
            msgBox(tr("Please enter something in the description box"), MsgButtons::Ok,
                   MsgIcon::Warning, windowTitle());
            TextTimming->setFocus();
            return;
        }
        Timing_Desc = text;
    }
    WhatIsTimming = qint16(number);
    accept();
}

} // namespace vanto
