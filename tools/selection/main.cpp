// Tries a member's path through the activity and location selection: picks
// an activity (search, add a private one), then a place for it (add one,
// cancel an addition), on a survey file given or a fresh sample one.
//
//   vanto-selection [--db vanto.mdb] [--group 12] [--person 3]
//                   [--activity 1001] [--location 101] [--pictures DIR]
//
// With --pictures the dialogs are loaded and saved as PNG files instead of
// being shown.
#include "admin/SurveyFile.h"
#include "database/DEVanto.h"
#include "entry/frmDialogAddActivity.h"
#include "entry/frmDialogSelectActivity.h"
#include "entry/frmDialogSelectLocation.h"
#include "schedule/HouseholdContext.h"
#include "util/WidgetPrompter.h"
#include "windowkit/Help.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>

using namespace vanto;

// Opens a survey file, makes one household and member current, and runs the activity dialog and
// then the location dialog, which receives the activity chosen in the first. Without --db it first
// makes a sample file in a temporary folder and adds the member and two activities to it. With
// --pictures the dialogs are loaded and rendered to files, the one for adding an activity among
// them, and the program ends without showing any. Cancelling is a normal result: it is printed and
// the exit code stays 0.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCommandLineParser cl;
    cl.setApplicationDescription(
        QStringLiteral("Tries the activity and location selection dialogs."));
    cl.addHelpOption();
    cl.addOptions({
        {QStringLiteral("db"), QStringLiteral("Survey file (default: a fresh sample one)."),
         QStringLiteral("path")},
        {QStringLiteral("group"), QStringLiteral("Household id."), QStringLiteral("id"),
         QStringLiteral("12")},
        {QStringLiteral("person"), QStringLiteral("Member id."), QStringLiteral("id"),
         QStringLiteral("3")},
        {QStringLiteral("activity"), QStringLiteral("The event's activity."), QStringLiteral("id"),
         QStringLiteral("1001")},
        {QStringLiteral("location"), QStringLiteral("The event's place."), QStringLiteral("id"),
         QStringLiteral("101")},
        {QStringLiteral("pictures"), QStringLiteral("Save the dialogs as PNG files in dir."),
         QStringLiteral("dir")},
    });
    // Ends the program itself on --help or an unknown option, so nothing below runs then.
    cl.process(app);

    const int group = cl.value(QStringLiteral("group")).toInt();
    const int person = cl.value(QStringLiteral("person")).toInt();
    // Declared before db on purpose: locals are destroyed in reverse order, so the database object
    // is gone before the folder holding its file is deleted.
    QTemporaryDir tmp;
    QString path = cl.value(QStringLiteral("db"));
    if (path.isEmpty()) {
        path = tmp.filePath(QStringLiteral("vanto.mdb"));
        admin::createSurveyFile(path, {{group, 1000 + group, 1234}});
    }
    DEVanto db(path);
    DEVanto::setInstance(&db);
    db.openConnection();
    // Asks the option again because path is no longer empty by now. A file given with --db gets no
    // sample rows.
    if (cl.value(QStringLiteral("db")).isEmpty()) {
        db.ConnectionVanto().exec(
            QStringLiteral("INSERT INTO Users (Group_ID, Person_ID, First_Name, Last_Activity_Id) "
                           "VALUES (%1, %2, 'Sample', NULL)")
                .arg(group)
                .arg(person));
        // Each arg() replaces every occurrence of the lowest marker left, so two calls fill both
        // rows: (12, 3, 125) and (12, 3, 152) with the defaults.
        db.ConnectionVanto().exec(QStringLiteral("INSERT INTO User_Activities (Group_ID, "
                                                 "Person_ID, Activity_ID) VALUES (%1, %2, 125), "
                                                 "(%1, %2, 152)")
                                      .arg(group)
                                      .arg(person));
    }
    household().CurrentGroupId = qint16(group);
    household().CurrentPersonId = qint16(person);
    db.LoadGroupData(group, person);
    WidgetPrompter prompter;
    // The prompter is a local registered by its address, so each return below first sets it back
    // to null.
    setPrompter(&prompter);

    frmDialogSelectActivity activity;
    activity.ActivityId = cl.value(QStringLiteral("activity")).toInt();
    activity.load();
    frmDialogSelectLocation location;
    // Only the place is set here; the activity and load() wait until the first dialog has settled
    // which activity it is.
    location.SelLocId = cl.value(QStringLiteral("location")).toInt();

    const QString pictures = cl.value(QStringLiteral("pictures"));
    if (!pictures.isEmpty()) {
        // Saving an image does not create folders, so the target has to exist first.
        QDir().mkpath(pictures);
        activity.grab().save(pictures + QStringLiteral("/frmDialogSelectActivity.png"));
        frmDialogAddActivity add;
        add.PersId = qint16(person);
        add.load();
        add.grab().save(pictures + QStringLiteral("/frmDialogAddActivity.png"));
        // Falls back to 152, one of the sample member's two activities, when the dialog holds no
        // positive id.
        location.ActivityId = activity.ActivityId > 0 ? activity.ActivityId : 152;
        location.load();
        location.grab().save(pictures + QStringLiteral("/frmDialogSelectLocation.png"));
        setPrompter(nullptr);
        return 0;
    }

    InitHelp(&activity);
    if (activity.exec() != QDialog::Accepted) {
        std::printf("activity: cancelled\n");
        setPrompter(nullptr);
        return 0;
    }
    std::printf("activity: %d\n", int(activity.ActivityId));
    location.ActivityId = activity.ActivityId;
    location.load();
    InitHelp(&location);
    // The result of exec() is not used; the dialog's own CancelIsClicked decides what is printed.
    location.exec();
    if (location.CancelIsClicked)
        std::printf("location: cancelled\n");
    else
        std::printf("location: %d\n", int(location.SelLocId));
    CloseHelp();
    setPrompter(nullptr);
    return 0;
}
