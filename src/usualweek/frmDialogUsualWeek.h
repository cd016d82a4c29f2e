#pragma once

#include "UsualWeekTicks.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QPushButton;
class QScrollArea;

namespace vanto::usualweek {

// One suggested event as the member reads it.
struct SuggestionLine
{
    int day = 0; // 1..7
    QString time;
    QString what;
    QString place;
    QString companions;
};

// "Your usual week": the plans suggested from the member's typical
// activities, by day, each with a tick box (all ticked), and what was left
// out. A trip is listed under the activity it leads to and goes with it.
// The window opens as large as its lines need, within the screen. The
// caller stores the ticked ones after OK.
class frmDialogUsualWeek : public QDialog
{
    Q_OBJECT
public:
    explicit frmDialogUsualWeek(QWidget *parent = nullptr);

    using Describe = std::function<SuggestionLine(const Suggestion &)>;
    // Lists the suggestions (a trip right before its activity) in the order
    // given, as describe words them, and the left-out texts.
    void load(const QList<Suggestion> &offered, Describe describe, const QStringList &leftOut);
    // The ticked suggestions, trips leaving from where the kept ones leave
    // the member.
    QList<Suggestion> kept() const;

    QLabel *LabelIntro;
    QScrollArea *FrameSuggestions;
    QList<QCheckBox *> CheckSuggested; // CheckSuggestedN for the Nth line loaded
    QLabel *LabelLeftOut;
    QPushButton *OKButton;
    QPushButton *CancelButton;
    QPushButton *Help_Button;

private:
    void showTicks();
    void fitToScreen();

    QWidget *m_list = nullptr;
    std::optional<UsualWeekTicks> m_ticks;
    Describe m_describe;
};

} // namespace vanto::usualweek
