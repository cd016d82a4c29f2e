// Every window of the program at the smallest screen it is made for
// (1024x768), in each language it comes in: no label, button, check box,
// option, group title or column heading may cut its text, and every window
// lies wholly on the screen with its title bar.
#include "ProgramWindows.h"
#include "OnScreen.h"
#include "TextFit.h"

#include <QWidget>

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
        const QString off = offScreen(window);
        if (!off.isEmpty())
            noteOnce(offscreen, name + QStringLiteral(": ") + off);
    }

    static void noteOnce(QStringList &list, const QString &line)
    {
        if (!list.contains(line))
            list << line;
    }

    QStringList cuts;
    QStringList offscreen;
};

TEST_P(ProgramWindowsTest, NoWindowCutsATextOrLeavesTheScreen)
{
    openEveryWindow();
    EXPECT_TRUE(cuts.isEmpty()) << cuts.size() << " cut texts:\n"
                                << cuts.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(offscreen.isEmpty()) << offscreen.size() << " windows off the screen:\n"
                                     << offscreen.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, ProgramWindowsTest, ::testing::Values("en", "es"),
                         [](const auto &info) { return std::string(info.param); });

} // namespace

} // namespace vanto::fit
