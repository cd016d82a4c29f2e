/*
 * Checks, row by row, how a failed transfer is sorted into a cause from three facts: whether the
 * attempt had got as far as connected, the libcurl code and the last FTP reply. No network is
 * used.
 */
#include "upload/FailureCause.h"
#include "upload/FtpUpload.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

using vanto::classifyFailure;
using vanto::FailureCause;

// What libcurl and the server said, as the send job sees it when it fails.
TEST(FailureCause, FromLibcurlsCodeTheReplyAndHowFarTheAttemptCame)
{
    struct Case
    {
        const char *name;
        bool connected;
        // A plain int, because the column holds libcurl's codes and also FtpUpload::SizeMismatch,
        // which is the program's own.
        int curl;
        // Zero stands for no reply from the server.
        int reply;
        FailureCause cause;
    };
    // No single column decides the cause. CURLE_UPLOAD_FAILED means AccountRefused with reply 550
    // or 553 but CutOff with 452, and CURLE_OPERATION_TIMEDOUT means Unreachable before the
    // connection but CutOff after it.
    const Case cases[] = {
        {"unknown authority", false, CURLE_PEER_FAILED_VERIFICATION, 234,
         FailureCause::Certificate},
        {"TLS handshake failed", false, CURLE_SSL_CONNECT_ERROR, 234, FailureCause::Certificate},
        {"server will not start TLS", false, CURLE_USE_SSL_FAILED, 500, FailureCause::Certificate},
        {"CaFile unreadable", false, CURLE_SSL_CACERT_BADFILE, 0, FailureCause::Certificate},
        {"password refused", false, CURLE_LOGIN_DENIED, 530, FailureCause::AccountRefused},
        {"user refused", false, CURLE_LOGIN_DENIED, 0, FailureCause::AccountRefused},
        {"account may not store", true, CURLE_UPLOAD_FAILED, 553, FailureCause::AccountRefused},
        {"file refused", true, CURLE_UPLOAD_FAILED, 550, FailureCause::AccountRefused},
        {"folder refused", false, CURLE_REMOTE_ACCESS_DENIED, 550, FailureCause::AccountRefused},
        {"nothing listens", false, CURLE_COULDNT_CONNECT, 0, FailureCause::Unreachable},
        {"no such host", false, CURLE_COULDNT_RESOLVE_HOST, 0, FailureCause::Unreachable},
        {"no FTP server", false, CURLE_WEIRD_SERVER_REPLY, 0, FailureCause::Unreachable},
        {"greeting never came", false, CURLE_OPERATION_TIMEDOUT, 0, FailureCause::Unreachable},
        {"too many users", false, CURLE_COULDNT_CONNECT, 421, FailureCause::Unreachable},
        {"stalled mid-file", true, CURLE_OPERATION_TIMEDOUT, 150, FailureCause::CutOff},
        {"link lost", true, CURLE_SEND_ERROR, 150, FailureCause::CutOff},
        {"server ended the file", true, CURLE_PARTIAL_FILE, 426, FailureCause::CutOff},
        {"server disk full", true, CURLE_UPLOAD_FAILED, 452, FailureCause::CutOff},
        {"stopped", true, CURLE_ABORTED_BY_CALLBACK, 150, FailureCause::CutOff},
        {"short file", true, vanto::FtpUpload::SizeMismatch, 213, FailureCause::SizeDiffers},
    };
    // The row's name is printed on a mismatch, and EXPECT lets the remaining rows run.
    for (const Case &c : cases)
        EXPECT_EQ(classifyFailure(c.connected, c.curl, c.reply), c.cause) << c.name;
}
