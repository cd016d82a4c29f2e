/*
 * Checks how a DailyView saves its properties to a map, loads them into another view and reports
 * each change by name. A new view saves an empty map, so properties at their first values are left
 * out. Reading the selection also stores it, so the order of reads and saves matters here.
 */
#include "DailyView.h"
#include "QtPrinters.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// Compares the names together with their order, so moving a key fails as surely as dropping one.
TEST(DailyViewState, KeysInTheirOrder)
{
    EXPECT_EQ(DailyView::persistedKeys(),
              (QStringList{"ActivityDate", "IsTimeScaleFormat", "MinuteHeight", "ForeColor",
                           "Enabled", "BorderStyle", "SelEventID", "SelEventSeq", "DayNumber",
                           "ActivityType", "ToggleViewButton", "Count", "HasConflict",
                           "FinalMinHeight", "Font", "BackColor", "BackStyle"}));
}

TEST(DailyViewState, NewViewSavesNothing)
{
    DailyView view;
    EXPECT_EQ(view.saveState(), QVariantMap());
}

TEST(DailyViewState, RoundTripRestoresTheView)
{
    DailyView saved;
    saved.setActivityDate(QDate(2002, 3, 4));
    saved.setIsTimeScaleFormat(true);
    saved.setMinuteHeight(9);
    saved.setFinalMinHeight(22);
    saved.setForeColor(0x000000FF);
    saved.setEnabledValue(false);
    saved.setBorderStyle(1);
    saved.setDayNumber(3);
    saved.setActivityType(QStringLiteral("F"));
    saved.setToggleViewButton(false);
    saved.setFontValue(QFont(QStringLiteral("Arial"), 10, QFont::Bold));
    saved.setBackColor(0x80000018);
    saved.setBackStyle(0);
    saved.Unselect();
    // The results are dropped on purpose: the read itself stores the current selection, -1 after
    // Unselect, and makes it part of the saved state.
    saved.SelEventID();
    saved.SelEventSeq();
    const QVariantMap state = saved.saveState();
    // Of the 17 keys, Count and HasConflict are absent; this view holds no events.
    EXPECT_EQ(state.size(), 15);
    EXPECT_EQ(state.value("SelEventID"), QVariant(-1));
    EXPECT_FALSE(state.contains("Count"));
    EXPECT_FALSE(state.contains("HasConflict"));

    DailyView loaded;
    // Set up before the load, to show that loading raises no PropertyChanged.
    QSignalSpy notices(&loaded, &DailyView::PropertyChanged);
    loaded.loadState(state);
    EXPECT_EQ(notices.size(), 0);
    // Has to come before SelEventID is read below, since that read replaces the loaded -1 and
    // would change the state.
    EXPECT_EQ(loaded.saveState(), state);
    EXPECT_EQ(loaded.frameCaption(), QStringLiteral("Mon 3/4/02"));
    EXPECT_TRUE(loaded.IsTimeScaleFormat());
    // The height of 60 * 22 = 1320 shows that the loaded FinalMinHeight has reached the layout,
    // not just the property.
    EXPECT_EQ(loaded.hourLabelGeometry(23), QRect(0, 23 * 1320, 615, 1320));
    // Readers answer for any index without throwing.
    EXPECT_EQ(loaded.hourLabelGeometry(24), QRect());
    EXPECT_EQ(loaded.hourLabelGeometry(-1), QRect());
    EXPECT_EQ(loaded.hourLineGeometry(24), QLine());
    EXPECT_EQ(loaded.eventGeometry(1), QRect()) << "no event loaded";
    EXPECT_EQ(loaded.eventGeometry(-1), QRect());
    EXPECT_EQ(loaded.calendarFrameGeometry().y(), 0);
    EXPECT_FALSE(loaded.isEnabled());
    // The loaded selection value is kept until the next read replaces it.
    EXPECT_EQ(loaded.SelEventID(), 0);
}

TEST(DailyViewState, EveryPropertySetIsReportedByName)
{
    const std::vector<std::pair<const char *, QVariant>> sets{
        {"ActivityDate", QDate(2002, 3, 4)},
        {"IsTimeScaleFormat", true},
        {"MinuteHeight", 9},
        {"FinalMinHeight", 22},
        {"ForeColor", 0xFFu},
        {"Enabled", false},
        {"BorderStyle", 1},
        {"BackStyle", 0},
        {"BackColor", 0x80000018u},
        {"Font", QFont(QStringLiteral("Arial"), 9)},
        {"DayNumber", 8},
        {"ActivityType", QStringLiteral("F")},
        {"ToggleViewButton", false},
        {"SelEventID", 4}};
    DailyView view;
    QSignalSpy spy(&view, &DailyView::PropertyChanged);
    for (const auto &[name, value] : sets) {
        // Qt returns false here for a name that is not a declared property, so a misspelt or
        // undeclared one stops the test.
        ASSERT_TRUE(view.setProperty(name, value)) << name;
        ASSERT_EQ(spy.size(), 1) << name;
        // Taking the notice out empties the spy again, so the check for one notice holds for each
        // property in turn.
        EXPECT_EQ(spy.takeFirst().at(0).toString(), QString::fromLatin1(name));
    }
}

} // namespace
