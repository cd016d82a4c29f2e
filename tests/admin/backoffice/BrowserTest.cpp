/*
 * Checks the HTML report from the outside: each test collects the demo archives into a SQLite
 * store, then runs the admin executable as a child process to write the pages. One test opens the
 * pages in headless Chromium, looks at the screenshots and compares the events drawn for one day
 * with a count taken straight from the store file. The other asks for the report in Spanish and
 * searches the written files for translated texts. The store must be filled before the tool runs,
 * since the report is made from it.
 */
#include "BackOfficeFixture.h"

#include "admin/backoffice/Collect.h"
#include "database/Sqlite.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

using namespace vanto::admin;

namespace {

// Chromium as the test machine runs it: headless, in a profile of its own,
// with nothing that would reach a network by itself.
QByteArray chromium(const QTemporaryDir &profile, const QStringList &args)
{
    QProcess p;
    // Standard output must hold the page alone, because the caller searches it; Chromium's
    // messages are kept apart for the failure text below.
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.start(QStringLiteral("chromium"),
            QStringList{
                QStringLiteral("--headless"), QStringLiteral("--no-sandbox"),
                QStringLiteral("--disable-gpu"), QStringLiteral("--disable-quic"),
                QStringLiteral("--no-first-run"), QStringLiteral("--disable-background-networking"),
                QStringLiteral("--disable-component-update"), QStringLiteral("--disable-sync"),
                QStringLiteral("--user-data-dir=") + profile.path()} +
                args);
    // Also false when Chromium could not be started at all, so a missing browser ends here too.
    if (!p.waitForFinished(120000)) {
        p.kill();
        // Waits for the killed process to be gone before QProcess is destroyed.
        p.waitForFinished();
        ADD_FAILURE() << "chromium did not finish: " << args.join(' ').toStdString();
        return {};
    }
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return p.readAllStandardOutput();
}

// The tool's exit status; what it said on standard error goes to the test's.
int runAdmin(const QStringList &args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QStringLiteral(VANTO_ADMIN_EXE), args);
    // -1 stands for a tool that did not start or did not finish in two minutes. The tests expect 0
    // or 1, so it matches neither.
    if (!p.waitForFinished(120000))
        return -1;
    return p.exitCode();
}

// A picture with something drawn: many colours, not one background.
int colourCount(const QString &png)
{
    const QImage image(png);
    QSet<QRgb> colours;
    // Looks at every third pixel of every third row, about a ninth of the picture. An image that
    // cannot be read has height 0 and gives 0 colours, which fails the caller's check for more
    // than 20.
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}

int countOn(const QString &surveyFile, const QString &sql)
{
    vanto::Connection db;
    db.open(surveyFile);
    vanto::Statement st(db, sql);
    return st.step() ? st.raw(0).toInt() : -1;
}

} // namespace

// The demo's report in a real browser: the pages load offline and draw; what
// Chromium built from the household page holds, for one member and day, one
// final event per current final row of the store.
TEST_F(BackOfficeFixture, ReportAsChromiumDrawsIt)
{
    const QString store = QStringLiteral("sqlite:") + path(QStringLiteral("survey.sqlite"));
    // The store is a temporary that is closed at the end of this statement, before the tool opens
    // the same SQLite file from another process.
    ASSERT_EQ(collectArchives(demoArchives(), ArchivePassword, *openStore(store))
                  .count(CollectResult::Kind::Loaded),
              3);
    const QString out = path(QStringLiteral("report"));
    ASSERT_EQ(runAdmin({QStringLiteral("report"), QStringLiteral("--store"), store,
                        QStringLiteral("--out"), out}),
              0);

    const QString shots = QStringLiteral(VANTO_SCREENSHOT_DIR);
    ASSERT_TRUE(QDir().mkpath(shots));
    const struct
    {
        QString page;
        QString png;
        QString size;
    } pages[] = {{QStringLiteral("index.html"), QStringLiteral("report-overview.png"),
                  QStringLiteral("1024,900")},
                 {QStringLiteral("household-103.html"), QStringLiteral("report-household.png"),
                  QStringLiteral("1024,1100")}};
    for (const auto &p : pages) {
        // A new profile for each page, so no lock or cached state is carried over from the run
        // before.
        QTemporaryDir profile;
        const QString png = QDir(shots).filePath(p.png);
        // The screenshot folder is not the test's temporary one. A picture left there by an
        // earlier run would satisfy the check that the file exists.
        QFile::remove(png);
        chromium(profile,
                 {QStringLiteral("--screenshot=") + png, QStringLiteral("--window-size=") + p.size,
                  QUrl::fromLocalFile(QDir(out).filePath(p.page)).toString()});
        ASSERT_TRUE(QFileInfo::exists(png)) << p.png.toStdString();
        EXPECT_GT(colourCount(png), 20) << p.png.toStdString() << " looks blank";
    }

    // The page as the browser parsed it: member 1's first finalized day.
    QTemporaryDir profile;
    // Chromium prints the document after parsing it and running its scripts, so the counts below
    // cover elements that scripts add.
    const QString dom = QString::fromUtf8(chromium(
        profile, {QStringLiteral("--dump-dom"),
                  QUrl::fromLocalFile(QDir(out).filePath(QStringLiteral("household-103.html")))
                      .toString()}));
    // The page is searched as text, so the order of attributes matters: class must come before
    // data-member here, and data-day before data-status below.
    const qsizetype start = dom.indexOf(
        QRegularExpression(QStringLiteral("<svg class=\"week\"[^>]*data-member=\"1\"")));
    ASSERT_GE(start, 0) << "no week drawn for member 1";
    // Cuts from the opening tag to the first closing tag after it. The day's group is cut the same
    // way, so a group nested inside it would end the cut early.
    const QString week = dom.mid(start, dom.indexOf(QStringLiteral("</svg>"), start) - start);
    const QRegularExpressionMatch finalized =
        QRegularExpression(QStringLiteral("<g data-day=\"(\\d)\" data-status=\"F\"")).match(week);
    ASSERT_TRUE(finalized.hasMatch()) << "no finalized day drawn";
    const qsizetype dayStart = finalized.capturedStart();
    const QString day =
        week.mid(dayStart, week.indexOf(QStringLiteral("</g>"), dayStart) - dayStart);
    const int drawn = int(day.count(QStringLiteral("data-row=\"final\"")));
    // The day comes from the page: if the first finalized group has data-day="2", the query counts
    // the rows with Day = 2.
    const int stored = countOn(
        path(QStringLiteral("survey.sqlite")),
        QStringLiteral("SELECT count(*) FROM Schedule WHERE Household_ID = 103 AND Person_ID = 1 "
                       "AND Day = %1 AND Current = 1 AND Activity_Status = 'F' "
                       "AND Start IS NOT NULL")
            .arg(finalized.captured(1)));
    // Without this, a day with nothing drawn and nothing stored would pass as 0 equal to 0.
    EXPECT_GT(stored, 0);
    EXPECT_EQ(drawn, stored);
}

// The staff's language: the tool's texts and the catalogue's category names.
TEST_F(BackOfficeFixture, ReportInSpanish)
{
    const QString store = QStringLiteral("sqlite:") + path(QStringLiteral("survey.sqlite"));
    collectArchives(demoArchives(), ArchivePassword, *openStore(store));
    const QString out = path(QStringLiteral("informe"));
    ASSERT_EQ(runAdmin({QStringLiteral("report"), QStringLiteral("--store"), store,
                        QStringLiteral("--out"), out, QStringLiteral("--language"),
                        QStringLiteral("es")}),
              0);
    const QString overview =
        QString::fromUtf8(fileBytes(QDir(out).filePath(QStringLiteral("index.html"))));
    EXPECT_TRUE(overview.contains(QStringLiteral("<html lang=\"es\">")));
    EXPECT_TRUE(overview.contains(QStringLiteral("<h1>Avance de la encuesta</h1>")));
    const QString household =
        QString::fromUtf8(fileBytes(QDir(out).filePath(QStringLiteral("household-103.html"))));
    EXPECT_TRUE(household.contains(QStringLiteral("Decisiones respondidas")));
    // The English label must be gone as well, so a page that shows both languages fails.
    EXPECT_FALSE(household.contains(QStringLiteral("Decisions answered")));
    EXPECT_TRUE(household.contains(QStringLiteral(">Compras</span>")));
    // Only status 1 passes: a report written in some other language would give 0, and a tool that
    // hangs gives -1.
    EXPECT_EQ(runAdmin({QStringLiteral("report"), QStringLiteral("--store"), store,
                        QStringLiteral("--out"), out, QStringLiteral("--language"),
                        QStringLiteral("fr")}),
              1);
}
