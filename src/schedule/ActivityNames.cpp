/*
 * Turns activity ids into display text by looking them up in the database, with an optional
 * category prefix or description suffix.
 */
#include "ActivityNames.h"

#include "database/DEVanto.h"
#include "database/NullReaders.h"

namespace vanto {

QString ActivityFullName(qint32 activityId, bool withParent)
{
    DEVanto &db = DEVanto::instance();
    auto act = db.OpenActivity(activityId);
    if (act->isEOF())
        return QString();
    const QString own = NullToStr(act->value(QStringLiteral("Activity_Description")), QString());
    if (!withParent || act->value(QStringLiteral("Parent_ID")).isNull())
        return own;
    // One further lookup gives the category; if that row is missing, the activity's own name is
    // returned without a prefix.
    auto parent = db.OpenActivity(NullToLong(act->value(QStringLiteral("Parent_ID")), 0));
    if (parent->isEOF())
        return own;
    return NullToStr(parent->value(QStringLiteral("Activity_Description")), QString()) +
           QStringLiteral(" : ") + own;
}

QString ActivityLabel(qint32 activityId, const QString &description)
{
    // An unknown id gives an empty name, so the description "x" alone yields " (x)".
    QString label = ActivityFullName(activityId, false);
    if (!description.isEmpty())
        label += QStringLiteral(" (") + description + QLatin1Char(')');
    return label;
}

} // namespace vanto
