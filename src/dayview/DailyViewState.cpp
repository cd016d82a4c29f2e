/*
 * Turns the view's stored properties into a map of named values and back. One table of keys and
 * defaults serves both directions: saving leaves out what equals its default, and loading puts the
 * default in for a missing key. Loading writes the fields and the layout directly and places the
 * parts in one sync at the end.
 */
#include "DailyView.h"

#include "DailyViewPrivate.h"
#include "layout/DayCaption.h"

#include <QApplication>

using namespace qva;

namespace {

// The default font is the parent's, or the application's without a parent. A font left out on
// saving therefore becomes that of the parent the view has when loaded.
QFont ambientFont(const QWidget &w)
{
    return w.parentWidget() ? w.parentWidget()->font() : QApplication::font();
}

// The saved keys in their order, each with its default.
std::vector<std::pair<const char *, QVariant>> defaults(const QWidget &view)
{
    // A new saved property needs a row here as well as its lines in saveState and loadState: both
    // loop over this table, so a value without a row is dropped.
    return {
        {"ActivityDate", QDate(1899, 12, 30)},
        {"IsTimeScaleFormat", false},
        {"MinuteHeight", 8},
        {"ForeColor", QVariant::fromValue(OleColor::SysButtonText)},
        {"Enabled", true},
        {"BorderStyle", 0},
        {"SelEventID", 0},
        {"SelEventSeq", 0},
        {"DayNumber", 0},
        {"ActivityType", QStringLiteral("T")},
        {"ToggleViewButton", true},
        {"Count", 0},
        {"HasConflict", false},
        {"FinalMinHeight", 10},
        {"Font", ambientFont(view)},
        {"BackColor", QVariant::fromValue(OleColor::SysButtonFace)},
        {"BackStyle", 1},
    };
}

} // namespace

QStringList DailyView::persistedKeys()
{
    QStringList names;
    // Only the names are used here; the probe just lets the font default be worked out.
    QWidget probe;
    for (const auto &[name, fallback] : defaults(probe))
        names << QString::fromLatin1(name);
    return names;
}

QVariantMap DailyView::saveState() const
{
    // The selection and conflict values come from the fields, not from the getters, so saving does
    // not refresh them.
    const QVariantMap values{
        {QStringLiteral("ActivityDate"), d->activityDate},
        {QStringLiteral("IsTimeScaleFormat"), d->layout.isTimeScaleFormat()},
        {QStringLiteral("MinuteHeight"), d->layout.minuteHeight()},
        {QStringLiteral("ForeColor"), QVariant::fromValue(d->foreColor)},
        {QStringLiteral("Enabled"), isEnabled()},
        {QStringLiteral("BorderStyle"), d->borderStyle},
        {QStringLiteral("SelEventID"), d->selEventId},
        {QStringLiteral("SelEventSeq"), d->selEventSeq},
        {QStringLiteral("DayNumber"), d->dayNumber},
        {QStringLiteral("ActivityType"), d->activityType},
        {QStringLiteral("ToggleViewButton"), d->layout.toggleViewButton()},
        {QStringLiteral("Count"), d->storedCount},
        {QStringLiteral("HasConflict"), d->hasConflict},
        {QStringLiteral("FinalMinHeight"), d->layout.finalMinHeight()},
        {QStringLiteral("Font"), d->font},
        {QStringLiteral("BackColor"), QVariant::fromValue(d->backColor)},
        {QStringLiteral("BackStyle"), d->backStyle},
    };
    QVariantMap state;
    for (const auto &[name, fallback] : defaults(*this)) {
        const QString key = QString::fromLatin1(name);
        // A MinuteHeight of 8 is left out, one of 9 is written.
        if (values.value(key) != fallback)
            state.insert(key, values.value(key));
    }
    return state;
}

// Saved values are stored without raising PropertyChanged; the view is then
// laid out for them, as a host's first sets would.
void DailyView::loadState(const QVariantMap &state)
{
    QVariantMap v;
    for (const auto &[name, fallback] : defaults(*this)) {
        const QString key = QString::fromLatin1(name);
        // From here on v holds a value for each key of the table; other keys in state are ignored.
        v.insert(key, state.value(key, fallback));
    }
    d->activityDate = v.value(QStringLiteral("ActivityDate")).toDate();
    d->foreColor = v.value(QStringLiteral("ForeColor")).value<quint32>();
    setEnabled(v.value(QStringLiteral("Enabled")).toBool());
    d->borderStyle = v.value(QStringLiteral("BorderStyle")).toInt();
    // These select no block: selIndex stays as it is, and the next read of SelEventID or
    // SelEventSeq replaces them.
    d->selEventId = v.value(QStringLiteral("SelEventID")).toInt();
    d->selEventSeq = v.value(QStringLiteral("SelEventSeq")).toInt();
    d->dayNumber = v.value(QStringLiteral("DayNumber")).toInt();
    d->activityType = v.value(QStringLiteral("ActivityType")).toString();
    d->storedCount = v.value(QStringLiteral("Count")).toInt();
    d->hasConflict = v.value(QStringLiteral("HasConflict")).toBool();
    d->font = v.value(QStringLiteral("Font")).value<QFont>();
    d->backColor = v.value(QStringLiteral("BackColor")).value<quint32>();
    d->backStyle = v.value(QStringLiteral("BackStyle")).toInt();

    d->frame->setCaption(dayCaption(d->activityDate));
    d->frame->setBackColor(d->backColor);
    d->frame->setFont(d->font);
    d->layout.setMinuteHeight(v.value(QStringLiteral("MinuteHeight")).toInt());
    d->layout.setFinalMinHeight(v.value(QStringLiteral("FinalMinHeight")).toInt());
    d->layout.setToggleViewButton(v.value(QStringLiteral("ToggleViewButton")).toBool());
    // The format goes last because the minute heights take effect only when it is set.
    d->layout.setTimeScaleFormat(v.value(QStringLiteral("IsTimeScaleFormat")).toBool());
    sync();
    // sync leaves parts alone whose place is unchanged, so new colours need a repaint of their
    // own.
    update();
}
