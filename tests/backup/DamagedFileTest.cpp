/*
 * Damages a survey file on disk and follows what opening it then does: the error raised, the
 * question shown, and the files left afterwards. SetUp leaves one good copy with Ann, a newer
 * survey file with Ann and Bob, and a closed connection. Tests then spoil the file, queue an
 * answer where one is needed, and call OpenSurveyFile or RestoreFromCopy. Ann alone among the
 * members shows that the copy took the file's place.
 */
#include "FileDamage.h"
#include "MarkedTranslation.h"
#include "QtPrinters.h"
#include "SurveyFixture.h"

#include "backup/CopyNames.h"
#include "backup/OpenSurveyFile.h"
#include "backup/RestoreCopy.h"
#include "backup/SurveyCopies.h"
#include "database/DatabaseDamagedError.h"
#include "util/Clock.h"

#include <QDir>
#include <QFile>

using namespace vanto;
using namespace vanto::damage;

namespace {

// The question shows this time as "Monday, 14 December 2026 at 18:05", so the texts expected below
// change with it.
const QDateTime CopyTime(QDate(2026, 12, 14), QTime(18, 5));
const QDateTime Now(QDate(2026, 12, 15), QTime(9, 0));

struct Damage
{
    const char *name;
    // A plain function pointer: it takes free functions and lambdas without captures, and returns
    // false if the damage could not be done.
    bool (*apply)(const QString &path);
};
const Damage Damages[] = {
    {"three pages of zeros in the middle",
     [](const QString &p) { return zeroPagesInTheMiddle(p); }},
    {"cut off at half its length", cutInHalf},
};

// A household whose file was copied last evening, which entered a member
// after that, and whose file was then damaged on the disk.
class DamagedFileTest : public SurveyFixture
{
protected:
    void SetUp() override
    {
        // The order matters: the copy is taken between the two inserts so that it lacks Bob, and
        // the connection is closed before a test writes to the file behind it.
        SurveyFixture::SetUp();
        exec("INSERT INTO Users (Group_ID, Person_ID, First_Name) VALUES (12, 1, 'Ann')");
        takeCopy(CopyTime);
        exec("INSERT INTO Users (Group_ID, Person_ID, First_Name) VALUES (12, 2, 'Bob')");
        db->closeConnection();
        Clock::set(Now);
    }

    void takeCopy(const QDateTime &when)
    {
        // The clock comes first because the copy's name is made from it. startCopy is needed as
        // well, since finishAtExit leaves no copy when none was started before it.
        Clock::set(when);
        SurveyCopies copies(db->ConnectionVanto(), path);
        copies.startCopy();
        copies.finishAtExit();
    }

    QString copyPath(const QDateTime &when) const
    {
        return QDir(CopiesFolder(path)).filePath(CopyFileName(path, when));
    }

    // Holds only while the clock stands at Now, as the damaged file is named after the moment it
    // is put aside.
    QString keptPath() const { return dir.filePath(DamagedFileName(path, Now)); }

    QStringList members()
    {
        QStringList names;
        // Needs an open connection, so a test calls this only after OpenSurveyFile has succeeded.
        auto rs = db->OpenQuery("SELECT First_Name FROM Users ORDER BY Person_ID");
        for (; !rs->isEOF(); rs->moveNext())
            names.append(rs->value(0).toString());
        return names;
    }

    QString openFailure()
    {
        // The prefix "damaged: " tells the two errors apart. Handlers are tried in order, so the
        // one for damage stands first. An empty result means the file opened, and the connection
        // then stays open.
        try {
            db->openConnection();
        } catch (const DatabaseDamagedError &e) {
            return QStringLiteral("damaged: ") + e.message();
        } catch (const DatabaseOpenError &e) {
            return e.message();
        }
        return QString();
    }
};

TEST_F(DamagedFileTest, ADamagedFileIsToldAsDamagedNotAsForeign)
{
    const QByteArray whole = bytesOf(path);
    for (const Damage &d : Damages) {
        SCOPED_TRACE(d.name);
        ASSERT_TRUE(d.apply(path));
        const QString msg = openFailure();
        EXPECT_TRUE(msg.startsWith("damaged: The survey file vanto.mdb in the folder"))
            << (msg).toStdString();
        EXPECT_FALSE(msg.contains("not a Vanto survey database")) << (msg).toStdString();
        // Opening for writing empties the file first, so the whole bytes replace the damaged ones.
        // The file is closed at the end of the round, before the next damage is done.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(whole);
    }
    EXPECT_TRUE(openFailure().isEmpty()) << "the whole file opens again";
}

TEST_F(DamagedFileTest, AcceptingTheOfferPutsTheLatestGoodCopyInPlaceAndKeepsTheDamagedFile)
{
    for (const Damage &d : Damages) {
        SCOPED_TRACE(d.name);
        // Sets aside the copy, not the survey file, so the second round starts from a file that
        // already lacks Bob. The members expected are the same in both rounds.
        ASSERT_TRUE(QFile::copy(copyPath(CopyTime), path + ".good"));
        ASSERT_TRUE(d.apply(path));
        const QByteArray damaged = bytesOf(path);
        prompts.clear();
        // The answer is queued beforehand because the question is asked and answered inside
        // OpenSurveyFile.
        prompts.answer(MsgAnswer::Yes);

        ASSERT_TRUE(OpenSurveyFile(*db));
        ASSERT_EQ(prompts.shown().size(), 1);
        const auto &box = prompts.shown().first();
        EXPECT_EQ(box.buttons, MsgButtons::YesNo);
        EXPECT_EQ(box.title, "Damaged Survey File");
        for (const char *part :
             {"is damaged", "Monday, 14 December 2026 at 18:05", "must be entered again",
              "kept beside it", "Go back to that copy now?"})
            EXPECT_TRUE(box.text.contains(part)) << part << "\n" << (box.text).toStdString();

        EXPECT_TRUE(db->isConnectionOpen());
        EXPECT_EQ(members(), QStringList{"Ann"}) << "the household's data as of the copy";
        EXPECT_EQ(bytesOf(keptPath()), damaged) << "the damaged file is kept as it was";
        EXPECT_TRUE(QFile::exists(copyPath(CopyTime))) << "the copy stays among the copies";
        EXPECT_TRUE(QFile(dir.filePath("log.txt")).size() > 0);

        // Back to the state before the damage for the next case.
        db->closeConnection();
        // The clock does not move, so both rounds put the damaged file aside under the same name.
        // The restored file must go as well, since QFile::rename does not replace an existing
        // file.
        QFile::remove(keptPath());
        QFile::remove(path);
        ASSERT_TRUE(QFile::rename(path + ".good", path));
    }
}

TEST_F(DamagedFileTest, DecliningTheOfferChangesNothing)
{
    ASSERT_TRUE(zeroPagesInTheMiddle(path));
    const QByteArray damaged = bytesOf(path);
    prompts.answer(MsgAnswer::No);
    EXPECT_FALSE(OpenSurveyFile(*db));
    EXPECT_EQ(prompts.shownTitles(), QStringList{"Damaged Survey File"});
    EXPECT_EQ(bytesOf(path), damaged);
    // Only files are listed, so the folder of copies does not appear. A damaged file put aside
    // would show up here as a third name.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"log.txt", "vanto.mdb"}));
}

TEST_F(DamagedFileTest, WithoutAGoodCopyTheDamageIsToldWithoutAnOffer)
{
    ASSERT_TRUE(cutInHalf(path));
    // The only copy is damaged as well.
    ASSERT_TRUE(zeroPagesInTheMiddle(copyPath(CopyTime)));
    EXPECT_FALSE(OpenSurveyFile(*db));
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown().first().buttons, MsgButtons::Ok);
    EXPECT_TRUE(prompts.lastText().contains("is damaged")) << (prompts.lastText()).toStdString();
    EXPECT_TRUE(prompts.lastText().contains("There is no good copy"))
        << (prompts.lastText()).toStdString();

    // With no folder of copies at all, the message is the same as with a copy that is damaged.
    QDir(CopiesFolder(path)).removeRecursively();
    prompts.clear();
    EXPECT_FALSE(OpenSurveyFile(*db));
    EXPECT_TRUE(prompts.lastText().contains("There is no good copy"))
        << (prompts.lastText()).toStdString();
}

TEST_F(DamagedFileTest, ADamagedNewestCopyIsPassedOverForTheOneBeforeIt)
{
    // Later than 18:05 on the same day, so this copy is the newest and would be first in line if
    // it were whole.
    const QDateTime later(QDate(2026, 12, 14), QTime(21, 40));
    ASSERT_TRUE(QFile::copy(copyPath(CopyTime), copyPath(later)));
    ASSERT_TRUE(zeroPagesInTheMiddle(copyPath(later)));
    ASSERT_TRUE(zeroPagesInTheMiddle(path));
    prompts.answer(MsgAnswer::Yes);
    ASSERT_TRUE(OpenSurveyFile(*db));
    EXPECT_TRUE(prompts.lastText().contains("at 18:05")) << (prompts.lastText()).toStdString();
    EXPECT_EQ(members(), QStringList{"Ann"});
}

TEST_F(DamagedFileTest, AForeignFileIsNeverOfferedACopy)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A good copy still lies in the folder, so the single message without an offer comes from the
    // kind of failure and not from a lack of copies.
    f.write(QByteArray(4096, 'x'));
    f.close();
    EXPECT_FALSE(OpenSurveyFile(*db));
    EXPECT_EQ(prompts.shown().size(), 1);
    EXPECT_TRUE(prompts.lastText().contains("not a Vanto survey database"))
        << (prompts.lastText()).toStdString();
    EXPECT_EQ(bytesOf(path), QByteArray(4096, 'x'));
}

TEST_F(DamagedFileTest, TheDamagedFilesJournalGoesAsideWithIt)
{
    ASSERT_TRUE(zeroPagesInTheMiddle(path));
    // SQLite looks for an unfinished change under this name. Left beside the restored file, the
    // journal could be rolled back into it, although it belongs to the damaged one.
    QFile journal(path + "-journal");
    ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
    journal.write("the damaged file's unfinished change");
    journal.close();

    const RestoreResult r = RestoreFromCopy(copyPath(CopyTime), path);
    ASSERT_TRUE(r.ok) << (r.error).toStdString();
    EXPECT_EQ(r.keptAs, keptPath());
    EXPECT_FALSE(QFile::exists(path + "-journal"));
    EXPECT_EQ(bytesOf(keptPath() + "-journal"), "the damaged file's unfinished change");
    EXPECT_EQ(bytesOf(path), bytesOf(copyPath(CopyTime)));

    // A damaged copy is refused and nothing moves.
    ASSERT_TRUE(zeroPagesInTheMiddle(copyPath(CopyTime)));
    // By now the survey file is the restored one, and a refusal must leave it byte for byte as it
    // is.
    const QByteArray before = bytesOf(path);
    const RestoreResult refused = RestoreFromCopy(copyPath(CopyTime), path);
    EXPECT_FALSE(refused.ok);
    EXPECT_TRUE(refused.error.contains("cannot be used")) << (refused.error).toStdString();
    EXPECT_EQ(bytesOf(path), before);
}

} // namespace

namespace {

TEST_F(DamagedFileTest, EveryTextShownGoesThroughTheTranslation)
{
    MarkedTranslation marked;
    ASSERT_TRUE(zeroPagesInTheMiddle(path));
    // One answer is enough: the first opening asks its question, and the second, with the copies
    // gone, only tells of the damage. Together they bring up both texts.
    prompts.answer(MsgAnswer::No);
    EXPECT_FALSE(OpenSurveyFile(*db));
    QDir(CopiesFolder(path)).removeRecursively();
    EXPECT_FALSE(OpenSurveyFile(*db));
    ASSERT_EQ(prompts.shown().size(), 2);
    for (const auto &box : prompts.shown()) {
        EXPECT_FALSE(MarkedTranslation::untranslated(box.title)) << box.title.toStdString();
        // The text is split at its blank lines so that a single untranslated paragraph is found
        // among translated ones.
        for (const QString &paragraph : box.text.split("\r\n\r\n"))
            EXPECT_FALSE(MarkedTranslation::untranslated(paragraph)) << paragraph.toStdString();
    }
}

} // namespace
