#pragma once

#include "QvaDViewExport.h"

#include <QDate>
#include <QFont>
#include <QLine>
#include <QRect>
#include <QString>
#include <QVariantMap>
#include <QWidget>
#include <memory>
#include <vector>

class QuivaEvent;
namespace qva {
class DayViewAccessible;
}

// One person's events of one day as a column of event blocks, either on a
// 24-hour time scale or as a list. The host fills it with Clear and one
// AddEvent per event and learns of clicks through the signals, which are
// raised synchronously from the input handling. Times are minutes after
// midnight, colours 0x00BBGGRR values or system colours 0x800000nn, and
// geometry is in twips (1/1440 inch). Every property set raises
// PropertyChanged with the property's name.
class QVADVIEW_EXPORT DailyView : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QDate ActivityDate READ ActivityDate WRITE setActivityDate)
    Q_PROPERTY(bool IsTimeScaleFormat READ IsTimeScaleFormat WRITE setIsTimeScaleFormat)
    Q_PROPERTY(int MinuteHeight READ MinuteHeight WRITE setMinuteHeight)
    Q_PROPERTY(int FinalMinHeight READ FinalMinHeight WRITE setFinalMinHeight)
    Q_PROPERTY(quint32 ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabledValue)
    Q_PROPERTY(int BorderStyle READ BorderStyle WRITE setBorderStyle)
    Q_PROPERTY(int BackStyle READ BackStyle WRITE setBackStyle)
    Q_PROPERTY(quint32 BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(QFont Font READ Font WRITE setFontValue)
    Q_PROPERTY(int DayNumber READ DayNumber WRITE setDayNumber)
    Q_PROPERTY(QString ActivityType READ ActivityType WRITE setActivityType)
    Q_PROPERTY(bool ToggleViewButton READ ToggleViewButton WRITE setToggleViewButton)
    Q_PROPERTY(int Count READ Count)
    Q_PROPERTY(int SelEventID READ SelEventID WRITE setSelEventID)
    Q_PROPERTY(int SelEventSeq READ SelEventSeq)
    Q_PROPERTY(bool HasConflict READ HasConflict)

public:
    // The most events one day holds; AddEvent refuses more.
    static constexpr int MaxEvents = 51;

    explicit DailyView(QWidget *parent = nullptr);
    ~DailyView() override;

    // The date whose day this is; dates before 1980 (the default is
    // 30 December 1899) mean events of no fixed day.
    QDate ActivityDate() const;
    void setActivityDate(const QDate &date);
    bool IsTimeScaleFormat() const;
    void setIsTimeScaleFormat(bool timeScale);
    // Twips per minute of the list layout (a block is 115 minutes high) and
    // of the time-scale layout. Both take effect at the next set of
    // IsTimeScaleFormat; FinalMinHeight also rebuilds the hour labels.
    int MinuteHeight() const;
    void setMinuteHeight(int twipsPerMinute);
    int FinalMinHeight() const;
    void setFinalMinHeight(int twipsPerMinute);
    quint32 ForeColor() const;
    void setForeColor(quint32 colour);
    bool Enabled() const;
    void setEnabledValue(bool enabled);
    int BorderStyle() const;
    void setBorderStyle(int style);
    int BackStyle() const;
    void setBackStyle(int style);
    // The frame's background; hosts use it to mark the current day.
    quint32 BackColor() const;
    void setBackColor(quint32 colour);
    // The frame's font.
    QFont Font() const;
    void setFontValue(const QFont &font);
    // Stored for the host: its day key and its schedule status filter.
    int DayNumber() const;
    void setDayNumber(int day);
    QString ActivityType() const;
    void setActivityType(const QString &type);
    bool ToggleViewButton() const;
    void setToggleViewButton(bool shown);
    // A note in the column's heading, after the day, on a band of the given
    // colour, and read with the day by a screen reader; empty for none.
    void setCaptionNote(const QString &note, quint32 colour);
    QString captionNote() const;

    // Adds one block; false when the day already holds MaxEvents events, or
    // when the span overlaps an event of the view and ignoreConflict is false.
    bool AddEvent(int EventID, int EventSeq, const QString &EventType, const QString &Description,
                  const QString &Activity, int BegTime, int EndTime, int Duration,
                  const QString &Location, const QString &Accompany, const QString &TravelMode,
                  bool IgnoreConflict);
    void Clear();
    int Count() const;
    void Refresh();

    // Selection: -1 when nothing is selected. Before the first Unselect or
    // Clear the hidden template counts as selected and both read 0.
    void Unselect();
    int SelEventID() const;
    // Stored only; the next read replaces it. It selects nothing.
    void setSelEventID(int id);
    int SelEventSeq() const;

    bool Conflict(int BegTime, int EndTime) const;
    // Places block Index beside the earlier blocks it overlaps (time-scale
    // layout only). AddEvent does this already.
    void AdjustConflict(int Index);
    // True when some event starts before the one before it ends.
    bool HasConflict() const;
    // True when a stretch of more than Threshold minutes is not covered.
    bool HasGap(int Threshold) const;

    // Geometry in twips, each relative to its container: the control; the
    // toggle button and the frame in the control; the viewport and the
    // scroll bar in the frame; the events area in the viewport (its top is
    // minus the scroll position); blocks and the hour strip in the events
    // area; hour labels in the strip. Blocks are numbered from 1 in the
    // order they were added; 0 is the hidden template.
    QSize twipsSize() const;
    void setTwipsSize(const QSize &twips);
    QRect toggleButtonGeometry() const;
    QRect calendarFrameGeometry() const;
    QRect viewportGeometry() const;
    QRect eventsAreaGeometry() const;
    QRect scrollBarGeometry() const;
    bool scrollBarVisible() const;
    int scrollBarMaximum() const;
    int scrollBarValue() const;
    void setScrollBarValue(int twips);
    QRect timeScaleGeometry() const;
    QRect hourLabelGeometry(int hour) const;
    QLine hourLineGeometry(int hour) const;
    int loadedCount() const;
    QRect eventGeometry(int index) const;
    QString frameCaption() const;
    // What the heading shows at the column's width, its note included.
    QString shownCaption() const;

    // Saved state: the keys in their order; values equal to their default
    // are left out when saving and taken for missing keys when loading.
    static QStringList persistedKeys();
    QVariantMap saveState() const;
    void loadState(const QVariantMap &state);

signals:
    void Click();
    void DblClick();
    void MouseUp(int Button, int Shift, float X, float Y);
    void MouseDown(int Button, int Shift, float X, float Y);
    void MouseMove(int Button, int Shift, float X, float Y);
    void KeyDown(int KeyCode, int Shift);
    void KeyPress(int KeyAscii);
    void KeyUp(int KeyCode, int Shift);
    void PropertyChanged(const QString &name);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    // Up and Down (Home, End) select the event above or below the selected
    // one and raise Click, as a click on that block would.
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

public:
    // The view's parts and stored values; opaque to its users.
    struct Private;

private:
    std::unique_ptr<Private> d;
    friend class qva::DayViewAccessible;

    void sync();
    void selectEvent(int index);
    std::vector<int> eventOrder() const;
    bool stepSelection(int key);
    void scrollToBlock(int index);
    void updateAccessibleNames();
    void connectBlock(QuivaEvent *block);
    void connectBackground();
    void changed(const char *name);
};
