/*
 * Offers the member a usual week, drawn from the interview, and stores the plans they accept. The
 * two entry points differ in when they may ask, but both go through prepareOffer, which reads the
 * input, has suggestUsualWeek build the week and drops what the save rules would not take
 * silently, and then through showOffer, which runs the window and stores or records the answer.
 * Household, member and week come from household(), and the connection from the open DEVanto, so
 * both entry points check that an instance exists before anything else.
 */
#include "UsualWeekOffer.h"

#include "UsualWeekStore.h"
#include "frmDialogUsualWeek.h"

#include "database/DEVanto.h"
#include "entry/event/EventSaveRules.h"
#include "schedule/ActivityNames.h"
#include "schedule/DayNames.h"
#include "schedule/EventTimes.h"
#include "schedule/HouseholdContext.h"
#include "schedule/ListSelection.h"
#include "util/Clock.h"
#include "util/Prompter.h"
#include "util/ShownTimes.h"
#include "windowkit/ModalRunner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QTime>

namespace vanto::usualweek {

namespace {

// QSettings cannot be copied. Returning the temporary directly builds it in the caller's place; a
// named local variable would not compile here.
QSettings surveySettings()
{
    const QFileInfo file(DEVanto::instance().databasePath());
    return QSettings(file.absoluteDir().filePath(QStringLiteral("vanto.ini")),
                     QSettings::IniFormat);
}

// The locale's short time without seconds; the end of the day shows as
// midnight, as the Activity Information dialog shows it.
QString clock(int minutes)
{
    // QTime has no 24:00, so an end at EndOfDay is turned into 00:00 before formatting.
    const QTime t = minutes >= EndOfDay ? QTime(0, 0) : timeOfMinutes(minutes);
    QString format = QLocale().timeFormat(QLocale::ShortFormat);
    format.remove(QStringLiteral(":ss"));
    return QLocale().toString(t, timePattern(format, QLocale()));
}

// A catalogue's name inside a sentence: "Car (driver)" reads "car (driver)";
// a name in capitals stays as it is.
QString inSentence(const QString &name)
{
    // The second character decides: "Bus" becomes "bus", while "TV" and a one-letter name come
    // back unchanged.
    if (name.size() < 2 || !name[1].isLower())
        return name;
    return name.left(1).toLower() + name.mid(1);
}

// The members the stored list names, as the member list shows them.
QString companionsText(const QString &stored)
{
    // The names follow the order of the member list, not of the stored text, with "others" last. A
    // stored id that matches no current member is passed over, and with no match at all the text
    // is empty, without a lone "with".
    QStringList names;
    const MemberListRec &m = household().MemberList;
    for (int i = 0; i < m.MemberCount; ++i)
        if (isSelectedIn(stored, m.PersonIds[i]))
            names.append(m.Names[i].trimmed());
    if (isSelectedIn(stored, OthersPersonId))
        names.append(QCoreApplication::translate("UsualWeekOffer", "others"));
    return names.isEmpty() ? QString()
                           : QCoreApplication::translate("UsualWeekOffer", "with %1")
                                 .arg(QLocale().createSeparatedList(names));
}

// The Activity Information dialog's save rules, as for a new plan entered
// in the weekly calendar; a suggestion they would refuse or ask about is
// not offered. The origin of a trip may be left for the member.
bool passesSaveRules(const Suggestion &s, const UsualWeekInput &in)
{
    entry::SaveInput save;
    save.CurrentView = QStringLiteral("DailyViews");
    save.IsNew = true;
    save.EventType = s.eventType;
    entry::EventValues &v = save.Pending;
    v.EventType = s.eventType;
    v.Day = s.day;
    v.Start = timeOfMinutes(s.start);
    // A trip is described by its start and duration, an activity by its start and end, so each
    // branch leaves the other's field unset.
    if (s.eventType == QLatin1String("T")) {
        v.ActivityId = qint64(1001);
        v.LocationId = qint64(UnknownLocationId);
        v.ModeId = qint64(s.modeId);
        // suggestUsualWeek writes 0 when no vehicle could be preselected; the rules then get a
        // null value here and OtherVehicleSelected below.
        v.VehicleId = s.vehicleId > 0 ? QVariant(qint64(s.vehicleId)) : QVariant();
        v.Duration = qint64(s.end - s.start);
        // The dashes stand in for both places, so the result for a trip does not depend on its
        // origin, which settleTrips may still change afterwards.
        v.Origin = QStringLiteral("-");
        v.Destination = QStringLiteral("-");
        save.SelectedMode = s.modeId;
    } else {
        v.ActivityId = qint64(s.activityId);
        v.LocationId = qint64(s.locationId);
        v.End = timeOfMinutes(s.end);
    }
    save.HasVehicles = in.vehicles.count > 0;
    save.OtherVehicleSelected = s.vehicleId <= 0;
    // Answers the rules without showing anything: each confirmation is refused and each
    // reselection returns the value it was given.
    struct Decline : entry::SaveAnswers
    {
        bool confirm(const Notice &) override { return false; }
        QVariant reselectActivity(const QVariant &a) override { return a; }
        QVariant reselectLocation(const QVariant &l, const QVariant &) override { return l; }
    } decline;
    const entry::SaveDecision d = entry::EventSaveRules::decide(save, decline);
    // Storing is not enough: a decision that also raised a question would interrupt the member, so
    // it counts as a refusal.
    return d.outcome == entry::SaveDecision::Outcome::Store && d.Questions.isEmpty();
}

// What the window shows: suggestions the member can accept, and finished lines of text for what
// was left out, which can only be read.
struct Offer
{
    QList<Suggestion> suggestions;
    QStringList leftOut;
};

SuggestionLine lineOf(Connection &db, const Suggestion &s)
{
    SuggestionLine line;
    line.day = s.day;
    line.companions = companionsText(s.companions);
    if (s.eventType == QLatin1String("T")) {
        line.time = clock(s.start);
        line.what = QCoreApplication::translate("UsualWeekOffer", "Trip by %1, about %2 min")
                        .arg(inSentence(DEVanto::instance().ModeDescription(s.modeId)))
                        .arg(s.end - s.start);
        const QString to = placeName(db, s.locationId);
        // settleTrips sets the origin to 0 when the member's place before the trip is unknown; the
        // line then names only the destination.
        line.place = s.originLocationId > 0
                         ? QCoreApplication::translate("UsualWeekOffer", "from %1 to %2")
                               .arg(placeName(db, s.originLocationId), to)
                         : QCoreApplication::translate("UsualWeekOffer", "to %1").arg(to);
    } else {
        line.time = clock(s.start) + QStringLiteral(" - ") + clock(s.end);
        line.what = ActivityFullName(s.activityId, false);
        line.place = s.locationId == UnknownLocationId
                         ? QCoreApplication::translate("UsualWeekOffer", "at an unknown place")
                         : QCoreApplication::translate("UsualWeekOffer", "at %1")
                               .arg(placeName(db, s.locationId));
    }
    return line;
}

// Filters in two passes, since refusing an activity changes the trips around it. Suppose a trip to
// work, work, a trip home and an activity at home, where work is refused: its trip goes with it,
// and settleTrips then finds the member still at home and drops the trip home as well.
Offer prepareOffer(Connection &db, int g, int p, const QDate &weekBegin)
{
    UsualWeekInput in = readUsualWeekInput(db, g, p, weekBegin, Clock::today());
    // This must be set before suggestUsualWeek, which counts back from an activity's start by this
    // many minutes to get the departure.
    in.tripMinutes =
        tripMinutesFrom(surveySettings().value(QStringLiteral("Survey/SuggestedTripMinutes")));
    Offer offer;
    const UsualWeek all = suggestUsualWeek(in);
    // A trip goes only with its activity, which comes right after it; where
    // an activity is not offered, the next trip may leave from elsewhere.
    const qsizetype n = all.suggestions.size();
    QList<bool> passes(n);
    for (qsizetype i = 0; i < n; ++i)
        passes[i] = passesSaveRules(all.suggestions[i], in);
    QList<Suggestion> offered;
    for (qsizetype i = 0; i < n; ++i) {
        const bool trip = all.suggestions[i].eventType == QLatin1String("T");
        // suggestUsualWeek appends a trip directly before its activity and later removes only
        // trips, so i + 1 is the activity this trip leads to. The bound check comes first to keep
        // the index inside the list.
        if (passes[i] && (!trip || (i + 1 < n && passes[i + 1])))
            offered.append(all.suggestions[i]);
    }
    // The refused entries are already gone, so all that remain count as kept. The call also
    // rewrites the origins inside offered, which is why the loop below copies from it only
    // afterwards.
    const QList<bool> needed = settleTrips(offered, QList<bool>(offered.size(), true));
    for (qsizetype i = 0; i < offered.size(); ++i)
        if (needed[i])
            offer.suggestions.append(offered[i]);
    // Only what suggestUsualWeek left out is listed. A suggestion the save rules refused
    // disappears without a line.
    for (const LeftOut &o : all.leftOut) {
        const QString what = weekdayName(o.day) + QStringLiteral(" ") + clock(o.start) +
                             QStringLiteral(" - ") + clock(o.end) + QStringLiteral("   ") +
                             ActivityFullName(o.activityId, false);
        offer.leftOut.append(
            o.reason == LeftOut::Reason::AlreadyPlanned
                ? QCoreApplication::translate("UsualWeekOffer", "%1 (planned already)").arg(what)
                : QCoreApplication::translate("UsualWeekOffer", "%1 (overlaps %2)")
                      .arg(what, ActivityFullName(o.byActivityId, false)));
    }
    return offer;
}

// Returns true only when plans were stored, which tells the caller to reload.
bool showOffer(QWidget *owner, Connection &db, int g, int p, const QDate &weekBegin,
               const Offer &offer)
{
    frmDialogUsualWeek dialog(owner);
    // The callback holds db by reference; that works because the dialog is local and ends before
    // the caller's connection does.
    dialog.load(
        offer.suggestions, [&db](const Suggestion &s) { return lineOf(db, s); }, offer.leftOut);
    const int answer = ShowModal(dialog);
    const QList<Suggestion> accepted = dialog.kept();
    // Closing the window and accepting it with nothing kept are treated alike: the offer is
    // recorded as made, with no plans stored.
    if (answer != QDialog::Accepted || accepted.isEmpty()) {
        recordOffer(db, g, p, weekBegin, Clock::now(), false);
        return false;
    }
    // When storing throws, the member is told and no refusal is recorded here, so the failure does
    // not count as a declined offer.
    try {
        storeSuggestedWeek(db, g, p, weekBegin, accepted, Clock::now());
    } catch (const std::exception &e) {
        msgBox(QCoreApplication::translate(
                   "UsualWeekOffer", "Your usual week could not be saved; nothing was changed.") +
                   QStringLiteral("\r\n") + QString::fromUtf8(e.what()),
               MsgButtons::Ok, MsgIcon::Critical);
        return false;
    }
    return true;
}

} // namespace

bool usualWeekOfferEnabled()
{
    return surveySettings().value(QStringLiteral("Survey/SuggestUsualWeek"), true).toBool();
}

bool usualWeekAvailable()
{
    // The order of the two tests matters: usualWeekOfferEnabled finds vanto.ini through
    // DEVanto::instance(), so hasInstance has to be asked first.
    if (!DEVanto::hasInstance() || !usualWeekOfferEnabled())
        return false;
    const HouseholdContext &h = household();
    return !weekHasFinalEvents(DEVanto::instance().ConnectionVanto(), h.CurrentGroupId,
                               h.CurrentPersonId, h.WeekBeginDate);
}

bool OfferUsualWeekOnOpening(QWidget *owner)
{
    if (!DEVanto::hasInstance() || !usualWeekOfferEnabled())
        return false;
    const HouseholdContext &h = household();
    Connection &db = DEVanto::instance().ConnectionVanto();
    const int g = h.CurrentGroupId, p = h.CurrentPersonId;
    // Stricter than the menu: here an event of any kind in the week, or an earlier offer, is
    // enough to stay quiet, while the menu minds only final events.
    if (weekHasEvents(db, g, p, h.WeekBeginDate) || wasOffered(db, g, p, h.WeekBeginDate))
        return false;
    const Offer offer = prepareOffer(db, g, p, h.WeekBeginDate);
    // Returning before showOffer records nothing, so an empty offer does not use up the one made
    // on opening.
    if (offer.suggestions.isEmpty())
        return false;
    return showOffer(owner, db, g, p, h.WeekBeginDate, offer);
}

// Does not ask wasOffered, so a member who declined on opening can still call up the same week
// from the menu.
bool OfferUsualWeekFromMenu(QWidget *owner)
{
    if (!usualWeekAvailable())
        return false;
    const HouseholdContext &h = household();
    Connection &db = DEVanto::instance().ConnectionVanto();
    const Offer offer = prepareOffer(db, h.CurrentGroupId, h.CurrentPersonId, h.WeekBeginDate);
    if (offer.suggestions.isEmpty()) {
        msgBox(QCoreApplication::translate(
                   "UsualWeekOffer",
                   "There is nothing to suggest for this week: the interview gave no activities "
                   "with fixed days and times that fit the days still open."),
               MsgButtons::Ok, MsgIcon::Information,
               QCoreApplication::translate("UsualWeekOffer", "Your Usual Week"));
        return false;
    }
    return showOffer(owner, db, h.CurrentGroupId, h.CurrentPersonId, h.WeekBeginDate, offer);
}

} // namespace vanto::usualweek
