#pragma once

class QSettings;

namespace vanto::admin {

// The demo's FTP server that tools/run-demo.sh starts on this computer.
constexpr int DemoUploadPort = 2121;

// The [Upload] keys of the demo's vanto.ini: the local FTP server and its
// demo account. These passwords open nothing but that local server; a real
// installation gets its own from the survey staff.
void writeDemoUploadSettings(QSettings &s);

} // namespace vanto::admin
