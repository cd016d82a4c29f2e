#include "UsualWeekOffer.h"

#include "UsualWeekStore.h"
#include "frmDialogUsualWeek.h"

#include "database/DEVanto.h"
#include "entry/event/EventSaveRules.h"
#include "schedule/ActivityNames.h"
#include "schedule/DayNames.h"
#include "schedule/HouseholdContext.h"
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

// The locale's short time without seconds; the end of the day shows as
// midnight, as the Activity Information dialog shows it.
QString clock(int minutes)
{
    const QTime t = minutes >= EndOfDay ? QTime(0, 0) : QTime(minutes / 60, minutes % 60);
    QString format = QLocale().timeFormat(QLocale::ShortFormat);
    format.remove(QStringLiteral(":ss"));
    return QLocale().toString(t, timePattern(format, QLocale()));
}

// The Activity Information dialog's save rules, as for a new plan entered
// in the weekly calendar; a suggestion they would refuse or ask about is
// not offered.
bool passesSaveRules(const Suggestion &s, const UsualWeekInput &in)
{
    entry::SaveInput save;
    save.CurrentView = QStringLiteral("DailyViews");
    save.IsNew = true;
    save.EventType = s.eventType;
    entry::EventValues &v = save.Pending;
    v.EventType = s.eventType;
    v.Day = s.day;
    v.Start = QTime(s.start / 60 % 24, s.start % 60);
    if (s.eventType == QLatin1String("T")) {
        v.ActivityId = qint64(1001);
        v.LocationId = qint64(UnknownLocationId);
        v.ModeId = qint64(s.modeId);
        v.VehicleId = s.vehicleId > 0 ? QVariant(qint64(s.vehicleId)) : QVariant();
        v.Origin = QStringLiteral("-");
        v.Destination = QStringLiteral("-");
        save.SelectedMode = s.modeId;
    } else {
        v.ActivityId = qint64(s.activityId);
        v.LocationId = qint64(s.locationId);
        v.End = s.end >= EndOfDay ? QTime(23, 59, 59) : QTime(s.end / 60, s.end % 60);
    }
    save.HasVehicles = in.householdVehicle > 0;
    save.OtherVehicleSelected = s.vehicleId <= 0;
    struct Decline : entry::SaveAnswers
    {
        bool confirm(const Notice &) override { return false; }
        QVariant reselectActivity(const QVariant &a) override { return a; }
        QVariant reselectLocation(const QVariant &l, const QVariant &) override { return l; }
    } decline;
    const entry::SaveDecision d = entry::EventSaveRules::decide(save, decline);
    return d.outcome == entry::SaveDecision::Outcome::Store && d.Questions.isEmpty();
}

struct Offer
{
    UsualWeek week;
    QList<SuggestionLine> lines;
    QStringList leftOut;
};

Offer prepareOffer(Connection &db, int g, int p, const QDate &weekBegin)
{
    const UsualWeekInput in = readUsualWeekInput(db, g, p, weekBegin, Clock::today());
    Offer offer;
    const UsualWeek all = suggestUsualWeek(in);
    offer.week.leftOut = all.leftOut;
    for (const Suggestion &s : all.suggestions) {
        if (!passesSaveRules(s, in))
            continue;
        offer.week.suggestions.append(s);
        SuggestionLine line;
        line.day = s.day;
        if (s.eventType == QLatin1String("T")) {
            line.time = clock(s.start);
            line.what =
                QCoreApplication::translate("UsualWeekOffer", "Trip (%1), length to confirm")
                    .arg(DEVanto::instance().ModeDescription(s.modeId));
            line.place = QCoreApplication::translate("UsualWeekOffer", "from %1 to %2")
                             .arg(placeName(db, s.originLocationId), placeName(db, s.locationId));
        } else {
            line.time = clock(s.start) + QStringLiteral(" - ") + clock(s.end);
            line.what = ActivityFullName(s.activityId, false);
            if (s.locationId != UnknownLocationId)
                line.place = QCoreApplication::translate("UsualWeekOffer", "at %1")
                                 .arg(placeName(db, s.locationId));
        }
        offer.lines.append(line);
    }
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

bool showOffer(QWidget *owner, Connection &db, int g, int p, const QDate &weekBegin,
               const Offer &offer)
{
    frmDialogUsualWeek dialog(owner);
    dialog.load(offer.lines, offer.leftOut);
    const int answer = ShowModal(dialog);
    const QList<int> ticked = dialog.ticked();
    if (answer != QDialog::Accepted || ticked.isEmpty()) {
        recordOffer(db, g, p, weekBegin, Clock::now(), false);
        return false;
    }
    QList<Suggestion> accepted;
    for (int i : ticked)
        accepted.append(offer.week.suggestions[i]);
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
    const QFileInfo file(DEVanto::instance().databasePath());
    const QSettings ini(file.absoluteDir().filePath(QStringLiteral("vanto.ini")),
                        QSettings::IniFormat);
    return ini.value(QStringLiteral("Survey/SuggestUsualWeek"), true).toBool();
}

bool usualWeekAvailable()
{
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
    if (weekHasEvents(db, g, p, h.WeekBeginDate) || wasOffered(db, g, p, h.WeekBeginDate))
        return false;
    const Offer offer = prepareOffer(db, g, p, h.WeekBeginDate);
    if (offer.lines.isEmpty())
        return false;
    return showOffer(owner, db, g, p, h.WeekBeginDate, offer);
}

bool OfferUsualWeekFromMenu(QWidget *owner)
{
    if (!usualWeekAvailable())
        return false;
    const HouseholdContext &h = household();
    Connection &db = DEVanto::instance().ConnectionVanto();
    const Offer offer = prepareOffer(db, h.CurrentGroupId, h.CurrentPersonId, h.WeekBeginDate);
    if (offer.lines.isEmpty()) {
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
