/*
 * Moves values between input widgets and database columns, with an invalid QVariant for no answer.
 */
#include "LookupCombo.h"

#include "database/DEVanto.h"
#include "database/NullReaders.h"

#include <QComboBox>

namespace vanto {

void fillLookup(QComboBox *combo, const QString &table, const QString &descColumn,
                const QString &idColumn, const QString &where)
{
    // The where text is appended directly to the table name, so it must begin with a space.
    combo->clear();
    auto rs =
        DEVanto::instance().OpenQuery(QStringLiteral("SELECT ") + idColumn + QStringLiteral(", ") +
                                      descColumn + QStringLiteral(" FROM ") + table + where);
    for (; !rs->isEOF(); rs->moveNext())
        combo->addItem(NullToStr(rs->value(1), QString()), rs->value(0).toLongLong());
    combo->setCurrentIndex(-1);
}

void setLookupValue(QComboBox *combo, const QVariant &id)
{
    // findData() gives -1 for an id not in the list, which leaves nothing chosen, just as Null
    // does.
    combo->setCurrentIndex(id.isNull() ? -1 : combo->findData(id.toLongLong()));
}

QVariant lookupValue(const QComboBox *combo)
{
    return combo->currentIndex() < 0 ? QVariant() : combo->currentData();
}

QVariant textValue(const QString &text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

QVariant numberValue(const QString &text, bool *ok)
{
    *ok = true;
    const QString t = text.trimmed();
    if (t.isEmpty())
        return QVariant();
    const double v = t.toDouble(ok);
    if (!*ok)
        return QVariant();
    // Whole numbers become integers: "40" or "40.0" gives 40, while "37.5" stays a double.
    if (v == qint64(v))
        return QVariant(qint64(v));
    return QVariant(v);
}

} // namespace vanto
