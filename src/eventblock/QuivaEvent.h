#pragma once

#include "QvaEventExport.h"

#include <QFont>
#include <QRect>
#include <QString>
#include <QVariantMap>
#include <QWidget>
#include <memory>

// One schedule event, an activity or a travel, drawn as a block of six text
// lines inside a day column. Times are minutes after midnight (negative: not
// given); colours are 0x00BBGGRR values or system colours 0x800000nn;
// geometry is in twips. Every effective property set raises PropertyChanged
// with the property's name.
class QVAEVENT_EXPORT QuivaEvent : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabledValue)
    Q_PROPERTY(int BegTime READ BegTime WRITE setBegTime)
    Q_PROPERTY(int EndTime READ EndTime WRITE setEndTime)
    Q_PROPERTY(QString Activity READ Activity WRITE setActivity)
    Q_PROPERTY(int GroupID READ GroupID WRITE setGroupID)
    Q_PROPERTY(int PersonID READ PersonID WRITE setPersonID)
    Q_PROPERTY(QString Location READ Location WRITE setLocation)
    Q_PROPERTY(QString Accompany READ Accompany WRITE setAccompany)
    Q_PROPERTY(QString TravelMode READ TravelMode WRITE setTravelMode)
    Q_PROPERTY(quint32 BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(quint32 ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(QFont Font READ Font WRITE setFontValue)
    Q_PROPERTY(int BackStyle READ BackStyle WRITE setBackStyle)
    Q_PROPERTY(int EventID READ EventID WRITE setEventID)
    Q_PROPERTY(int EventSeq READ EventSeq WRITE setEventSeq)
    Q_PROPERTY(QString Description READ Description WRITE setDescription)
    Q_PROPERTY(QString ToolTipText READ ToolTipText WRITE setToolTipText)
    Q_PROPERTY(bool Selected READ Selected WRITE setSelected)
    Q_PROPERTY(bool ErrorTime READ ErrorTime)
    Q_PROPERTY(int InitialTime READ InitialTime)
    Q_PROPERTY(QString EventType READ EventType WRITE setEventType)
    Q_PROPERTY(int Duration READ Duration WRITE setDuration)
    Q_PROPERTY(int BorderStyle READ BorderStyle WRITE setBorderStyle)
    Q_PROPERTY(int Appearance READ Appearance WRITE setAppearance)

public:
    static constexpr int LineCount = 6;

    explicit QuivaEvent(QWidget *parent = nullptr);
    ~QuivaEvent() override;

    bool Enabled() const;
    void setEnabledValue(bool value);
    int BegTime() const;
    void setBegTime(int minutes);
    int EndTime() const;
    void setEndTime(int minutes);
    QString Activity() const;
    void setActivity(const QString &value);
    int GroupID() const;
    void setGroupID(int value);
    int PersonID() const;
    void setPersonID(int value);
    QString Location() const;
    void setLocation(const QString &value);
    QString Accompany() const;
    void setAccompany(const QString &value);
    QString TravelMode() const;
    void setTravelMode(const QString &value);
    quint32 BackColor() const;
    void setBackColor(quint32 colour);
    quint32 ForeColor() const;
    void setForeColor(quint32 colour);
    QFont Font() const;
    void setFontValue(const QFont &font);
    int BackStyle() const;
    void setBackStyle(int value);
    int EventID() const;
    void setEventID(int value);
    int EventSeq() const;
    void setEventSeq(int value);
    QString Description() const;
    void setDescription(const QString &value);
    QString ToolTipText() const;
    void setToolTipText(const QString &value);
    bool Selected() const;
    void setSelected(bool value);
    bool ErrorTime() const;
    int InitialTime() const;
    QString EventType() const;
    void setEventType(const QString &value);
    int Duration() const;
    void setDuration(int minutes);
    int BorderStyle() const;
    void setBorderStyle(int value);
    int Appearance() const;
    void setAppearance(int value);

    // Does nothing: the block repaints itself when something changes.
    void Refresh();

    // Position and size in twips within the parent; the block is placed in
    // pixels from it with the screen's logical DPI.
    QRect twipsGeometry() const;
    void setTwipsGeometry(const QRect &twips);

    // The parts of the block in twips of the block; lines are numbered 1..6.
    QRect lineGeometry(int line) const;
    QString lineText(int line) const;
    quint32 lineColor(int line) const;
    QRect arrowGeometry() const;
    QRect travelBackgroundGeometry() const;
    bool travelMarksVisible() const;
    // The tool tip at a point of the block (pixels): a line shows
    // ToolTipText when there is one, the rest the block's own tool tip.
    QString toolTipAt(const QPoint &pixel) const;

    // Saved state: the keys in their order; values equal to their default
    // are left out when saving and taken for missing keys when loading.
    static QStringList persistedKeys();
    QVariantMap saveState() const;
    void loadState(const QVariantMap &state);
    // Takes every stored property of another block, as loading its saved
    // state would, without the round trip.
    void copyStateFrom(const QuivaEvent &other);
    // Sets the event's properties as the setters would one after another
    // (type first, duration last), working the time line and the time check
    // out once instead of at each setter.
    void assignEvent(int eventId, int eventSeq, const QString &eventType,
                     const QString &description, const QString &activity, int begTime, int endTime,
                     const QString &location, const QString &accompany, const QString &travelMode,
                     int duration);

signals:
    void Click();
    void DblClick();
    void KeyDown(int KeyCode, int Shift);
    void KeyPress(int KeyAscii);
    void KeyUp(int KeyCode, int Shift);
    void MouseDown(int Button, int Shift, float X, float Y);
    void MouseMove(int Button, int Shift, float X, float Y);
    void MouseUp(int Button, int Shift, float X, float Y);
    void PropertyChanged(const QString &name);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;

public:
    // The stored values behind the properties; opaque to users of the block.
    struct Private;

private:
    std::unique_ptr<Private> d;

    void checkTimes();
    void showColours();
    void showTimeLine();
    void arrange();
    void applyGeometry();
    void setLine(int line, const QString &text);
    int partAt(const QPoint &pixel) const;
    QRect partRect(int part) const;
    void changed(const char *name);
};
