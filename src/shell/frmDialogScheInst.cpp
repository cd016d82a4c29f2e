/*
 * Shows a range of instruction pages in a fixed-size dialog with Back, Next and Finish. The
 * buttons move an InstructionSteps position, and showCurrentPage then brings the page, the button
 * states, the focus and the screen reader text into line with it. Any change of position must be
 * followed by that call.
 */
#include "frmDialogScheInst.h"

#include "InstructionPages.h"
#include "windowkit/HelpKey.h"
#include "windowkit/WidgetNames.h"

#include "util/Prompter.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace vanto {

// Expects beginningFrame not above endingFrame, both within 0 to InstructionPageCount - 1, because
// paging stops only when the position equals an end.
frmDialogScheInst::frmDialogScheInst(qint16 beginningFrame, qint16 endingFrame, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      BeginningFrame(beginningFrame), EndingFrame(endingFrame), m_steps(beginningFrame, endingFrame)
{
    setObjectName(QStringLiteral("frmDialogScheInst"));
    setWindowTitle(tr("Please read me..."));
    // The pages show the weekly calendar; its topic explains it further.
    setHelpTopic(this, 1810);

    Label3 = named(new QLabel(tr("Please read the following messages carefully")), "Label3");
    setBold(Label3, 11);

    Pages = named(new QStackedWidget, "Pages");
    // Every page is built, even outside the range, so that a page's place in the stack equals its
    // number. A range of 2 to 4 then opens at stack index 2 without any offset.
    for (int page = 0; page < InstructionPageCount; ++page)
        Pages->addWidget(MakeInstructionPage(page));

    CommandBack = named(new QPushButton(tr("< Back")), "CommandBack");
    CommandNext = named(new QPushButton(tr("Next >")), "CommandNext");
    CommandFinish = named(new QPushButton(tr("Finish")), "CommandFinish");
    for (QPushButton *b : {CommandBack, CommandNext, CommandFinish})
        b->setMinimumWidth(90);
    CommandNext->setDefault(true);

    connect(CommandBack, &QPushButton::clicked, this, [this] {
        m_steps.back();
        showCurrentPage();
    });
    connect(CommandNext, &QPushButton::clicked, this, [this] {
        // On the last page next() leaves the position alone, so the message appears and the same
        // page is refreshed.
        if (!m_steps.next())
            msgBox(tr("Please click on the 'Finish' button to exit this form."));
        showCurrentPage();
    });
    connect(CommandFinish, &QPushButton::clicked, this, &QDialog::accept);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CommandBack);
    buttons->addWidget(CommandNext);
    buttons->addSpacing(12);
    buttons->addWidget(CommandFinish);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(22, 18, 22, 16);
    layout->setSpacing(14);
    layout->addWidget(Label3);
    layout->addWidget(Pages, 1);
    layout->addLayout(buttons);

    setFixedSize(InstructionViewerSize);
    // Sets the first page and the button states before the dialog is shown.
    showCurrentPage();
}

void frmDialogScheInst::showCurrentPage()
{
    Pages->setCurrentIndex(m_steps.index());
    // A screen reader stays on the buttons while the page changes: their
    // description is the page's text, and its change is told to the reader.
    QStringList said;
    // A label's accessible name takes precedence over its visible text.
    for (const QLabel *l : Pages->currentWidget()->findChildren<QLabel *>())
        said << (l->accessibleName().isEmpty() ? l->text() : l->accessibleName());
    for (QPushButton *b : {CommandBack, CommandNext, CommandFinish})
        b->setAccessibleDescription(said.join(QLatin1Char('\n')));
    // With a range of one page, such as 3 to 3, Back is disabled and Finish enabled from the
    // start.
    CommandBack->setEnabled(m_steps.canGoBack());
    CommandFinish->setEnabled(m_steps.canFinish());
    // Next stays enabled on the last page, so that pressing it can bring the message about Finish.
    CommandNext->setEnabled(true);
    CommandFinish->setDefault(m_steps.canFinish());
    CommandNext->setDefault(!m_steps.canFinish());
    // Return presses the button with the focus: on the last page that must
    // be Finish, the button drawn as the default, not the Next just pressed.
    QWidget *focus = focusWidget();
    // Focus moves only from these buttons or from nowhere; any other widget that holds it keeps
    // it.
    if (m_steps.canFinish() && (focus == CommandNext || focus == CommandBack || !focus))
        CommandFinish->setFocus(Qt::OtherFocusReason);
    else if (!m_steps.canFinish() && (focus == CommandFinish || !focus))
        CommandNext->setFocus(Qt::OtherFocusReason);
}

} // namespace vanto
