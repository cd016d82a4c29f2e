/*
 * Saves, restores and copies the stored properties of an event block. One table pairs each key's
 * name and fallback with a reader and a writer; saving keeps the values that differ from their
 * fallback, and loading writes every key, so an empty map puts them all back to their fallbacks.
 * Copying between blocks bypasses the table and assigns the fields directly, so a property added
 * to the table has to be added there as well.
 */
#include "QuivaEvent.h"

#include "QuivaEventPrivate.h"

#include <QApplication>
#include <functional>

using namespace qva;

namespace {

struct Key
{
    const char *name;
    QVariant fallback;
    std::function<QVariant(const QuivaEvent::Private &, const QWidget &)> read;
    std::function<void(QuivaEvent::Private &, QWidget &, const QVariant &)> write;
};

// T is deduced from the member and from the fallback, so both must have exactly the same type: a
// QString member needs a QString fallback, not a bare literal.
template <typename T> Key field(const char *name, T QuivaEvent::Private::*member, T fallback)
{
    return {name, QVariant::fromValue(fallback),
            [member](const QuivaEvent::Private &d, const QWidget &) {
                return QVariant::fromValue(d.*member);
            },
            [member](QuivaEvent::Private &d, QWidget &, const QVariant &v) {
                // A value that does not convert to T arrives as a default T: text that is no
                // number loads as 0 into an int member.
                d.*member = v.value<T>();
            }};
}

// The fallback follows the parent, so a block saved while sharing its parent's font stores none
// and takes the font of whichever parent it is loaded under.
QFont ambientFont(const QWidget &w)
{
    return w.parentWidget() ? w.parentWidget()->font() : QApplication::font();
}

// The saved keys in their order, with the default of each.
std::vector<Key> keys(const QWidget &block)
{
    using P = QuivaEvent::Private;
    return {
        field("Enabled", &P::enabled, false),
        field("BegTime", &P::begTime, 0),
        field("EndTime", &P::endTime, 0),
        field("Activity", &P::activity, QStringLiteral("0")),
        field("GroupID", &P::groupId, 0),
        field("PersonID", &P::personId, 0),
        field("Location", &P::location, QStringLiteral("0")),
        field("Accompany", &P::accompany, QStringLiteral("0")),
        field("TravelMode", &P::travelMode, QStringLiteral("0")),
        field("BackColor", &P::backColor, OleColor::SysHighlightText),
        field("ForeColor", &P::foreColor, OleColor::SysButtonText),
        {"Font", QVariant::fromValue(ambientFont(block)),
         [](const P &, const QWidget &w) { return QVariant::fromValue(w.font()); },
         [](P &, QWidget &w, const QVariant &v) { w.setFont(v.value<QFont>()); }},
        field("BackStyle", &P::backStyle, 1),
        field("EventID", &P::eventId, 0),
        field("EventSeq", &P::eventSeq, 0),
        field("Description", &P::description, QString()),
        field("ToolTipText", &P::toolTipText, QString()),
        field("Selected", &P::selected, false),
        field("ErrorTime", &P::errorTime, false),
        field("InitialTime", &P::initialTime, 0),
        field("EventType", &P::eventType, QStringLiteral("A")),
        field("Duration", &P::duration, 0),
        field("BorderStyle", &P::borderStyle, 1),
        field("Appearance", &P::appearance, 0),
    };
}

} // namespace

QStringList QuivaEvent::persistedKeys()
{
    QStringList names;
    // The table needs a widget only to work out the font fallback; a parentless one is enough, as
    // just the names are used here.
    QWidget probe;
    for (const Key &key : keys(probe))
        names << QString::fromLatin1(key.name);
    return names;
}

QVariantMap QuivaEvent::saveState() const
{
    // QVariantMap sorts by name, so the order of the keys has to come from persistedKeys().
    QVariantMap state;
    for (const Key &key : keys(*this)) {
        const QVariant value = key.read(*d, *this);
        if (value != key.fallback)
            state.insert(QString::fromLatin1(key.name), value);
    }
    return state;
}

// Saved values go straight into the stored properties: captions, colours and
// the time check wait for the next property set or resize.
void QuivaEvent::loadState(const QVariantMap &state)
{
    for (const Key &key : keys(*this))
        key.write(*d, *this, state.value(QString::fromLatin1(key.name), key.fallback));
    update();
}

void QuivaEvent::copyStateFrom(const QuivaEvent &other)
{
    // The stored properties only, as loadState(other.saveState()) takes them.
    Private &to = *d;
    const Private &from = *other.d;
    to.enabled = from.enabled;
    to.begTime = from.begTime;
    to.endTime = from.endTime;
    to.activity = from.activity;
    to.groupId = from.groupId;
    to.personId = from.personId;
    to.location = from.location;
    to.accompany = from.accompany;
    to.travelMode = from.travelMode;
    to.backColor = from.backColor;
    to.foreColor = from.foreColor;
    to.backStyle = from.backStyle;
    to.eventId = from.eventId;
    to.eventSeq = from.eventSeq;
    to.description = from.description;
    to.toolTipText = from.toolTipText;
    to.selected = from.selected;
    to.errorTime = from.errorTime;
    to.initialTime = from.initialTime;
    to.eventType = from.eventType;
    to.duration = from.duration;
    to.borderStyle = from.borderStyle;
    to.appearance = from.appearance;
    if (font() != other.font())
        setFont(other.font());
    // A block taken again starts from the other's place and empty lines,
    // exactly like a new one; the widget is placed at the next
    // setTwipsGeometry.
    to.lineTexts = from.lineTexts;
    to.lineColours = from.lineColours;
    to.twips = from.twips;
    // Reads the event type and the twips, so both must be copied before it. A later
    // setTwipsGeometry of the same size does not arrange again and relies on this result.
    arrange();
    // Otherwise setTwipsGeometry with the rectangle just copied would return early and leave the
    // widget at its old pixels.
    to.placed = false;
    update();
}
