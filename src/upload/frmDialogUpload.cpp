/*
 * Runs one attempt at a time to send the survey database, from the click to the closing message.
 * SendDatabase checks the settings, takes a snapshot on the window's own thread and hands its path
 * to a SendJob, whose signals come back here as progress, failure or success. m_job marks the
 * running attempt: it is set once the snapshot exists and cleared by endAttempt, which also
 * releases the snapshot. The signal handlers compare their job with m_job, so whatever an ended or
 * aborted job still has queued is ignored.
 */
#include "frmDialogUpload.h"

#include "CreateArchive.h"
#include "SendSteps.h"
#include "UploadSettings.h"
#include "database/DEVanto.h"
#include "schedule/HouseholdContext.h"
#include "util/Clock.h"
#include "windowkit/ModalRunner.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace vanto {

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
    // With autoDefault off, Skip does not become the default button when it gets the focus; Enter
    // still means Send Data.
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

// The body runs before the members are destroyed, so the job is gone before m_snapshot releases
// the copy it packs from. m_closing keeps onFailed from opening a box over a window that is going
// away.
frmDialogUpload::~frmDialogUpload()
{
    m_closing = true;
    delete m_job; // stops and waits for a running transfer
}

bool frmDialogUpload::OpenInternetLayer()
{
    // This free function differs from the member only in the case of its first letter; the member
    // adds the message.
    if (openInternetLayer())
        return true;
    showNotice(upload::failureNotice(SendJob::Step::Connect, FailureCause::Unreachable));
    return false;
}

// What can fail early is done before a job exists: a settings problem ends the attempt with its
// own box and signal, a failed snapshot goes through onFailed. CommandSend is still enabled in
// both cases, so the staff can mend the cause and click again.
void frmDialogUpload::SendDatabase()
{
    if (m_job)
        return; // one transfer at a time
    UploadProgBar->setRange(0, 100);
    showProgress(upload::progressAt(upload::Stage::Preparing));

    DEVanto &data = DEVanto::instance();
    const QString databasePath = QFileInfo(data.databasePath()).absoluteFilePath();
    const QString settingsPath = UploadSettings::settingsPathFor(databasePath);
    const UploadSettings settings = UploadSettings::load(settingsPath);
    if (const QString missing = settings.problem(); !missing.isEmpty()) {
        showNotice(upload::settingsNotice(missing, settingsPath));
        emit attemptEnded(false);
        return;
    }

    const QString folder = QFileInfo(databasePath).absolutePath();
    m_archivePath =
        upload::archivePathFor(databasePath, household().CurrentGroupId, Clock::today());
    // The copy comes through the program's own connection, on this thread
    // (a fraction of a second for a week's survey); packing it and sending
    // run on the worker. The step text is painted before the pause.
    LabelProgress->repaint();
    // Only the logged-in household's rows go: the file may hold others.
    m_snapshot = std::make_unique<DatabaseSnapshot>(data.ConnectionVanto(), folder,
                                                    household().CurrentGroupId);
    if (!m_snapshot->ok()) {
        // There is no job to wait for yet, so endAttempt, called from onFailed, only has the
        // button to restore.
        m_snapshot.reset();
        onFailed(SendJob::Step::Pack, ArchiveSnapshotFailed, FailureCause::CutOff);
        return;
    }

    // Events of a job that was stopped or replaced are still queued when it
    // goes: each handler first checks that its job is the running one.
    m_job =
        new SendJob(upload::sendRequest(settings, databasePath, m_snapshot->path(), m_archivePath));
    SendJob *job = m_job;
    connect(job, &SendJob::packed, this, [this, job] {
        if (job == m_job)
            showProgress(upload::progressAt(upload::Stage::Packed));
    });
    connect(job, &SendJob::connected, this, [this, job] {
        if (job == m_job)
            showProgress(upload::progressAt(upload::Stage::Connected));
    });
    connect(job, &SendJob::bytesSent, this, [this, job](qint64 sent, qint64 total) {
        if (job == m_job)
            showProgress(upload::progressAt(upload::Stage::Sending, sent, total));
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
    // The signals are connected before start(), so none from the worker can be missed. The button
    // stays off until endAttempt turns it on again.
    CommandSend->setEnabled(false);
    m_job->start();
}

void frmDialogUpload::onFailed(SendJob::Step step, int errorNumber, FailureCause cause)
{
    // Ending the attempt comes first: m_job is null by the time the box opens, so isSending() is
    // false there and in whatever listens to attemptEnded.
    endAttempt(false);
    if (m_closing)
        return;
    // The error number is for the developer: log.txt has it.
    Q_UNUSED(errorNumber);
    showProgress(upload::progressOnFailure(step));
    showNotice(upload::failureNotice(step, cause));
    emit attemptEnded(false);
}

void frmDialogUpload::onSucceeded()
{
    endAttempt(true);
    showProgress(upload::progressAt(upload::Stage::Succeeded));
    showNotice(upload::successNotice());
    emit attemptEnded(true);
    accept();
}

// The order matters: the worker must have finished before the snapshot it packs is released. The
// job is deleted later, not at once, because this can run inside a handler of one of its own
// signals.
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

void frmDialogUpload::showProgress(const upload::Progress &p)
{
    if (!p.text.isEmpty())
        LabelProgress->setText(p.text);
    for (int v : p.values)
        UploadProgBar->setValue(v);
}

// After endAttempt has cleared m_job, a failure the aborted job had queued no longer matches and
// shows nothing. An aborted attempt therefore emits no attemptEnded; the caller sees only the
// rejected dialog. m_closing is set back so that the same window can report failures if it is used
// again.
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
