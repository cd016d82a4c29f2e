#include "frmDialogUpload.h"

#include "ArchiveName.h"
#include "CreateArchive.h"
#include "UploadSettings.h"
#include "database/DEVanto.h"
#include "schedule/HouseholdContext.h"
#include "util/Clock.h"
#include "util/LogFile.h"
#include "util/Prompter.h"
#include "windowkit/ModalRunner.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace vanto {

namespace {

const QString CrLf = QStringLiteral("\r\n");

// Progress of each step; the transfer moves the bar from Connected to
// Transferred with the bytes sent.
constexpr int Packed = 25;
constexpr int Connected = 50;
constexpr int Transferred = 75;
constexpr int Done = 100;

QString sendTitle()
{
    return frmDialogUpload::tr("VANTO! Send Data");
}

} // namespace

QString failureCauseLine(FailureCause cause)
{
    switch (cause) {
    case FailureCause::Certificate:
        return frmDialogUpload::tr("Reason: the server's certificate could not be checked.");
    case FailureCause::AccountRefused:
        return frmDialogUpload::tr("Reason: the server refused the account.");
    case FailureCause::Unreachable:
        return frmDialogUpload::tr("Reason: the server could not be reached.");
    case FailureCause::CutOff:
        return frmDialogUpload::tr("Reason: the transfer was cut off.");
    case FailureCause::SizeDiffers:
        return frmDialogUpload::tr("Reason: the server kept a different size.");
    }
    return {};
}

frmDialogUpload::frmDialogUpload(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDialogUpload"));
    setWindowTitle(tr("Send Data"));

    lblDescription = new QLabel(
        tr("Please connect to the internet.   When the connection is ready, click on [Send Data]."),
        this);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    lblDescription->setWordWrap(true);

    LabelProgress = new QLabel(this);
    LabelProgress->setObjectName(QStringLiteral("LabelProgress"));

    UploadProgBar = new QProgressBar(this);
    UploadProgBar->setObjectName(QStringLiteral("UploadProgBar"));
    UploadProgBar->setRange(0, 100);
    UploadProgBar->setValue(0);

    CommandSend = new QPushButton(tr("Send Data"), this);
    CommandSend->setObjectName(QStringLiteral("CommandSend"));
    CommandSend->setDefault(true);
    CommandSend->setAutoDefault(true);
    CommandCancel = new QPushButton(tr("Skip"), this);
    CommandCancel->setObjectName(QStringLiteral("CommandCancel"));
    CommandCancel->setAutoDefault(false);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CommandSend);
    buttons->addWidget(CommandCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblDescription);
    layout->addSpacing(8);
    layout->addWidget(LabelProgress);
    layout->addWidget(UploadProgBar);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    setMinimumWidth(440);

    connect(CommandSend, &QPushButton::clicked, this, &frmDialogUpload::SendDatabase);
    connect(CommandCancel, &QPushButton::clicked, this, &frmDialogUpload::reject);
}

frmDialogUpload::~frmDialogUpload()
{
    m_closing = true;
    delete m_job; // stops and waits for a running transfer
}

bool frmDialogUpload::OpenInternetLayer()
{
    if (openInternetLayer())
        return true;
    ReportUploadFailure(0, QStringLiteral("Internet Open Error"), FailureCause::Unreachable);
    return false;
}

void frmDialogUpload::SendDatabase()
{
    if (m_job)
        return; // one transfer at a time
    LabelProgress->setText(tr("Prepare to send data. Please wait ..."));
    UploadProgBar->setRange(0, 100);
    UploadProgBar->setValue(0);

    DEVanto &data = DEVanto::instance();
    const QString databasePath = QFileInfo(data.databasePath()).absoluteFilePath();
    const QString settingsPath = UploadSettings::settingsPathFor(databasePath);
    const UploadSettings settings = UploadSettings::load(settingsPath);
    if (const QString missing = settings.problem(); !missing.isEmpty()) {
        msgBox(tr("The setting %1 in %2 is missing or not valid.").arg(missing, settingsPath) +
                   CrLf + tr("Please ask the survey staff for it."),
               MsgButtons::Ok, MsgIcon::Warning, sendTitle());
        emit attemptEnded(false);
        return;
    }

    const QString folder = QFileInfo(databasePath).absolutePath();
    m_archivePath =
        QDir(folder).filePath(archiveFileName(household().CurrentGroupId, Clock::today()));
    // The copy comes through the program's own connection, on this thread
    // (a fraction of a second for a week's survey); packing it and sending
    // run on the worker. The step text is painted before the pause.
    LabelProgress->repaint();
    // Only the logged-in household's rows go: the file may hold others.
    m_snapshot = std::make_unique<DatabaseSnapshot>(data.ConnectionVanto(), folder,
                                                    household().CurrentGroupId);
    if (!m_snapshot->ok()) {
        m_snapshot.reset();
        onFailed(SendJob::Step::Pack, ArchiveSnapshotFailed, FailureCause::CutOff);
        return;
    }

    SendJob::Request request;
    request.snapshotFile = m_snapshot->path();
    request.archivePath = m_archivePath;
    request.archivePassword = settings.archivePassword;
    request.target.host = settings.host;
    request.target.port = settings.port;
    request.target.user = settings.user;
    request.target.password = settings.password;
    request.target.passive = settings.passive;
    request.target.tls = settings.tls;
    request.target.caFile = settings.caFile;
    request.logPath = LogFile::besideSurvey(databasePath);

    // Events of a job that was stopped or replaced are still queued when it
    // goes: each handler first checks that its job is the running one.
    m_job = new SendJob(std::move(request));
    SendJob *job = m_job;
    connect(job, &SendJob::packed, this, [this, job] {
        if (job == m_job)
            UploadProgBar->setValue(Packed);
    });
    connect(job, &SendJob::connected, this, [this, job] {
        if (job != m_job)
            return;
        LabelProgress->setText(tr("Connected to survey administrative server."));
        UploadProgBar->setValue(Connected);
    });
    connect(job, &SendJob::bytesSent, this, [this, job](qint64 sent, qint64 total) {
        if (job == m_job)
            UploadProgBar->setValue(Connected +
                                    int((Transferred - Connected) * sent / qMax<qint64>(total, 1)));
    });
    connect(job, &SendJob::failed, this,
            [this, job](SendJob::Step step, int errorNumber, FailureCause cause) {
                if (job == m_job)
                    onFailed(step, errorNumber, cause);
            });
    connect(job, &SendJob::succeeded, this, [this, job] {
        if (job == m_job)
            onSucceeded();
    });
    CommandSend->setEnabled(false);
    m_job->start();
}

void frmDialogUpload::onFailed(SendJob::Step step, int errorNumber, FailureCause cause)
{
    endAttempt(false);
    if (m_closing)
        return;
    switch (step) {
    case SendJob::Step::Pack:
        msgBox(tr("The data could not be packed for sending.") + CrLf +
                   tr("Please make sure the disk has free space, then click on [Send Data] again."),
               MsgButtons::Ok, MsgIcon::Warning, sendTitle());
        break;
    case SendJob::Step::Connect:
        UploadProgBar->setValue(Packed);
        ReportUploadFailure(errorNumber, QStringLiteral("Connection error!!"), cause);
        break;
    case SendJob::Step::Transfer:
        ReportUploadFailure(errorNumber, QStringLiteral("Send data error"), cause);
        break;
    }
    emit attemptEnded(false);
}

void frmDialogUpload::onSucceeded()
{
    endAttempt(true);
    LabelProgress->setText(tr("File transfered successfully!"));
    UploadProgBar->setValue(Transferred);
    UploadProgBar->setValue(Done);
    msgBox(tr("Data were sent successfully. You can exit the program now."), MsgButtons::Ok,
           MsgIcon::Information, sendTitle());
    emit attemptEnded(true);
    accept();
}

void frmDialogUpload::endAttempt(bool)
{
    if (m_job) {
        m_job->wait();
        m_job->deleteLater();
        m_job = nullptr;
    }
    m_snapshot.reset();
    CommandSend->setEnabled(true);
}

void frmDialogUpload::ReportUploadFailure(int errorNumber, const QString &heading,
                                          FailureCause cause)
{
    // The heading and number tell the developer which step failed (log.txt
    // has them); the household gets one plain message and the kind of cause
    // to tell the staff.
    Q_UNUSED(errorNumber);
    Q_UNUSED(heading);
    msgBox(tr("The connection to VANTO! server can not be established.") + CrLf +
               tr("You can Skip sending data now and exit the program.") + CrLf +
               tr("We will contact you soon and let you know what to do next.") + CrLf +
               failureCauseLine(cause),
           MsgButtons::Ok, MsgIcon::Warning, sendTitle());
}

void frmDialogUpload::reject()
{
    if (m_job) {
        m_closing = true;
        m_job->abort();
        endAttempt(false);
        m_closing = false;
    }
    QDialog::reject();
}

void ShowSendData(QWidget *owner)
{
    frmDialogUpload dialog(owner);
    if (!dialog.OpenInternetLayer())
        return;
    ShowModal(dialog);
}

} // namespace vanto
