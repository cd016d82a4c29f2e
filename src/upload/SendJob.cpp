#include "SendJob.h"

#include "CreateArchive.h"

#include <QFileInfo>
#include <QThread>

namespace vanto {

SendJob::SendJob(Request request, QObject *parent) : QObject(parent), m_request(std::move(request))
{
}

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
    const int packCode = packArchive(r.archivePath, r.snapshotFile, r.archivePassword, r.level);
    if (packCode != ArchiveOk) {
        emit failed(Step::Pack, packCode);
        return;
    }
    emit packed(QFileInfo(r.archivePath).size());

    FtpUpload ftp(r.target);
    const auto keepGoing = [this](qint64, qint64) { return !m_abort.load(); };
    if (m_abort || !ftp.connect(keepGoing)) {
        emit failed(Step::Connect, ftp.errorNumber());
        return;
    }
    emit connected();

    // Reports only when the share of bytes moves a step, so a fast link does
    // not flood the window with events.
    qint64 lastStep = -1;
    const auto progress = [&](qint64 sent, qint64 total) {
        if (total > 0) {
            const qint64 step = sent * 100 / total;
            if (step != lastStep) {
                lastStep = step;
                emit bytesSent(sent, total);
            }
        }
        return !m_abort.load();
    };
    if (m_abort || !ftp.upload(r.archivePath, QFileInfo(r.archivePath).fileName(), progress)) {
        emit failed(Step::Transfer, ftp.errorNumber());
        return;
    }
    ftp.close();
    emit succeeded();
}

} // namespace vanto
