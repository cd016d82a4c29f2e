// Every window of the program at the smallest screen it is made for
// (1024x768), in each language it comes in: no label, button, check box,
// option, group title or column heading may cut its text, and every window
// lies wholly on the screen with its title bar.
#include "ProgramWindows.h"
#include "OnScreen.h"
#include "QtPrinters.h"
#include "TextFit.h"
#include "windowkit/HelpKey.h"

#include <QWidget>
#include <algorithm>

namespace vanto::fit {

namespace {

class ProgramWindowsTest : public ProgramWindows
{
protected:
    void seen(QWidget &window, const QString &name) override
    {
        keepPicture(window, name);
        for (const QString &cut : cutTexts(&window))
            noteOnce(cuts, name + QStringLiteral(": ") + cut);
        // The window itself, not one of its pages.
        const QString windowName = name.section(QLatin1Char(','), 0, 0);
        if (!hasTopic(window) && !withoutTopic.contains(windowName))
            withoutTopic << windowName;
        const QString off = offScreen(window);
        if (!off.isEmpty())
            noteOnce(offscreen, name + QStringLiteral(": ") + off);
    }

    // F1 finds a topic from the window or from a page or control shown in it.
    static bool hasTopic(QWidget &window)
    {
        if (helpTopicFor(&window) > 0)
            return true;
        const auto shown = window.findChildren<QWidget *>();
        return std::any_of(shown.begin(), shown.end(), [&](const QWidget *w) {
            return w->isVisibleTo(&window) && helpTopicFor(w) > 0;
        });
    }

    static void noteOnce(QStringList &list, const QString &line)
    {
        if (!list.contains(line))
            list << line;
    }

    QStringList cuts;
    QStringList offscreen;
    QStringList withoutTopic;
};

TEST_P(ProgramWindowsTest, NoWindowCutsATextOrLeavesTheScreen)
{
    openEveryWindow();
    EXPECT_TRUE(cuts.isEmpty()) << cuts.size() << " cut texts:\n"
                                << cuts.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(offscreen.isEmpty()) << offscreen.size() << " windows off the screen:\n"
                                     << offscreen.join(QLatin1Char('\n')).toStdString();
}

// F1 opens a topic in every window but these, which the README names.
TEST_P(ProgramWindowsTest, EveryWindowButAFewHasAHelpTopic)
{
    openEveryWindow();
    EXPECT_EQ(withoutTopic,
              QStringList({"Login", "Welcome", "Blocked login", "Local time", "Help", "Split",
                           "Right location", "Interview", "GPS trips", "GPS unit", "Send data"}));
}

INSTANTIATE_TEST_SUITE_P(Languages, ProgramWindowsTest, ::testing::Values("en", "es"),
                         [](const auto &info) { return std::string(info.param); });

} // namespace

} // namespace vanto::fit
