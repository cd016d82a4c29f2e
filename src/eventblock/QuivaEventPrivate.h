#pragma once

#include "BlockGeometry.h"
#include "QuivaEvent.h"
#include "TravelMarks.h"
#include "kit/OleColor.h"

#include <QRect>
#include <QString>
#include <array>

struct QuivaEvent::Private
{
    // Stored properties, with the defaults a block without saved state has.
    bool enabled = false;
    int begTime = 0;
    int endTime = 0;
    QString activity = QStringLiteral("0");
    int groupId = 0;
    int personId = 0;
    QString location = QStringLiteral("0");
    QString accompany = QStringLiteral("0");
    QString travelMode = QStringLiteral("0");
    int eventId = 0;
    int eventSeq = 0;
    QString description;
    QString toolTipText;
    bool selected = false;
    bool errorTime = false;
    int initialTime = 0;
    QString eventType = QStringLiteral("A");
    int duration = 0;

    // The block's own surface.
    quint32 backColor = qva::OleColor::SysWindowBackground;
    quint32 foreColor = qva::OleColor::SysButtonText;
    int backStyle = 1;
    int borderStyle = 1;
    int appearance = 0;

    QString begText;
    QString endText;

    // The six text lines are painted by the block itself: a block made of
    // child widgets costs more to create than the data it shows.
    std::array<QString, QuivaEvent::LineCount> lineTexts{};
    std::array<quint32, QuivaEvent::LineCount> lineColours{
        qva::OleColor::DarkRed, qva::OleColor::Black, qva::OleColor::Blue,
        qva::OleColor::Black,   qva::OleColor::Black, qva::OleColor::Black};

    // Where the parts were last placed, in pixels of the block, and which
    // of them show.
    std::array<QRect, QuivaEvent::LineCount> linePixels{};
    std::array<bool, QuivaEvent::LineCount> lineShown{};
    QRect arrowPixels;
    QRect bandPixels;
    bool bandShown = false;

    // The part a mouse button went down on: a line 0..5, or -1 for the
    // block's own surface. Releases and moves belong to it, as they would
    // to the widget that took the press.
    int pressedPart = -1;
    bool afterDoubleClick = false;

    qva::BlockGeometry parts = qva::BlockGeometry::design();
    QRect twips{0, 0, 2340, 1530};
    // The type the parts were last arranged for.
    bool arrangedAsTravel = false;
    bool applying = false;
    bool placed = false;
    // The font's capital height in pixels; -1 until measured for the font.
    int capHeight = -1;

    bool travel() const { return eventType == QLatin1String("T"); }
};
