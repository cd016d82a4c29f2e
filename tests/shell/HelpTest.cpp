#include "QtPrinters.h"
#include "ShellFixture.h"

#include "shell/HelpTopics.h"
#include "shell/HelpWindow.h"

#include <QDirIterator>
#include <QFile>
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
        EXPECT_EQ(pageName(HelpTopicUrl(topic)), QStringLiteral("%1.html").arg(topic));
    }
    EXPECT_EQ(HelpTopicUrl(12345), HelpContentsUrl());
    EXPECT_EQ(HelpTopicUrl(-1), HelpContentsUrl());
}

TEST_F(HelpTest, EveryLinkBetweenTopicsLeadsToAPage)
{
    const QRegularExpression href(QStringLiteral("href=\"([^\"]+)\""));
    int pages = 0;
    for (QDirIterator it(QStringLiteral(":/help"), {QStringLiteral("*.html")}); it.hasNext();) {
        const QString path = it.next();
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        const QString html = QString::fromUtf8(f.readAll());
        EXPECT_TRUE(html.contains(QStringLiteral("<title>"))) << path.toStdString();
        for (const auto &m : href.globalMatch(html)) {
            const QString target = m.captured(1).section(QLatin1Char('#'), 0, 0);
            if (target.isEmpty())
                continue;
            EXPECT_TRUE(QFile::exists(QStringLiteral(":/help/") + target))
                << path.toStdString() << " links to missing " << target.toStdString();
        }
        ++pages;
    }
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

    ShowHelpTopic(99999);
    EXPECT_EQ(CurrentHelpWindow(), w) << "one help window at a time";
    EXPECT_EQ(w->currentPage(), HelpContentsUrl());
    control<QToolButton>(w, "CommandBack")->click();
    EXPECT_EQ(pageName(w->currentPage()), "1810.html");

    CloseHelp();
    EXPECT_FALSE(w->isVisible());
}

} // namespace
