// The work the start does beside Qt's own: the file opened on the helper
// thread is open for the program's thread afterwards, what went wrong comes
// back to be told there, in the survey's language, and a start that ends
// before handing the file over does not wait for it.

#include "FileDamage.h"
#include "MarkedTranslation.h"
#include "SurveyFixture.h"

#include "app/StartupAhead.h"
#include "backup/OpenSurveyFile.h"
#include "database/DatabaseDamagedError.h"

#include <QFile>
#include <QFontDatabase>

using namespace vanto;

namespace {

class StartupAheadTest : public SurveyFixture
{
protected:
    void SetUp() override
    {
        SurveyFixture::SetUp();
        db->closeConnection();
    }

    // What the attempt made beside threw, as a message; empty when none.
    static QString failureOf(const std::exception_ptr &failure)
    {
        if (!failure)
            return {};
        try {
            std::rethrow_exception(failure);
        } catch (const DatabaseDamagedError &e) {
            return QStringLiteral("damaged: ") + e.message();
        } catch (const DatabaseOpenError &e) {
            return e.message();
        }
        return {};
    }
};

TEST_F(StartupAheadTest, TheFileOpenedBesideIsOpenForTheProgramsThread)
{
    StartupAhead ahead;
    ahead.open(*db);
    ahead.fontsRead();
    EXPECT_FALSE(QFontDatabase::families().isEmpty());
    EXPECT_TRUE(failureOf(ahead.opened()).isEmpty());
    // Asked again, as the program's guard does when the start ends.
    EXPECT_TRUE(failureOf(ahead.opened()).isEmpty());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Groups").toInt(), 2);
    EXPECT_TRUE(FinishOpening(*db, nullptr));
}

TEST_F(StartupAheadTest, WhatWentWrongIsToldOnTheProgramsThreadInTheSurveysLanguage)
{
    struct Case
    {
        const char *name;
        std::function<void(const QString &)> spoil;
        const char *told;
    };
    std::unique_ptr<DEVanto> otherCopy;
    const Case cases[] = {
        {"damaged", [](const QString &file) { ASSERT_TRUE(damage::zeroPagesInTheMiddle(file)); },
         "damaged: \u00bbThe survey file vanto.mdb"},
        {"not a survey file",
         [](const QString &file) {
             QFile f(file);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write(QByteArray(8192, 'x'));
         },
         "\u00bbThe file vanto.mdb in the folder"},
        {"in use by another copy",
         [&otherCopy](const QString &file) {
             otherCopy = std::make_unique<DEVanto>(file);
             otherCopy->openConnection();
         },
         "\u00bbThe survey database vanto.mdb in the folder"},
    };
    const QByteArray whole = damage::bytesOf(path);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.spoil(path);
        MarkedTranslation marked;
        StartupAhead ahead;
        ahead.open(*db);
        const std::exception_ptr failure = ahead.opened();
        EXPECT_TRUE(failureOf(failure).startsWith(QString::fromUtf8(c.told)))
            << failureOf(failure).toStdString();
        // Told there as OpenSurveyFile tells it; a damaged file's offer is
        // declined (no copy was ever taken, so there is none to offer).
        EXPECT_FALSE(FinishOpening(*db, failure));
        ASSERT_EQ(prompts.shown().size(), 1);
        EXPECT_TRUE(prompts.shown().front().text.startsWith(MarkingTranslator::mark()));
        prompts.clear();
        otherCopy.reset();
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(whole);
    }
}

TEST_F(StartupAheadTest, AStartThatEndsBeforeHandingOverTheFileDoesNotWaitForIt)
{
    {
        StartupAhead ahead;
    }
    StartupAhead ahead;
    ahead.fontsRead();
}

} // namespace
