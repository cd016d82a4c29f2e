#include "EventValidation.h"

#include "HouseholdContext.h"

#include "database/NullReaders.h"
#include "database/Recordset.h"
#include "util/Prompter.h"

#include <QCoreApplication>

namespace vanto {

namespace {

// The texts of this file that a person reads, in their own translation context.
struct EventValidationTexts
{
    Q_DECLARE_TR_FUNCTIONS(vanto::EventValidation)
};

// Any answer but Yes counts as a refusal. The caller then returns false with its message still
// empty, which tells its own caller that the member declined and no error text is due.
bool confirmed(const QString &title, const QString &text)
{
    const QString confirmTail =
        EventValidationTexts::tr(" Are you sure you can not enter this Information? Click Yes to "
                                 "confirm; click No to enter this Information again.");
    return msgBox(text + confirmTail, MsgButtons::YesNo, MsgIcon::Question, title) ==
           MsgAnswer::Yes;
}

bool given(const QVariant &time)
{
    const QDateTime t = NullToTime(time);
    return t.isValid();
}

// Null becomes -1 rather than 0, because 0 is a mode that ValidateEvent asks about: a trip without
// a mode must not be taken for one marked undisclosed.
qint32 idOrNone(const Recordset &rows, const char *column)
{
    const QVariant v = rows.value(QLatin1String(column));
    return v.isNull() ? -1 : NullToLong(v, -1);
}

} // namespace

bool ValidateEvent(const Recordset &rows, QString &message)
{
    // Cleared first so that text left from an earlier call can't be read as the reason for this
    // one.
    message.clear();
    const QVariant start = rows.value(QStringLiteral("Start"));

    if (NullToStr(rows.value(QStringLiteral("Event_Type")), QString()) != QLatin1String("T")) {
        const QVariant end = rows.value(QStringLiteral("End"));
        if (!given(start)) {
            message = EventValidationTexts::tr("Starting time of the activity is not specified.");
            return false;
        }
        if (!given(end)) {
            message = EventValidationTexts::tr("Ending time of the activity is not specified.");
            return false;
        }
        // Equal times are refused too. An activity lasting until midnight passes because its end
        // is stored as 23:59:59: 22:00 is before that, but would not be before 00:00.
        if (NullToTime(start).time() >= NullToTime(end).time()) {
            message = EventValidationTexts::tr("Starting time must be before ending time");
            return false;
        }
        if (idOrNone(rows, "Activity_ID") == 160 &&
            !confirmed(EventValidationTexts::tr("No Activity Name"),
                       EventValidationTexts::tr("You selected 'I don't know' as the activity.")))
            return false;
        if (idOrNone(rows, "Location_Id") == household().DefaultLocationId &&
            !confirmed(EventValidationTexts::tr("No Location Name"),
                       EventValidationTexts::tr("You selected 'I don't know' as the location.")))
            return false;
        return true;
    }

    // The message asks for origin and destination, so those are what is
    // checked: the trip's Description is the dialog's optional "other
    // activities" box, and demanding it left a trip with both places given
    // unable ever to reach the final schedule (the dialog stores nothing
    // when nothing changed).
    const auto blank = [&rows](const char *column) {
        return NullToStr(rows.value(QLatin1String(column)), QString()).trimmed().isEmpty();
    };
    if (blank("Origin") || blank("Destination")) {
        message =
            EventValidationTexts::tr("No description of origin and destination is entered. If you "
                                     "can not enter this information, please type 'NA'.");
        return false;
    }
    // A null duration is read as 0 and refused together with zero and negative ones.
    if (NullToInt(rows.value(QStringLiteral("Duration")), 0) <= 0) {
        message = EventValidationTexts::tr("Duration of travel is not specified.");
        return false;
    }
    if (!given(start)) {
        message = EventValidationTexts::tr("Start time of travel is not specified.");
        return false;
    }
    if (idOrNone(rows, "Mode_Id") == 0 &&
        !confirmed(
            EventValidationTexts::tr("No Activity Name"),
            EventValidationTexts::tr("You selected 'UNdisclosed/NA' as the transportation.")))
        return false;
    return true;
}

} // namespace vanto
