// Saves pictures of the program's first windows, on the demo household, for
// the README: vanto-screenshots [--language es] OUTDIR (in another language
// than English the pictures' names start with its code: es-login.png).
#include "admin/DemoFolder.h"
#include "database/DEVanto.h"
#include "finalize/frmDialogFinalize.h"
#include "schedule/HouseholdContext.h"
#include "shell/frmDialogScheInst.h"
#include "shell/frmDialogSelectPerson.h"
#include "shell/frmLogin.h"
#include "util/ProgramTranslations.h"
#include "util/ScriptedPrompter.h"
#include "util/SurveyLanguage.h"
#include "weekly/CalendarPicture.h"
#include "weekly/frmMain.h"
#include "windowkit/Help.h"
#include "windowkit/HelpWindow.h"
#include "windowkit/ModalRunner.h"
#include "windowkit/ShellArt.h"

#include <DailyView.h>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QuivaEvent.h>
#include <cstdio>

using namespace vanto;

namespace {

QString prefix; // "es-" for the Spanish pictures

bool save(QWidget &w, const QString &dir, const QString &name)
{
    const QString path = QDir(dir).filePath(prefix + name);
    if (!w.grab().save(path)) {
        std::fprintf(stderr, "Could not write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString language = QStringLiteral("en");
    if (args.size() == 3 && args.first() == QLatin1String("--language")) {
        language = args.at(1);
        args = args.mid(2);
    }
    if (args.size() != 1 || !surveyLanguages().contains(language)) {
        std::fprintf(stderr, "usage: vanto-screenshots [--language en|es] OUTDIR\n");
        return 2;
    }
    const QString out = args.first();
    if (language != QLatin1String("en"))
        prefix = language + QLatin1Char('-');
    overrideSurveyLanguage(language);
    installProgramTranslations(language);
    QLocale::setDefault(surveyLocale());
    QDir().mkpath(out);
    ScriptedPrompter prompts; // no box may stop the pictures

    QTemporaryDir dir;
    const admin::DemoFolder demo = admin::makeDemoFolder(dir.path());
    DEVanto db(demo.databasePath);
    DEVanto::setInstance(&db);
    db.openConnection();

    bool ok = true;
    frmLogin login;
    login.txtUserName->setText(QStringLiteral("1001"));
    login.show();
    ok &= save(login, out, QStringLiteral("login.png"));
    login.hide();

    HouseholdContext &h = household();
    h.CurrentGroupId = 101;
    db.OpenGroupRecord(101);
    db.OpenGroupMembers(101);
    frmDialogSelectPerson select;
    select.show();
    ok &= save(select, out, QStringLiteral("member-selection.png"));
    select.hide();

    h.CurrentPersonId = 1;
    h.CurrentPersonName = QStringLiteral("Erik Larsen");
    db.LoadGroupData(101, 1);
    frmMain calendar;
    calendar.Load();
    calendar.setWindowTitle(QCoreApplication::translate("Startup", "Weekly Activities for %1")
                                .arg(h.CurrentPersonName));
    calendar.setWindowState(Qt::WindowNoState);
    calendar.resize(1600, 900);
    calendar.show();
    QTest::qWait(50);
    // Select an event so the summary shows what a click does.
    if (DailyView *monday = calendar.DailyViews(1)) {
        const auto blocks = monday->findChildren<QuivaEvent *>();
        for (QuivaEvent *b : blocks) {
            if (b->isVisible()) {
                QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, 6));
                break;
            }
        }
    }
    QTest::qWait(50);
    ok &= save(calendar, out, QStringLiteral("weekly-calendar.png"));

    // Smaller screens: the week fits without scrolling; the keyboard's
    // focus mark on a column; help beside the maximized window.
    for (const QSize &s : {QSize(1024, 768), QSize(1680, 1050)}) {
        calendar.resize(s);
        QTest::qWait(50);
        ok &= save(calendar, out, QStringLiteral("weekly-calendar-%1.png").arg(s.width()));
    }
    calendar.resize(1024, 768);
    calendar.activateWindow();
    QTest::qWait(50);
    if (DailyView *monday = calendar.DailyViews(1)) {
        monday->setFocus(Qt::TabFocusReason);
        QTest::keyClick(monday, Qt::Key_Down);
        QTest::keyClick(monday, Qt::Key_Down);
        QTest::qWait(50);
        ok &= save(calendar, out, QStringLiteral("weekly-calendar-keyboard.png"));

        // F1 on the maximized calendar: help at the screen's right edge,
        // below the menu and the tool strip (a picture of the whole screen).
        calendar.showMaximized();
        QTest::qWait(300);
        monday->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(monday, Qt::Key_F1);
        QTest::qWait(300);
        if (QScreen *screen = calendar.screen()) {
            const QString path = QDir(out).filePath(QStringLiteral("help-beside-calendar.png"));
            ok &= screen->grabWindow(0).save(path);
            std::printf("%s\n", qPrintable(path));
        }
        CloseHelp();
    }
    calendar.hide();

    setCalendarPictureMaker(weekly::ExampleCalendarPicture);
    {
        frmDialogScheInst instructions(2, 2);
        instructions.show();
        QTest::qWait(50);
        ok &= save(instructions, out, QStringLiteral("instructions-page-2.png"));
    }

    // The daily calendar of the household in its survey week, on the day it
    // still has to finalize, at a full-screen size and at half of it.
    h.CurrentGroupId = 103;
    h.CurrentPersonId = 1;
    h.CurrentPersonName = QStringLiteral("Daniel Okafor");
    db.LoadGroupData(103, 1);
    h.WeekBeginDate = WeekBeginOf(QDate::currentDate());
    {
        frmDialogFinalize daily;
        daily.CurDay = qint16(qMax(1, QDate::currentDate().dayOfWeek() - 1));
        daily.Load();
        // Maximized as it opens (on the offscreen platform the screen is
        // small: run under a display of the size to show, xvfb-run for one).
        daily.show();
        QTest::qWait(300);
        if (const auto blocks = daily.DailyViewToday->findChildren<QuivaEvent *>();
            !blocks.isEmpty()) {
            for (QuivaEvent *b : blocks) {
                if (b->isVisible()) {
                    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, 6));
                    break;
                }
            }
        }
        QTest::qWait(50);
        ok &= save(daily, out, QStringLiteral("daily-calendar.png"));
        const QSize full = daily.size();
        daily.showNormal();
        daily.resize(full / 2);
        QTest::qWait(300);
        ok &= save(daily, out, QStringLiteral("daily-calendar-half.png"));
        daily.hide();
    }
    // The same household's weekly calendar: the days it still has to
    // finalize are marked in their headings. The notices on opening are
    // answered at once.
    setModalRunner([](QDialog &) { return 0; });
    {
        frmMain waiting;
        waiting.Load();
        waiting.setWindowTitle(QCoreApplication::translate("Startup", "Weekly Activities for %1")
                                   .arg(h.CurrentPersonName));
        waiting.setWindowState(Qt::WindowNoState);
        waiting.resize(1024, 768);
        waiting.show();
        QTest::qWait(50);
        ok &= save(waiting, out, QStringLiteral("weekly-calendar-waiting.png"));
        waiting.hide();
    }
    DEVanto::setInstance(nullptr);
    return ok ? 0 : 1;
}
