/*
 * Runs the initial interview as a wizard dialog. Load picks the opening page and member from
 * stored progress; after that Next and Back go to m_nav, which calls back through the
 * InterviewPages overrides here, and applyButtons copies its resulting state to the widgets.
 * CurPersonId and CurPersonName carry the member being interviewed from the Members and Member
 * Info pages to the Activities page and handOver. Leaving takes two steps: SaveAndLeaveInterview
 * stores the page and sets m_leaving, and its caller closes the dialog later. IsInterview and
 * IncompleteInterviewId have to be set before Load.
 */
#include "frmDialogInterview.h"

#include "ActivitiesPage.h"
#include "HouseholdPages.h"
#include "InterviewStore.h"
#include "MemberPages.h"
#include "MemberTurns.h"
#include "PageParts.h"
#include "VehiclesPage.h"

#include "database/DEVanto.h"
#include "database/NullReaders.h"
#include "entry/EntrySeams.h"
#include "schedule/HouseholdContext.h"
#include "util/Prompter.h"
#include "windowkit/Help.h"
#include "windowkit/RemoveCloseCommand.h"
#include "windowkit/ScreenFit.h"
#include "windowkit/WidgetNames.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vanto {

using namespace InterviewPage;

// The navigator receives this object as its InterviewPages before the page widgets exist, so
// nothing may make it change pages until the body below has run. Stored progress is read later, in
// Load.
frmDialogInterview::frmDialogInterview(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_nav(*this)
{
    setObjectName(QStringLiteral("frmDialogInterview"));
    setWindowTitle(tr("Initial Interview "));

    PageHousehold = new HouseholdInfoPage;
    PageLocations = new CommonLocationsPage;
    PageVehicles = new VehiclesPage;
    PageMembers = new MembersPage;
    PageMemberInfo = new MemberInfoPage;
    PageActivities = new ActivitiesPage;

    // The tab order has to match the outer page numbers, because applyButtons and enterPage pass
    // those numbers straight to setCurrentIndex. The tab widget also takes ownership of the pages
    // added to it.
    SSTabPreferences = named(new QTabWidget, "SSTabPreferences");
    SSTabPreferences->addTab(PageHousehold, tr("Household Info"));
    SSTabPreferences->addTab(PageLocations, tr("Common Locations"));
    SSTabPreferences->addTab(PageVehicles, tr("Vehicles"));
    SSTabPreferences->addTab(PageMembers, tr("Members"));
    SSTabPreferences->addTab(PageMemberInfo, tr("Member Info"));
    SSTabPreferences->addTab(PageActivities, tr("Activities"));
    SSTabPreferences->addTab(buildFinishPage(), tr("Finish"));

    CommandBack = named(new QPushButton(tr("<  Back")), "CommandBack");
    CommandNext = named(new QPushButton(tr("Next   >")), "CommandNext");
    CommandFinish = named(new QPushButton(tr("Finish")), "CommandFinish");
    CommandExit = named(new QPushButton(tr("Exit for now and continue later")), "CommandExit");
    // Push buttons in a dialog are auto-default otherwise, and Enter in a text field would then
    // press one and could move the wizard on.
    for (QPushButton *b : {CommandBack, CommandNext, CommandFinish, CommandExit})
        b->setAutoDefault(false);
    connect(CommandNext, &QPushButton::clicked, this, [this] { GoForwardOrBack(true); });
    connect(CommandBack, &QPushButton::clicked, this, [this] { GoForwardOrBack(false); });
    connect(CommandFinish, &QPushButton::clicked, this, &frmDialogInterview::Finish);
    connect(CommandExit, &QPushButton::clicked, this, &frmDialogInterview::ExitForNow);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(CommandExit);
    buttons->addStretch();
    buttons->addWidget(CommandBack);
    buttons->addWidget(CommandNext);
    buttons->addSpacing(16);
    buttons->addWidget(CommandFinish);
    auto *v = new QVBoxLayout(this);
    v->addWidget(SSTabPreferences, 1);
    v->addLayout(buttons);
    resize(860, 600);
    RemoveCloseCommand(this);
    // The time page widens the window: it stays on the screen.
    keepOnScreen(this);
    // The location dialogs refresh both lists of frequent places through this.
    setFrequentLocationGridBinder([this] {
        PageLocations->refreshFrequent();
        PageActivities->refreshFrequentLocations();
    });
}

// The binder's lambda holds this dialog, so it has to be dropped here; a later refresh of the
// frequent places would otherwise call into destroyed widgets. The running flag set by Load is
// cleared here too, however the dialog ended.
frmDialogInterview::~frmDialogInterview()
{
    setFrequentLocationGridBinder(nullptr);
    setInterviewRunning(false);
    CloseHelp();
}

QWidget *frmDialogInterview::buildFinishPage()
{
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("PageFinish"));
    LabelCongratulations = named(new QLabel(tr("Congratulations!")), "LabelCongratulations");
    setBold(LabelCongratulations, 18);
    setTextColor(LabelCongratulations, labelBlue());
    LabelFinished = named(new QLabel(tr("You and your family have finished the initial "
                                        "interview.  Please run the program again this Sunday "
                                        "evening to enter your activities for next week.")),
                          "LabelFinished");
    LabelPressFinish = named(new QLabel(tr("You can press [Finish] now.  Thanks for completing "
                                           "the initial interview.")),
                             "LabelPressFinish");
    for (QLabel *l : {LabelFinished, LabelPressFinish}) {
        l->setWordWrap(true);
        setBold(l, 12);
    }
    auto *v = new QVBoxLayout(w);
    v->addStretch();
    v->addWidget(LabelCongratulations, 0, Qt::AlignHCenter);
    v->addSpacing(24);
    v->addWidget(LabelFinished);
    v->addSpacing(12);
    v->addWidget(LabelPressFinish);
    v->addStretch(2);
    return w;
}

int frmDialogInterview::groupId() const
{
    return household().CurrentGroupId;
}

// Chooses the start from three facts: the id of a member whose interview stopped part way, whether
// the household has members, and whether the group is marked finished. openingFor turns them into
// a page and a kind, and the kind decides which notice and selection come before the navigator
// starts.
void frmDialogInterview::Load()
{
    InitHelp(this);
    setInterviewRunning(IsInterview);
    m_nav.BackToActLoc = false;
    m_nav.BackToInvolved = false;
    DEVanto &db = DEVanto::instance();
    const int g = groupId();
    PageMembers->load(g);
    const auto members = InterviewStore::members(db, g);

    // Groups is read only when no member's interview stopped part way.
    const bool finished =
        IncompleteInterviewId > 0 ||
        NullToBool(InterviewStore::readGroup(db, g).value(QStringLiteral("Grp_Finish_Interview")),
                   true);
    const interview::Opening opening =
        interview::openingFor(IncompleteInterviewId, !members.isEmpty(), finished);
    int start = opening.page;
    switch (opening.kind) {
    case interview::Opening::Kind::Beginning:
        break;
    case interview::Opening::Kind::AddRemainingMembers: {
        showNotice(interview::remainingMembersNotice());
        // The count tells whether a member was really added: 3 before and 4 after means yes, 3 and
        // 3 means no. The list read above predates the addition, so the new member's id is taken
        // from a fresh read.
        const int before = PageMembers->memberCount();
        PageMembers->AddHouseholdMember();
        // The member just added is the one to interview.
        const bool added = PageMembers->memberCount() > before;
        if (added)
            PageMembers->selectPerson(InterviewStore::members(db, g).last().first);
        start = interview::pageAfterAdding(added);
        break;
    }
    // The selection is read back because selectPerson may not land on the wanted member. If the
    // ids differ, the notice and the member list are skipped, but the opening page stays the same.
    case interview::Opening::Kind::ResumeMember:
        PageMembers->selectPerson(IncompleteInterviewId);
        if (PageMembers->currentPersonId() == IncompleteInterviewId) {
            showNotice(interview::resumeNotice(PageMembers->currentName()));
            LoadMemberList();
        }
        break;
    }
    // The start page is final only here, since adding a member can replace the one openingFor
    // gave.
    m_nav.start(start);
    SSTabPreferences->setCurrentIndex(start);
    // Pages change only through the wizard's buttons.
    for (int i = 0; i < SSTabPreferences->count(); ++i)
        SSTabPreferences->setTabText(i, QString());
    SSTabPreferences->tabBar()->hide();
    SSTabPreferences->setDocumentMode(true);
    setWindowTitle(tr("Initial Interview "));
    applyButtons();
}

// Makes a member the one being interviewed. The activities page is told in the same step, so its
// member and the one handOver marks as finished stay the same.
void frmDialogInterview::ShowUserName(qint16 personId, const QVariant &personName)
{
    CurPersonId = personId;
    CurPersonName = NullToStr(personName);
    PageActivities->setMember(groupId(), CurPersonId, CurPersonName);
}

// Lets the navigator work out the button states again before showing them; applyButtons alone
// copies what the navigator already holds.
void frmDialogInterview::UpdateWizardButtons()
{
    m_nav.UpdateWizardButtons();
    applyButtons();
}

void frmDialogInterview::applyButtons()
{
    const WizardButtons &b = m_nav.buttons();
    CommandNext->setEnabled(b.next);
    CommandBack->setEnabled(b.back);
    CommandFinish->setEnabled(b.finish);
    // Once on the Finish page there is nothing left to continue later.
    CommandExit->setHidden(m_nav.outer() == InterviewPage::Finish);
    SSTabPreferences->setCurrentIndex(m_nav.outer());
}

// An exit asked for during the step is acted on after the navigator has returned. m_leaving is
// tested as well: if handOver asked to exit but the page could not be saved for an ordinary
// reason, it is false and the dialog stays open.
void frmDialogInterview::GoForwardOrBack(bool forward)
{
    m_nav.GoForwardOrBack(forward);
    applyButtons();
    if (m_nav.exitRequested()) {
        m_nav.clearExit();
        if (m_leaving)
            leaveDialog();
    }
}

bool frmDialogInterview::ValidateCurrentPage()
{
    return validatePage(m_nav.outer());
}

// Pages without a case pass this check, but one such as Household Info can still refuse to be left
// through its save in leavePage.
bool frmDialogInterview::validatePage(int outer)
{
    switch (outer) {
    case Vehicles:
        return PageVehicles->validate();
    case Members:
        return PageMembers->validate();
    case MemberInfo:
        return PageMemberInfo->validate();
    default:
        return true;
    }
}

// Returns false when the page may not be left. SaveAndLeaveInterview uses it too, except for
// Activities, whose current record it saves directly.
bool frmDialogInterview::leavePage(int outer)
{
    switch (outer) {
    case HouseholdInfo:
        return PageHousehold->save();
    case Vehicles:
        return PageVehicles->save();
    case Members:
        // Saving comes first; the person and name are read from the page afterwards and become the
        // member to interview.
        if (!PageMembers->save())
            return false;
        ShowUserName(PageMembers->currentPersonId(), PageMembers->currentName());
        LoadMemberList();
        return true;
    case MemberInfo:
        // The name comes from the text box, so a correction typed on this page reaches
        // CurPersonName and the activities page.
        ShowUserName(PageMemberInfo->personId(), PageMemberInfo->TextMemberName->text());
        return true;
    default:
        return true;
    }
}

// Entering a page can also write progress: Member Info marks its member as begun, and the Finish
// page marks the household as finished on arrival, before the Finish button is pressed.
void frmDialogInterview::enterPage(int outer)
{
    DEVanto &db = DEVanto::instance();
    const int g = groupId();
    SSTabPreferences->setCurrentIndex(outer);
    switch (outer) {
    case HouseholdInfo:
        PageHousehold->load(g);
        break;
    case CommonLocations:
        PageLocations->load(g);
        break;
    case Vehicles:
        PageVehicles->load(g);
        break;
    case Members:
        PageMembers->load(g);
        break;
    case MemberInfo: {
        const qint16 id = PageMembers->currentPersonId();
        // With no member selected nothing is marked, though the page is still loaded with that id.
        if (id > 0)
            InterviewStore::markMemberBegun(db, g, id);
        PageMemberInfo->load(g, id);
        break;
    }
    case Activities:
        PageActivities->setMember(g, CurPersonId, CurPersonName);
        break;
    case InterviewPage::Finish:
        InterviewStore::markHouseholdFinished(db, g);
        break;
    default:
        break;
    }
}

int frmDialogInterview::loadInnerPage(int inner, RecordStart start)
{
    return PageActivities->LoadActivityPage(inner, start);
}

bool frmDialogInterview::stepRecord(int, bool forward)
{
    return PageActivities->StepActivityRecord(forward);
}

void frmDialogInterview::warnNoActivities(int inner)
{
    PageActivities->warnNoActivities(inner);
}

// Closes one member's activities and finds who comes next. CurPersonId and CurPersonName still
// belong to the finished member throughout; leavePage changes them on the way to the next one.
InterviewPages::HandOver frmDialogInterview::handOver()
{
    DEVanto &db = DEVanto::instance();
    const int g = groupId();
    showNotice(interview::finishedNotice(CurPersonName));
    InterviewStore::markMemberFinished(db, g, CurPersonId);

    // The finished mark has to be stored before this search, or the same member could come up
    // again. The hand-over below gets both the id found here and the id the reloaded list really
    // selected.
    const qint16 next = FirstIncompleteMember();
    PageMembers->load(g);
    PageMembers->selectPerson(next);
    const HandOver to = interview::handOver(
        next, PageMembers->currentPersonId(), PageMembers->currentName(), showNotice,
        [&](bool adult) { InterviewStore::storeIsAdult(db, g, next, adult); });
    // This runs inside the navigator's step, so the dialog is not closed here; GoForwardOrBack
    // does that if m_leaving was set.
    if (to == HandOver::Exit)
        SaveAndLeaveInterview();
    return to;
}

// Asks for confirmation on the Activities page only, where leaving means that the member's
// interview is restarted later; any answer but Yes keeps the wizard open.
void frmDialogInterview::ExitForNow()
{
    if (m_nav.outer() == Activities) {
        const QString text = tr("We suggest that you finish the interview for ") + CurPersonName +
                             tr(" and then exit.") + QLatin1Char('\r') +
                             tr("If you choose to exit now, the data will be saved, ") +
                             tr("however, you'll be asked to restart the interview for ") +
                             CurPersonName + QLatin1Char('.') + QStringLiteral("\r\r") +
                             tr("Are you sure you want to exit now?");
        if (msgBox(text, MsgButtons::YesNo, MsgIcon::Question, tr("Exiting Interview?")) !=
            MsgAnswer::Yes)
            return;
    }
    SaveAndLeaveInterview();
    if (m_leaving)
        leaveDialog();
}

// Sets m_leaving when the dialog may go, but does not close it. The flag stays false when a check
// or save refuses for an ordinary reason, so the member can correct the page. It becomes true
// after a successful save and also after a failed store, so the dialog can still be left.
void frmDialogInterview::SaveAndLeaveInterview()
{
    // A page that cannot be stored (told already) is left as it is.
    if (storeFailedIn(this)) {
        m_leaving = true;
        return;
    }
    if (!ValidateCurrentPage())
        return;
    // What the page shows is stored before the dialog goes, as on Next.
    const int outer = m_nav.outer();
    if (outer == Activities) {
        // A false result has two causes. After a failed store the dialog may be left without a
        // further message here; otherwise the answers need correcting and the member is told how.
        if (!PageActivities->saveCurrentRecord()) {
            if (storeFailedIn(this)) {
                m_leaving = true;
                return;
            }
            msgBox(tr("If you don't want to answer this question, please select "
                      "'Undisclosed/NA'. Otherwise, please fill out the boxes properly."),
                   MsgButtons::Ok, MsgIcon::Warning);
            return;
        }
    } else if (!leavePage(outer)) {
        m_leaving = storeFailedIn(this);
        return;
    }
    msgBox(tr("The data you have entered is saved.  You will be asked to continue this "
              "interview next time you log in."),
           MsgButtons::Ok, MsgIcon::Information);
    m_leaving = true;
}

// The flag is cleared before closing, so the dialog does not keep a leave pending if it is shown
// again.
void frmDialogInterview::leaveDialog()
{
    m_leaving = false;
    done(QDialog::Accepted);
}

// enterPage takes the person for Member Info from the selection on the Members page, so the member
// has to be selected before the page is shown.
void frmDialogInterview::showMember(qint16 personId)
{
    PageMembers->selectPerson(personId);
    m_nav.showOuter(MemberInfo);
    UpdateWizardButtons();
}

// Looks once more for a member whose interview is incomplete. If memberLeftAtFinish reports one,
// the wizard goes back to that member's Member Info page and stays open instead of closing.
void frmDialogInterview::Finish()
{
    const qint16 next = FirstIncompleteMember();
    PageMembers->load(groupId());
    PageMembers->selectPerson(next);
    if (interview::memberLeftAtFinish(next, PageMembers->currentPersonId())) {
        showMember(next);
        showNotice(interview::memberLeftNotice(PageMembers->currentName()));
        return;
    }
    done(QDialog::Accepted);
}

void frmDialogInterview::closeEvent(QCloseEvent *event)
{
    // After a store failed the member may leave by the close box; what the
    // page shows is not stored.
    if (storeFailedIn(this)) {
        event->accept();
        done(QDialog::Rejected);
        return;
    }
    event->ignore();
}

void frmDialogInterview::keyPressEvent(QKeyEvent *event)
{
    // Escape would reject the dialog: the wizard is left only through its buttons.
    if (event->key() == Qt::Key_Escape) {
        // The key is consumed in both cases, so QDialog does not see it. After a failed store it
        // ends the dialog with Rejected, as the close box does.
        event->accept();
        if (storeFailedIn(this))
            done(QDialog::Rejected);
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace vanto
