#include "DemoUploadSettings.h"

#include <QSettings>

namespace vanto::admin {

void writeDemoUploadSettings(QSettings &s)
{
    s.setValue(QStringLiteral("Upload/Host"), QStringLiteral("127.0.0.1"));
    s.setValue(QStringLiteral("Upload/Port"), DemoUploadPort);
    s.setValue(QStringLiteral("Upload/User"), QStringLiteral("vanto"));
    s.setValue(QStringLiteral("Upload/Password"), QStringLiteral("demo-upload"));
    s.setValue(QStringLiteral("Upload/ArchivePassword"), QStringLiteral("demo-archive"));
    s.setValue(QStringLiteral("Upload/Passive"), false);
    s.setValue(QStringLiteral("Upload/Tls"), false);
    // The demo shows a finalized day arriving at its FTP server unasked.
    s.setValue(QStringLiteral("Upload/AutoSend"), true);
}

} // namespace vanto::admin
