#include "FinalizeChecks.h"

#include <QCoreApplication>

namespace vanto::finalize {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("frmDialogFinalize", text);
}

const QString crlf = QStringLiteral("\r\n");

} // namespace

std::optional<Notice> acceptRefusal(const ViewsState &s)
{
    if (s.finalCount == 0)
        return Notice{tr("Please finalize schedule..."), tr("You did not enter anything..."),
                      MsgIcon::Information};
    if (s.tentativeCount > 0)
        return Notice{tr("Activities left in Tentative Schedule..."),
                      QString::number(s.tentativeCount) +
                          tr(" activities(s) are still in the Tentative Schedule.") + crlf +
                          tr("Please enter what happened to them using Edit Event or Cancel "
                             "Event."),
                      MsgIcon::Information};
    if (s.curDay == 7 && s.anyDayCount > 0)
        return Notice{tr("Activities left in Any Day Schedule..."),
                      QString::number(s.anyDayCount) +
                          tr(" activities(s) are still in the Any Day Schedule.") + crlf +
                          tr("Please enter what happened to them using Edit Event or Cancel "
                             "Event."),
                      MsgIcon::Information};
    if (s.finalConflict)
        return Notice{tr("Time conflicts"),
                      tr("There are time conflicts in your Final Schedule.") + crlf +
                          tr("If you had done two things at a same time, please resolve the "
                             "conflict by entering the one you think is more important."),
                      MsgIcon::Warning};
    if (s.finalGap)
        return Notice{tr("Schedule Gap Error"),
                      tr("You have left in the Final Schedule a time period longer than ") +
                          QString::number(GapThreshold) +
                          tr(" minutes. Please fill up the gaps according to what actually "
                             "happened."),
                      MsgIcon::Warning};
    return std::nullopt;
}

std::optional<Notice> closeQuestion(const ViewsState &s)
{
    if (s.tentativeCount == 0)
        return std::nullopt;
    return Notice{tr("Activities left in Tentative Schedule... "),
                  QString::number(s.tentativeCount) +
                      tr(" activities(s) are still in the Tentative Schedule.") + crlf +
                      tr("Are you sure you will do these activities in the remainder of the "
                         "day?") +
                      crlf + tr("Click Yes to exit, No to edit or delete them"),
                  MsgIcon::Question, MsgButtons::YesNo};
}

std::optional<Notice> closeRefusal(const ViewsState &s)
{
    if (s.curDay == 7 && s.anyDayCount > 0)
        return Notice{tr("Activities left in Any Day... "),
                      QString::number(s.anyDayCount) +
                          tr(" activities(s) are still in the Any Day list.") + crlf +
                          tr("Please cancel them using Cancel Event and indicate reasons on the "
                             "ensuring dialog box."),
                      MsgIcon::Information};
    return std::nullopt;
}

} // namespace vanto::finalize
