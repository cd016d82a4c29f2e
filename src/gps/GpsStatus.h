#pragma once

#include <QString>

namespace vanto {

// Where a request to the GPS data server shows its steps: the status bar
// and progress bar of the window in front, and the wait cursor. The default
// shows nothing.
class GpsStatus
{
public:
    virtual ~GpsStatus() = default;
    virtual void showStatus(const QString &text) { (void)text; }
    // Progress of the body from 0; max 0: the length is not known.
    virtual void resetProgress(qint64 max) { (void)max; }
    virtual void advanceProgress(qint64 bytes) { (void)bytes; }
    virtual void setBusy(bool busy) { (void)busy; }
};

} // namespace vanto
