/*
 * Watches key presses across the whole application and turns a plain F1 into a help topic. The
 * topic is a dynamic property on widgets, found by walking from the widget that got the key up
 * through its parents.
 */
#include "HelpKey.h"

#include "Help.h"
#include "util/TextBoxKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QVariant>
#include <QWidget>

namespace vanto {

namespace {

constexpr char HelpTopicProperty[] = "HelpTopic";

class HelpKeyFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier)
            return false;
        const int topic = helpTopicFor(static_cast<QWidget *>(watched));
        // Without a topic the key press goes on to the widget as usual.
        if (topic <= 0)
            return false;
        ShowHelpTopic(topic);
        return true;
    }
};

} // namespace

void setHelpTopic(QWidget *windowOrPage, int topic)
{
    if (windowOrPage)
        windowOrPage->setProperty(HelpTopicProperty, topic);
}

int helpTopicFor(const QWidget *focus)
{
    for (const QWidget *w = focus; w; w = w->parentWidget()) {
        // An unset property reads as 0, so a page without a topic inside a window with topic 12
        // yields 12.
        const int topic = w->property(HelpTopicProperty).toInt();
        if (topic > 0)
            return topic;
        // A window's topic explains only that window, not the one it lies over.
        if (w->isWindow())
            break;
    }
    return 0;
}

void InstallApplicationKeys()
{
    if (!qApp || qApp->findChild<HelpKeyFilter *>(QStringLiteral("HelpKeyFilter")))
        return;
    auto *filter = new HelpKeyFilter(qApp);
    // The class has no Q_OBJECT, so the findChild above relies on this name to prevent a second
    // filter.
    filter->setObjectName(QStringLiteral("HelpKeyFilter"));
    qApp->installEventFilter(filter);
    InstallTextBoxKeys();
}

} // namespace vanto
