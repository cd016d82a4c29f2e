#pragma once

#include <QAccessible>
#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

// Switches Qt's accessibility on for a test and records what a screen
// reader would be told: each focus ("focus NAME"), each tick or untick
// ("checked NAME" / "unchecked NAME") and each new description ("described
// NAME"). Only one probe lives at a time.
// Qt sends these only while the platform says a screen reader listens,
// which the offscreen platform never does by itself: the probe says so.
class AccessibleProbe
{
public:
    AccessibleProbe()
    {
        heard().clear();
        QAccessible::installUpdateHandler(&AccessibleProbe::record);
        setListening(true);
    }
    ~AccessibleProbe()
    {
        setListening(false);
        QAccessible::installUpdateHandler(nullptr);
    }
    AccessibleProbe(const AccessibleProbe &) = delete;
    AccessibleProbe &operator=(const AccessibleProbe &) = delete;

    // What was said since the last call.
    QStringList take()
    {
        QStringList said = heard();
        heard().clear();
        return said;
    }

    static QAccessibleInterface *of(QObject *object)
    {
        return QAccessible::queryAccessibleInterface(object);
    }
    static QString name(QObject *object)
    {
        QAccessibleInterface *i = of(object);
        return i ? i->text(QAccessible::Name) : QStringLiteral("(no interface)");
    }
    // The texts of the objects that label this one (its Label relations).
    static QStringList labels(QObject *object)
    {
        QStringList texts;
        if (QAccessibleInterface *i = of(object)) {
            for (const auto &[other, relation] : i->relations(QAccessible::Label))
                texts << other->text(QAccessible::Name);
        }
        return texts;
    }

    // The names of the controls Tab reaches in a window, from the given one
    // round to it again, as real Tab presses move the focus.
    static QStringList tabCycle(QWidget *window, QWidget *first)
    {
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window))
            return {QStringLiteral("(window not active)")};
        first->setFocus(Qt::TabFocusReason);
        QStringList order{first->objectName()};
        for (int i = 0; i < 40 && window->focusWidget(); ++i) {
            QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
            QCoreApplication::processEvents();
            const QString now = window->focusWidget()->objectName();
            if (now == order.first())
                break;
            order << now;
        }
        return order;
    }

private:
    static void setListening(bool on);
    static QStringList &heard()
    {
        static QStringList list;
        return list;
    }
    static void record(QAccessibleEvent *event)
    {
        QAccessibleInterface *i = event->accessibleInterface();
        const QString name = i ? i->text(QAccessible::Name) : QString();
        if (event->type() == QAccessible::Focus) {
            heard() << QStringLiteral("focus ") + name;
        } else if (event->type() == QAccessible::DescriptionChanged) {
            heard() << QStringLiteral("described ") + name;
        } else if (event->type() == QAccessible::StateChanged) {
            const auto *change = static_cast<QAccessibleStateChangeEvent *>(event);
            if (change->changedStates().checked && i)
                heard() << (i->state().checked ? QStringLiteral("checked ")
                                               : QStringLiteral("unchecked ")) +
                               name;
        }
    }
};
