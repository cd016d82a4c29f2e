/*
 * Shows the dialog that asks for the survey file and hands the choice to its import object. Each
 * click on the choose button runs one attempt: success accepts the dialog, a problem is reported
 * and the dialog stays open for another try, and a cancelled choice changes nothing.
 */
#include "frmFirstStart.h"

#include "util/Prompter.h"
#include "windowkit/Help.h"
#include "windowkit/HelpKey.h"
#include "windowkit/WidgetNames.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vanto {

// The import is copied into the dialog, so the caller's object need not outlive the constructor.
frmFirstStart::frmFirstStart(const SurveyFileImport &import, QWidget *parent)
    : QDialog(parent), m_import(import)
{
    setObjectName(QStringLiteral("frmFirstStart"));
    setWindowTitle(tr("Welcome to Vanto"));
    setHelpTopic(this, HelpTopic);
    // Before the login, which otherwise installs F1.
    InstallApplicationKeys();

    auto *title = new QLabel(tr("Vanto needs your household's survey file"));
    setBold(title, 12);
    LabelExplain = named(new QLabel, "LabelExplain");
    LabelExplain->setWordWrap(true);
    LabelExplain->setText(
        tr("Your survey file came with your survey box, on a USB stick or as a download "
           "from the survey's web page. It is called vanto.mdb.\n\n"
           "Click \"Choose the Survey File...\" and pick vanto.mdb. Vanto checks it and "
           "keeps a copy of it (and of vanto.ini, when it lies beside it) in its own "
           "folder, so you need the stick only this once.\n\n"
           "If you cannot find the file, please call the survey staff at the number "
           "printed on your survey box."));

    CommandChoose = named(new QPushButton(tr("&Choose the Survey File...")), "CommandChoose");
    // Enter triggers the choice, the step the text above asks for.
    CommandChoose->setDefault(true);
    CommandHelp = named(new QPushButton(tr("&Help")), "CommandHelp");
    CommandExit = named(new QPushButton(tr("E&xit")), "CommandExit");
    connect(CommandChoose, &QPushButton::clicked, this, &frmFirstStart::choose);
    connect(CommandHelp, &QPushButton::clicked, this, [] { ShowHelpTopic(HelpTopic); });
    connect(CommandExit, &QPushButton::clicked, this, &QDialog::reject);

    // Kept as a replaceable function, so choose() can run without a file window. getOpenFileName
    // gives an empty text on cancel, which take() answers with an empty result.
    chooseFile = [](QWidget *owner) {
        return QFileDialog::getOpenFileName(owner, tr("Choose the Survey File"), QDir::homePath(),
                                            tr("Survey file (*.mdb);;All files (*)"));
    };

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(CommandHelp);
    buttons->addStretch();
    buttons->addWidget(CommandChoose);
    buttons->addWidget(CommandExit);

    // Setting the layout on the dialog makes it the parent of the labels and buttons created above
    // without one, so they are deleted with it.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(14);
    layout->addWidget(title);
    layout->addWidget(LabelExplain);
    layout->addStretch();
    layout->addLayout(buttons);
    resize(520, 300);
}

void frmFirstStart::choose()
{
    const QString file = chooseFile(this);
    // There are three outcomes: taken, not taken with a message, and not taken without one, which
    // means that no file was chosen.
    const SurveyFileImport::Result result = m_import.take(file);
    if (result.taken) {
        accept();
        return;
    }
    if (!result.message.isEmpty())
        msgBox(result.message, MsgButtons::Ok, MsgIcon::Critical);
}

} // namespace vanto
