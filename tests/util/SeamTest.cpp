/*
 * Checks the replaceable value a Seam holds: its default, an installed replacement, and the two
 * ways of putting things back. An Override restores one seam when its scope ends, while a
 * SeamSnapshot covers all seams and acts when restore() is called.
 */
#include "util/Seam.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace vanto;

namespace {

struct Greeter
{
    virtual ~Greeter() = default;
    virtual QString hello() const { return "stand-in"; }
};

struct Loud : Greeter
{
    QString hello() const override { return "LOUD"; }
};

TEST(Seam, StartsAtTheDefaultTakesAnInstallAndResets)
{
    Greeter standIn;
    Loud loud;
    Seam<Greeter *> greeter(&standIn);
    EXPECT_EQ(greeter.get()->hello(), "stand-in");
    greeter.install(&loud);
    EXPECT_EQ(greeter.get()->hello(), "LOUD");
    greeter.reset();
    EXPECT_EQ(greeter.get(), &standIn);

    Seam<std::function<int()>> hook;
    EXPECT_FALSE(hook.get()) << "a hook is empty until installed";
    hook.install([] { return 7; });
    EXPECT_EQ(hook.get()(), 7);
}

TEST(Seam, AnOverridePutsBackWhatItFound)
{
    Seam<int> part(1);
    part.install(2);
    {
        Seam<int>::Override three(part, 3);
        EXPECT_EQ(part.get(), 3);
        {
            // Without a value the override changes nothing at first, but still undoes the direct
            // write of 4 below.
            Seam<int>::Override kept(part);
            part.value() = 4;
        }
        EXPECT_EQ(part.get(), 3);
    }
    EXPECT_EQ(part.get(), 2);
}

TEST(Seam, ASnapshotRestoresEverySeamAndResetsThoseMadeSince)
{
    Seam<int> before(10);
    before.install(11);
    // Declared outside the block so that the seam outlives the snapshot and can be checked
    // afterwards.
    std::unique_ptr<Seam<int>> firstUsedInside;
    {
        const SeamSnapshot saved;
        const int seams = SeamSnapshot::count();
        SeamSnapshot::resetAll();
        EXPECT_EQ(before.get(), 10);
        before.install(12);
        firstUsedInside = std::make_unique<Seam<int>>(20);
        firstUsedInside->install(21);
        EXPECT_EQ(SeamSnapshot::count(), seams + 1);
        {
            // Destroyed before the restore, which must therefore not touch it.
            Seam<int> goneBeforeRestore(30);
        }
        saved.restore();
    }
    EXPECT_EQ(before.get(), 11);
    EXPECT_EQ(firstUsedInside->get(), 20) << "back to the value it had before it existed";
}

TEST(Seam, LetsGoOfAValueARestoreReplaces)
{
    QStringList closed;
    // The second argument is called with the value being replaced, here "help" when the snapshot
    // puts the empty string back.
    Seam<QString> window(QString(), [&](QString &w) { closed << w; });
    const SeamSnapshot saved;
    window.install("help");
    saved.restore();
    EXPECT_EQ(closed, QStringList{"help"});
    EXPECT_TRUE(window.get().isEmpty());
    saved.restore();
    EXPECT_EQ(closed, QStringList{"help"}) << "nothing to let go when the value stays";
}

} // namespace
