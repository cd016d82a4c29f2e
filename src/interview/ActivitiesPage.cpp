/*
 * Runs the activity questions of the interview as seven pages of a tab widget whose tab bar is
 * hidden, for one household member at a time. setMember names the member, LoadActivityPage opens a
 * page and reads the ids of the activities it asks about, and ShowActivityRecord fills the
 * controls for the id at m_pos. StepActivityRecord saves the shown record before it moves and
 * returns false when no record is left in that direction. m_inner, m_records and m_pos together
 * define what is on screen and have to change together. Answers are read and written through
 * InterviewStore.
 */
#include "ActivitiesPage.h"

#include "InterviewStore.h"
#include "LookupCombo.h"
#include "PageParts.h"

#include "database/DEVanto.h"
#include "database/NullReaders.h"
#include "database/WriteFailure.h"
#include "schedule/ActivityNames.h"
#include "schedule/CatalogueIds.h"
#include "schedule/DayNames.h"
#include "schedule/EventTimes.h"
#include "util/Prompter.h"
#include "windowkit/WidgetNames.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vanto {

using namespace InterviewPage;

namespace {

// Indexed by page number in recordHeader, so the order must follow the order of the tabs.
const int HelpIds[] = {950, 970, 980, 990, 1000, 1010, 1020};

// Entry i is the column behind CheckActDay[i], both when a record is shown and when it is saved.
// The captions come from weekdayName(i + 1), so both have to start the week on the same day.
const char *const DayColumns[] = {
    "Typical_Day_Monday", "Typical_Day_Tuesday",  "Typical_Day_Wednesday", "Typical_Day_Thursday",
    "Typical_Day_Friday", "Typical_Day_Saturday", "Typical_Day_Sunday"};

// Made without a parent; the layout it is added to gives it one.
QLabel *boldLabel(const QString &text)
{
    auto *l = new QLabel(text);
    l->setWordWrap(true);
    setBold(l);
    return l;
}

} // namespace

ActivitiesPage::ActivitiesPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PageActivities"));
    TextActivityPerson = named(new QLineEdit, "TextActivityPerson");
    TextActivityPerson->setReadOnly(true);
    setBold(TextActivityPerson);
    // The index is the page number, 1 to 5, so slot 0 stays null. ShowActivityRecord and
    // warnNoActivities rely on this numbering.
    TextActivity.resize(6);
    LabelActRecNum.resize(6);
    // These fields must exist before the pages are built, because recordHeader puts them into each
    // page's layout.
    for (int i = 1; i <= 5; ++i) {
        TextActivity[i] = new QLineEdit;
        TextActivity[i]->setObjectName(QStringLiteral("TextActivity%1").arg(i));
        TextActivity[i]->setReadOnly(true);
        setBold(TextActivity[i]);
        LabelActRecNum[i] = new QLabel;
        LabelActRecNum[i]->setObjectName(QStringLiteral("LabelActRecNum%1").arg(i));
        // Reserves room for two-digit numbers, so the title beside it does not change its width
        // between "Activity 9 of 12" and "Activity 10 of 12".
        LabelActRecNum[i]->setMinimumWidth(LabelActRecNum[i]->fontMetrics().horizontalAdvance(
            QStringLiteral("Activity 99 of 99")));
    }

    SSTabActivities = named(new QTabWidget, "SSTabActivities");
    // LoadActivityPage uses the page number directly as the tab index, so the tabs have to be
    // added in the order of those numbers.
    SSTabActivities->addTab(buildSelectPage(), tr("Select Activities"));
    SSTabActivities->addTab(buildFrequencyPage(), tr("Frequency"));
    SSTabActivities->addTab(buildDurationPage(), tr("Duration"));
    SSTabActivities->addTab(buildTimePage(), tr("Time && Days"));
    SSTabActivities->addTab(buildLocationPage(), tr("Location of Activities"));
    SSTabActivities->addTab(buildInvolvedPage(), tr("Involved Persons"));
    SSTabActivities->addTab(buildModesPage(), tr("Transportation"));
    // Pages change only through the wizard's buttons.
    for (int i = 0; i < SSTabActivities->count(); ++i)
        SSTabActivities->setTabText(i, QString());
    SSTabActivities->tabBar()->hide();
    SSTabActivities->setDocumentMode(true);

    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    auto *who = new QHBoxLayout;
    who->addWidget(new QLabel(tr("This question should be answered by:")));
    who->addWidget(TextActivityPerson);
    who->addStretch();
    v->addLayout(who);
    v->addWidget(SSTabActivities, 1);
}

// Only notes the member and shows the name. The records and controls still belong to the previous
// member until LoadActivityPage runs.
void ActivitiesPage::setMember(int groupId, qint16 personId, const QString &name)
{
    m_groupId = groupId;
    m_personId = personId;
    TextActivityPerson->setText(name);
}

int ActivitiesPage::currentInner() const
{
    return m_inner;
}

// Returns -1 when the page has no record, which the callers test as an id below zero.
qint32 ActivitiesPage::currentActivityId() const
{
    return m_pos >= 0 && m_pos < m_records.size() ? m_records[m_pos] : -1;
}

// Returns true, after telling the user, when there is no activity to store an answer for; the
// caller then has to leave without writing.
bool ActivitiesPage::noCurrentRecord()
{
    if (currentActivityId() >= 0)
        return false;
    msgBox(tr("You did not select activities that require you to answer this question."),
           MsgButtons::Ok, MsgIcon::Information);
    return true;
}

// Wraps a page's own controls in the question, the activity title with its counter, the optional
// note for parents and the help button. The title and counter widgets for this page number move
// into the new page, so a page number can be used for one page only.
QWidget *ActivitiesPage::recordHeader(int page, QWidget *body, const QString &question,
                                      bool parentsNote)
{
    auto *w = new QWidget;
    auto *v = new QVBoxLayout(w);
    v->addWidget(boldLabel(question));
    auto *title = new QHBoxLayout;
    title->addWidget(new QLabel(tr("Activity Title:")));
    title->addWidget(TextActivity[page], 1);
    title->addWidget(LabelActRecNum[page]);
    v->addLayout(title);
    if (parentsNote) {
        auto *note = new QLabel(tr("(*If the above person is under 18 years old, parents please "
                                   "answer these questions for him/her.)"));
        note->setWordWrap(true);
        setTextColor(note, darkRed());
        v->addWidget(note);
    }
    v->addWidget(body, 1);
    auto *h = new QHBoxLayout;
    h->addStretch();
    // The character pointer belongs to a temporary that lives until the end of this statement, so
    // it is good for the duration of the call and no longer.
    h->addWidget(helpButton(w, QStringLiteral("CommandHelpAct%1").arg(page).toLatin1().constData(),
                            HelpIds[page]));
    v->addLayout(h);
    return w;
}

QWidget *ActivitiesPage::buildFrequencyPage()
{
    TextFrequency_Number_of_Times =
        named(new QLineEdit(QStringLiteral("1")), "TextFrequency_Number_of_Times");
    TextFrequency_Number_of_Times->setProperty("tag", QStringLiteral("ActFreq"));
    TextFrequency_Number_of_Times->setMaximumWidth(80);
    // Stays empty here; LoadActivityPage fills in the choices each time the page is opened.
    DataComboFrequency_Repetition_Type_Id =
        named(new QComboBox, "DataComboFrequency_Repetition_Type_Id");
    DataComboFrequency_Repetition_Type_Id->setProperty("tag", QStringLiteral("ActFreq"));
    auto *body = new QWidget;
    auto *g = new QGridLayout(body);
    g->addWidget(new QLabel(tr("Enter your answer here:")), 0, 0);
    g->addWidget(TextFrequency_Number_of_Times, 0, 1);
    g->addWidget(new QLabel(tr("time(s) every")), 0, 2);
    g->addWidget(DataComboFrequency_Repetition_Type_Id, 0, 3);
    g->addWidget(new QLabel(tr("Example:  5 time(s) every Month")), 1, 0, 1, 4);
    g->setColumnStretch(3, 1);
    g->setRowStretch(2, 1);
    return recordHeader(Frequency, body, tr("How often do you do the following activity?"), true);
}

QWidget *ActivitiesPage::buildDurationPage()
{
    Text25 = named(new QLineEdit(QStringLiteral("1")), "Text25");
    Text25->setProperty("tag", QStringLiteral("ActDuration"));
    Text25->setMaximumWidth(80);
    // Filled by LoadActivityPage as well, from the table of time units.
    DataCombo10 = named(new QComboBox, "DataCombo10");
    DataCombo10->setProperty("tag", QStringLiteral("ActDuration"));
    auto *body = new QWidget;
    auto *g = new QGridLayout(body);
    g->addWidget(new QLabel(tr("Typical duration of this activity is:")), 0, 0);
    g->addWidget(Text25, 0, 1);
    g->addWidget(DataCombo10, 0, 2);
    auto *ex = new QHBoxLayout;
    ex->addWidget(new QLabel(tr("Example:")));
    ex->addWidget(new QLabel(QStringLiteral("5")));
    ex->addWidget(new QLabel(tr("Hours")));
    ex->addStretch();
    g->addLayout(ex, 1, 0, 1, 3);
    g->setColumnStretch(2, 1);
    g->setRowStretch(2, 1);
    return recordHeader(Duration, body,
                        tr("Typically, how long does it take every time you do the following "
                           "activity?"),
                        true);
}

QWidget *ActivitiesPage::buildTimePage()
{
    Frame5 = named(new QGroupBox(tr("Days")), "Frame5");
    OptionActDaysYes = named(new QRadioButton(tr("Yes")), "OptionActDaysYes");
    OptionActDaysNo = named(new QRadioButton(tr("No")), "OptionActDaysNo");
    OptionActDaysYes->setChecked(true);
    auto *daysGroup = new QButtonGroup(this);
    daysGroup->addButton(OptionActDaysYes);
    daysGroup->addButton(OptionActDaysNo);
    LabelActDays = named(new QLabel(tr("Which Days?")), "LabelActDays");
    QStringList days;
    // weekdayName counts from 1 while the list counts from 0, so days[0] holds day 1.
    for (int d = 1; d <= 7; ++d)
        days << weekdayName(d);
    auto *dg = new QGridLayout(Frame5);
    dg->addWidget(new QLabel(tr("Does this activity occur on fixed day(s) of the week?")), 0, 0, 1,
                  4);
    dg->addWidget(OptionActDaysYes, 1, 0);
    dg->addWidget(OptionActDaysNo, 1, 1);
    dg->addWidget(LabelActDays, 2, 0, 1, 4);
    for (int i = 0; i < 7; ++i) {
        auto *c = new QCheckBox(days[i]);
        c->setObjectName(QStringLiteral("CheckActDay%1").arg(i));
        c->setProperty("tag", QStringLiteral("ActTime"));
        CheckActDay.append(c);
        // Four boxes to a row, starting in row 3: for i = 5 the row is 3 + 5 / 4 = 4 and the
        // column 5 % 4 = 1.
        dg->addWidget(c, 3 + i / 4, i % 4);
    }
    // clicked comes from the user and not from setChecked, so showTimeRecord has to refresh the
    // caption itself.
    connect(OptionActDaysYes, &QRadioButton::clicked, this, &ActivitiesPage::setDaysCaption);
    connect(OptionActDaysNo, &QRadioButton::clicked, this, &ActivitiesPage::setDaysCaption);

    Frame4 = named(new QGroupBox(tr("Times")), "Frame4");
    LabelActTimeQuestion = named(new QLabel(tr("Does this activity have a fixed start/end time?")),
                                 "LabelActTimeQuestion");
    OptionActTimeYes = named(new QRadioButton(tr("Yes")), "OptionActTimeYes");
    OptionActTimeNo = named(new QRadioButton(tr("No")), "OptionActTimeNo");
    OptionActTimeYes->setChecked(true);
    // Frame4 holds three pairs of radio buttons. Radio buttons with the same parent exclude one
    // another, so without a group for each pair, choosing PM would clear the Yes or No answer as
    // well.
    auto *timeGroup = new QButtonGroup(this);
    timeGroup->addButton(OptionActTimeYes);
    timeGroup->addButton(OptionActTimeNo);
    LabelActUnfixedTime =
        named(new QLabel(tr("Enter typical start and end times:")), "LabelActUnfixedTime");
    LabelActUnfixedTime->hide();
    LabelActStart = named(new QLabel(tr("Start time:")), "LabelActStart");
    LabelActEnd = named(new QLabel(tr("End time:")), "LabelActEnd");
    auto makeHour = [](const char *name) {
        auto *c = named(new QComboBox, name);
        // saveCurrentRecord reads the hour back from the item's text, so the texts have to remain
        // plain numbers.
        for (int h = 1; h <= 12; ++h)
            c->addItem(QString::number(h));
        return c;
    };
    auto makeMinute = [](const char *name) {
        auto *c = named(new QComboBox, name);
        // Steps of five minutes give twelve entries, padded to two digits: 5 becomes "05".
        for (int m = 0; m < 60; m += 5)
            c->addItem(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
        return c;
    };
    ComboBegHr = makeHour("ComboBegHr");
    ComboBegMin = makeMinute("ComboBegMin");
    ComboEndHr = makeHour("ComboEndHr");
    ComboEndMin = makeMinute("ComboEndMin");
    OptionBegAM = named(new QRadioButton(tr("AM")), "OptionBegAM");
    OptionBegPM = named(new QRadioButton(tr("PM")), "OptionBegPM");
    OptionEndAM = named(new QRadioButton(tr("AM")), "OptionEndAM");
    OptionEndPM = named(new QRadioButton(tr("PM")), "OptionEndPM");
    OptionBegAM->setChecked(true);
    OptionEndAM->setChecked(true);
    auto *begGroup = new QButtonGroup(this);
    begGroup->addButton(OptionBegAM);
    begGroup->addButton(OptionBegPM);
    auto *endGroup = new QButtonGroup(this);
    endGroup->addButton(OptionEndAM);
    endGroup->addButton(OptionEndPM);
    // activated is emitted only when the user picks an entry, not when showTime sets the index, so
    // merely showing a record does not mark its time as changed. saveCurrentRecord writes the
    // start or end time only if its flag is set.
    for (QComboBox *c : {ComboBegHr, ComboBegMin})
        connect(c, &QComboBox::activated, this, [this] { m_startTouched = true; });
    for (QComboBox *c : {ComboEndHr, ComboEndMin})
        connect(c, &QComboBox::activated, this, [this] { m_endTouched = true; });
    // Switching between AM and PM changes the time too, so it has to set the same flags.
    for (QRadioButton *r : {OptionBegAM, OptionBegPM})
        connect(r, &QRadioButton::clicked, this, [this] { m_startTouched = true; });
    for (QRadioButton *r : {OptionEndAM, OptionEndPM})
        connect(r, &QRadioButton::clicked, this, [this] { m_endTouched = true; });
    connect(OptionActTimeYes, &QRadioButton::clicked, this, [this] { setTimeCaptions(true); });
    connect(OptionActTimeNo, &QRadioButton::clicked, this, [this] { setTimeCaptions(true); });

    auto *tg = new QGridLayout(Frame4);
    tg->addWidget(LabelActTimeQuestion, 0, 0, 1, 6);
    tg->addWidget(OptionActTimeYes, 1, 0);
    tg->addWidget(OptionActTimeNo, 1, 1);
    tg->addWidget(LabelActUnfixedTime, 2, 0, 1, 6);
    tg->addWidget(LabelActStart, 3, 0);
    tg->addWidget(ComboBegHr, 3, 1);
    tg->addWidget(new QLabel(QStringLiteral(":")), 3, 2);
    tg->addWidget(ComboBegMin, 3, 3);
    tg->addWidget(OptionBegAM, 3, 4);
    tg->addWidget(OptionBegPM, 3, 5);
    tg->addWidget(LabelActEnd, 4, 0);
    tg->addWidget(ComboEndHr, 4, 1);
    tg->addWidget(new QLabel(QStringLiteral(":")), 4, 2);
    tg->addWidget(ComboEndMin, 4, 3);
    tg->addWidget(OptionEndAM, 4, 4);
    tg->addWidget(OptionEndPM, 4, 5);

    // The day boxes and the time fields both end in row 4; the empty row 5 takes up spare height
    // below them.
    dg->setRowStretch(5, 1);
    tg->setRowStretch(5, 1);
    // Spare width goes past the AM/PM buttons, so the ":" stays between the
    // hour and the minute when the days frame is hidden and this one widens.
    tg->setColumnStretch(6, 1);
    auto *body = new QWidget;
    auto *outer = new QVBoxLayout(body);
    auto *h = new QHBoxLayout;
    h->addWidget(Frame5, 1, Qt::AlignTop);
    h->addWidget(Frame4, 1, Qt::AlignTop);
    outer->addLayout(h);
    outer->addStretch();
    return recordHeader(TimeDays, body, tr("Typically, when would you do the following activity?"),
                        true);
}

void ActivitiesPage::setDaysCaption()
{
    LabelActDays->setText(OptionActDaysYes->isChecked() ? tr("Which Days?")
                                                        : tr("What days could it occur on?"));
}

// Words the time labels for a fixed time or for an earliest and latest one. The explaining label
// is only ever shown here, not hidden: the clicks pass true, while showTimeRecord passes false and
// leaves its visibility as it was.
void ActivitiesPage::setTimeCaptions(bool showUnfixed)
{
    const bool fixed = OptionActTimeYes->isChecked();
    LabelActStart->setText(fixed ? tr("Start time:") : tr("Earliest Start:"));
    LabelActEnd->setText(fixed ? tr("End time:") : tr("Latest End:"));
    LabelActUnfixedTime->setText(fixed ? tr("Enter typical start and end times:")
                                       : tr("Enter earliest start and latest end times:"));
    if (showUnfixed)
        LabelActUnfixedTime->show();
}

// ------------------------------------------------------------- records

int ActivitiesPage::LoadActivityPage(int inner, RecordStart start)
{
    // m_inner has to be set before ShowActivityRecord runs, which chooses the controls to fill by
    // it.
    m_inner = inner;
    SSTabActivities->setCurrentIndex(inner);
    // Cleared before the switch so that the two pages that return early are left without records,
    // and currentActivityId gives -1 on them.
    m_records.clear();
    m_pos = -1;
    DEVanto &db = DEVanto::instance();
    switch (inner) {
    case SelectActivities:
        refillTree();
        return 0;
    case Transportation:
        LoadTransportationPage();
        return 0;
    case Frequency:
        // The choices must be in the box before ShowActivityRecord selects the stored one. The
        // same holds for the time units below.
        fillLookup(DataComboFrequency_Repetition_Type_Id,
                   QStringLiteral("Frequency_Repetition_Type"),
                   QStringLiteral("Frequency_Repetition_Type_Description"),
                   QStringLiteral("Frequency_Repetition_Type_Id"));
        break;
    case Duration:
        fillLookup(DataCombo10, QStringLiteral("Duration_Timeunit"),
                   QStringLiteral("Duration_Timeunit_Description"),
                   QStringLiteral("Duration_Timeunit_Id"));
        break;
    case ActivityLocations:
        refreshFrequentLocations();
        break;
    default:
        break;
    }
    // The page number is passed along, so each page gets its own list of this member's activities.
    m_records = InterviewStore::activityRecords(db, m_groupId, m_personId, inner);
    // With three records Last starts at 2 and any other start at 0. An empty list leaves m_pos at
    // -1, which means no record.
    if (!m_records.isEmpty())
        m_pos = start == RecordStart::Last ? int(m_records.size()) - 1 : 0;
    ShowActivityRecord();
    // Only the locations page gives its warning here; for the others the caller learns of an empty
    // page from the returned 0.
    if (inner == ActivityLocations && m_records.isEmpty()) {
        msgBox(tr("There are no activities in the list that require you to select a location.") +
                   tr("  Please go to the [Select Activities] tab to verify your activity "
                      "selections."),
               MsgButtons::Ok, MsgIcon::Warning, tr("No Activities"));
    }
    return int(m_records.size());
}

// The page number has to be 1 to 5, since it indexes the title and counter fields directly.
void ActivitiesPage::warnNoActivities(int inner)
{
    TextActivity[inner]->clear();
    LabelActRecNum[inner]->clear();
    msgBox(tr("You did not select activities that require you to answer this question.") +
               tr(" If you are sure that you did select all activities you typically do in "
                  "Activity Selection Form, please go forward.") +
               tr(" Otherwise, please go back to Activity Selection to select some."),
           MsgButtons::Ok, MsgIcon::Warning, tr("No Activities"));
}

void ActivitiesPage::ShowActivityRecord()
{
    // Pages outside this range have no title or counter, and their numbers would reach the null
    // slot 0 or go past the end of the vectors.
    if (m_inner < Frequency || m_inner > InvolvedPersons)
        return;
    // Set while the code itself changes the controls; both ways out below clear it again.
    m_filling = true;
    const qint32 id = currentActivityId();
    // With no record the page is emptied, so nothing of an earlier activity or member stays
    // visible.
    if (id < 0) {
        TextActivity[m_inner]->clear();
        LabelActRecNum[m_inner]->setText(QStringLiteral("   "));
        if (m_inner == ActivityLocations)
            ListUserActLoc->clear();
        if (m_inner == InvolvedPersons) {
            FrameInvolvedPersons->hide();
            FrameSubstitutePersons->hide();
        }
        m_filling = false;
        return;
    }
    // m_pos counts from 0 and the label from 1: position 0 of three records reads "Activity 1 of
    // 3".
    LabelActRecNum[m_inner]->setText(tr("Activity %1 of %2").arg(m_pos + 1).arg(m_records.size()));
    TextActivity[m_inner]->setText(ActivityFullName(id, true));
    // The row is read from the store each time and not kept, so stepping back to a record shows
    // what was last saved.
    const QVariantMap row =
        InterviewStore::readUserActivity(DEVanto::instance(), m_groupId, m_personId, id);
    switch (m_inner) {
    case Frequency:
        TextFrequency_Number_of_Times->setText(
            NullToStr(row.value(QStringLiteral("Frequency_Number_of_Times"))));
        // The box is set by the stored id, not by its wording, so the descriptions in the lookup
        // table may change.
        setLookupValue(DataComboFrequency_Repetition_Type_Id,
                       row.value(QStringLiteral("Frequency_Repetition_Type_Id")));
        break;
    case Duration:
        Text25->setText(NullToStr(row.value(QStringLiteral("Typical_Duration"))));
        setLookupValue(DataCombo10, row.value(QStringLiteral("Duration_Timeunit_Id")));
        break;
    case TimeDays:
        showTimeRecord(row);
        break;
    case ActivityLocations: {
        ListUserActLoc->clear();
        DEVanto &db = DEVanto::instance();
        for (qint32 loc : InterviewStore::activityLocations(db, m_groupId, m_personId, id)) {
            auto *it = new QListWidgetItem(db.LocationDescription(loc), ListUserActLoc);
            // The list shows only the description; the id travels with the item as user data,
            // because a text cannot be turned back into a location reliably.
            it->setData(Qt::UserRole, loc);
        }
        break;
    }
    case InvolvedPersons:
        showPersonLists(row);
        break;
    default:
        break;
    }
    m_filling = false;
}

void ActivitiesPage::showTime(const QVariant &value, QComboBox *hour, QComboBox *minute,
                              QRadioButton *am, QRadioButton *pm)
{
    const QDateTime t = NullToTime(value);
    // An invalid time goes in as nullopt, so clockPositions alone decides what the boxes show when
    // there is no time to display.
    const ClockPositions p =
        clockPositions(t.isValid() ? std::optional<QTime>(t.time()) : std::nullopt, false);
    hour->setCurrentIndex(p.hourPos);
    minute->setCurrentIndex(p.minutePos);
    (p.am ? am : pm)->setChecked(true);
}

void ActivitiesPage::showTimeRecord(const QVariantMap &row)
{
    // For such an activity only the time is asked: the days frame is hidden and the question is
    // worded differently. The day boxes are still filled below, so saving writes back the days
    // that were stored.
    const bool timeOnly = asksTimeOnly(currentActivityId());
    Frame5->setVisible(!timeOnly);
    LabelActTimeQuestion->setText(
        timeOnly ? tr("Do you usually do this activity at about the same time everyday?")
                 : tr("Does this activity have a fixed start/end time?"));
    // Null counts as 0 for both answers, so a question not yet answered is shown as No.
    const QVariant days = row.value(QStringLiteral("Has_fixed_days"));
    const QVariant time = row.value(QStringLiteral("Has_fixed_Time"));
    (NullToInt(days, 0) == 1 ? OptionActDaysYes : OptionActDaysNo)->setChecked(true);
    (NullToInt(time, 0) == 1 ? OptionActTimeYes : OptionActTimeNo)->setChecked(true);
    // setChecked does not emit clicked, so the captions would otherwise keep the wording of the
    // previous record.
    setDaysCaption();
    setTimeCaptions(false);
    // Every box is set, also to unchecked, so no tick is carried over from the record shown
    // before.
    for (int i = 0; i < 7; ++i)
        CheckActDay[i]->setChecked(NullToBool(row.value(QLatin1String(DayColumns[i]))));
    showTime(row.value(QStringLiteral("Typical_Start")), ComboBegHr, ComboBegMin, OptionBegAM,
             OptionBegPM);
    showTime(row.value(QStringLiteral("Typical_End")), ComboEndHr, ComboEndMin, OptionEndAM,
             OptionEndPM);
    // What the boxes show now came from the store, so the flags start cleared; a record that is
    // only paged through keeps its Typical_Start and Typical_End.
    m_startTouched = false;
    m_endTouched = false;
}

// Stores the Yes or No about fixed days by itself, without the rest of the page. The day boxes and
// times wait for saveCurrentRecord, which writes this answer again with them.
void ActivitiesPage::StoreFixedDaysAnswer()
{
    if (noCurrentRecord())
        return;
    InterviewStore::storeUserActivity(
        DEVanto::instance(), m_groupId, m_personId, currentActivityId(),
        {{QStringLiteral("Has_fixed_days"), OptionActDaysYes->isChecked() ? 1 : 0}});
}

// The counterpart for fixed times, with the same check for a current record and a single field
// written.
void ActivitiesPage::StoreFixedTimeAnswer()
{
    if (noCurrentRecord())
        return;
    InterviewStore::storeUserActivity(
        DEVanto::instance(), m_groupId, m_personId, currentActivityId(),
        {{QStringLiteral("Has_fixed_Time"), OptionActTimeYes->isChecked() ? 1 : 0}});
}

// Collects the page's fields into a map and stores them in one call. Returns true when the record
// was stored and also when this page has nothing to store here, so a caller can step on. On false,
// m_saveError holds the reason, except for a write failure, which has already been shown and
// leaves it empty.
bool ActivitiesPage::saveCurrentRecord()
{
    const qint32 id = currentActivityId();
    if (id < 0 || m_inner < Frequency || m_inner > TimeDays)
        return true;
    QVariantMap fields;
    bool ok = true;
    switch (m_inner) {
    case Frequency:
        // numberValue reports a text it cannot use through ok. The map is still completed, but the
        // test after the switch stops it from being stored.
        fields.insert(QStringLiteral("Frequency_Number_of_Times"),
                      numberValue(TextFrequency_Number_of_Times->text(), &ok));
        fields.insert(QStringLiteral("Frequency_Repetition_Type_Id"),
                      lookupValue(DataComboFrequency_Repetition_Type_Id));
        break;
    case Duration:
        fields.insert(QStringLiteral("Typical_Duration"), numberValue(Text25->text(), &ok));
        fields.insert(QStringLiteral("Duration_Timeunit_Id"), lookupValue(DataCombo10));
        break;
    case TimeDays: {
        // The days are saved whether the answer is Yes or No, because with No they stand for the
        // days the activity could occur on.
        fields.insert(QStringLiteral("Has_fixed_days"), OptionActDaysYes->isChecked() ? 1 : 0);
        fields.insert(QStringLiteral("Has_fixed_Time"), OptionActTimeYes->isChecked() ? 1 : 0);
        for (int i = 0; i < 7; ++i)
            fields.insert(QLatin1String(DayColumns[i]), CheckActDay[i]->isChecked() ? 1 : 0);
        // Gives Null if the hour or the minute is not chosen. Otherwise the time is written as
        // 24-hour text, so half past two in the afternoon is stored as "14:30:00". isEnd tells
        // timeFromClock which end of the activity the time belongs to.
        auto clock = [](QComboBox *h, QComboBox *m, QRadioButton *am, bool isEnd) {
            if (h->currentIndex() < 0 || m->currentIndex() < 0)
                return QVariant();
            return QVariant(timeFromClock(h->currentText().toInt(), m->currentText().toInt(),
                                          am->isChecked(), isEnd)
                                .toString(QStringLiteral("HH:mm:ss")));
        };
        // A time row left untouched keeps what is stored (Null stays Null).
        if (m_startTouched)
            fields.insert(QStringLiteral("Typical_Start"),
                          clock(ComboBegHr, ComboBegMin, OptionBegAM, false));
        if (m_endTouched)
            fields.insert(QStringLiteral("Typical_End"),
                          clock(ComboEndHr, ComboEndMin, OptionEndAM, true));
        break;
    }
    default:
        break;
    }
    // Leaves before the store is touched, so the half that was valid, such as the time unit, is
    // not saved either.
    if (!ok) {
        m_saveError = tr("The number you entered is not valid.");
        return false;
    }
    try {
        InterviewStore::storeUserActivity(DEVanto::instance(), m_groupId, m_personId, id, fields);
    } catch (const std::exception &e) {
        // A write failure is reported on the spot, and the text is cleared so that an older reason
        // cannot be shown for it. Other errors are only noted, and the caller does the telling.
        if (IsWriteFailure(e)) {
            m_saveError.clear();
            showSaveError(this, tr("Depart"), e);
            return false;
        }
        m_saveError = QString::fromUtf8(e.what());
        return false;
    }
    // Cleared only after the store succeeded; after a failure the flags stay set, so the next
    // attempt still writes the changed times.
    m_startTouched = false;
    m_endTouched = false;
    return true;
}

// Saves the shown record and moves one on or back within the page. True means that the step ends
// on this page, either on another record or on the same one after a failed save; false means that
// there is no record to move to.
bool ActivitiesPage::StepActivityRecord(bool forward)
{
    // The save comes before the look at the neighbours, so the last record is stored even when the
    // step then returns false.
    if (!saveCurrentRecord()) {
        // When storeFailedIn reports true, the step ends without the two messages below.
        if (storeFailedIn(window()))
            return true;
        // Going back first shows the reason from m_saveError; going forward shows only the advice
        // that follows.
        if (!forward)
            msgBox(m_saveError, MsgButtons::Ok, MsgIcon::Warning, tr("GotoPrevActivity"));
        msgBox(forward ? tr("If you don't want to answer this question, please select "
                            "'Undisclosed/NA'. Otherwise, please fill out the boxes properly.")
                       : tr("If you do not want to answer this question, please select "
                            "'Undisclosed/NA'. Otherwise, please fill out the boxes properly."),
               MsgButtons::Ok, MsgIcon::Warning);
        // Returning false here would tell the caller that the page is finished while its answer is
        // still unsaved.
        return true;
    }
    if (m_inner == Transportation || m_records.isEmpty())
        return false;
    // With three records, forward from position 2 gives 3 and back from position 0 gives -1; both
    // lie outside the list and return false with m_pos unchanged.
    const int to = m_pos + (forward ? 1 : -1);
    if (to < 0 || to >= m_records.size())
        return false;
    // ShowActivityRecord takes its record from m_pos, so the position has to move first.
    m_pos = to;
    ShowActivityRecord();
    return true;
}

} // namespace vanto
