/*
 * Checks how an event block's properties are saved to a map and loaded back. Saving leaves out
 * values that equal their defaults, and loading puts the default in place of a missing key, so
 * both sides have to agree on the defaults. Loading does not build the captions; that is left to
 * the next setter.
 */
#include "QtPrinters.h"
#include "QuivaEvent.h"

#include <gtest/gtest.h>

namespace {

TEST(QuivaEventState, KeysInTheirOrder)
{
    EXPECT_EQ(QuivaEvent::persistedKeys(),
              (QStringList{"Enabled",     "BegTime",     "EndTime",     "Activity",   "GroupID",
                           "PersonID",    "Location",    "Accompany",   "TravelMode", "BackColor",
                           "ForeColor",   "Font",        "BackStyle",   "EventID",    "EventSeq",
                           "Description", "ToolTipText", "Selected",    "ErrorTime",  "InitialTime",
                           "EventType",   "Duration",    "BorderStyle", "Appearance"}));
}

TEST(QuivaEventState, NewBlockSavesOnlyWhatCreationChanged)
{
    // Creation paints the surface white and draws the block 3-D.
    QuivaEvent block;
    // These two are saved because they differ from the loading defaults, which are 0x8000000E and
    // 0.
    EXPECT_EQ(block.saveState(), (QVariantMap{{"BackColor", 0x00FFFFFFu}, {"Appearance", 1}}));
}

TEST(QuivaEventState, RoundTripKeepsEveryValueAndRecomputesNothing)
{
    QuivaEvent saved;
    saved.setEventType(QStringLiteral("T"));
    // An unknown start sets ErrorTime and is copied to InitialTime. Both computed values are part
    // of the saved state.
    saved.setBegTime(-1);
    saved.setEndTime(500);
    saved.setDuration(25);
    saved.setDescription(QStringLiteral("To work"));
    saved.setTravelMode(QStringLiteral("Bus"));
    saved.setEventID(42);
    saved.setEventSeq(3);
    saved.setSelected(true);
    saved.setBorderStyle(0);
    saved.setAppearance(0);
    saved.setFontValue(QFont(QStringLiteral("Arial"), 7));
    const QVariantMap state = saved.saveState();
    EXPECT_EQ(state.value("ErrorTime"), QVariant(true));
    EXPECT_EQ(state.value("InitialTime"), QVariant(-1));
    EXPECT_FALSE(state.contains("Location"));

    QuivaEvent loaded;
    loaded.loadState(state);
    EXPECT_EQ(loaded.saveState(), state);
    EXPECT_TRUE(loaded.ErrorTime());
    EXPECT_EQ(loaded.InitialTime(), -1);
    EXPECT_EQ(loaded.Font(), QFont(QStringLiteral("Arial"), 7));
    // Captions wait for the next set.
    EXPECT_EQ(loaded.lineText(1), QString());
    EXPECT_EQ(loaded.lineText(4), QString());
    loaded.setBegTime(510);
    EXPECT_EQ(loaded.InitialTime(), 510);
    EXPECT_EQ(loaded.lineText(4), QStringLiteral("08:30 AM Dur: 25"));
}

TEST(QuivaEventState, MissingKeysTakeTheirDefaults)
{
    QuivaEvent block;
    // Values other than the defaults are set first, so the test can tell a reset from a property
    // that was left untouched.
    block.setDescription(QStringLiteral("Sleeping"));
    block.setEventType(QStringLiteral("T"));
    block.loadState({{"Duration", 15}});
    EXPECT_EQ(block.Description(), QString());
    EXPECT_EQ(block.EventType(), QStringLiteral("A"));
    EXPECT_EQ(block.Activity(), QStringLiteral("0"));
    EXPECT_EQ(block.BackColor(), 0x8000000Eu);
    EXPECT_EQ(block.BorderStyle(), 1);
    EXPECT_EQ(block.Appearance(), 0);
    EXPECT_EQ(block.Duration(), 15);
}

} // namespace
