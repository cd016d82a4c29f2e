#pragma once

#include <QtGlobal>

// Activities of the survey catalogue that the program treats apart, by id.
namespace vanto {

// The unnamed activity: an event may keep it only once it was stored.
constexpr qint32 UnnamedActivityId = 160;

// The "[Other.....]" activities, stored only with a description.
inline bool isOtherActivityId(qint64 id)
{
    for (qint64 other : {114, 124, 132, 145, 151, 159, 167})
        if (id == other)
            return true;
    return false;
}

// Everyday activities (sleep, meals, washing, ...): the interview asks only
// their time, never their days.
inline bool asksTimeOnly(qint64 id)
{
    return id == 101 || id == 161 || id == 162 || id == 163 || id == 168;
}

} // namespace vanto
