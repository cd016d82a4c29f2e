#pragma once

#include "SendJob.h"

#include <QDialog>
#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;

namespace vanto {

class DatabaseSnapshot;
namespace upload {
struct Progress;
}

// "Send Data": packs the open survey database into the household's archive
// and uploads it to the survey server. The packing and the transfer run in a
// SendJob; this window shows the steps and the progress and says how it
// ended.
class frmDialogUpload : public QDialog
{
    Q_OBJECT
public:
    explicit frmDialogUpload(QWidget *parent = nullptr);
    ~frmDialogUpload() override;

    // On load: false (after the connection message) when the Internet layer
    // cannot be used; the caller then does not show the dialog.
    bool OpenInternetLayer();
    // CommandSend: starts packing and sending; returns at once.
    void SendDatabase();
    bool isSending() const { return m_job != nullptr; }
    // The archive the last attempt wrote.
    QString archivePath() const { return m_archivePath; }

    QLabel *lblDescription = nullptr;
    QLabel *LabelProgress = nullptr;
    QProgressBar *UploadProgBar = nullptr;
    QPushButton *CommandSend = nullptr;
    QPushButton *CommandCancel = nullptr;

    // Skip, Escape and the window's close: stop a running transfer first.
    void reject() override;

signals:
    // An attempt ended: sent is true only when the server holds the archive.
    void attemptEnded(bool sent);

private:
    void showProgress(const upload::Progress &p);
    void onFailed(SendJob::Step step, int errorNumber, FailureCause cause);
    void onSucceeded();
    void endAttempt(bool sent);

    std::unique_ptr<DatabaseSnapshot> m_snapshot;
    SendJob *m_job = nullptr;
    QString m_archivePath;
    bool m_closing = false;
};

// Opens the send data dialog modally over owner (the weekly calendar's
// "&Send data").
void ShowSendData(QWidget *owner);

} // namespace vanto
