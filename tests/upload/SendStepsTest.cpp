/*
 * Checks the two translations around a send attempt by comparing plain values, with no server
 * involved. One turns a stage and its byte counts into the progress text and bar positions; the
 * other turns the upload settings and file paths into the request for the job.
 */
#include "QtPrinters.h"

#include "upload/SendSteps.h"

#include <gtest/gtest.h>

using namespace vanto;
using namespace vanto::upload;

namespace {

// The progress line and bar for each stage of an attempt.
TEST(SendSteps, WhatTheProgressShows)
{
    const struct
    {
        const char *name;
        Stage stage;
        qint64 sent, total;
        QString text;
        // A list, because one stage can move the bar more than once, as success does with 75 and
        // then 100.
        QList<int> values;
    } cases[] = {
        {"Send Data clicked", Stage::Preparing, 0, 0, "Prepare to send data. Please wait ...", {0}},
        {"packed: the bar only", Stage::Packed, 0, 0, "", {25}},
        {"connected", Stage::Connected, 0, 0, "Connected to survey administrative server.", {50}},
        {"half the archive sent", Stage::Sending, 500, 1000, "", {62}},
        {"all of it sent", Stage::Sending, 1000, 1000, "", {75}},
        {"an empty archive", Stage::Sending, 0, 0, "", {50}},
        {"sent: through 75 to the end",
         Stage::Succeeded,
         0,
         0,
         "File transfered successfully!",
         {75, 100}},
    };
    for (const auto &c : cases) {
        // Sending covers the stretch from 50 to 75. With 500 of 1000 bytes that is 50 + 12.5, cut
        // to 62, and a total of zero stays at 50 instead of dividing by it.
        const Progress p = progressAt(c.stage, c.sent, c.total);
        EXPECT_EQ(p.text, c.text) << c.name;
        EXPECT_EQ(p.values, c.values) << c.name;
    }
    EXPECT_EQ(progressOnFailure(SendJob::Step::Pack), Progress{});
    // A failed connection puts the bar back to 25, the position reached once the archive was
    // packed.
    EXPECT_EQ(progressOnFailure(SendJob::Step::Connect), (Progress{{}, {25}}));
    EXPECT_EQ(progressOnFailure(SendJob::Step::Transfer), Progress{});
}

TEST(SendSteps, TheRequestComesFromTheSettingsBesideTheSurvey)
{
    UploadSettings s;
    s.host = "survey.example.org";
    s.port = 2121;
    s.user = "vanto";
    s.password = "pw";
    s.archivePassword = "zip";
    s.passive = true;
    s.tls = true;
    s.caFile = "/etc/vanto/ca.pem";
    const QString archive = archivePathFor("/data/hh/vanto.mdb", 12, QDate(2029, 5, 9));
    EXPECT_EQ(archive, "/data/hh/Grp_12_9.zip");
    const SendJob::Request r = sendRequest(s, "/data/hh/vanto.mdb", "/tmp/copy.db", archive);
    EXPECT_EQ(r.snapshotFile, "/tmp/copy.db");
    EXPECT_EQ(r.archivePath, archive);
    EXPECT_EQ(r.archivePassword, "zip");
    // The log belongs beside the survey file, not beside the temporary copy in /tmp.
    EXPECT_EQ(r.logPath, "/data/hh/log.txt");
    EXPECT_EQ(r.target.host, "survey.example.org");
    EXPECT_EQ(r.target.port, 2121);
    EXPECT_EQ(r.target.user, "vanto");
    EXPECT_EQ(r.target.password, "pw");
    EXPECT_TRUE(r.target.passive);
    EXPECT_TRUE(r.target.tls);
    EXPECT_EQ(r.target.caFile, "/etc/vanto/ca.pem");
}

} // namespace
