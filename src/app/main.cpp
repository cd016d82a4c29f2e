#include "VantoApplication.h"

#include "AutoSendWiring.h"
#include "MapWiring.h"
#include "ProgramWiring.h"
#include "StartupAhead.h"
#include "StartupProbe.h"
#include "backup/OpenSurveyFile.h"
#include "backup/SurveyCopies.h"
#include "database/DEVanto.h"
#include "entry/event/ShowEventDialog.h"
#include "entry/repeat/RepeatSplitDialogs.h"
#include "finalize/frmDialogFinalize.h"
#include "interview/InterviewRunner.h"
#include "questions/AskDecisionQuestion.h"
#include "remind/Reminder.h"
#include "schedule/Schedule.h"
#include "setup/CommandLine.h"
#include "setup/SurveyFileSearch.h"
#include "setup/frmFirstStart.h"
#include "shell/LoginSeam.h"
#include "shell/ShellSeams.h"
#include "shell/frmLogin.h"
#include "upload/frmDialogUpload.h"
#include "usualweek/UsualWeekOffer.h"
#include "util/OwnerOnly.h"
#include "util/ProgramTranslations.h"
#include "util/SurveyLanguage.h"
#include "util/WidgetPrompter.h"
#include "weekly/CalendarPicture.h"
#include "weekly/CalendarSeams.h"
#include "weekly/frmMain.h"
#include "windowkit/ShellArt.h"

#include <QFileInfo>
#include <QLocale>
#include <QPointer>
#include <QScopeGuard>

// A household starts the program from its icon and logs in; --database,
// --help and --version are for the staff.
int main(int argc, char **argv)
{
    // Whatever the program writes (the survey file's journal, copies, the
    // log, archives) is the household's alone.
    vanto::keepNewFilesToOwner();
    // Help and version need no screen, so they are answered before one is
    // opened.
    if (vanto::CommandLine::asksForText(argc, argv)) {
        QCoreApplication text(argc, argv);
        vanto::VantoApplication::nameProgram();
        return vanto::CommandLine::parse(text.arguments()).finish();
    }
    // The reminder's timer runs this for every user, often: no screen, no
    // window, and the survey file only read.
    if (vanto::CommandLine::asksToRemind(argc, argv)) {
        QCoreApplication quiet(argc, argv);
        vanto::VantoApplication::nameProgram();
        const vanto::CommandLine options = vanto::CommandLine::parse(quiet.arguments());
        if (options.action != vanto::CommandLine::Action::Remind)
            return options.finish();
        const auto found =
            vanto::SurveyFileSearch::find(vanto::SurveyFileSearch::here(options.database));
        vanto::setSurveyFileForLanguage(found.path);
        vanto::installProgramTranslations(vanto::surveyLanguage());
        return vanto::remind::Reminder::run(found.path,
                                            found.from != vanto::SurveyFileSearch::From::Nowhere &&
                                                QFileInfo(found.path).isFile());
    }
    // Started first, so it runs beside Qt's own start.
    vanto::StartupAhead ahead;
    vanto::VantoApplication app(argc, argv);
    const vanto::CommandLine options = vanto::CommandLine::parse(app.arguments());
    if (options.action != vanto::CommandLine::Action::Run)
        return options.finish();
    // The program ends where its routing says so (login cancelled, after the
    // interview, File / Exit), never because the last window was hidden
    // between two dialogs.
    app.setQuitOnLastWindowClosed(false);
    vanto::WidgetPrompter prompter;
    vanto::setPrompter(&prompter);
    // The one database of the run; nothing else opens a file. Without one
    // yet, the household first chooses the file from its survey box.
    const auto found =
        vanto::SurveyFileSearch::find(vanto::SurveyFileSearch::here(options.database));
    // Every window, the first message about the survey file included, in
    // the language of the vanto.ini beside that file (wherever it was found);
    // dates shown (never stored) follow it.
    auto speakSurveyLanguage = [&found] {
        vanto::setSurveyFileForLanguage(found.path);
        vanto::installProgramTranslations(vanto::surveyLanguage());
        QLocale::setDefault(vanto::surveyLocale());
    };
    speakSurveyLanguage();
    if (found.from == vanto::SurveyFileSearch::From::Option && !QFileInfo::exists(found.path)) {
        vanto::msgBox(vanto::CommandLine::missingDatabaseText(found.path), vanto::MsgButtons::Ok,
                      vanto::MsgIcon::Critical);
        return 1;
    }
    if (found.from == vanto::SurveyFileSearch::From::Nowhere) {
        ahead.fontsRead();
        vanto::frmFirstStart first(vanto::SurveyFileImport(QFileInfo(found.path).absolutePath()));
        if (first.exec() != QDialog::Accepted)
            return 0;
        // The vanto.ini taken from the survey box names the survey's language.
        speakSurveyLanguage();
    }
    vanto::DEVanto db(found.path);
    vanto::DEVanto::setInstance(&db);
    // The login window is built while the file is opened and checked beside
    // it; it shows only once the file is open, and not at all when the file
    // cannot be used.
    ahead.open(db);
    // Also when something below throws: the attempt must end before `db` goes.
    const auto attemptEnded = qScopeGuard([&ahead] { ahead.opened(); });
    // What needs neither the file nor a font is set up while both are read.
    // Every stored change of events goes through it; the calendars follow it.
    vanto::Schedule schedule(&db);
    vanto::setSchedule(&schedule);
    vanto::DialogDecisionQuestions questions;
    vanto::setDecisionQuestions(&questions);
    vanto::entry::ActivityInformationDialog eventDialog;
    vanto::setEventDialog(&eventDialog);
    vanto::installInterviewRunner();
    vanto::installMapWindows();

    // The calendar is built, then loaded: its load may open the daily
    // calendar or end the program before it is shown.
    // Sending without asking, when the staff have set it.
    vanto::AutoSendWiring autoSend;
    vanto::setWeeklyCalendarFactory([&autoSend] {
        auto *calendar = new vanto::frmMain;
        autoSend.showIn(*calendar);
        calendar->Load();
        return calendar;
    });
    auto &calendar = vanto::weekly::calendarSeams();
    calendar.showDailyCalendar = vanto::finalize::ShowDailyCalendar;
    calendar.showRepeatDialog = vanto::entry::ShowRepeatDialog;
    calendar.showSplitDialog = vanto::entry::ShowSplitDialog;
    calendar.showSendData = [&autoSend](QWidget *owner) {
        autoSend.autoSend().stop();
        vanto::ShowSendData(owner);
    };
    calendar.offerUsualWeek = [](QWidget *owner, bool onOpening) {
        return onOpening ? vanto::usualweek::OfferUsualWeekOnOpening(owner)
                         : vanto::usualweek::OfferUsualWeekFromMenu(owner);
    };
    calendar.usualWeekAvailable = vanto::usualweek::usualWeekAvailable;
    vanto::setCalendarPictureMaker(vanto::weekly::ExampleCalendarPicture);
    // The GPS data of the daily calendar, its trips into the Activity
    // Information dialog, and the log-out at exit.
    vanto::ProgramWiring wiring;

    ahead.fontsRead();
    QPointer<vanto::frmLogin> login = new vanto::frmLogin;
    login->setAttribute(Qt::WA_DeleteOnClose);
    if (!vanto::FinishOpening(db, ahead.opened())) {
        delete login;
        return 1;
    }
    // Copies of the file in backups/ beside it, after each login and at the end.
    vanto::SurveyCopies copies(db.ConnectionVanto(), db.databasePath());
    vanto::setLoginHandler([&copies, &autoSend] {
        copies.startCopy();
        autoSend.householdLoggedIn();
    });

    vanto::installStartupProbe();
    login->show();
    const int status = app.exec();
    delete login;
    copies.finishAtExit();
    return status;
}
