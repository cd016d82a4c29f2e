/*
 * Lays out a small fixed-size notice with one centred message and an OK button that accepts the
 * dialog. The label starts empty, so its text must be set before the dialog is shown.
 */
#include "frmDialogBlockLogin.h"

#include "windowkit/WidgetNames.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vanto {

// CustomizeWindowHint with only a title leaves out the close button.
frmDialogBlockLogin::frmDialogBlockLogin(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmDialogBlockLogin"));
    setWindowTitle(tr("Please enter what happened..."));

    LabelUpdateDays = named(new QLabel, "LabelUpdateDays");
    LabelUpdateDays->setWordWrap(true);
    LabelUpdateDays->setAlignment(Qt::AlignCenter);
    // Of the 150 pixels of height, margins take 36 and spacing 14; with 60 here, 40 remain for the
    // button row.
    LabelUpdateDays->setMinimumHeight(60);
    setBold(LabelUpdateDays, 11);

    Command1 = named(new QPushButton(tr("OK")), "Command1");
    Command1->setDefault(true);
    Command1->setMinimumWidth(90);
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(14);
    layout->addWidget(LabelUpdateDays);
    layout->addLayout(buttons);
    setFixedSize(400, 150);
}

} // namespace vanto
