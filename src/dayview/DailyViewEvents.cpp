#include "DailyView.h"

#include "DailyViewPrivate.h"
#include "DayViewAccessible.h"
#include "kit/InputCodes.h"
#include "kit/MouseRelay.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

using namespace qva;

bool DailyView::AddEvent(int EventID, int EventSeq, const QString &EventType,
                         const QString &Description, const QString &Activity, int BegTime,
                         int EndTime, int Duration, const QString &Location,
                         const QString &Accompany, const QString &TravelMode, bool IgnoreConflict)
{
    if (d->layout.full())
        return false;
    if (!IgnoreConflict && d->layout.conflict(TimeSpan{BegTime, EndTime}))
        return false;

    // A block put aside by Clear is taken again before a new one is made:
    // making and destroying widgets is most of what a fill would cost.
    QuivaEvent *templateBlock = d->blocks.front();
    QuivaEvent *block = nullptr;
    const bool reused = !d->spare.empty();
    if (reused) {
        block = d->spare.back();
        d->spare.pop_back();
        // Blocks stack in the order they were added; a new one is on top.
        block->raise();
    } else {
        block = new QuivaEvent(d->area);
        // Key input goes to the view, which passes it on to the host.
        block->setFocusPolicy(Qt::NoFocus);
        connectBlock(block);
    }
    // Its place comes from the layout once the event is in it.
    block->copyStateFrom(*templateBlock);
    block->setObjectName(QStringLiteral("Events(%1)").arg(d->blocks.size()));
    // Travel blocks are flat and borderless, activity blocks bordered and 3-D.
    const bool travel = EventType == QLatin1String("T");
    block->setBorderStyle(travel ? 0 : 1);
    block->setAppearance(travel ? 0 : 1);
    // The type comes before the texts so that each lands in its line.
    block->assignEvent(EventID, EventSeq, EventType, Description, Activity, BegTime, EndTime,
                       Location, Accompany, TravelMode, Duration);
    block->setToolTip(Description);
    d->blocks.push_back(block);

    d->layout.addEvent(TimeSpan{BegTime, EndTime}, Duration, block->ErrorTime());
    sync();
    block->show();
    updateAccessibleNames();
    return true;
}

void DailyView::Clear()
{
    Unselect();
    // Blocks are hidden and kept for the next fill rather than destroyed:
    // Clear may run inside a block's own click, and the next fill takes
    // them again.
    while (d->blocks.size() > 1) {
        QuivaEvent *block = d->blocks.back();
        d->blocks.pop_back();
        block->hide();
        block->setObjectName(QString());
        d->spare.push_back(block);
    }
    d->layout.clear();
    sync();
    updateAccessibleNames();
}

int DailyView::Count() const
{
    return d->layout.count();
}

void DailyView::Unselect()
{
    if (d->selIndex > 0)
        d->blocks[std::size_t(d->selIndex)]->setSelected(false);
    d->selIndex = -1;
}

void DailyView::selectEvent(int index)
{
    Unselect();
    d->selIndex = index;
    QuivaEvent *block = d->blocks[std::size_t(index)];
    d->selEventId = block->EventID();
    d->selEventSeq = block->EventSeq();
    block->setSelected(true);
    qva::DayViewAccessible::focusSelected(*this);
}

// The column is read out by its day and its number of events; its events
// are its accessible children.
void DailyView::updateAccessibleNames()
{
    const int n = int(d->blocks.size()) - 1;
    const QString description = n == 1 ? tr("1 event") : tr("%1 events").arg(n);
    const QString name = d->captionNote.isEmpty()
                             ? d->spokenDay
                             : d->spokenDay + QStringLiteral(", ") + d->captionNote;
    // Qt tells a listening screen reader of each change.
    if (name != accessibleName())
        setAccessibleName(name);
    if (description != accessibleDescription())
        setAccessibleDescription(description);
}

// The blocks from the top of the column down, then left to right.
std::vector<int> DailyView::eventOrder() const
{
    std::vector<int> order;
    for (int i = 1; i < int(d->blocks.size()); ++i)
        order.push_back(i);
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
        const QRect ra = d->layout.block(a).rect;
        const QRect rb = d->layout.block(b).rect;
        return ra.top() != rb.top() ? ra.top() < rb.top() : ra.left() < rb.left();
    });
    return order;
}

bool DailyView::stepSelection(int key)
{
    const std::vector<int> order = eventOrder();
    if (order.empty())
        return false;
    const auto at = std::find(order.begin(), order.end(), d->selIndex);
    const int pos = at == order.end() ? -1 : int(at - order.begin());
    const int last = int(order.size()) - 1;
    int next = pos;
    switch (key) {
    case Qt::Key_Up:
        next = pos < 0 ? last : qMax(0, pos - 1);
        break;
    case Qt::Key_Down:
        next = pos < 0 ? 0 : qMin(last, pos + 1);
        break;
    case Qt::Key_Home:
        next = 0;
        break;
    case Qt::Key_End:
        next = last;
        break;
    default:
        return false;
    }
    selectEvent(order[std::size_t(next)]);
    scrollToBlock(order[std::size_t(next)]);
    return true;
}

void DailyView::scrollToBlock(int index)
{
    if (!d->layout.scrollBarVisible())
        return;
    const QRect block = d->layout.block(index).rect;
    const int shown = d->layout.viewport().height();
    int value = d->layout.scrollValue();
    if (block.top() < value)
        value = block.top();
    else if (block.bottom() > value + shown)
        value = block.bottom() - shown;
    value = qBound(0, value, d->layout.scrollMax());
    if (value != d->layout.scrollValue())
        setScrollBarValue(value);
}

int DailyView::SelEventID() const
{
    d->selEventId = d->selIndex < 0 ? -1 : d->blocks[std::size_t(d->selIndex)]->EventID();
    return d->selEventId;
}

void DailyView::setSelEventID(int id)
{
    d->selEventId = id;
    changed("SelEventID");
}

int DailyView::SelEventSeq() const
{
    d->selEventSeq = d->selIndex < 0 ? -1 : d->blocks[std::size_t(d->selIndex)]->EventSeq();
    return d->selEventSeq;
}

bool DailyView::Conflict(int BegTime, int EndTime) const
{
    return d->layout.conflict(TimeSpan{BegTime, EndTime});
}

void DailyView::AdjustConflict(int Index)
{
    d->layout.adjustConflict(Index);
    sync();
}

bool DailyView::HasConflict() const
{
    d->hasConflict = d->layout.hasConflict();
    return d->hasConflict;
}

bool DailyView::HasGap(int Threshold) const
{
    return d->layout.hasGap(Threshold);
}

// A block's click or button release selects it before the host hears of it.
void DailyView::connectBlock(QuivaEvent *block)
{
    // A block put aside by Clear is no event of the day any more.
    auto indexOf = [this, block] {
        const auto it = std::find(d->blocks.begin() + 1, d->blocks.end(), block);
        return it == d->blocks.end() ? -1 : int(it - d->blocks.begin());
    };
    connect(block, &QuivaEvent::Click, this, [this, indexOf] {
        const int index = indexOf();
        if (index < 0)
            return;
        selectEvent(index);
        emit Click();
    });
    connect(block, &QuivaEvent::MouseUp, this,
            [this, indexOf](int button, int shift, float x, float y) {
                const int index = indexOf();
                if (index < 0)
                    return;
                selectEvent(index);
                emit MouseUp(button, shift, x, y);
            });
    connect(block, &QuivaEvent::DblClick, this, [this, indexOf] {
        if (indexOf() >= 0)
            emit DblClick();
    });
}

// Clicks beside the blocks end the selection; those on the control's own
// surface leave it alone.
void DailyView::connectBackground()
{
    auto unselectThen = [this](auto signal) {
        return [this, signal](auto... args) {
            Unselect();
            emit(this->*signal)(args...);
        };
    };

    auto *frame = new MouseRelay(d->frame);
    connect(frame, &MouseRelay::Click, this, unselectThen(&DailyView::Click));
    connect(frame, &MouseRelay::DblClick, this, unselectThen(&DailyView::DblClick));
    connect(frame, &MouseRelay::MouseUp, this, unselectThen(&DailyView::MouseUp));

    for (QWidget *inside : {d->viewport, static_cast<QWidget *>(d->area)}) {
        auto *relay = new MouseRelay(inside);
        connect(relay, &MouseRelay::Click, this, unselectThen(&DailyView::Click));
        connect(relay, &MouseRelay::DblClick, this, &DailyView::DblClick);
        connect(relay, &MouseRelay::MouseUp, this, unselectThen(&DailyView::MouseUp));
    }

    auto *surface = new MouseRelay(this);
    connect(surface, &MouseRelay::Click, this, &DailyView::Click);
    connect(surface, &MouseRelay::DblClick, this, &DailyView::DblClick);
    connect(surface, &MouseRelay::MouseUp, this, &DailyView::MouseUp);
    connect(surface, &MouseRelay::MouseDown, this, &DailyView::MouseDown);
    connect(surface, &MouseRelay::MouseMove, this, &DailyView::MouseMove);
}

void DailyView::keyPressEvent(QKeyEvent *event)
{
    emit KeyDown(keyCode(*event), shiftCode(event->modifiers()));
    if (const int ascii = keyAscii(*event))
        emit KeyPress(ascii);
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        if (stepSelection(event->key())) {
            emit Click();
            return;
        }
    }
}

void DailyView::focusInEvent(QFocusEvent *event)
{
    d->frame->setFocusShown(true);
    QWidget::focusInEvent(event);
}

void DailyView::focusOutEvent(QFocusEvent *event)
{
    d->frame->setFocusShown(false);
    QWidget::focusOutEvent(event);
}

void DailyView::keyReleaseEvent(QKeyEvent *event)
{
    if (!event->isAutoRepeat())
        emit KeyUp(keyCode(*event), shiftCode(event->modifiers()));
}

// The wheel scrolls the day wherever the pointer is over it, not only over
// the narrow scroll bar.
void DailyView::wheelEvent(QWheelEvent *event)
{
    if (!d->scroll->isVisible() || d->scroll->maximum() == 0) {
        event->ignore();
        return;
    }
    QCoreApplication::sendEvent(d->scroll, event);
}
