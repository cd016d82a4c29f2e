/*
 * Supplies the send dialog's data without doing any sending: the archive's path, the SendJob
 * request, the progress for each stage and the notices shown at the end. archivePathFor() and
 * sendRequest() serve the start of a run; the other functions turn a stage, step or cause into
 * translated text and bar positions. The functions keep no state between calls.
 */
#include "SendSteps.h"

#include "ArchiveName.h"
#include "util/LogFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace vanto::upload {

namespace {

// The texts stay in the window's translation context.
struct frmDialogUploadTexts
{
    // Gives the struct a static tr() that looks texts up under this context. With another context
    // name the existing translations would no longer be found.
    Q_DECLARE_TR_FUNCTIONS(vanto::frmDialogUpload)
};

const QString CrLf = QStringLiteral("\r\n");

QString sendTitle()
{
    return frmDialogUploadTexts::tr("VANTO! Send Data");
}

} // namespace

Progress progressAt(Stage stage, qint64 sent, qint64 total)
{
    switch (stage) {
    case Stage::Preparing:
        return {frmDialogUploadTexts::tr("Prepare to send data. Please wait ..."), {0}};
    case Stage::Packed:
        return {{}, {Packed}};
    case Stage::Connected:
        return {frmDialogUploadTexts::tr("Connected to survey administrative server."),
                {Connected}};
    case Stage::Sending:
        // Spreads the bytes evenly between Connected and Transferred: none sent gives Connected,
        // half gives the middle, all gives Transferred. Multiplying before dividing keeps the
        // fraction from being cut to 0 early, and qMax avoids a division by zero when the total is
        // 0.
        return {{}, {Connected + int((Transferred - Connected) * sent / qMax<qint64>(total, 1))}};
    case Stage::Succeeded:
        return {frmDialogUploadTexts::tr("File transfered successfully!"), {Transferred, Done}};
    }
    return {};
}

Progress progressOnFailure(SendJob::Step step)
{
    // Only a failed connection gives a position, the one reached after packing. The other steps
    // return an empty Progress.
    if (step == SendJob::Step::Connect)
        return {{}, {Packed}};
    return {};
}

// The archive goes into the survey file's own folder. packArchive() makes its temporary folder
// there too, which lets its final rename stay within one folder tree.
QString archivePathFor(const QString &databasePath, int groupId, const QDate &today)
{
    return QDir(QFileInfo(databasePath).absolutePath()).filePath(archiveFileName(groupId, today));
}

SendJob::Request sendRequest(const UploadSettings &settings, const QString &databasePath,
                             const QString &snapshotFile, const QString &archivePath)
{
    // The level and both time-outs are not set here, so they keep their defaults: level 6, 30
    // seconds to connect and 60 for a stall.
    SendJob::Request request;
    request.snapshotFile = snapshotFile;
    request.archivePath = archivePath;
    request.archivePassword = settings.archivePassword;
    request.target.host = settings.host;
    request.target.port = settings.port;
    request.target.user = settings.user;
    request.target.password = settings.password;
    request.target.passive = settings.passive;
    request.target.tls = settings.tls;
    request.target.caFile = settings.caFile;
    request.logPath = LogFile::besideSurvey(databasePath);
    return request;
}

// The translated counterpart of failureCauseName(), which words the log. A new cause needs a case
// in both, or its line comes out empty.
QString failureCauseLine(FailureCause cause)
{
    switch (cause) {
    case FailureCause::Certificate:
        return frmDialogUploadTexts::tr("Reason: the server's certificate could not be checked.");
    case FailureCause::AccountRefused:
        return frmDialogUploadTexts::tr("Reason: the server refused the account.");
    case FailureCause::Unreachable:
        return frmDialogUploadTexts::tr("Reason: the server could not be reached.");
    case FailureCause::CutOff:
        return frmDialogUploadTexts::tr("Reason: the transfer was cut off.");
    case FailureCause::SizeDiffers:
        return frmDialogUploadTexts::tr("Reason: the server kept a different size.");
    }
    return {};
}

// Both values go into one arg() call, so a "%1" inside the missing setting's name or the path is
// not replaced in turn.
Notice settingsNotice(const QString &missing, const QString &settingsPath)
{
    return {sendTitle(),
            frmDialogUploadTexts::tr("The setting %1 in %2 is missing or not valid.")
                    .arg(missing, settingsPath) +
                CrLf + frmDialogUploadTexts::tr("Please ask the survey staff for it."),
            MsgIcon::Warning};
}

Notice failureNotice(SendJob::Step step, FailureCause cause)
{
    // The cause is ignored for packing: SendJob passes CutOff there only to fill the signal's
    // argument.
    if (step == SendJob::Step::Pack)
        return {sendTitle(),
                frmDialogUploadTexts::tr("The data could not be packed for sending.") + CrLf +
                    frmDialogUploadTexts::tr(
                        "Please make sure the disk has free space, then click on [Send Data] "
                        "again."),
                MsgIcon::Warning};
    // The household gets one plain message and the kind of cause to tell
    // the staff; which step failed is in log.txt.
    return {
        sendTitle(),
        frmDialogUploadTexts::tr("The connection to VANTO! server can not be established.") + CrLf +
            frmDialogUploadTexts::tr("You can Skip sending data now and exit the program.") + CrLf +
            frmDialogUploadTexts::tr("We will contact you soon and let you know what to do next.") +
            CrLf + failureCauseLine(cause),
        MsgIcon::Warning};
}

// This wording fits only after SendJob::succeeded(), which is emitted once the stored size has
// matched.
Notice successNotice()
{
    return {sendTitle(),
            frmDialogUploadTexts::tr("Data were sent successfully. You can exit the program now."),
            MsgIcon::Information};
}

} // namespace vanto::upload
