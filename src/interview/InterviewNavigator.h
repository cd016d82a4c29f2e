#pragma once

#include <QtGlobal>

namespace vanto {

// Pages of the interview: the outer set and the inner set of the Activities page.
namespace InterviewPage {
enum Outer
{
    HouseholdInfo = 0,
    CommonLocations = 1,
    Vehicles = 2,
    Members = 3,
    MemberInfo = 4,
    Activities = 5,
    Finish = 6
};
enum Inner
{
    SelectActivities = 0,
    Frequency = 1,
    Duration = 2,
    TimeDays = 3,
    ActivityLocations = 4,
    InvolvedPersons = 5,
    Transportation = 6
};
} // namespace InterviewPage

// Where an inner page that is loaded stands on its records.
enum class RecordStart
{
    First,
    Last
};

// What the navigation asks of the pages; the dialog answers with widgets and
// the database, the tests with a table.
class InterviewPages
{
public:
    virtual ~InterviewPages() = default;
    // The checks of the outer page shown; false keeps the page.
    virtual bool validatePage(int outer) = 0;
    // Stores the page before it is left; false when that failed.
    virtual bool leavePage(int outer) = 0;
    // Arrival on an outer page.
    virtual void enterPage(int outer) = 0;
    // Shows and loads an inner page; returns its number of records.
    virtual int loadInnerPage(int inner, RecordStart start) = 0;
    // Moves to the next or previous record of the inner page shown; false
    // when there is none to move to.
    virtual bool stepRecord(int inner, bool forward) = 0;
    // The "No Activities" warning of a question page without records.
    virtual void warnNoActivities(int inner) = 0;

    // Where the member hand-over leads when the Activities pages are done.
    enum class HandOver
    {
        Finish,     // nobody left: the Finish page
        MemberInfo, // the next member starts now
        Exit        // the interview stops for now
    };
    virtual HandOver handOver() = 0;
};

struct WizardButtons
{
    bool next = false;
    bool back = false;
    bool finish = false;
    friend bool operator==(const WizardButtons &, const WizardButtons &) = default;
};

// The wizard's page changes: which page follows which, when records are
// stepped instead of pages, and which buttons are enabled. Holds no widgets.
class InterviewNavigator
{
public:
    explicit InterviewNavigator(InterviewPages &pages) : m_pages(pages) {}

    int outer() const { return m_outer; }
    int inner() const { return m_inner; }
    bool BackToActLoc = false;
    bool BackToInvolved = false;
    const WizardButtons &buttons() const { return m_buttons; }
    // Set when the hand-over ended the interview for now.
    bool exitRequested() const { return m_exit; }
    void clearExit() { m_exit = false; }

    // Opens the wizard on an outer page (Finish disabled).
    void start(int outer);
    // Shows an outer page (its arrival actions run).
    void showOuter(int outer);
    // Shows an inner page, which loads it.
    int showInner(int inner, RecordStart start = RecordStart::First);

    void GoForwardOrBack(bool forward);
    void StepPage(bool forward);
    void StepActivityPage(bool forward);
    void UpdateWizardButtons();

private:
    InterviewPages &m_pages;
    int m_outer = 0;
    int m_inner = 0;
    WizardButtons m_buttons;
    bool m_exit = false;
};

} // namespace vanto
