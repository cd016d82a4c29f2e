/*
 * Decides whether the day may be closed and with which status, working from the counts and flags
 * in ViewsState alone. closingStatus is the way in: it runs acceptRefusal for the Accept button,
 * or closeQuestion and then closeRefusal for the Close button. Those three only build a Notice or
 * return nothing. Showing a notice is left to the ask function passed in, and storing the returned
 * status is left to the caller, so the rules need no window and no database.
 */
#include "FinalizeChecks.h"

#include <QCoreApplication>

namespace vanto::finalize {

namespace {

// The texts of this file, in their own translation context; named at each
// call so that lupdate files them under that context.
struct frmDialogFinalizeTexts
{
    Q_DECLARE_TR_FUNCTIONS(frmDialogFinalize)
};

const QString crlf = QStringLiteral("\r\n");

} // namespace

// The tests run in a fixed order and the first that fits returns, so the member is given one thing
// to put right at a time. With finalCount 5, tentativeCount 2 and finalGap set, the tentative
// notice comes back and the gap is told at a later attempt.
std::optional<Notice> acceptRefusal(const ViewsState &s)
{
    if (s.finalCount == 0)
        return Notice{frmDialogFinalizeTexts::tr("Please finalize schedule..."),
                      frmDialogFinalizeTexts::tr("You did not enter anything..."),
                      MsgIcon::Information};
    if (s.tentativeCount > 0)
        return Notice{
            frmDialogFinalizeTexts::tr("Activities left in Tentative Schedule..."),
            frmDialogFinalizeTexts::tr("%n activities(s) are still in the Tentative Schedule.",
                                       nullptr, s.tentativeCount) +
                crlf +
                frmDialogFinalizeTexts::tr(
                    "Please enter what happened to them using Edit Event or Cancel "
                    "Event."),
            MsgIcon::Information};
    // Any-day events hold up the closing on day 7 alone. With anyDayCount 3, curDay 6 goes on to
    // the next test and curDay 7 is refused.
    if (s.curDay == 7 && s.anyDayCount > 0)
        return Notice{
            frmDialogFinalizeTexts::tr("Activities left in Any Day Schedule..."),
            frmDialogFinalizeTexts::tr("%n activities(s) are still in the Any Day Schedule.",
                                       nullptr, s.anyDayCount) +
                crlf +
                frmDialogFinalizeTexts::tr(
                    "Please enter what happened to them using Edit Event or Cancel "
                    "Event."),
            MsgIcon::Information};
    if (s.finalConflict)
        return Notice{
            frmDialogFinalizeTexts::tr("Time conflicts"),
            frmDialogFinalizeTexts::tr("There are time conflicts in your Final Schedule.") + crlf +
                frmDialogFinalizeTexts::tr(
                    "If you had done two things at a same time, please resolve the "
                    "conflict by entering the one you think is more important."),
            MsgIcon::Warning};
    // The number in the text is the constant that stateOf() hands to HasGap, so a changed
    // threshold alters the test and the message together.
    if (s.finalGap)
        return Notice{frmDialogFinalizeTexts::tr("Schedule Gap Error"),
                      frmDialogFinalizeTexts::tr(
                          "You have left in the Final Schedule a time period longer than %n "
                          "minutes. Please fill up the gaps according to what actually "
                          "happened.",
                          nullptr, GapThreshold),
                      MsgIcon::Warning};
    return std::nullopt;
}

std::optional<Notice> closeQuestion(const ViewsState &s)
{
    if (s.tentativeCount == 0)
        return std::nullopt;
    return Notice{
        frmDialogFinalizeTexts::tr("Activities left in Tentative Schedule... "),
        frmDialogFinalizeTexts::tr("%n activities(s) are still in the Tentative Schedule.", nullptr,
                                   s.tentativeCount) +
            crlf +
            frmDialogFinalizeTexts::tr(
                "Are you sure you will do these activities in the remainder of the "
                "day?") +
            crlf + frmDialogFinalizeTexts::tr("Click Yes to exit, No to edit or delete them"),
        MsgIcon::Question, MsgButtons::YesNo};
}

std::optional<Notice> closeRefusal(const ViewsState &s)
{
    if (s.curDay == 7 && s.anyDayCount > 0)
        return Notice{frmDialogFinalizeTexts::tr("Activities left in Any Day... "),
                      frmDialogFinalizeTexts::tr("%n activities(s) are still in the Any Day list.",
                                                 nullptr, s.anyDayCount) +
                          crlf +
                          frmDialogFinalizeTexts::tr(
                              "Please cancel them using Cancel Event and indicate reasons on the "
                              "ensuring dialog box."),
                      MsgIcon::Information};
    return std::nullopt;
}

QString closingStatus(ClosingButton button, const ViewsState &s,
                      const std::function<MsgAnswer(const Notice &)> &ask)
{
    if (button == ClosingButton::Accept) {
        if (const auto refusal = acceptRefusal(s)) {
            ask(*refusal);
            return {};
        }
        return QStringLiteral("F");
    }
    // Any answer but Yes keeps the day open, and closeRefusal is then not reached.
    if (const auto question = closeQuestion(s)) {
        if (ask(*question) != MsgAnswer::Yes)
            return {};
    }
    // This runs after a Yes as well as when there was no question. On day 7 with tentativeCount 1
    // and anyDayCount 2, the member answers Yes and is still refused. The answer to a refusal is
    // not used.
    if (const auto refusal = closeRefusal(s)) {
        ask(*refusal);
        return {};
    }
    return QStringLiteral("I");
}

} // namespace vanto::finalize
