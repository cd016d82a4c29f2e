/*
 * Presents a day column to screen readers as a flat list whose items are its event blocks. Once
 * install has registered the factory, Qt asks it for an interface when one is needed for a view or
 * a block. The list and its items find each other through DayViewAccessible and owningView,
 * skipping the widgets in between. Selection stands in for focus: the selected block counts as
 * focused while the view has the keyboard focus.
 */
#include "DayViewAccessible.h"

#include "DailyView.h"
#include "DailyViewPrivate.h"
#include "layout/SpokenNames.h"

#include <QAccessibleWidget>
#include <algorithm>

namespace qva {

namespace {

// A block lies several widgets below its view, so the parents are walked upwards; null when none
// of them is a DailyView.
DailyView *owningView(const QWidget *block)
{
    for (QWidget *w = block->parentWidget(); w; w = w->parentWidget()) {
        if (auto *view = qobject_cast<DailyView *>(w))
            return view;
    }
    return nullptr;
}

// A day column as a list of its events; the parts in between (frame,
// viewport, hour strip) and the hidden blocks are nothing a listener needs.
class ViewAccessible : public QAccessibleWidget
{
public:
    explicit ViewAccessible(DailyView *view) : QAccessibleWidget(view, QAccessible::List) {}

    DailyView *view() const { return static_cast<DailyView *>(widget()); }

    // childCount, child and indexOfChild each build the list anew from events, so their indices
    // agree as long as no event is added, cleared or moved between the calls.
    int childCount() const override { return int(DayViewAccessible::events(*view()).size()); }

    QAccessibleInterface *child(int index) const override
    {
        const auto events = DayViewAccessible::events(*view());
        if (index < 0 || index >= int(events.size()))
            return nullptr;
        return QAccessible::queryAccessibleInterface(events[std::size_t(index)]);
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        const auto events = DayViewAccessible::events(*view());
        // Compared by object, so the interface of a widget that is not a current event gives -1.
        const auto it = std::find(events.begin(), events.end(), child->object());
        return it == events.end() ? -1 : int(it - events.begin());
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (QuivaEvent *block : DayViewAccessible::events(*view())) {
            // Both the point and the rectangle are in screen coordinates. Where blocks overlap,
            // the first in list order is returned.
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(block);
            if (iface && iface->rect().contains(x, y))
                return iface;
        }
        return nullptr;
    }

    QAccessibleInterface *focusChild() const override
    {
        if (QuivaEvent *block = DayViewAccessible::selected(*view()); block && view()->hasFocus())
            return QAccessible::queryAccessibleInterface(block);
        return QAccessibleWidget::focusChild();
    }
};

// An event block, named by its day and what it shows. It is a list item of
// its column, reached by the column's keys: the keyboard focus stays with
// the column while the selected block has the screen reader's focus.
class BlockAccessible : public QAccessibleWidget
{
public:
    explicit BlockAccessible(QuivaEvent *block) : QAccessibleWidget(block, QAccessible::ListItem) {}

    QuivaEvent *block() const { return static_cast<QuivaEvent *>(widget()); }

    // The widget parent is the events area, which the list does not expose; naming the view
    // instead keeps parent and child consistent in both directions.
    QAccessibleInterface *parent() const override
    {
        if (DailyView *view = owningView(block()))
            return QAccessible::queryAccessibleInterface(view);
        return QAccessibleWidget::parent();
    }

    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && block()->accessibleName().isEmpty())
            return DayViewAccessible::spokenName(*block());
        // Without this, Qt would fall back to the tooltip, which AddEvent sets to the event's
        // description.
        if (t == QAccessible::Description && block()->accessibleDescription().isEmpty())
            return QString();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // Blocks have the NoFocus policy, so Qt's own state would not report them as focusable.
        s.focusable = true;
        s.selectable = true;
        s.selected = block()->Selected();
        const DailyView *view = owningView(block());
        s.focused = s.selected && view && view->hasFocus();
        return s;
    }
};

// Qt tries the class names of an object from its own class up through its bases. The name is
// checked before each cast, and null leaves the object to other factories or Qt's default.
QAccessibleInterface *factory(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1String("QuivaEvent"))
        return new BlockAccessible(static_cast<QuivaEvent *>(object));
    if (className == QLatin1String("DailyView"))
        return new ViewAccessible(static_cast<DailyView *>(object));
    return nullptr;
}

} // namespace

void DayViewAccessible::install()
{
    // The static's initializer runs once, so install may be called for each view without
    // registering again.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}

// Indices start at 1, so the hidden template is left out, as are blocks put aside by Clear. With
// block 1 at top 4800 and block 2 at top 3600, the result is block 2, then block 1.
std::vector<QuivaEvent *> DayViewAccessible::events(const DailyView &view)
{
    std::vector<QuivaEvent *> blocks;
    for (int index : view.eventOrder())
        blocks.push_back(view.d->blocks[std::size_t(index)]);
    return blocks;
}

QuivaEvent *DayViewAccessible::selected(const DailyView &view)
{
    // Both -1 (nothing selected) and 0 (the template) give null.
    return view.d->selIndex > 0 ? view.d->blocks[std::size_t(view.d->selIndex)] : nullptr;
}

QString DayViewAccessible::spokenName(const QuivaEvent &block)
{
    const bool trip = block.EventType() == QLatin1String("T");
    // The lines the block shows: title; the trip's purpose or the place.
    const QString event =
        spokenEventName(block.EventType(), block.lineText(1), block.lineText(trip ? 2 : 3),
                        block.BegTime(), block.EndTime(), block.Duration());
    const DailyView *view = owningView(&block);
    if (!view || view->d->spokenDay.isEmpty())
        return event;
    return view->d->spokenDay + QStringLiteral(", ") + event;
}

// Keyboard focus does not move when the selection does, so Qt sends no focus event by itself.
// selectEvent calls this after marking the block selected, so a reader that asks for the block's
// state in response finds it focused.
void DayViewAccessible::focusSelected(const DailyView &view)
{
    QuivaEvent *block = selected(view);
    if (!block || !view.hasFocus() || !QAccessible::isActive())
        return;
    QAccessibleEvent focus(block, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

} // namespace qva
