/*
 * Checks which copies the rotation keeps and how copies are named and found again. CopiesToKeep
 * works on times alone, so its cases need no files; the naming test fills a temporary folder and
 * reads it back through ListCopies. Both deliver the newest first.
 */
#include "QtPrinters.h"

#include "backup/CopyNames.h"
#include "backup/CopyRotation.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vanto;

namespace {

// "d h:mm", a day of December 2026.
QDateTime at(const char *text)
{
    // Splits at the space and the colon, so "10 9:30" gives 10, 9 and 30: the 10th at 9:30.
    const QStringList p =
        QString::fromLatin1(text).split(QRegularExpression(QStringLiteral("[ :]")));
    return QDateTime(QDate(2026, 12, p[0].toInt()), QTime(p[1].toInt(), p[2].toInt()));
}

QList<QDateTime> times(std::initializer_list<const char *> texts)
{
    QList<QDateTime> out;
    for (const char *t : texts)
        out.append(at(t));
    return out;
}

struct RotationCase
{
    const char *name;
    std::initializer_list<const char *> taken;
    std::initializer_list<const char *> kept; // newest first
};

TEST(CopyRotation, KeepsTheLatestTwoThenOneADayUpToSeven)
{
    // In the case with a login and an exit a day, 10 9:30 and 10 9:00 are the latest two; the
    // newest of the 9th back to the 5th add five more, which makes seven. The day of the latest
    // two may still give a third copy, as 10 10:00 does in the case with five a day.
    const RotationCase cases[] = {
        {"none", {}, {}},
        {"fewer than seven, on one day",
         {"10 9:00", "10 12:00", "10 18:00"},
         {"10 18:00", "10 12:00", "10 9:00"}},
        {"five a day: the latest two, then the newest of each day",
         {"9 8:00", "9 9:00", "9 10:00", "10 8:00", "10 9:00", "10 10:00", "10 11:00", "10 12:00"},
         {"10 12:00", "10 11:00", "10 10:00", "9 10:00"}},
        {"one a day for ten days: the latest seven days",
         {"1 9:00", "2 9:00", "3 9:00", "4 9:00", "5 9:00", "6 9:00", "7 9:00", "8 9:00", "9 9:00",
          "10 9:00"},
         {"10 9:00", "9 9:00", "8 9:00", "7 9:00", "6 9:00", "5 9:00", "4 9:00"}},
        {"order given does not matter",
         {"3 9:00", "1 9:00", "2 9:00"},
         {"3 9:00", "2 9:00", "1 9:00"}},
        {"a login and an exit a day over nine days",
         {"2 9:00", "2 9:30", "3 9:00", "3 9:30", "4 9:00", "4 9:30", "5 9:00", "5 9:30", "6 9:00",
          "6 9:30", "7 9:00", "7 9:30", "8 9:00", "8 9:30", "9 9:00", "9 9:30", "10 9:00",
          "10 9:30"},
         {"10 9:30", "10 9:00", "9 9:30", "8 9:30", "7 9:30", "6 9:30", "5 9:30"}},
    };
    for (const RotationCase &c : cases) {
        SCOPED_TRACE(c.name);
        // The lists are compared place by place, so the order newest first is checked along with
        // the choice.
        EXPECT_EQ(CopiesToKeep(times(c.taken)), times(c.kept));
    }
}

TEST(CopyNames, ACopysNameCarriesItsTimeAndOtherFilesAreNotCopies)
{
    QTemporaryDir dir;
    const QString survey = dir.filePath("vanto.mdb");
    const QDateTime taken(QDate(2026, 12, 15), QTime(10, 40, 32));
    EXPECT_EQ(CopyFileName(survey, taken), "vanto-2026-12-15_10-40-32.mdb");
    EXPECT_EQ(DamagedFileName(survey, taken), "vanto-damaged-2026-12-15_10-40-32.mdb");
    EXPECT_EQ(CopiesFolder(survey), dir.filePath("backups"));

    ASSERT_TRUE(QDir().mkpath(CopiesFolder(survey)));
    // Only the first two names are copies. The others fail by an added ending, a word before the
    // time, another survey's name, a month 13, or no time at all.
    const QStringList files = {"vanto-2026-12-14_09-00-00.mdb",
                               "vanto-2026-12-15_10-40-32.mdb",
                               "vanto-2026-12-15_10-40-32.mdb.part",
                               "vanto-damaged-2026-12-15_10-40-32.mdb",
                               "other-2026-12-16_10-00-00.mdb",
                               "vanto-2026-13-01_00-00-00.mdb",
                               "notes.txt"};
    for (const QString &f : files) {
        // Opening for writing creates an empty file, which is enough here because the copies are
        // told by their names.
        QFile file(QDir(CopiesFolder(survey)).filePath(f));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QList<SurveyCopy> copies = ListCopies(survey);
    ASSERT_EQ(copies.size(), 2);
    // The copy of the 15th was listed second in the names above but comes first here, with its
    // time read back to the second.
    EXPECT_EQ(copies[0].taken, taken);
    EXPECT_EQ(QFileInfo(copies[1].path).fileName(), "vanto-2026-12-14_09-00-00.mdb");
}

} // namespace
