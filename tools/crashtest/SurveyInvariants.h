#pragma once

#include <QString>
#include <QStringList>

namespace vanto::crashtest {

// What a survey file must hold however a run of the program ended: the
// engine's own integrity check passes; each event of the household has
// versions 1..n and either exactly one current version and no "D" row, or
// (cancelled) no current version and a "D" row as its last version; and no
// Answer row names a version that is not stored. Empty when all hold.
QStringList checkSurveyFile(const QString &path);

} // namespace vanto::crashtest
