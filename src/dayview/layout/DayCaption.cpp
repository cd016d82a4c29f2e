#include "DayCaption.h"

#include <QCoreApplication>
#include <QLocale>

namespace qva {

QString dayCaption(const QDate &date)
{
    if (!date.isValid() || date < QDate(1980, 1, 1))
        return QCoreApplication::translate("qva::DayCaption", "Any Day");
    return QLocale::c().toString(date, QStringLiteral("ddd M/d/yy"));
}

} // namespace qva
