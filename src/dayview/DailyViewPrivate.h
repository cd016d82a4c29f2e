#pragma once

#include "DailyView.h"
#include "DayViewParts.h"
#include "QuivaEvent.h"
#include "kit/OleColor.h"
#include "layout/DayLayout.h"
#include "layout/TimeScale.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <array>
#include <vector>

struct DailyView::Private
{
    qva::DayLayout layout;

    QPushButton *button = nullptr;
    qva::CalendarFrame *frame = nullptr;
    QWidget *viewport = nullptr;
    qva::EventsArea *area = nullptr;
    QScrollBar *scroll = nullptr;
    qva::TimeScaleStrip *strip = nullptr;
    std::array<QLabel *, qva::TimeScale::Hours> labels{};
    // Element 0 is the hidden template every block is copied from.
    std::vector<QuivaEvent *> blocks;
    // Blocks put aside by Clear, hidden, for the next fill to take again.
    std::vector<QuivaEvent *> spare;

    QDate activityDate{1899, 12, 30};
    // How a screen reader names the day; formatted when the date is set,
    // not at every event added.
    QString spokenDay;
    QString captionNote;
    quint32 noteColour = 0;
    quint32 foreColor = qva::OleColor::SysButtonText;
    int borderStyle = 0;
    int backStyle = 1;
    quint32 backColor = qva::OleColor::SysButtonFace;
    QFont font;
    int dayNumber = 0;
    QString activityType = QStringLiteral("T");

    // The selected block; 0 (the template) until the first Unselect.
    int selIndex = 0;
    // Last values read or stored, kept for the saved state.
    mutable int selEventId = 0;
    mutable int selEventSeq = 0;
    mutable bool hasConflict = false;
    int storedCount = 0;

    bool syncing = false;

    // What sync last applied, in twips: parts whose place did not change
    // are left alone, so adding one event costs one block's placing.
    struct Applied
    {
        bool valid = false;
        QSize control;
        QRect button, frame, viewport, area, scroll, strip;
        bool buttonVisible = false, scrollVisible = false, timeScale = false;
        int scrollMax = -1, scrollValue = -1, captionHeight = -1;
        std::vector<QRect> labels;
        std::vector<QLine> lines;
        // One per block in d->blocks; a block beyond the end is new to the
        // view (or taken back from the spares) and is always placed.
        std::vector<QRect> blocks;
    } applied;
};
