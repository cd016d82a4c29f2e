#pragma once

#include "AutoSendPlan.h"
#include "SendJob.h"

#include <QObject>
#include <QString>
#include <chrono>
#include <memory>

namespace vanto {

class DatabaseSnapshot;

// Sends the logged-in household's snapshot without a window, as Send data
// does (the same archive, checks and log lines), when the staff's
// Upload/AutoSend is on: after a day is finalized, at File / Exit, and at the
// next login after a send that did not arrive. The snapshot is taken on this
// thread; packing and sending run in a SendJob, so the windows keep painting.
// A household with something unsent has a marker file beside the survey
// file, so a send cut short by the program's end is retried next time.
class AutoSend : public QObject
{
    Q_OBJECT
public:
    // How long File / Exit waits for a send under way.
    static constexpr std::chrono::milliseconds ExitWait{4000};

    explicit AutoSend(QObject *parent = nullptr);
    // Stops a running send (it stays pending) and waits for its worker.
    ~AutoSend() override;

    void atStart();
    void dayFinalized();
    // Sends (after a send under way) and returns when nothing runs any
    // more, or after wait, having stopped what still ran.
    void atExit(std::chrono::milliseconds wait = ExitWait);

    // Stops a send under way; what it was sending stays unsent for the next
    // chance. Send data by hand calls it first: two sends never run at once.
    void stop();

    bool isSending() const { return m_job != nullptr; }
    // The last line told, empty before any.
    QString statusLine() const { return m_line; }

    // The marker of a household whose last send did not arrive.
    static QString pendingMarkerPath(const QString &databasePath, int groupId);

signals:
    void statusChanged(const QString &line);
    // A send ended: sent is true only when the server holds the archive.
    void sendEnded(bool sent);

private:
    void trigger(upload::AutoSendTrigger trigger);
    void act(upload::AutoSendAction action);
    // The status line of why no job could be started; empty when one runs.
    QString startJob();
    void jobEnded(bool sent, const QString &line);
    void tell(const QString &line);
    void keepPending();

    upload::AutoSendPlan m_plan;
    std::unique_ptr<DatabaseSnapshot> m_snapshot;
    SendJob *m_job = nullptr;
    QString m_databasePath; // the survey file of the send
    int m_groupId = 0;      // the household of the send
    QString m_line;
};

} // namespace vanto
