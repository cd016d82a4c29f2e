/*
 * Runs one send on a worker thread: pack the snapshot, connect, upload, and report each step by
 * signal and in the log. The owner's thread only starts, aborts and waits; m_abort is the flag it
 * shares with the worker. The worker reads the flag between steps and in libcurl's progress
 * callbacks, but not during packing, so a stop asked for then takes effect once packing ends.
 */
#include "SendJob.h"

#include "CreateArchive.h"
#include "util/Clock.h"
#include "util/LogFile.h"

#include <QFileInfo>
#include <QThread>

namespace vanto {

SendJob::SendJob(Request request, QObject *parent) : QObject(parent), m_request(std::move(request))
{
}

// The worker uses this object's members, so it must have ended before they are destroyed.
SendJob::~SendJob()
{
    abort();
    wait();
}

void SendJob::start()
{
    if (m_thread)
        return;
    m_thread = QThread::create([this] { run(); });
    m_thread->start();
}

bool SendJob::isRunning() const
{
    return m_thread && m_thread->isRunning();
}

// Frees the finished thread and clears the pointer, so a second call returns at once.
void SendJob::wait()
{
    if (!m_thread)
        return;
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
}

void SendJob::run()
{
    const Request &r = m_request;
    const QString archiveName = QFileInfo(r.archivePath).fileName();
    LogFile log(r.logPath, LogFile::Mode::Append);
    // Set before the first write, so that no line goes out without the secrets known to the log.
    log.setSecrets([&r] { return QStringList{r.target.password, r.archivePassword}; });
    log.write(
        QStringLiteral("Send data %1: %2").arg(Clock::now().toString(Qt::ISODate), archiveName));

    const int packCode = packArchive(r.archivePath, r.snapshotFile, r.archivePassword, r.level);
    if (packCode != ArchiveOk) {
        log.write(
            QStringLiteral("Not sent: the archive could not be packed (code %1)").arg(packCode));
        emit failed(Step::Pack, packCode, FailureCause::CutOff);
        return;
    }
    emit packed(QFileInfo(r.archivePath).size());

    // Declared after log, so it is destroyed first and its step log never writes to a dead
    // LogFile.
    FtpUpload ftp(r.target);
    ftp.setStepLog([&log](const QString &line) { log.write(line); });
    const auto fail = [&](Step step) {
        // Only the transfer step counts as connected: a time-out there is CutOff, but Unreachable
        // while connecting.
        const FailureCause cause =
            classifyFailure(step == Step::Transfer, ftp.errorNumber(), ftp.replyCode());
        log.write(m_abort ? QStringLiteral("Not sent: stopped by the household")
                          : QStringLiteral("Not sent: ") + failureCauseName(cause));
        emit failed(step, ftp.errorNumber(), cause);
    };
    const auto keepGoing = [this](qint64, qint64) { return !m_abort.load(); };
    if (m_abort || !ftp.connect(keepGoing)) {
        fail(Step::Connect);
        return;
    }
    emit connected();

    // Reports only when the share of bytes moves a step, so a fast link does
    // not flood the window with events.
    qint64 lastStep = -1;
    const auto progress = [&](qint64 sent, qint64 total) {
        if (total > 0) {
            // Whole percent: 50 of 200 bytes gives 25, and 51 gives 25 again and emits nothing.
            const qint64 step = sent * 100 / total;
            if (step != lastStep) {
                lastStep = step;
                emit bytesSent(sent, total);
            }
        }
        return !m_abort.load();
    };
    if (m_abort || !ftp.upload(r.archivePath, archiveName, progress)) {
        fail(Step::Transfer);
        return;
    }
    ftp.close();
    log.write(QStringLiteral("Sent: the server holds all of %1").arg(archiveName));
    emit succeeded();
}

} // namespace vanto
