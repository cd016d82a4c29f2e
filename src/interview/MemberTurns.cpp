#include "MemberTurns.h"

#include <QCoreApplication>

namespace vanto::interview {

namespace {

// The texts stay in the dialog's translation context.
struct frmDialogInterviewTexts
{
    Q_DECLARE_TR_FUNCTIONS(vanto::frmDialogInterview)
};
using T = frmDialogInterviewTexts;

} // namespace

Opening openingFor(qint16 incompleteId, bool hasMembers, bool householdFinished)
{
    if (incompleteId > 0)
        return {Opening::Kind::ResumeMember, InterviewPage::MemberInfo};
    if (hasMembers && !householdFinished)
        return {Opening::Kind::AddRemainingMembers, InterviewPage::HouseholdInfo};
    return {};
}

int pageAfterAdding(bool memberAdded)
{
    return memberAdded ? InterviewPage::MemberInfo : InterviewPage::Members;
}

Notice remainingMembersNotice()
{
    return {QString(),
            T::tr("The interview process was not completed last time.  Please enter rest of "
                  "the household members."),
            MsgIcon::Information};
}

Notice resumeNotice(const QString &name)
{
    return {QString(),
            T::tr("The interview process was stopped while ") + name +
                T::tr(" was doing the interview") +
                T::tr(".  Please continue with this person's interview."),
            MsgIcon::Information};
}

Notice finishedNotice(const QString &name)
{
    return {QString(),
            T::tr("Congratulations, ") + name +
                T::tr(", you have finished the initial interview. "),
            MsgIcon::Information};
}

InterviewPages::HandOver handOver(qint16 next, qint16 shownId, const QString &name, const Ask &ask,
                                  const std::function<void(bool)> &storeAdult)
{
    using HandOver = InterviewPages::HandOver;
    if (next < 0 || shownId != next)
        return HandOver::Finish;
    const bool adult = ask({T::tr("Interview the next member"),
                            T::tr("Is ") + name + T::tr(" an adult over 18 years old ?"),
                            MsgIcon::Question, MsgButtons::YesNo}) == MsgAnswer::Yes;
    storeAdult(adult);
    // The whole question is one text, so a translation can place the name.
    QString question;
    if (adult) {
        ask({QString(), name + T::tr(" has to enter data by himself/herself."),
             MsgIcon::Information});
        question = T::tr("Would %1 like to do the interview now ?").arg(name);
    } else {
        ask({QString(),
             T::tr("Please have one of ") + name +
                 T::tr("'s parents enter information about him/her"),
             MsgIcon::Information});
        question = T::tr("Would %1's parents like to do the interview for him/her now?").arg(name);
    }
    const QString text =
        question + QLatin1Char('\r') +
        T::tr("Press [Yes] to continue, or [No] to exit interview for now.") + QLatin1Char('\r') +
        T::tr("If you say [No], your data will be saved and ") + name +
        T::tr(" will be asked to continue the interview next time you run the program.");
    if (ask({T::tr("More Interviews to Go"), text, MsgIcon::Question, MsgButtons::YesNo}) ==
        MsgAnswer::Yes)
        return HandOver::MemberInfo;
    return HandOver::Exit;
}

bool memberLeftAtFinish(qint16 next, qint16 shownId)
{
    return next > 0 && shownId == next;
}

Notice memberLeftNotice(const QString &name)
{
    return {QString(),
            T::tr("The interview process was not completed for ") + name +
                T::tr(".  Please continue with this person's interview."),
            MsgIcon::Information};
}

} // namespace vanto::interview
