/*
 * Gives controls the names, descriptions and events that a screen reader relies on. Naming and
 * linking happen once, when the function is called; the tab and tick helpers leave a handler
 * behind that reacts to later events. Those handlers belong to the group or view they serve, so a
 * caller has nothing to release.
 */
#include "SpokenControls.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QButtonGroup>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>

namespace vanto {

// "Where to?\n -->" is first simplified to "Where to? -->", then loses its last three characters,
// and the final trim removes the space left over.
QString spokenQuestion(const QString &text)
{
    QString s = text.simplified();
    if (s.endsWith(QStringLiteral("-->")))
        s.chop(3);
    return s.trimmed();
}

void linkQuestion(QLabel *question, QWidget *control)
{
    question->setBuddy(control);
    // An accessible name already set on the label wins over its visible text, so it has to be set
    // before this call.
    const QString said = spokenQuestion(
        question->accessibleName().isEmpty() ? question->text() : question->accessibleName());
    if (qobject_cast<QAbstractButton *>(control))
        control->setAccessibleDescription(said);
    else
        control->setAccessibleName(said);
}

void nameControl(QWidget *control, const QString &name)
{
    control->setAccessibleName(name);
    // A combo box without a parent gets the name alone, because the hidden label needs a parent to
    // own it.
    if (!qobject_cast<QComboBox *>(control) || !control->parentWidget())
        return;
    auto *label = new QLabel(name, control->parentWidget());
    label->setObjectName(control->objectName() + QStringLiteral("Name"));
    label->setBuddy(control);
    label->hide();
}

namespace {

class CheckedButtonFocus : public QObject
{
public:
    // With the group as parent, the filter is deleted along with it.
    explicit CheckedButtonFocus(QButtonGroup *group) : QObject(group), m_group(group) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::FocusIn)
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        QAbstractButton *checked = m_group->checkedButton();
        // Only keyboard moves are redirected, so a click can still reach another button. The
        // checked button itself is let through, which ends the redirect when its own FocusIn
        // arrives.
        if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) && checked &&
            checked != watched && checked->isVisibleTo(checked->window()) && checked->isEnabled()) {
            // After the move that brought the focus here has ended: it
            // reports its own focus last.
            QMetaObject::invokeMethod(
                checked, [checked, reason] { checked->setFocus(reason); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QButtonGroup *m_group;
};

} // namespace

void tabToCheckedButton(QButtonGroup *group)
{
    auto *filter = new CheckedButtonFocus(group);
    // Covers the buttons that are in the group now, so call this after adding them.
    for (QAbstractButton *button : group->buttons())
        button->installEventFilter(filter);
}

void announceCheckChanges(QAbstractItemView *view)
{
    // Bound to the model the view has at this moment, so the model must be set first.
    QObject::connect(view->model(), &QAbstractItemModel::dataChanged, view,
                     [view](const QModelIndex &topLeft, const QModelIndex &bottomRight,
                            const QList<int> &roles) {
                         // An empty role list means that anything may have changed, so it counts
                         // as a possible tick.
                         if (!QAccessible::isActive() ||
                             (!roles.isEmpty() && !roles.contains(Qt::CheckStateRole)))
                             return;
                         QAccessibleInterface *list = QAccessible::queryAccessibleInterface(view);
                         if (!list)
                             return;
                         // The event tells which state flag changed, not its new value, so ticking
                         // and unticking send the same one.
                         QAccessible::State checked;
                         checked.checked = true;
                         for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
                             // A list's cells are its children in row order.
                             if (QAccessibleInterface *item = list->child(row)) {
                                 QAccessibleStateChangeEvent event(item, checked);
                                 QAccessible::updateAccessibility(&event);
                             }
                         }
                     });
}

} // namespace vanto
