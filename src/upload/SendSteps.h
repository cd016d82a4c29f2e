#pragma once

#include "FailureCause.h"
#include "SendJob.h"
#include "UploadSettings.h"

#include "util/Notice.h"

#include <QDate>
#include <QList>
#include <QString>

// What the send data window decides, over plain values: the request it
// hands the SendJob, what the progress line and bar show at each stage, and
// the boxes that end an attempt. The window only displays them.
namespace vanto::upload {

// Progress of each stage; the transfer moves the bar from Connected to
// Transferred with the bytes sent.
constexpr int Packed = 25;
constexpr int Connected = 50;
constexpr int Transferred = 75;
constexpr int Done = 100;

enum class Stage
{
    Preparing, // Send Data clicked
    Packed,
    Connected,
    Sending, // bytes of the archive sent so far
    Succeeded
};

struct Progress
{
    QString text;      // the progress line; empty: it stays as it is
    QList<int> values; // the bar's values, in order; empty: it stays
    friend bool operator==(const Progress &, const Progress &) = default;
};

Progress progressAt(Stage stage, qint64 sent = 0, qint64 total = 0);
// The bar when a step failed: a failed connection goes back to Packed.
Progress progressOnFailure(SendJob::Step step);

// The archive written beside the survey file for a household and day.
QString archivePathFor(const QString &databasePath, int groupId, const QDate &today);
// What the job packs and sends, and where it logs (beside the survey file).
SendJob::Request sendRequest(const UploadSettings &settings, const QString &databasePath,
                             const QString &snapshotFile, const QString &archivePath);

// The line under the connection message that names the kind of cause.
QString failureCauseLine(FailureCause cause);

Notice settingsNotice(const QString &missing, const QString &settingsPath);
// The box after a failed step.
Notice failureNotice(SendJob::Step step, FailureCause cause);
Notice successNotice();

} // namespace vanto::upload
