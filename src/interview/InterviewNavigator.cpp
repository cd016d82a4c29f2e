/*
 * Decides where the wizard goes next and leaves showing, checking and storing to the pages behind
 * an interface. GoForwardOrBack takes one step: on the question pages it tries the next record
 * first, then the inner page, then the outer page. A failed check or store keeps the page, and the
 * buttons are updated in either case.
 */
#include "InterviewNavigator.h"

namespace vanto {

using namespace InterviewPage;

void InterviewNavigator::start(int outer)
{
    m_exit = false;
    BackToActLoc = false;
    BackToInvolved = false;
    showOuter(outer);
    UpdateWizardButtons();
    // Has to follow UpdateWizardButtons, which turns finish on for the Finish page and never turns
    // it off.
    m_buttons.finish = false;
}

void InterviewNavigator::showOuter(int outer)
{
    m_outer = outer;
    m_pages.enterPage(outer);
    if (outer == Activities)
        showInner(SelectActivities);
}

int InterviewNavigator::showInner(int inner, RecordStart start)
{
    m_inner = inner;
    return m_pages.loadInnerPage(inner, start);
}

void InterviewNavigator::GoForwardOrBack(bool forward)
{
    if (m_pages.validatePage(m_outer)) {
        if (m_outer != Activities) {
            if (m_pages.leavePage(m_outer))
                StepPage(forward);
        } else if (m_inner != SelectActivities) {
            // The page changes only when no record is left in that direction: with three records,
            // the third Next from the first one leaves the page.
            if (!m_pages.stepRecord(m_inner, forward))
                StepActivityPage(forward);
        } else {
            StepActivityPage(forward);
        }
    }
    UpdateWizardButtons();
}

void InterviewNavigator::StepPage(bool forward)
{
    // Going forward from Activities has no fixed target: the hand-over may lead back to
    // MemberInfo, from 5 to 4, for the next member.
    if (forward && m_outer == Activities) {
        switch (m_pages.handOver()) {
        case InterviewPages::HandOver::Finish:
            showOuter(Finish);
            break;
        case InterviewPages::HandOver::MemberInfo:
            showOuter(MemberInfo);
            break;
        case InterviewPages::HandOver::Exit:
            m_exit = true;
            break;
        }
        return;
    }
    const int to = m_outer + (forward ? 1 : -1);
    // Back from 0 gives -1 and forward from 6 gives 7; both stay where they are.
    if (to < HouseholdInfo || to > Finish)
        return;
    showOuter(to);
    // showOuter has just opened the first inner page; going back must arrive at the last one.
    if (to == Activities && !forward)
        showInner(Transportation);
}

void InterviewNavigator::StepActivityPage(bool forward)
{
    if ((forward && m_inner == Transportation) || (!forward && m_inner == SelectActivities)) {
        StepPage(forward);
        return;
    }
    if (forward) {
        BackToActLoc = false;
        BackToInvolved = false;
        const int to = m_inner + 1;
        // The location page gives its own message when it has nothing to ask.
        if (showInner(to) == 0 && to != ActivityLocations && to != Transportation)
            m_pages.warnNoActivities(to);
        return;
    }
    if (m_inner == Transportation) {
        BackToInvolved = true;
        showInner(InvolvedPersons, RecordStart::Last);
    } else if (m_inner == InvolvedPersons) {
        BackToInvolved = false;
        BackToActLoc = true;
        showInner(ActivityLocations, RecordStart::Last);
    } else {
        BackToInvolved = false;
        BackToActLoc = false;
        showInner(m_inner - 1, RecordStart::Last);
    }
}

void InterviewNavigator::UpdateWizardButtons()
{
    if (m_outer == HouseholdInfo) {
        m_buttons.next = true;
        m_buttons.back = false;
    } else if (m_outer == Finish) {
        m_buttons.next = false;
        m_buttons.back = true;
        m_buttons.finish = true;
    } else {
        m_buttons.next = true;
        m_buttons.back = true;
    }
}

} // namespace vanto
