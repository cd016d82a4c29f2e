#include "FailureCause.h"

#include "FtpUpload.h"

#include <curl/curl.h>

namespace vanto {

namespace {

bool isTlsFailure(int code)
{
    switch (code) {
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_USE_SSL_FAILED: // the server would not start TLS
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
        return true;
    default:
        return false;
    }
}

bool isNoServer(int code)
{
    switch (code) {
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_WEIRD_SERVER_REPLY: // something else than FTP answered
        return true;
    default:
        return false;
    }
}

// Replies that refuse the account or its right to store the file.
bool isRefusal(int reply)
{
    return reply == 530 || reply == 532 || reply == 550 || reply == 553;
}

} // namespace

FailureCause classifyFailure(bool connected, int curlCode, int replyCode)
{
    if (curlCode == FtpUpload::SizeMismatch)
        return FailureCause::SizeDiffers;
    if (isTlsFailure(curlCode))
        return FailureCause::Certificate;
    if (curlCode == CURLE_LOGIN_DENIED || curlCode == CURLE_REMOTE_ACCESS_DENIED ||
        isRefusal(replyCode))
        return FailureCause::AccountRefused;
    if (isNoServer(curlCode))
        return FailureCause::Unreachable;
    // Anything else (a time-out, a lost link, a full disk on the server, a
    // stop) is told by how far the attempt came.
    return connected ? FailureCause::CutOff : FailureCause::Unreachable;
}

QString failureCauseName(FailureCause cause)
{
    switch (cause) {
    case FailureCause::Certificate:
        return QStringLiteral("the server's certificate could not be checked");
    case FailureCause::AccountRefused:
        return QStringLiteral("the server refused the account");
    case FailureCause::Unreachable:
        return QStringLiteral("the server could not be reached");
    case FailureCause::CutOff:
        return QStringLiteral("the transfer was cut off");
    case FailureCause::SizeDiffers:
        return QStringLiteral("the server kept a different size");
    }
    return {};
}

} // namespace vanto
