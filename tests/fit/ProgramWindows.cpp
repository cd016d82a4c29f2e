/*
 * Opens the program's windows one after another on a demo database and hands each to the test's
 * own seen(). SetUp() puts language, locale, clock and database in place before a window is built,
 * since these are shared and not passed to the windows. openEveryWindow() then builds each window
 * in a block of its own, after beMember() where a household member is needed, and gives it to
 * look(). That shows the window, turns its tab pages, calls leaving() and hides it.
 */
#include "ProgramWindows.h"

#include "admin/SurveyFile.h"
#include "entry/event/frmDialogEvent.h"
#include "entry/frmDialogAddActivity.h"
#include "entry/frmDialogLocation.h"
#include "entry/frmDialogSelectActivity.h"
#include "entry/frmDialogSelectLocation.h"
#include "entry/repeat/frmDialogCopy.h"
#include "entry/repeat/frmDialogSplit.h"
#include "finalize/frmDialogFinalize.h"
#include "gps/frmDialogShowTrips.h"
#include "gps/frmEDCU.h"
#include "interview/frmDialogInterview.h"
#include "maps/frmGPSTracking.h"
#include "maps/frmImage.h"
#include "questions/frmDialogQuestion.h"
#include "questions/frmDialogTimmingQ.h"
#include "questions/frmRightPlaceResponse.h"
#include "schedule/HouseholdContext.h"
#include "schedule/ScheduleEvents.h"
#include "shell/frmDialogBlockLogin.h"
#include "shell/frmDialogScheInst.h"
#include "shell/frmDialogSelectPerson.h"
#include "shell/frmLogin.h"
#include "shell/frmWelcomeScreen.h"
#include "upload/frmDialogUpload.h"
#include "util/Clock.h"
#include "util/ProgramTranslations.h"
#include "util/SurveyLanguage.h"
#include "util/frmLocalTimeInfo.h"
#include "weekly/CalendarPicture.h"
#include "weekly/frmMain.h"
#include "windowkit/HelpWindow.h"
#include "windowkit/ShellArt.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace vanto::fit {

namespace {

// The catalogue's words (activities, places, modes, questions, answer
// lists) replaced by those of the language's catalogue, row by row.
void useCatalogueOf(Connection &db, const QString &language, const QString &folder)
{
    const QString other = QDir(folder).filePath(QStringLiteral("catalogue-%1.mdb").arg(language));
    admin::createSurveyFile(other, {}, language);
    db.exec(QStringLiteral("ATTACH DATABASE '%1' AS other").arg(other));
    QStringList tables;
    {
        // The names are gathered first and the statement ends with this block: SQLite refuses to
        // detach a database that a statement is still reading.
        Statement list(db, QStringLiteral("SELECT name FROM other.sqlite_master WHERE type = "
                                          "'table' AND name NOT LIKE 'sqlite_%'"));
        while (list.step())
            tables << list.raw(0).toString();
    }
    for (const QString &table : tables) {
        QStringList keys;
        QStringList words;
        Statement info(db,
                       QStringLiteral("SELECT name, pk FROM pragma_table_info('%1')").arg(table));
        while (info.step()) {
            const QString column = info.raw(0).toString();
            // pk is the column's place in the primary key, from 1 up, and 0 outside it. The key is
            // tested first, so a key column is not rewritten even when its name contains Desc.
            if (info.raw(1).toInt() > 0)
                keys << column;
            else if (column.contains(QLatin1String("Desc")) ||
                     column == QLatin1String("Location_Landmark"))
                words << column;
        }
        if (keys.isEmpty() || words.isEmpty())
            continue;
        QStringList match;
        for (const QString &k : keys)
            match << QStringLiteral("o.\"%1\" = main.\"%2\".\"%1\"").arg(k, table);
        // For a table T with key K and word column X_Desc this gives "X_Desc" = (SELECT o."X_Desc"
        // FROM other."T" o WHERE o."K" = main."T"."K"). With several key columns all must agree.
        QStringList sets;
        for (const QString &w : words)
            sets << QStringLiteral("\"%1\" = (SELECT o.\"%1\" FROM other.\"%2\" o WHERE %3)")
                        .arg(w, table, match.join(QLatin1String(" AND ")));
        // EXISTS spares the rows that have no partner in the other catalogue: without it their
        // subquery would yield nothing and their words would become NULL.
        db.exec(
            QStringLiteral("UPDATE main.\"%1\" SET %2 WHERE EXISTS (SELECT 1 FROM "
                           "other.\"%1\" o WHERE %3)")
                .arg(table, sets.join(QLatin1String(", ")), match.join(QLatin1String(" AND "))));
    }
    db.exec(QStringLiteral("DETACH DATABASE other"));
}

// The tabs a widget lies on, nullptr when none inside the window.
QTabWidget *enclosingTabs(QWidget *w, QWidget *window)
{
    for (QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
        if (auto *t = qobject_cast<QTabWidget *>(p))
            return t;
    }
    return nullptr;
}

} // namespace

void ProgramWindows::SetUp()
{
    const QSize screen = QApplication::primaryScreen()->size();
    ASSERT_EQ(screen, QSize(1024, 768)) << "run with VANTO_TEST_SCREEN=1024x768 (ctest sets it)";
    if (!installProgramTranslations(language()))
        GTEST_SKIP() << "No " << GetParam()
                     << " translation of the program's texts is built in: the windows were "
                        "not looked at in this language.";
    overrideSurveyLanguage(language());
    // Dates are shown as the program shows them in the language.
    m_locale = QLocale();
    // m_locale has just taken the old default for TearDown(). QLocale() copies whatever default is
    // set at that moment, so the two steps must not change places.
    QLocale::setDefault(surveyLocale());
    Clock::set(QDateTime(QDate(2026, 12, 16), QTime(19, 0))); // a Wednesday evening
    ASSERT_TRUE(dir.isValid());
    demo = admin::makeDemoFolder(dir.path());
    db = std::make_unique<DEVanto>(demo.databasePath);
    DEVanto::setInstance(db.get());
    db->openConnection();
    // Users holds copies of the occupation texts, so they are refreshed only after the Occupation
    // table has its new words. The WHERE leaves users with an unlisted Occupation_ID as they are.
    if (language() != QLatin1String("en")) {
        useCatalogueOf(db->ConnectionVanto(), language(), dir.path());
        // The members chose their occupations from the language's list.
        db->ConnectionVanto().exec(QStringLiteral(
            "UPDATE Users SET Occupation = (SELECT Occupation_Desc FROM Occupation o WHERE "
            "o.Occupation_ID = Users.Occupation_ID) WHERE Occupation_ID IN (SELECT "
            "Occupation_ID FROM Occupation)"));
    }
    setCalendarPictureMaker(weekly::ExampleCalendarPicture);
}

// GoogleTest calls this even when SetUp() stopped early. m_locale then still holds the default
// locale from the fixture's construction, and resetting an empty db does nothing.
void ProgramWindows::TearDown()
{
    removeProgramTranslations();
    QLocale::setDefault(m_locale);
    overrideSurveyLanguage(QString());
    setCalendarPictureMaker({});
    db.reset();
}

// Sets the shared household context and the database object to the same person, so that the two
// agree. The ids are narrowed to qint16 and must fit it; the name is Demo for everyone.
void ProgramWindows::beMember(int group, int person)
{
    HouseholdContext &h = household();
    h.CurrentGroupId = qint16(group);
    h.CurrentPersonId = qint16(person);
    h.CurrentPersonName = QStringLiteral("Demo");
    db->OpenGroupRecord(qint16(group));
    db->OpenGroupMembers(qint16(group));
    db->LoadGroupData(qint16(group), qint16(person));
}

// seen() gets the window as it opens, then page by page, so the page open at the start is seen
// twice, under the bare name and under its page's. Tabs are not turned back: leaving() finds the
// last pages shown.
void ProgramWindows::look(QWidget &window, const QString &name, bool maximized)
{
    if (maximized)
        window.showMaximized();
    else
        window.show();
    QTest::qWait(20);
    seen(window, name);
    for (auto *tabs : window.findChildren<QTabWidget *>()) {
        if (!enclosingTabs(tabs, &window))
            lookAtPages(window, tabs, name);
    }
    leaving(window, name);
    window.hide();
}

// Pages are numbered by position: with the second of three disabled, the names end in page 1 and
// page 3. The window's own name stays before the first comma, where ProgramWindowsTest cuts it
// off.
void ProgramWindows::lookAtPages(QWidget &window, QTabWidget *tabs, const QString &name)
{
    for (int i = 0; i < tabs->count(); ++i) {
        if (!tabs->isTabEnabled(i))
            continue;
        tabs->setCurrentIndex(i);
        QTest::qWait(10);
        const QString page = QStringLiteral("%1, page %2").arg(name).arg(i + 1);
        seen(window, page);
        for (auto *inner : tabs->widget(i)->findChildren<QTabWidget *>()) {
            // With tabs A holding B and B holding C, a page of A yields both B and C. Only B has A
            // as its nearest tabs; C is left to the call for B.
            if (enclosingTabs(inner, &window) == tabs)
                lookAtPages(window, inner, page);
        }
    }
}

void ProgramWindows::keepPicture(QWidget &window, const QString &name) const
{
    const QString shots = qEnvironmentVariable("VANTO_SHOTS");
    if (shots.isEmpty())
        return;
    QString file = name;
    // Turns each run of other characters into one hyphen: "Instructions, page 2" in Spanish
    // becomes es-Instructions-page-2.png. Names that differ only in such characters share a file,
    // and the later picture replaces the earlier.
    file.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
    window.grab().save(QDir(shots).filePath(QStringLiteral("%1-%2.png").arg(language(), file)));
}

// Picks the person's event of this type with the lowest Event_ID. With no such event the result is
// 0 and *sequence keeps its value; sequence must not be null.
int ProgramWindows::firstEvent(int group, int person, const char *type, int *sequence)
{
    Statement st(db->ConnectionVanto(),
                 QStringLiteral("SELECT Event_ID, Event_Sequence FROM Schedule WHERE "
                                "Group_ID = %1 AND Person_ID = %2 AND Event_Type = '%3' "
                                "ORDER BY Event_ID LIMIT 1")
                     .arg(group)
                     .arg(person)
                     .arg(QLatin1String(type)));
    if (!st.step())
        return 0;
    *sequence = st.raw(1).toInt();
    return st.raw(0).toInt();
}

// Each window is destroyed with its block before the next is built. A failed ASSERT_ leaves only
// this function: the test that called it goes on and judges what was gathered so far.
void ProgramWindows::openEveryWindow()
{
    // The shell.
    {
        frmLogin w;
        look(w, QStringLiteral("Login"));
    }
    beMember(101, 1);
    {
        frmDialogSelectPerson w;
        look(w, QStringLiteral("Member selection"));
    }
    {
        frmWelcomeScreen w;
        look(w, QStringLiteral("Welcome"));
    }
    {
        frmDialogScheInst w(0, 5);
        for (int page = 0; page <= 5; ++page) {
            look(w, QStringLiteral("Instructions, page %1").arg(page + 1));
            // look() has hidden the window, and the click needs it on the screen again. Six pages
            // take five clicks, so the last page gets none.
            w.show();
            if (page < 5)
                QTest::mouseClick(w.CommandNext, Qt::LeftButton);
        }
    }
    {
        frmDialogBlockLogin w;
        look(w, QStringLiteral("Blocked login"));
    }
    {
        frmLocalTimeInfo w;
        look(w, QStringLiteral("Local time"));
    }
    {
        HelpWindow w;
        w.showTopic(1810);
        look(w, QStringLiteral("Help"));
    }

    // The calendars.
    {
        frmMain w;
        w.Load();
        look(w, QStringLiteral("Weekly calendar"), true);
    }
    beMember(103, 1);
    {
        household().WeekBeginDate = WeekBeginOf(Clock::now().date());
        frmDialogFinalize w;
        w.CurDay = 2;
        w.Load();
        look(w, QStringLiteral("Daily calendar"), true);
    }

    // Activity Information and its pickers.
    beMember(101, 1);
    // One set of rows serves the event, repeat and split windows. FindSelectedEvent() is therefore
    // called before each of them, so that none depends on the row the window before it left
    // current.
    Recordset &rows = db->command(QStringLiteral("Schedule"));
    for (const char *type : {"A", "T"}) {
        int sequence = 0;
        const int id = firstEvent(101, 1, type, &sequence);
        ASSERT_NE(id, 0) << "the demo household plans no event of type " << type;
        ASSERT_EQ(FindSelectedEvent(rows, id, sequence), 1);
        entry::frmDialogEvent w(rows);
        w.IsNew = false;
        w.EventType = QString::fromLatin1(type);
        w.EventStatus = QStringLiteral("T");
        w.CurrentView = QStringLiteral("DailyViewTentative");
        ASSERT_TRUE(w.Activate());
        look(w, type[0] == 'A' ? QStringLiteral("Activity Information")
                               : QStringLiteral("Travel Information"));
        w.reject();
    }
    {
        frmDialogSelectActivity w;
        w.load();
        look(w, QStringLiteral("Select Activity"));
    }
    {
        frmDialogAddActivity w;
        w.load();
        look(w, QStringLiteral("Add Activity"));
    }
    {
        frmDialogSelectLocation w;
        w.load();
        look(w, QStringLiteral("Select Location"));
    }
    {
        frmDialogLocation w;
        look(w, QStringLiteral("New location"));
    }

    // Repeat and split.
    {
        int sequence = 0;
        const int id = firstEvent(101, 1, "A", &sequence);
        ASSERT_EQ(FindSelectedEvent(rows, id, sequence), 1);
        entry::frmDialogCopy copy(rows);
        look(copy, QStringLiteral("Repeat"));
        ASSERT_EQ(FindSelectedEvent(rows, id, sequence), 1);
        entry::frmDialogSplit split(rows);
        look(split, QStringLiteral("Split"));
    }

    // The decision and timing questions.
    for (int question = 1; question <= 11; ++question) {
        frmDialogQuestion w;
        w.BuildQuestion(question, 1, 1);
        look(w, QStringLiteral("Decision question %1").arg(question));
    }
    {
        frmDialogTimmingQ w;
        look(w, QStringLiteral("Timing question"));
    }
    {
        frmRightPlaceResponse w;
        look(w, QStringLiteral("Right location"));
    }

    // The interview of the new household, page by page.
    beMember(102, 1);
    {
        frmDialogInterview w;
        w.IsInterview = true;
        w.IncompleteInterviewId = -1;
        w.Load();
        look(w, QStringLiteral("Interview"));
    }
    // A member's typical activities, from the interview's own Next button
    // up to the page of their days and hours.
    beMember(101, 1);
    {
        frmDialogInterview w;
        w.IsInterview = true;
        w.IncompleteInterviewId = 1;
        w.Load();
        w.show();
        // At most 40 clicks, so a page that never comes cannot hang the test. If the window then
        // shows another inner page, the loop below does not start and only the last look()
        // remains.
        for (int i = 0; i < 40 && !(w.outerPage() == InterviewPage::Activities &&
                                    w.innerPage() == InterviewPage::TimeDays);
             ++i)
            QTest::mouseClick(w.CommandNext, Qt::LeftButton);
        // Each activity's days and hours as Next brings them.
        for (int record = 1; record < 12 && w.innerPage() == InterviewPage::TimeDays; ++record) {
            QTest::qWait(50);
            // Not look(), which would also run leaving() and hide the window in the middle of the
            // walk. If Next leaves the page after the third activity, records 1 to 3 are seen
            // here.
            seen(w, QStringLiteral("Interview, days and hours, activity %1").arg(record));
            QTest::mouseClick(w.CommandNext, Qt::LeftButton);
        }
        look(w, QStringLiteral("Interview, after the days and hours"));
    }

    // GPS windows.
    beMember(103, 1);
    {
        frmDialogShowTrips w(db->command(QStringLiteral("sqlGPS_Trips")), {});
        w.load();
        look(w, QStringLiteral("GPS trips"));
    }
    {
        frmEDCU w;
        w.load();
        look(w, QStringLiteral("GPS unit"));
    }

    // Map windows.
    {
        frmImage w;
        // A map that does not load ends the walk here, instead of an empty window being looked at
        // as if it were complete.
        ASSERT_TRUE(w.loadMap());
        look(w, QStringLiteral("Location map"));
    }
    {
        frmGPSTracking w;
        ASSERT_TRUE(w.loadMap());
        look(w, QStringLiteral("GPS tracking map"));
    }

    // Sending the data.
    {
        frmDialogUpload w;
        look(w, QStringLiteral("Send data"));
    }
}

} // namespace vanto::fit
