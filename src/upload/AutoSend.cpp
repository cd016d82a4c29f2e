/*
 * Runs the unattended sending of a household's data. Program start, a finalized day and program
 * exit all pass through trigger, where m_plan decides whether to send now, later or not at all.
 * startJob then takes a snapshot and hands it to a SendJob, whose signals return to jobEnded; that
 * reports the result to the plan and may start a follow-up at once. A non-null m_job means a send
 * is under way, and its snapshot has to outlive it. The marker file carries the pending state from
 * one run of the program to the next.
 */
#include "AutoSend.h"

#include "CreateArchive.h"
#include "SendSteps.h"
#include "UploadSettings.h"
#include "database/DEVanto.h"
#include "schedule/HouseholdContext.h"
#include "util/Clock.h"
#include "util/OwnerOnly.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

namespace vanto {

using upload::AutoSendAction;
using upload::AutoSendTrigger;

namespace {

QString surveyPath()
{
    return QFileInfo(DEVanto::instance().databasePath()).absoluteFilePath();
}

} // namespace

AutoSend::AutoSend(QObject *parent) : QObject(parent) {}

// The job must have stopped before it is deleted. The marker is left alone, so the interrupted
// send counts as unsent at the next start.
AutoSend::~AutoSend()
{
    if (m_job) {
        m_job->abort();
        m_job->wait();
        delete m_job;
    }
}

// For group 12 and a survey file in a folder named data, this is data/unsent_12.txt.
QString AutoSend::pendingMarkerPath(const QString &databasePath, int groupId)
{
    return QFileInfo(databasePath)
        .absoluteDir()
        .filePath(QStringLiteral("unsent_%1.txt").arg(groupId));
}

void AutoSend::atStart()
{
    trigger(AutoSendTrigger::Start);
}

void AutoSend::dayFinalized()
{
    // After the daily calendar has stored and closed: the snapshot then
    // holds the finalized day whatever the window still had open.
    QTimer::singleShot(0, this, [this] { trigger(AutoSendTrigger::DayFinalized); });
}

void AutoSend::atExit(std::chrono::milliseconds wait)
{
    trigger(AutoSendTrigger::Exit);
    // No job is left when nothing had to be sent or when the start failed at once.
    if (!m_job)
        return;
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    // jobEnded starts a follow-up before it emits sendEnded, so a job may be running again here.
    // The loop ends only when none is.
    connect(this, &AutoSend::sendEnded, &loop, [this, &loop] {
        if (!m_job)
            loop.quit();
    });
    // One deadline covers a running send and its follow-up together: if the first takes 3 of the 4
    // seconds, the second has 1 left.
    deadline.start(wait);
    loop.exec();
    // Out of time: the send stops (its log says so) and its marker stays for
    // the next start. The survey file was never the job's: it packs a copy.
    stop();
}

void AutoSend::stop()
{
    if (!m_job)
        return;
    m_job->abort();
    m_job->wait();
    delete m_job; // its queued signals no longer match m_job
    m_job = nullptr;
    m_snapshot.reset();
    // The fresh plan forgets the running send and any follow-up but stays pending, in step with
    // the marker that is still on disk. No sendEnded is emitted on this path.
    m_plan = upload::AutoSendPlan(true);
    tell({}); // "Sending ..." no longer holds
}

void AutoSend::trigger(AutoSendTrigger trigger)
{
    if (DEVanto::instance().databasePath().isEmpty() || household().CurrentGroupId <= 0)
        return; // nobody logged in: nothing of a household to send
    const QString databasePath = surveyPath();
    const int groupId = household().CurrentGroupId;
    // Another household or survey file is taken over only while nothing runs, because jobEnded
    // updates the marker through these two members. The new plan starts as pending if that
    // household's marker exists.
    if (!m_plan.running() && (databasePath != m_databasePath || groupId != m_groupId)) {
        m_databasePath = databasePath;
        m_groupId = groupId;
        m_plan = upload::AutoSendPlan(QFileInfo::exists(pendingMarkerPath(databasePath, groupId)));
    }
    // Read afresh at each trigger, so a changed setting takes effect without a restart.
    const bool enabled =
        UploadSettings::load(UploadSettings::settingsPathFor(databasePath)).autoSend;
    const AutoSendAction action = m_plan.on(trigger, enabled);
    if (action == AutoSendAction::Nothing)
        return;
    // The marker is written before the send begins, so it is there even if the program dies
    // halfway.
    keepPending();
    act(action);
}

// Follow needs no work here, since the plan remembers it until the running send ends. A start that
// fails is treated as a send that ended badly; the plan has no follow-up noted at that moment, so
// this cannot go round in circles.
void AutoSend::act(AutoSendAction action)
{
    if (action != AutoSendAction::Send)
        return;
    const QString failure = startJob();
    if (!failure.isEmpty())
        jobEnded(false, failure);
}

QString AutoSend::startJob()
{
    m_databasePath = surveyPath();
    m_groupId = household().CurrentGroupId;
    const UploadSettings settings =
        UploadSettings::load(UploadSettings::settingsPathFor(m_databasePath));
    // Settings and network are checked before the snapshot, so a send that cannot work does not
    // cost a copy of the database.
    if (const QString missing = settings.problem(); !missing.isEmpty())
        return upload::settingsMissingLine(missing);
    if (!openInternetLayer())
        return upload::notSentLine(FailureCause::Unreachable);

    // The same copy, archive and job as Send data; only the window differs.
    const QString archivePath = upload::archivePathFor(m_databasePath, m_groupId, Clock::today());
    m_snapshot = std::make_unique<DatabaseSnapshot>(
        DEVanto::instance().ConnectionVanto(), QFileInfo(m_databasePath).absolutePath(), m_groupId);
    if (!m_snapshot->ok()) {
        m_snapshot.reset();
        return upload::notPackedLine();
    }
    m_job =
        new SendJob(upload::sendRequest(settings, m_databasePath, m_snapshot->path(), archivePath));
    SendJob *job = m_job;
    // The job pointer is just compared, not followed, because a late signal may belong to a job
    // that stop has already deleted. A failure while packing gets its own line; later steps report
    // their cause.
    connect(job, &SendJob::failed, this, [this, job](SendJob::Step step, int, FailureCause cause) {
        if (job == m_job)
            jobEnded(false, step == SendJob::Step::Pack ? upload::notPackedLine()
                                                        : upload::notSentLine(cause));
    });
    connect(job, &SendJob::succeeded, this, [this, job] {
        if (job == m_job)
            jobEnded(true, upload::sentLine(Clock::now().time()));
    });
    tell(upload::sendingLine());
    job->start();
    return {};
}

// Also called without a job, when startJob failed, hence the null check.
void AutoSend::jobEnded(bool sent, const QString &line)
{
    if (m_job) {
        // The signal can arrive before the worker has quite finished, so wait comes first.
        // deleteLater is used because this runs inside a handler of the job's own signal.
        m_job->wait();
        m_job->deleteLater();
        m_job = nullptr;
    }
    // Released after the wait, when the worker can no longer be reading the copy.
    m_snapshot.reset();
    tell(line);
    const AutoSendAction next = m_plan.ended(sent);
    // Has to follow ended, which settles whether the marker is to be removed or kept.
    keepPending();
    act(next);
    emit sendEnded(sent);
}

void AutoSend::tell(const QString &line)
{
    m_line = line;
    emit statusChanged(line);
}

// An existing marker is not rewritten, so its time stays that of the first unsent change. trigger
// looks at the file's existence, not at its content.
void AutoSend::keepPending()
{
    const QString marker = pendingMarkerPath(m_databasePath, m_groupId);
    if (!m_plan.pending()) {
        QFile::remove(marker);
    } else if (!QFileInfo::exists(marker) && makeOwnerOnlyFile(marker)) {
        QFile f(marker);
        if (f.open(QIODevice::WriteOnly))
            f.write(Clock::now().toString(Qt::ISODate).toUtf8() + '\n');
    }
}

} // namespace vanto
