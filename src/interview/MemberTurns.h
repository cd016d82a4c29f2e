#pragma once

#include "InterviewNavigator.h"

#include "util/Notice.h"

#include <QString>
#include <functional>

// Which member the interview is with: where it opens after an interruption,
// and who takes over when a member finishes. Decided over plain values; the
// dialog looks them up and shows the notices.
namespace vanto::interview {

// Shows a notice and returns the member's answer.
using Ask = std::function<MsgAnswer(const Notice &)>;

struct Opening
{
    enum class Kind
    {
        Beginning,           // the household pages from the first
        AddRemainingMembers, // the household stopped while adding its members
        ResumeMember         // a member's interview stopped part way
    };
    Kind kind = Kind::Beginning;
    int page = InterviewPage::HouseholdInfo; // for Beginning and ResumeMember
};

// incompleteId: the member whose interview stopped, 0 none; hasMembers and
// householdFinished as the survey file says.
Opening openingFor(qint16 incompleteId, bool hasMembers, bool householdFinished);
// The page after asking for the remaining members: the new member's info,
// or the members list when none was added.
int pageAfterAdding(bool memberAdded);

Notice remainingMembersNotice();
// Shown when the member list could show the member who stopped.
Notice resumeNotice(const QString &name);

// The member who finished is congratulated (then stored as finished).
Notice finishedNotice(const QString &name);

// Who takes over once a member has finished: next is the first member not
// finished (-1 none), shownId the member the members list shows after
// selecting next, name that member's. Asks whether they are an adult
// (storeAdult keeps the answer) and whether they go on now.
InterviewPages::HandOver handOver(qint16 next, qint16 shownId, const QString &name, const Ask &ask,
                                  const std::function<void(bool)> &storeAdult);

// The Finish button: the member still to interview (next as above), shown
// with a notice; nobody when the interview is complete.
bool memberLeftAtFinish(qint16 next, qint16 shownId);
Notice memberLeftNotice(const QString &name);

} // namespace vanto::interview
