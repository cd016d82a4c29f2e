/*
 * Shows the introductory text that precedes the initial interview and waits for OK. The
 * constructor creates the labels, stacks them in one column and then fixes the window to the size
 * the wrapped text needs. OK is connected to accept, and the header's reject also leads to accept,
 * so exec returns Accepted however the user leaves the screen.
 */
#include "frmWelcomeScreen.h"

#include "windowkit/ShellArt.h"
#include "windowkit/WidgetNames.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vanto {

namespace {

// Makes a word-wrapped label under the given object name. It has no parent yet; the dialog takes
// ownership when the label goes into its layout.
QLabel *paragraph(const QString &text, const char *name)
{
    auto *label = named(new QLabel(text), name);
    label->setWordWrap(true);
    return label;
}

} // namespace

frmWelcomeScreen::frmWelcomeScreen(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmWelcomeScreen"));
    setWindowTitle(tr("VANTO!"));

    LabelWelcome =
        named(new QLabel(tr("  Welcome To The VANTO! Initial Interview")), "LabelWelcome");
    LabelWelcome->setAlignment(Qt::AlignCenter);
    setBold(LabelWelcome, 12);
    setTextColor(LabelWelcome, labelBlue());

    Label2 = paragraph(tr("Please read the following messages. "), "Label2");
    setBold(Label2);
    setTextColor(Label2, darkRed());

    lblDescription1 =
        paragraph(tr("The Initial Interview consists of a series of computer forms intended to "
                     "collect basic household and personal information. It should be completely "
                     "finished NO LATER than the first Sunday evening."),
                  "lblDescription1");
    lblNotComfortable =
        paragraph(tr("You have the option of not answering these questions. If you don't feel "
                     "comfortable answering any of them, simply select (Undisclosed/NA) or leave "
                     "it blank. But, we encourage you to answer as much as you can. It is "
                     "beneficial to our research purposes. "),
                  "lblNotComfortable");
    Label1 = paragraph(tr("You don't need to worry about your confidentiality. We will "
                          "never release your data without your consent !!!"),
                       "Label1");
    setBold(Label1);
    setTextColor(Label1, darkRed());
    lblPressOK = paragraph(tr("Please Press [Ok] to begin with the Interview."), "lblPressOK");
    // An explicitly hidden widget stays hidden when its parent is shown, and the layout reserves
    // no room for it. The text therefore does not appear unless something calls show on the label,
    // and the fixed height below does not count it.
    lblPressOK->hide();

    CommandOK = named(new QPushButton(tr("OK")), "CommandOK");
    CommandOK->setDefault(true);
    CommandOK->setMinimumWidth(90);
    connect(CommandOK, &QPushButton::clicked, this, &QDialog::accept);

    auto *picture = new QLabel;
    picture->setPixmap(CalendarIcon(64));
    auto *head = new QHBoxLayout;
    head->addWidget(picture);
    // The stretch factor gives the title all the width the picture leaves, so it is centred in
    // that space and not across the whole window.
    head->addWidget(LabelWelcome, 1);

    auto *buttons = new QHBoxLayout;
    // Equal stretches on both sides of the button keep it in the middle.
    buttons->addStretch();
    buttons->addWidget(CommandOK);
    buttons->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(22, 18, 22, 16);
    layout->setSpacing(12);
    layout->addLayout(head);
    layout->addWidget(Label2);
    layout->addWidget(lblDescription1);
    layout->addWidget(lblNotComfortable);
    layout->addWidget(Label1);
    layout->addWidget(lblPressOK);
    layout->addLayout(buttons);

    setFixedWidth(520);
    // Wrapped text gets taller as it gets narrower, so the height is asked for at the final width:
    // 520 less the two side margins of 22 leaves 476 for the text. A result of zero or less means
    // the layout gives no such height, and the plain size hint is used. The layout must be
    // complete by this point.
    setFixedHeight(heightForWidth(520) > 0 ? heightForWidth(520) : sizeHint().height());
}

} // namespace vanto
