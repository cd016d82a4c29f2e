#include "DayCaption.h"

#include <QLocale>

namespace qva {

QString dayCaption(const QDate &date)
{
    if (!date.isValid() || date < QDate(1980, 1, 1))
        return QStringLiteral("Any Day");
    return QLocale::c().toString(date, QStringLiteral("ddd M/d/yy"));
}

} // namespace qva
