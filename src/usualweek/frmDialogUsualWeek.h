#pragma once

#include <QDialog>
#include <QList>
#include <QString>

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
};

// "Your usual week": the plans suggested from the member's typical
// activities, by day, each with a tick box (all ticked), and what was left
// out. The caller stores the ticked ones after OK.
class frmDialogUsualWeek : public QDialog
{
    Q_OBJECT
public:
    explicit frmDialogUsualWeek(QWidget *parent = nullptr);

    // Lists the suggestions in the order given and the left-out texts.
    void load(const QList<SuggestionLine> &lines, const QStringList &leftOut);
    // The positions of the ticked suggestions, in order.
    QList<int> ticked() const;

    QLabel *LabelIntro;
    QScrollArea *FrameSuggestions;
    QList<QCheckBox *> CheckSuggested; // CheckSuggested1.. in the order loaded
    QLabel *LabelLeftOut;
    QPushButton *OKButton;
    QPushButton *CancelButton;
    QPushButton *Help_Button;

private:
    QWidget *m_list = nullptr;
};

} // namespace vanto::usualweek
