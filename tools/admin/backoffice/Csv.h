#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace vanto::admin {

// One RFC 4180 field: quoted when it holds a comma, quote, line break or
// leading/trailing space, quotes doubled. A Null is an empty field; an empty
// text is "" so the two stay apart.
QString csvField(const QVariant &value);

// Fields joined by commas, ended by CR LF.
QString csvLine(const QList<QVariant> &fields);
QString csvLine(const QStringList &fields);

} // namespace vanto::admin
