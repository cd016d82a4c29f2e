#pragma once

#include "InterviewNavigator.h"

#include <QVariantMap>
#include <QVector>
#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace vanto {

// Page "Activities": one member's typical activities, asked page by page and
// record by record on the inner page set SSTabActivities. Each record's
// answers are stored when the record is left.
class ActivitiesPage : public QWidget
{
    Q_OBJECT
public:
    explicit ActivitiesPage(QWidget *parent = nullptr);

    // The member the pages are about.
    void setMember(int groupId, qint16 personId, const QString &name);
    qint16 personId() const { return m_personId; }

    // Shows and loads an inner page; returns its number of records.
    int LoadActivityPage(int inner, RecordStart start);
    // Next or previous record of the inner page shown; false when there is
    // none to move to. Stays (true) when the record cannot be stored.
    bool StepActivityRecord(bool forward);
    // Stores the answers of the record shown; false with a message when an
    // answer cannot be stored.
    bool saveCurrentRecord();
    void warnNoActivities(int inner);

    // Page 0.
    void refillTree();
    void refillTreeLater();
    void NodeCheck(QTreeWidgetItem *node);
    void AddNewActivity();
    void DeleteAddedActivity();
    // Pages 3 to 6.
    void StoreFixedDaysAnswer();
    void StoreFixedTimeAnswer();
    void AddActivityLocation(qint32 activityId, qint32 locationId);
    void RemoveActivityLocation();
    void CopyActivityLocation();
    void MoreLocations();
    void refreshFrequentLocations();

    int currentInner() const;
    // The activity of the record shown; -1 when there is none.
    qint32 currentActivityId() const;

    QLineEdit *TextActivityPerson;
    QTabWidget *SSTabActivities;
    QVector<QLineEdit *> TextActivity; // 1..5
    QVector<QLabel *> LabelActRecNum;  // 1..5
    // Page 0.
    QTreeWidget *TreeViewActivity;
    QPushButton *CommandAddNewActivity, *CommandDeleteActivity;
    QLabel *LabelDeleteActivity;
    // Page 1.
    QLineEdit *TextFrequency_Number_of_Times;
    QComboBox *DataComboFrequency_Repetition_Type_Id;
    // Page 2.
    QLineEdit *Text25;
    QComboBox *DataCombo10;
    // Page 3.
    QGroupBox *Frame5, *Frame4;
    QRadioButton *OptionActDaysYes, *OptionActDaysNo, *OptionActTimeYes, *OptionActTimeNo;
    QLabel *LabelActDays, *LabelActTimeQuestion, *LabelActStart, *LabelActEnd, *LabelActUnfixedTime;
    QVector<QCheckBox *> CheckActDay; // 0 Monday .. 6 Sunday
    QComboBox *ComboBegHr, *ComboBegMin, *ComboEndHr, *ComboEndMin;
    QRadioButton *OptionBegAM, *OptionBegPM, *OptionEndAM, *OptionEndPM;
    // Page 4.
    QTableWidget *DataGridFreqLocInActTab;
    QListWidget *ListUserActLoc;
    QPushButton *CommandCopyActLoc, *CommandDelActLoc, *CommandMoreLocations;
    // Page 5.
    QGroupBox *FrameInvolvedPersons, *FrameSubstitutePersons;
    QListWidget *ListInvolvedPersons, *ListSubstitutePersons;
    // Page 6.
    QListWidget *ListUserModes;

private:
    QWidget *buildSelectPage();
    QWidget *buildFrequencyPage();
    QWidget *buildDurationPage();
    QWidget *buildTimePage();
    QWidget *buildLocationPage();
    QWidget *buildInvolvedPage();
    QWidget *buildModesPage();
    QWidget *recordHeader(int page, QWidget *body, const QString &question, bool parentsNote);

    void ShowActivityRecord();
    void showTimeRecord(const QVariantMap &row);
    void showPersonLists(const QVariantMap &row);
    void storePersonList(QListWidget *list, const QString &column);
    void setDaysCaption();
    void setTimeCaptions(bool showUnfixed);
    void showTime(const QVariant &value, QComboBox *hour, QComboBox *minute, QRadioButton *am,
                  QRadioButton *pm);
    void LoadTransportationPage();
    void modeChanged(QListWidgetItem *item);
    void involvedChanged(QListWidgetItem *item);
    void substituteChanged(QListWidgetItem *item);
    bool noCurrentRecord();

    int m_groupId = 0;
    qint16 m_personId = 0;
    int m_inner = 0;
    QList<qint32> m_records;
    int m_pos = -1;
    bool m_startTouched = false;
    bool m_endTouched = false;
    bool m_filling = false;
    QString m_saveError;
};

} // namespace vanto
