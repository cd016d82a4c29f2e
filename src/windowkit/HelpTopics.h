#pragma once

#include <QList>
#include <QUrl>

namespace vanto {

// The help topics the windows open, by number.
QList<int> ListedHelpTopics();

// The page of a topic; the contents page for a number without a topic.
QUrl HelpTopicUrl(int topic);
QUrl HelpContentsUrl();
bool HasHelpTopic(int topic);

} // namespace vanto
