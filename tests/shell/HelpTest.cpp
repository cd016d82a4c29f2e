/*
 * Checks the help pages in the program's resources and the window that shows them. The page tests
 * go through the topic list and the HTML files, and look up the target of every link as a file.
 * The window tests open a topic by number, move on with the window's buttons and compare the page
 * it reports. The Spanish pages lie in a subfolder under the same file names, and the survey
 * language decides which folder the window reads.
 */
#include "QtPrinters.h"
#include "ShellFixture.h"

#include "util/SurveyLanguage.h"
#include "windowkit/HelpTopics.h"
#include "windowkit/HelpWindow.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QToolButton>

using namespace vanto;

namespace {

class HelpTest : public ShellFixture
{
};

QString pageName(const QUrl &url)
{
    return url.fileName();
}

TEST_F(HelpTest, EveryTopicTheWindowsOpenHasItsOwnPage)
{
    for (int topic : ListedHelpTopics()) {
        EXPECT_TRUE(HasHelpTopic(topic)) << "no page for help topic " << topic;
        // An unknown topic leads to the contents page, so the file name is compared to show that
        // this topic has a page of its own.
        EXPECT_EQ(pageName(HelpTopicUrl(topic)), QStringLiteral("%1.html").arg(topic));
    }
    // Numbers without a page, negative ones too, give the contents and not an empty address.
    EXPECT_EQ(HelpTopicUrl(12345), HelpContentsUrl());
    EXPECT_EQ(HelpTopicUrl(-1), HelpContentsUrl());
}

TEST_F(HelpTest, EveryLinkBetweenTopicsLeadsToAPage)
{
    const QRegularExpression href(QStringLiteral("href=\"([^\"]+)\""));
    int pages = 0;
    // The iterator doesn't enter subfolders, so the Spanish pages are left to their own test.
    for (QDirIterator it(QStringLiteral(":/help"), {QStringLiteral("*.html")}); it.hasNext();) {
        const QString path = it.next();
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        const QString html = QString::fromUtf8(f.readAll());
        EXPECT_TRUE(html.contains(QStringLiteral("<title>"))) << path.toStdString();
        for (const auto &m : href.globalMatch(html)) {
            // Cuts off the anchor: "1810.html#top" gives "1810.html". A link such as "#top" gives
            // an empty text, stays on its page and is passed over. What remains is looked up in
            // the help folder, so a link to a web address would fail here.
            const QString target = m.captured(1).section(QLatin1Char('#'), 0, 0);
            if (target.isEmpty())
                continue;
            EXPECT_TRUE(QFile::exists(QStringLiteral(":/help/") + target))
                << path.toStdString() << " links to missing " << target.toStdString();
        }
        ++pages;
    }
    // The contents page comes on top of the topics, hence more and not equal. This also fails when
    // the folder is empty and the loop had nothing to check.
    EXPECT_GT(pages, ListedHelpTopics().size());
}

TEST_F(HelpTest, TheHelpWindowOpensAtATopicFollowsLinksAndCloses)
{
    QWidget owner;
    InitHelp(&owner);
    ShowHelpTopic(1810);
    HelpWindow *w = CurrentHelpWindow();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->parentWidget(), &owner);
    EXPECT_EQ(pageName(w->currentPage()), "1810.html");
    auto *browser = control<QTextBrowser>(w, "HelpBrowser");
    EXPECT_FALSE(browser->toPlainText().isEmpty());

    // No such topic, so the same window goes on to the contents. That step enters its history, and
    // Back returns to the page before.
    ShowHelpTopic(99999);
    EXPECT_EQ(CurrentHelpWindow(), w) << "one help window at a time";
    EXPECT_EQ(w->currentPage(), HelpContentsUrl());
    control<QToolButton>(w, "CommandBack")->click();
    EXPECT_EQ(pageName(w->currentPage()), "1810.html");

    CloseHelp();
    EXPECT_FALSE(w->isVisible());
}

// The help in Spanish: a page for every English one, with its title and
// links to Spanish pages only, opened by the help window when the survey is
// in Spanish (the English page stays for English).
TEST_F(HelpTest, EveryPageHasASpanishPageTheHelpWindowOpensInSpanish)
{
    const QRegularExpression href(QStringLiteral("href=\"([^\"]+)\""));
    QStringList english;
    for (QDirIterator it(QStringLiteral(":/help"), {QStringLiteral("*.html")}); it.hasNext();)
        english << QFileInfo(it.next()).fileName();
    ASSERT_GT(english.size(), ListedHelpTopics().size());
    for (const QString &page : english) {
        // Adds the page's name to each failure in this round, so the messages below needn't repeat
        // it.
        SCOPED_TRACE(page.toStdString());
        QFile f(QStringLiteral(":/help/es/") + page);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "no Spanish page";
        const QString html = QString::fromUtf8(f.readAll());
        EXPECT_TRUE(html.contains(QStringLiteral("<title>")));
        EXPECT_TRUE(html.contains(QStringLiteral("lang=\"es\"")));
        for (const auto &m : href.globalMatch(html)) {
            const QString target = m.captured(1).section(QLatin1Char('#'), 0, 0);
            if (!target.isEmpty()) {
                // Looked up in the Spanish folder only: a link to a page that exists just in
                // English fails.
                EXPECT_TRUE(QFile::exists(QStringLiteral(":/help/es/") + target))
                    << "links to missing " << target.toStdString();
            }
        }
    }

    // The language is put back however the test ends.
    struct LanguageGuard
    {
        // A failed ASSERT returns from the test at once, but destructors still run. This one runs
        // after that of owner, which is declared later.
        ~LanguageGuard() { overrideSurveyLanguage(QString()); }
    } guard;
    QWidget owner;
    InitHelp(&owner);
    const struct
    {
        const char *language;
        const char *folder;
        const char *heading;
    } cases[] = {{"es", "/help/es/1810.html", "El calendario semanal"},
                 {"en", "/help/1810.html", "The Weekly Calendar"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        overrideSurveyLanguage(QString::fromLatin1(c.language));
        ShowHelpTopic(1810);
        HelpWindow *w = CurrentHelpWindow();
        ASSERT_TRUE(w);
        // The whole path is compared, because the file name is the same in both languages.
        EXPECT_EQ(w->currentPage().path(), QString::fromLatin1(c.folder));
        EXPECT_TRUE(control<QTextBrowser>(w, "HelpBrowser")
                        ->toPlainText()
                        .startsWith(QString::fromUtf8(c.heading)));
        control<QToolButton>(w, "CommandContents")->click();
        // The expected address is asked for while the language is still overridden, as it was when
        // the window opened.
        EXPECT_EQ(w->currentPage(), HelpContentsUrl());
        // Closed in each round, so that the next language starts with help opened anew.
        CloseHelp();
    }
}

} // namespace
