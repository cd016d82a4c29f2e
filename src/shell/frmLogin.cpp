/*
 * Asks for a group id and password and decides how the program goes on. CommandOK_Click checks the
 * input against the Groups rows: a mismatch shows a message and leaves the window open for another
 * try, while a match starts the household's session and opens either the weekly calendar or the
 * initial interview. Cancel, Esc and closing the visible window all arrive at CommandCancel_Click,
 * which ends the program. LoginSucceeded holds the result of the latest attempt.
 */
#include "frmLogin.h"

#include "LoginCheck.h"
#include "LoginSeam.h"
#include "Startup.h"
#include "windowkit/Help.h"
#include "windowkit/ProgramEnd.h"
#include "windowkit/ShellArt.h"
#include "windowkit/WidgetNames.h"

#include "database/DEVanto.h"
#include "schedule/HouseholdContext.h"
#include "util/Prompter.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QVBoxLayout>

namespace vanto {

namespace {

// The password box shows a "*" for each character, whatever the style's own
// masking character.
class StarMaskStyle : public QProxyStyle
{
public:
    // Answers one hint itself, with the character code of the asterisk, and passes the others to
    // the underlying style so the box otherwise looks as usual.
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return '*';
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// With the whole text selected, the next keystroke replaces the rejected entry.
void focusAndSelectAll(QLineEdit *edit)
{
    edit->setFocus();
    edit->selectAll();
}

} // namespace

frmLogin::frmLogin(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmLogin"));
    // Stored in the shared household context first, because the window title on the next line
    // reads it from there.
    household().ProgramVersion = ProgramVersionText();
    setWindowTitle(tr("Login-VANTO! Version %1").arg(household().ProgramVersion));

    LabelGroupId = named(new QLabel(tr("&Group Id:")), "LabelGroupId");
    txtUserName = named(new QLineEdit, "txtUserName");
    txtUserName->setToolTip(tr("Place cursor here to enter your Group ID"));
    LabelGroupId->setBuddy(txtUserName);

    lblLabels = named(new QLabel(tr("&Password:")), "lblLabels");
    txtPassword = named(new QLineEdit, "txtPassword");
    txtPassword->setToolTip(tr("Place cursor here to enter your password"));
    txtPassword->setEchoMode(QLineEdit::Password);
    auto *mask = new StarMaskStyle;
    // setStyle does not take ownership of a style, so the edit is made its parent and deletes it
    // along with itself.
    mask->setParent(txtPassword);
    txtPassword->setStyle(mask);
    lblLabels->setBuddy(txtPassword);

    Label1 =
        named(new QLabel(tr("Group Id and Password are written on the CD box that comes with the "
                            "program.")),
              "Label1");
    Label1->setWordWrap(true);
    setBold(Label1);
    setTextColor(Label1, darkRed());

    CommandOK = named(new QPushButton(tr("OK")), "CommandOK");
    CommandOK->setDefault(true);
    CommandOK->setAutoDefault(true);
    CommandCancel = named(new QPushButton(tr("Cancel")), "CommandCancel");
    // Keeps Cancel from becoming the default button when it receives the focus, which leaves that
    // role with OK.
    CommandCancel->setAutoDefault(false);
    connect(CommandOK, &QPushButton::clicked, this, &frmLogin::CommandOK_Click);
    connect(CommandCancel, &QPushButton::clicked, this, &frmLogin::CommandCancel_Click);

    auto *picture = new QLabel;
    picture->setPixmap(CalendarIcon(72));
    picture->setAlignment(Qt::AlignTop);
    picture->setAccessibleName(tr("Vanto calendar"));

    auto *fields = new QGridLayout;
    fields->setHorizontalSpacing(10);
    fields->setVerticalSpacing(10);
    fields->addWidget(LabelGroupId, 0, 0);
    fields->addWidget(txtUserName, 0, 1);
    fields->addWidget(lblLabels, 1, 0);
    fields->addWidget(txtPassword, 1, 1);
    fields->addWidget(Label1, 2, 0, 1, 2);

    auto *top = new QHBoxLayout;
    top->setSpacing(18);
    top->addWidget(picture);
    top->addLayout(fields, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CommandOK);
    buttons->addWidget(CommandCancel);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 16);
    layout->setSpacing(16);
    layout->addLayout(top);
    layout->addLayout(buttons);

    setFixedWidth(430);
    // The height comes from the finished layout, so this has to follow the adding of all widgets.
    // Anything added later would not enlarge the window.
    setFixedHeight(sizeHint().height());
    InitHelp(this);
}

// QDialog sends both Esc and the closing of a visible window here. The base version would just
// hide the dialog and leave the program running without a login.
void frmLogin::reject()
{
    CommandCancel_Click();
}

void frmLogin::CommandOK_Click()
{
    Recordset &groups = DEVanto::instance().opened(QStringLiteral("Groups"));
    // An empty table can match no input, so another try would be pointless. The program ends with
    // exit code 1, where Cancel uses 0, and the return keeps the login check from running if
    // EndProgram comes back.
    if (groups.recordCount() == 0) {
        LoginSucceeded = false;
        msgBox(tr("Error 119: Groups table is empty.  Please report the problem "
                  "immediately."),
               MsgButtons::Ok, MsgIcon::Warning, tr("No Groups"));
        hide();
        EndProgram(1);
        return;
    }

    const LoginResult result = CheckLogin(groups, txtUserName->text(), txtPassword->text());
    // Set before any message appears, so a failed attempt also clears the flag.
    LoginSucceeded = result.outcome == LoginResult::Succeeded;
    // Both failures return from inside the switch with the window still open and the focus on the
    // field to correct. Success alone reaches the code below.
    switch (result.outcome) {
    case LoginResult::WrongPassword:
        msgBox(tr("Invalid Password, please try again!"), MsgButtons::Ok, MsgIcon::Warning,
               tr("Login"));
        focusAndSelectAll(txtPassword);
        return;
    case LoginResult::UnknownUser:
        msgBox(tr("Unknown user id, please try again!"), MsgButtons::Ok, MsgIcon::Warning,
               tr("Login"));
        focusAndSelectAll(txtUserName);
        return;
    case LoginResult::Succeeded:
        break;
    }

    // Hiding has to come before the close at the end: QDialog turns the closing of a visible
    // window into reject, which here would end the program right after a successful login.
    hide();
    HouseholdLoggedIn();
    if (BeginHouseholdSession(result.groupId))
        OpenWeeklyCalendar(result.groupId);
    else
        RunInitialInterview(result.groupId);
    // Unloads the window when the program made it delete itself on close.
    close();
}

// Also reached through reject. The flag is cleared before EndProgram, so code that runs during the
// shutdown sees no login.
void frmLogin::CommandCancel_Click()
{
    LoginSucceeded = false;
    hide();
    EndProgram(0);
}

} // namespace vanto
