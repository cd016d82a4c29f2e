#pragma once

#include <QByteArray>

namespace vanto::admin {

// The data of a WinZip AES entry as stored (salt, password check, encrypted
// data, authentication code), opened: still compressed. keyBytes is 16, 24 or
// 32. Throws ArchiveRejected: "wrong archive password" when the password
// check fails, "damaged archive" when the authentication code does not match.
QByteArray openWinZipAes(const QByteArray &stored, const QByteArray &password, int keyBytes);

} // namespace vanto::admin
