#pragma once

#include "CreateArchive.h"
#include "FailureCause.h"
#include "FtpUpload.h"

#include <QObject>
#include <QString>
#include <atomic>

class QThread;

namespace vanto {

// Packing and sending the archive on a worker thread, so the window keeps
// painting and answering. Signals arrive on the thread that owns the job
// (the window's), one for each step, in order; exactly one of failed() and
// succeeded() ends a run. One job runs once. Each run adds its steps and
// how it ended to the log file, without the passwords.
class SendJob : public QObject
{
    Q_OBJECT
public:
    enum class Step
    {
        Pack,
        Connect,
        Transfer
    };
    Q_ENUM(Step)

    struct Request
    {
        QString snapshotFile; // the database copy to pack
        QString archivePath;
        QString archivePassword;
        int level = DefaultArchiveLevel;
        FtpTarget target;
        QString logPath; // log.txt beside the survey file; empty: no log
    };

    explicit SendJob(Request request, QObject *parent = nullptr);
    // Stops a running transfer and waits for the worker.
    ~SendJob() override;

    void start();
    bool isRunning() const;
    // Asks the worker to stop at the next chance; failed() follows.
    void abort() { m_abort = true; }
    void wait();

signals:
    void packed(qint64 archiveBytes);
    void connected();
    // Bytes of the archive sent so far, reported as they go.
    void bytesSent(qint64 sent, qint64 total);
    // errorNumber: the packer's code or libcurl's; cause: why, for the
    // household (sending steps only).
    void failed(vanto::SendJob::Step step, int errorNumber, vanto::FailureCause cause);
    void succeeded();

private:
    void run();

    Request m_request;
    QThread *m_thread = nullptr;
    std::atomic<bool> m_abort = false;
};

} // namespace vanto
