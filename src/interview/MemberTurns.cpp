/*
 * Decides where an interrupted interview reopens and what happens once a member is done, and
 * builds the texts for both. It works on ids, flags and names passed in and keeps nothing between
 * calls. handOver is the one function that talks to the user, through the ask callback, and it
 * passes the adult answer back through storeAdult. The others return a value or a Notice for the
 * caller to act on.
 */
#include "MemberTurns.h"

#include <QCoreApplication>

namespace vanto::interview {

namespace {

// The texts stay in the dialog's translation context.
struct frmDialogInterviewTexts
{
    // Gives these free functions a tr() of their own. The context must match the one in the
    // translation catalogues, or the lookup fails and the source text appears.
    Q_DECLARE_TR_FUNCTIONS(vanto::frmDialogInterview)
};

} // namespace

Opening openingFor(qint16 incompleteId, bool hasMembers, bool householdFinished)
{
    // Checked first, so a stopped member wins over an unfinished household: (3, true, false)
    // resumes member 3, (0, true, false) goes on adding members, (0, false, false) starts at the
    // beginning.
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
            frmDialogInterviewTexts::tr(
                "The interview process was not completed last time.  Please enter rest of "
                "the household members."),
            MsgIcon::Information};
}

Notice resumeNotice(const QString &name)
{
    return {QString(),
            frmDialogInterviewTexts::tr("The interview process was stopped while ") + name +
                frmDialogInterviewTexts::tr(" was doing the interview") +
                frmDialogInterviewTexts::tr(".  Please continue with this person's interview."),
            MsgIcon::Information};
}

Notice finishedNotice(const QString &name)
{
    return {QString(),
            frmDialogInterviewTexts::tr("Congratulations, ") + name +
                frmDialogInterviewTexts::tr(", you have finished the initial interview. "),
            MsgIcon::Information};
}

using HandOver = InterviewPages::HandOver;

HandOver handOver(qint16 next, qint16 shownId, const QString &name, const Ask &ask,
                  const std::function<void(bool)> &storeAdult)
{
    // Ends before any question is asked, so storeAdult is not called either. With next = 4 and
    // shownId = -1 the list could not show member 4, and name would not be that member's.
    if (next < 0 || shownId != next)
        return HandOver::Finish;
    const bool adult = ask({frmDialogInterviewTexts::tr("Interview the next member"),
                            frmDialogInterviewTexts::tr("Is ") + name +
                                frmDialogInterviewTexts::tr(" an adult over 18 years old ?"),
                            MsgIcon::Question, MsgButtons::YesNo}) == MsgAnswer::Yes;
    // Kept before the last question, so the answer survives when the user then chooses to exit.
    // Any reply but Yes has counted as not an adult.
    storeAdult(adult);
    // The whole question is one text, so a translation can place the name.
    QString question;
    if (adult) {
        ask({QString(),
             name + frmDialogInterviewTexts::tr(" has to enter data by himself/herself."),
             MsgIcon::Information});
        question = frmDialogInterviewTexts::tr("Would %1 like to do the interview now ?").arg(name);
    } else {
        ask({QString(),
             frmDialogInterviewTexts::tr("Please have one of ") + name +
                 frmDialogInterviewTexts::tr("'s parents enter information about him/her"),
             MsgIcon::Information});
        question = frmDialogInterviewTexts::tr(
                       "Would %1's parents like to do the interview for him/her now?")
                       .arg(name);
    }
    const QString text =
        question + QLatin1Char('\r') +
        frmDialogInterviewTexts::tr("Press [Yes] to continue, or [No] to exit interview for now.") +
        QLatin1Char('\r') +
        frmDialogInterviewTexts::tr("If you say [No], your data will be saved and ") + name +
        frmDialogInterviewTexts::tr(
            " will be asked to continue the interview next time you run the program.");
    if (ask({frmDialogInterviewTexts::tr("More Interviews to Go"), text, MsgIcon::Question,
             MsgButtons::YesNo}) == MsgAnswer::Yes)
        return HandOver::MemberInfo;
    return HandOver::Exit;
}

bool memberLeftAtFinish(qint16 next, qint16 shownId)
{
    // Both tests are needed: with nobody left and nothing selected, -1 equals -1, and only the
    // sign test makes that false.
    return next > 0 && shownId == next;
}

Notice memberLeftNotice(const QString &name)
{
    return {QString(),
            frmDialogInterviewTexts::tr("The interview process was not completed for ") + name +
                frmDialogInterviewTexts::tr(".  Please continue with this person's interview."),
            MsgIcon::Information};
}

} // namespace vanto::interview
