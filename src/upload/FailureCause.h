#pragma once

#include <QString>

namespace vanto {

// Why a send failed, in the few kinds the household and the staff can act
// on. Told apart by libcurl's error code and the FTP server's last reply.
enum class FailureCause
{
    Certificate,    // no secure connection: the certificate, or TLS itself
    AccountRefused, // the user, the password or the account's rights
    Unreachable,    // no server answered, or not in time
    CutOff,         // the transfer began and did not end well
    SizeDiffers     // the server said OK but holds another size
};

// connected: whether the server had taken the login before it failed (the
// transfer step). replyCode: the server's last FTP reply, 0 when none.
FailureCause classifyFailure(bool connected, int curlCode, int replyCode);

// An English name for log.txt; the window shows its own translated line.
QString failureCauseName(FailureCause cause);

} // namespace vanto
