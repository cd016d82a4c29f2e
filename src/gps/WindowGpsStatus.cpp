/*
 * Finds the window in front anew for each text or progress step, looks up its status bar or
 * progress bar by object name, and passes the step on. The running byte total is kept on the
 * progress bar itself, in the property "gpsBytes", so resetProgress has to come before
 * advanceProgress for a count to start at zero. ScopedGpsStatus lends such a status to the shared
 * GpsClient and puts the previous one back when it ends.
 */
#include "WindowGpsStatus.h"

#include "GpsClient.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>

namespace vanto {

QWidget *WindowGpsStatus::front() const
{
    if (QWidget *w = QApplication::activeModalWidget())
        return w;
    if (QWidget *w = QApplication::activeWindow())
        return w;
    return m_fallback.data();
}

void WindowGpsStatus::showStatus(const QString &text)
{
    QWidget *w = front();
    if (!w)
        return;
    auto *bar = w->findChild<QStatusBar *>(QStringLiteral("StatusBar1"));
    if (!bar)
        return;
    if (auto *panel = bar->findChild<QLabel *>(QStringLiteral("Panel1")))
        panel->setText(text);
    else
        bar->showMessage(text);
}

void WindowGpsStatus::resetProgress(qint64 max)
{
    QWidget *w = front();
    auto *bar = w ? w->findChild<QProgressBar *>(QStringLiteral("ProgressBar1")) : nullptr;
    if (!bar)
        return;
    // The bar counts in kilobytes so that a large answer fits its int range.
    bar->setMinimum(0);
    // A max of 5000 gives a range end of 5000 / 1024 + 1 = 5; a max of zero or less keeps the
    // maximum the bar already had.
    if (max > 0)
        bar->setMaximum(int(qMin<qint64>(max / 1024 + 1, INT_MAX)));
    bar->setValue(0);
    bar->setProperty("gpsBytes", qint64(0));
}

void WindowGpsStatus::advanceProgress(qint64 bytes)
{
    QWidget *w = front();
    auto *bar = w ? w->findChild<QProgressBar *>(QStringLiteral("ProgressBar1")) : nullptr;
    if (!bar)
        return;
    // Bytes are summed before the division, so small pieces are not lost: three of 500 make 1500,
    // which shows as 1, while each alone would round to 0.
    const qint64 total = bar->property("gpsBytes").toLongLong() + bytes;
    bar->setProperty("gpsBytes", total);
    bar->setValue(int(qMin<qint64>(total / 1024, bar->maximum())));
}

void WindowGpsStatus::setBusy(bool busy)
{
    // Override cursors stack, so repeating the same value must not push or pop a second time.
    if (busy == m_busy || !qApp)
        return;
    m_busy = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

ScopedGpsStatus::ScopedGpsStatus(QWidget *fallback)
    : m_status(fallback), m_previous(GpsClient::instance().status())
{
    GpsClient::instance().setStatus(&m_status);
}

ScopedGpsStatus::~ScopedGpsStatus()
{
    GpsClient::instance().setStatus(m_previous);
}

} // namespace vanto
