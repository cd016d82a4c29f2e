#pragma once

#include <QString>
#include <QVector>

namespace vanto {

class DEVanto;

// A category a new activity can go to.
struct ActivityCategory
{
    qint32 id = 0;
    QString description;
};

// The categories a member may file a new activity under: all but
// "Unspecified" (10), by description.
QVector<ActivityCategory> NewActivityCategories(DEVanto &db);

// The activities (no categories) the member may see whose description holds
// text, by description. The text is matched literally: %, _ and quotes are
// plain characters; letters compare as the database's LIKE does.
QVector<qint32> SearchActivities(DEVanto &db, const QString &text, int groupId, int personId);

// Adds a member's own activity under category with the given title: the
// member's activity counter moves on and the row is stored, in one
// transaction. Returns the new id; -1 when nothing was added (no Users row
// for the member: error 937; no id left: the id message), after telling the
// member why.
qint32 AddMemberActivity(DEVanto &db, int groupId, int personId, qint32 category,
                         const QString &title);

} // namespace vanto
