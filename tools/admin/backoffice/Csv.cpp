/*
 * Builds CSV text from values. Both line functions end up in csvField, which alone decides on
 * quoting; the one for texts first turns its strings into values.
 */
#include "Csv.h"

namespace vanto::admin {

QString csvField(const QVariant &value)
{
    if (value.isNull())
        return QString();
    QString s = value.toString();
    const bool quote = s.isEmpty() || s.contains(QLatin1Char(',')) ||
                       s.contains(QLatin1Char('"')) || s.contains(QLatin1Char('\n')) ||
                       s.contains(QLatin1Char('\r')) || s.front().isSpace() || s.back().isSpace();
    if (!quote)
        return s;
    // Inner quotes are doubled before the outer pair is added, so a"b becomes "a""b".
    s.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

QString csvLine(const QList<QVariant> &fields)
{
    QString line;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += QLatin1Char(',');
        line += csvField(fields[i]);
    }
    return line + QLatin1String("\r\n");
}

QString csvLine(const QStringList &fields)
{
    QList<QVariant> values;
    // Empty texts become Null, so they leave nothing between the commas instead of "".
    for (const QString &f : fields)
        values.append(f.isEmpty() ? QVariant() : QVariant(f));
    return csvLine(values);
}

} // namespace vanto::admin
