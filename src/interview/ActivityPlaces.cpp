// The last three inner pages of the Activities page: where, with whom, and
// how the member travels.
#include "ActivitiesPage.h"

#include "InterviewSeams.h"
#include "InterviewStore.h"
#include "PageParts.h"

#include "database/DEVanto.h"
#include "database/NullReaders.h"
#include "entry/PromptNewLocation.h"
#include "schedule/HouseholdContext.h"
#include "schedule/ListSelection.h"
#include "util/Prompter.h"
#include "util/WidgetItemSinks.h"
#include "windowkit/WidgetNames.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vanto {

using namespace InterviewPage;

namespace {

// Gives each item a box and clears it, whatever its state was. Both calls emit the list's
// itemChanged signal, so a list whose handler stores answers has to be prepared while m_filling is
// set.
void makeCheckable(QListWidget *list)
{
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem *it = list->item(i);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(Qt::Unchecked);
    }
}

// Returns the ids in list order, not in the order they were ticked; an empty list means nothing is
// ticked.
QList<int> checkedIds(const QListWidget *list)
{
    QList<int> ids;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked)
            ids << list->item(i)->data(Qt::UserRole).toInt();
    return ids;
}

} // namespace

// The left grid offers the frequent locations and the right list holds those chosen for the
// activity. The arrow buttons move nothing between the widgets themselves: their handlers change
// the stored data, then show the record again.
QWidget *ActivitiesPage::buildLocationPage()
{
    DataGridFreqLocInActTab = named(new QTableWidget(0, 1), "DataGridFreqLocInActTab");
    DataGridFreqLocInActTab->setHorizontalHeaderLabels({tr("Frequently Visited Location")});
    DataGridFreqLocInActTab->horizontalHeader()->setStretchLastSection(true);
    DataGridFreqLocInActTab->verticalHeader()->hide();
    DataGridFreqLocInActTab->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DataGridFreqLocInActTab->setSelectionBehavior(QAbstractItemView::SelectRows);
    DataGridFreqLocInActTab->setSelectionMode(QAbstractItemView::SingleSelection);
    ListUserActLoc = named(new QListWidget, "ListUserActLoc");
    CommandCopyActLoc = named(new QPushButton(QStringLiteral("-->")), "CommandCopyActLoc");
    CommandDelActLoc = named(new QPushButton(QStringLiteral("<--")), "CommandDelActLoc");
    CommandMoreLocations = named(new QPushButton(tr("More Locations")), "CommandMoreLocations");
    // Inside a dialog a push button is auto-default, so Enter could press one of these; switching
    // that off leaves Enter to other buttons.
    for (QPushButton *b : {CommandCopyActLoc, CommandDelActLoc, CommandMoreLocations})
        b->setAutoDefault(false);
    connect(CommandCopyActLoc, &QPushButton::clicked, this, &ActivitiesPage::CopyActivityLocation);
    connect(CommandDelActLoc, &QPushButton::clicked, this, &ActivitiesPage::RemoveActivityLocation);
    connect(CommandMoreLocations, &QPushButton::clicked, this, &ActivitiesPage::MoreLocations);

    auto *body = new QWidget;
    auto *g = new QGridLayout(body);
    g->addWidget(new QLabel(tr("Frequently Visited Locations")), 0, 0);
    g->addWidget(new QLabel(tr("Typical Locations for this activity:")), 0, 2);
    g->addWidget(DataGridFreqLocInActTab, 1, 0);
    auto *arrows = new QVBoxLayout;
    arrows->addStretch();
    arrows->addWidget(CommandCopyActLoc);
    arrows->addWidget(CommandDelActLoc);
    arrows->addStretch();
    g->addLayout(arrows, 1, 1);
    g->addWidget(ListUserActLoc, 1, 2);
    auto *more = new QHBoxLayout;
    more->addStretch();
    more->addWidget(new QLabel(
        tr("If you cannot find the location in this list, click [More Locations] - ->")));
    more->addWidget(CommandMoreLocations);
    g->addLayout(more, 2, 0, 1, 3);
    g->setColumnStretch(0, 1);
    g->setColumnStretch(2, 1);
    return recordHeader(ActivityLocations, body,
                        tr("Typically, where would you do the following activity?"), true);
}

// Rebuilds the grid from the database. The rows belong to the household's current group, not to
// m_groupId, and each cell keeps its Location_ID in UserRole for CopyActivityLocation.
void ActivitiesPage::refreshFrequentLocations()
{
    DataGridFreqLocInActTab->setRowCount(0);
    auto rs = DEVanto::instance().OpenQuery(
        QStringLiteral("SELECT Groups_Locations.Location_ID, Locations.Location_Description FROM "
                       "Groups_Locations, Locations WHERE (Groups_Locations.Location_ID = "
                       "Locations.Location_ID) And (Groups_Locations.Group_id = ") +
        QString::number(household().CurrentGroupId) +
        QStringLiteral(") ORDER BY Groups_Locations.rowid"));
    for (; !rs->isEOF(); rs->moveNext()) {
        const int row = DataGridFreqLocInActTab->rowCount();
        DataGridFreqLocInActTab->insertRow(row);
        auto *it = new QTableWidgetItem(NullToStr(rs->value(1)));
        it->setData(Qt::UserRole, NullToLong(rs->value(0), 0));
        DataGridFreqLocInActTab->setItem(row, 0, it);
    }
    // With a current row set at once, the copy button works without a click in the grid first. An
    // empty grid has no current row, and CopyActivityLocation answers that with a message.
    if (DataGridFreqLocInActTab->rowCount() > 0)
        DataGridFreqLocInActTab->setCurrentCell(0, 0);
}

// Duplicates are looked for in the list on screen, not in the database, so activityId has to be
// the activity of the record shown. A location already listed gives a message and stores nothing;
// otherwise it is stored and the record is shown again.
void ActivitiesPage::AddActivityLocation(qint32 activityId, qint32 locationId)
{
    for (int i = 0; i < ListUserActLoc->count(); ++i) {
        if (ListUserActLoc->item(i)->data(Qt::UserRole).toInt() == locationId) {
            msgBox(tr("Selected location has already been added to this activity."), MsgButtons::Ok,
                   MsgIcon::Information);
            return;
        }
    }
    InterviewStore::addActivityLocation(DEVanto::instance(), m_groupId, m_personId, activityId,
                                        locationId);
    ShowActivityRecord();
}

void ActivitiesPage::CopyActivityLocation()
{
    if (currentActivityId() < 0) {
        msgBox(tr("You did not select activities that require you to answer this question"),
               MsgButtons::Ok, MsgIcon::Information);
        return;
    }
    const int row = DataGridFreqLocInActTab->currentRow();
    // currentRow() is -1 when no cell is current, and item(-1, 0) would return a null pointer in
    // the call below.
    if (DataGridFreqLocInActTab->rowCount() == 0 || row < 0) {
        msgBox(tr("You did not specify any Frequently Visited Location. You can click") +
                   tr(" [More Location] to select typical locations for this activity."),
               MsgButtons::Ok, MsgIcon::Information);
        return;
    }
    AddActivityLocation(currentActivityId(),
                        DataGridFreqLocInActTab->item(row, 0)->data(Qt::UserRole).toInt());
}

void ActivitiesPage::MoreLocations()
{
    if (noCurrentRecord())
        return;
    // The id is read once, before the chooser opens, so the choice is stored for the same activity
    // the chooser was given.
    const qint32 activityId = currentActivityId();
    const qint32 chosen = ChooseLocationFromInterview(window(), activityId);
    // An id of 0 or less counts as no choice. The grids are rebound in either case.
    if (chosen > 0)
        AddActivityLocation(activityId, chosen);
    RebindFrequentLocationGrids();
}

void ActivitiesPage::RemoveActivityLocation()
{
    const QListWidgetItem *it = ListUserActLoc->currentItem();
    // In Qt an item can stay current after it has been deselected, so both are tested; otherwise a
    // location that is not highlighted could be removed.
    if (!it || !it->isSelected() || currentActivityId() < 0) {
        msgBox(tr("Please first select a location."), MsgButtons::Ok, MsgIcon::Warning,
               tr("Unknown Location"));
        return;
    }
    if (!InterviewStore::removeActivityLocation(DEVanto::instance(), m_groupId, m_personId,
                                                currentActivityId(),
                                                it->data(Qt::UserRole).toInt())) {
        msgBox(tr("Error: Wasn't able to remove this location."), MsgButtons::Ok, MsgIcon::Warning,
               tr("Error Removing Location"));
        return;
    }
    // Showing the record again comes last, as the item pointer must not be used once the list has
    // been refilled. After a failed removal the list is left as it was.
    ShowActivityRecord();
}

// ---------------------------------------------------------------- page 5

QWidget *ActivitiesPage::buildInvolvedPage()
{
    // Two framed lists stand side by side so that showPersonLists can show or hide each frame on
    // its own. Their itemChanged signals also fire for changes made by code, not just for clicks,
    // which is why storePersonList tests m_filling.
    FrameInvolvedPersons = named(new QGroupBox, "FrameInvolvedPersons");
    FrameSubstitutePersons = named(new QGroupBox, "FrameSubstitutePersons");
    ListInvolvedPersons = named(new QListWidget, "ListInvolvedPersons");
    ListSubstitutePersons = named(new QListWidget, "ListSubstitutePersons");
    auto frame = [](QGroupBox *box, const QString &text, QListWidget *list) {
        auto *v = new QVBoxLayout(box);
        auto *l = new QLabel(text);
        l->setWordWrap(true);
        v->addWidget(l);
        v->addWidget(list);
    };
    frame(FrameInvolvedPersons,
          tr("If you usually do this activity with other persons, check them in the following "
             "list:"),
          ListInvolvedPersons);
    frame(FrameSubstitutePersons,
          tr("If other persons occasionally do this activity for you (so you can do something "
             "else), please check them in the following list:"),
          ListSubstitutePersons);
    connect(ListInvolvedPersons, &QListWidget::itemChanged, this, &ActivitiesPage::involvedChanged);
    connect(ListSubstitutePersons, &QListWidget::itemChanged, this,
            &ActivitiesPage::substituteChanged);

    auto *body = new QWidget;
    auto *v = new QVBoxLayout(body);
    auto *note = new QLabel(tr("(*If the above person is under 18 years old, this question does "
                               "not need to be answered. Just press the [Next>] button.)"));
    note->setWordWrap(true);
    setTextColor(note, darkRed());
    v->addWidget(note);
    auto *h = new QHBoxLayout;
    h->addWidget(FrameInvolvedPersons);
    h->addWidget(FrameSubstitutePersons);
    v->addLayout(h, 1);
    return recordHeader(InvolvedPersons, body,
                        tr("Who are the other persons involved in the following activity?"), false);
}

// Decides from the activity which lists to ask, then fills them and ticks the persons stored in
// the record's row. It does not set m_filling itself, so it has to run with the flag already set;
// otherwise each box cleared or ticked here would store a half-filled selection.
void ActivitiesPage::showPersonLists(const QVariantMap &row)
{
    // When the activity is not found, all three flags below are false: both frames are hidden and
    // nothing is stored.
    auto act = DEVanto::instance().OpenActivity(currentActivityId());
    const bool involved =
        !act->isEOF() && NullToBool(act->value(QStringLiteral("Ask_Involved_Persons")));
    const bool substitute =
        !act->isEOF() && NullToBool(act->value(QStringLiteral("Ask_Substitute_Persons")));
    // A member's own added activity asks every question.
    const bool own = !act->isEOF() && NullToLong(act->value(QStringLiteral("Owner_Person")), 0) > 0;
    // Say Owner_Person is 0, Ask_Involved_Persons is true and Ask_Substitute_Persons is false:
    // only the first frame shows. With Owner_Person 7 both show, whatever the two flags say.
    const bool showInvolved = involved || own;
    const bool showSubstitute = substitute || own;
    FrameInvolvedPersons->setVisible(showInvolved);
    FrameSubstitutePersons->setVisible(showSubstitute);
    LoadMemberList();
    QVariantMap rewrite;
    // Fills one list and notes in rewrite whether its column needs storing. It runs only for a
    // list that is shown, so the stored answer of a hidden list stays untouched.
    auto fill = [&](QListWidget *list, const QString &column) {
        ListItemSink sink(list);
        FillMemberList(sink, m_personId);
        makeCheckable(list);
        const QVariant stored = row.value(column);
        for (int i = 0; i < list->count(); ++i)
            if (isSelectedIn(stored, list->item(i)->data(Qt::UserRole).toInt()))
                list->item(i)->setCheckState(Qt::Checked);
        // Ids of members no longer in the household drop out.
        const QString text = encodeSelection(checkedIds(list));
        // If persons 2, 3 and 5 were stored and 5 has left, only 2 and 3 can be ticked, the new
        // text differs and it replaces the old one. A null column is written as well, even with
        // nobody ticked, so a question that was shown no longer reads as null.
        if (stored.isNull() || stored.toString() != text)
            rewrite.insert(column, text);
    };
    if (showInvolved)
        fill(ListInvolvedPersons, QStringLiteral("Typical_Involved_Persons"));
    if (showSubstitute)
        fill(ListSubstitutePersons, QStringLiteral("Typical_Substitute_Persons"));
    // Both columns go out in one call, and a record whose texts already match causes no write.
    if (!rewrite.isEmpty())
        InterviewStore::storeUserActivity(DEVanto::instance(), m_groupId, m_personId,
                                          currentActivityId(), rewrite);
}

// Stores the whole selection of one list at each change rather than the single tick, so the column
// always mirrors the boxes on screen. Only the given column is passed on.
void ActivitiesPage::storePersonList(QListWidget *list, const QString &column)
{
    // This test comes first so that changes made while a list is being filled end here, before the
    // check for a current record.
    if (m_filling)
        return;
    if (noCurrentRecord())
        return;
    InterviewStore::storeUserActivity(DEVanto::instance(), m_groupId, m_personId,
                                      currentActivityId(),
                                      {{column, encodeSelection(checkedIds(list))}});
}

// The changed item is not needed, because the full list is encoded again.
void ActivitiesPage::involvedChanged(QListWidgetItem *)
{
    storePersonList(ListInvolvedPersons, QStringLiteral("Typical_Involved_Persons"));
}

void ActivitiesPage::substituteChanged(QListWidgetItem *)
{
    storePersonList(ListSubstitutePersons, QStringLiteral("Typical_Substitute_Persons"));
}

// ---------------------------------------------------------------- page 6

QWidget *ActivitiesPage::buildModesPage()
{
    // Built without recordHeader, unlike the two pages above: the modes are stored per member, not
    // per activity, so there is no record to step through. Each tick is stored by modeChanged as
    // it is made.
    ListUserModes = named(new QListWidget, "ListUserModes");
    connect(ListUserModes, &QListWidget::itemChanged, this, &ActivitiesPage::modeChanged);
    auto *w = new QWidget;
    auto *v = new QVBoxLayout(w);
    auto *note = new QLabel(
        tr("(*If this person is under 18 years old, parents please answer this question for "
           "him/her.)"));
    note->setWordWrap(true);
    setTextColor(note, darkRed());
    v->addWidget(note);
    auto *q = new QLabel(tr("Please check the types of transportation this person uses (you can "
                            "check more than one)"));
    q->setWordWrap(true);
    setBold(q);
    v->addWidget(q);
    v->addWidget(ListUserModes, 1);
    auto *h = new QHBoxLayout;
    h->addStretch();
    h->addWidget(helpButton(w, "CommandHelpAct6", 1020));
    v->addLayout(h);
    return w;
}

// Lists the modes, clears the boxes, then ticks those stored for the member. The order matters,
// because makeCheckable unticks everything and would wipe ticks set before it.
void ActivitiesPage::LoadTransportationPage()
{
    // Without this flag, makeCheckable would reach modeChanged for each mode and pass false to
    // setUserMode before the stored modes are read below.
    m_filling = true;
    ListItemSink sink(ListUserModes);
    DEVanto &db = DEVanto::instance();
    db.FillModeList(sink);
    makeCheckable(ListUserModes);
    const QList<qint32> used = InterviewStore::userModes(db, m_groupId, m_personId);
    for (int i = 0; i < ListUserModes->count(); ++i)
        if (used.contains(ListUserModes->item(i)->data(Qt::UserRole).toInt()))
            ListUserModes->item(i)->setCheckState(Qt::Checked);
    m_filling = false;
}

// Unlike the person lists, which store their selection as one text, this passes on just the mode
// that changed: ticking mode 3 sends 3 and true, unticking it sends 3 and false.
void ActivitiesPage::modeChanged(QListWidgetItem *item)
{
    if (m_filling)
        return;
    InterviewStore::setUserMode(DEVanto::instance(), m_groupId, m_personId,
                                item->data(Qt::UserRole).toInt(),
                                item->checkState() == Qt::Checked);
}

} // namespace vanto
