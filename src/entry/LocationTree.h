#pragma once

#include <QString>
#include <QVector>

namespace vanto {

class DEVanto;

// One node of the location tree: the three fixed choices (X1, X100, X101),
// the three groups (G_ACT_SPECIFIC, G_FREQUENT, G_OTHER) and the locations
// ("L" + id) under them.
struct LocationNode
{
    enum class Colour
    {
        Default,
        Blue,
        Grey,
        Black
    };
    QString key;
    QString text;
    QString parentKey; // "" at the root
    bool bold = false;
    Colour colour = Colour::Default;
};

struct LocationTree
{
    // Root nodes in their order; each group's children sorted by text.
    QVector<LocationNode> nodes;
    QString selectedKey; // "" selects nothing
    QString expandedKey; // "" expands nothing

    const LocationNode *find(const QString &key) const;
    int childCount(const QString &key) const;
};

// The places a member may choose for an activity: first the member's typical
// places for it, then the household's frequent places, then every other place
// the household may see; preselecting the event's place. An event still at
// "I don't know" (101) opens on the first typical place, or on "Home" with
// the empty activity group left out. Re-points the shared Locations command
// to the places the household may see.
LocationTree BuildLocationTree(DEVanto &db, int groupId, int personId, qint32 activityId,
                               qint32 selLocId);

// The id a node stands for (X1 -> 1, L230 -> 230); -1 for a group or no node.
qint32 LocationIdOfKey(const QString &key);

} // namespace vanto
