#pragma once

#include "InterviewNavigator.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTabWidget;

namespace vanto {

class ActivitiesPage;
class CommonLocationsPage;
class HouseholdInfoPage;
class MemberInfoPage;
class MembersPage;
class VehiclesPage;

// The initial interview: a wizard over the household's pages and, member by
// member, the typical activities. Each page is checked and stored when it is
// left; progress lives in Groups and Users, so an interrupted interview
// resumes where it stopped.
class frmDialogInterview : public QDialog, private InterviewPages
{
    Q_OBJECT
public:
    explicit frmDialogInterview(QWidget *parent = nullptr);
    ~frmDialogInterview() override;

    bool IsInterview = false;
    qint16 IncompleteInterviewId = 0;
    qint16 CurPersonId = 0;
    QString CurPersonName;
    bool BackToActLoc() const { return m_nav.BackToActLoc; }
    bool BackToInvolved() const { return m_nav.BackToInvolved; }

    // The opening steps: which page and member to start with.
    void Load();
    void ShowUserName(qint16 personId, const QVariant &personName);

    void GoForwardOrBack(bool forward);
    bool ValidateCurrentPage();
    void SaveAndLeaveInterview();
    void ExitForNow();
    void Finish();
    void UpdateWizardButtons();

    int outerPage() const { return m_nav.outer(); }
    int innerPage() const { return m_nav.inner(); }

    QTabWidget *SSTabPreferences;
    QPushButton *CommandBack, *CommandNext, *CommandFinish, *CommandExit;
    HouseholdInfoPage *PageHousehold;
    CommonLocationsPage *PageLocations;
    VehiclesPage *PageVehicles;
    MembersPage *PageMembers;
    MemberInfoPage *PageMemberInfo;
    ActivitiesPage *PageActivities;
    QLabel *LabelCongratulations, *LabelFinished, *LabelPressFinish;

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool validatePage(int outer) override;
    bool leavePage(int outer) override;
    void enterPage(int outer) override;
    int loadInnerPage(int inner, RecordStart start) override;
    bool stepRecord(int inner, bool forward) override;
    void warnNoActivities(int inner) override;
    HandOver handOver() override;

    QWidget *buildFinishPage();
    void applyButtons();
    // Shows the Member Info page for a member.
    void showMember(qint16 personId);
    void leaveDialog();
    int groupId() const;

    InterviewNavigator m_nav;
    bool m_leaving = false;
};

} // namespace vanto
