#pragma once

#include "GpsStatus.h"

#include <QPointer>
#include <QWidget>

namespace vanto {

// Shows a request's steps in the window in front: the first panel of its
// status bar "StatusBar1" (a QLabel "Panel1", else the bar's message) and its
// progress bar "ProgressBar1", with the wait cursor. A window without them
// shows nothing.
class WindowGpsStatus : public GpsStatus
{
public:
    // fallback: the window used when no window is active (offscreen).
    explicit WindowGpsStatus(QWidget *fallback = nullptr) : m_fallback(fallback) {}
    void showStatus(const QString &text) override;
    void resetProgress(qint64 max) override;
    void advanceProgress(qint64 bytes) override;
    void setBusy(bool busy) override;

private:
    QWidget *front() const;
    QPointer<QWidget> m_fallback;
    bool m_busy = false;
};

// Installs a status on the run's client while it lives.
class ScopedGpsStatus
{
public:
    explicit ScopedGpsStatus(QWidget *fallback);
    ~ScopedGpsStatus();

private:
    WindowGpsStatus m_status;
    GpsStatus *m_previous;
};

} // namespace vanto
