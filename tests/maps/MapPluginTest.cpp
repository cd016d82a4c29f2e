// The map plugin as the program meets it: GDAL stays out of the process
// until a map window opens, and without the plugin the map windows say so.
// This test program links no GDAL itself.

#include "SurveyFixture.h"

#include "maps/MapPlugin.h"
#include "maps/MapSeams.h"
#include "maps/MapWindow.h"
#include "util/ProcSelf.h"
#include "windowkit/ModalRunner.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

using namespace vanto;

namespace {

class MapPluginTest : public SurveyFixture
{
protected:
    void SetUp() override
    {
        SurveyFixture::SetUp();
        setModalRunner([this](QDialog &d) {
            auto *m = qobject_cast<MapWindow *>(&d);
            if (!m)
                return int(QDialog::Rejected);
            ++maps;
            m->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(m));
            m->ActionCancel->trigger();
            m->hide();
            return m->result();
        });
    }
    void TearDown() override
    {
        setMapPluginFile({});
        SurveyFixture::TearDown();
    }

    int maps = 0;
};

TEST_F(MapPluginTest, GdalIsMappedOnlyOnceAMapWindowOpens)
{
    // The program itself, started to its login window on a survey file of
    // its own (the fixture's file is held open).
    QTemporaryDir folder;
    admin::createSurveyFile(folder.filePath("vanto.mdb"), households());
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VANTO_PROBE", "login");
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(folder.path());
    program.start(VANTO_PROGRAM, {});
    ASSERT_TRUE(program.waitForFinished(30000));
    const QString report = QString::fromLatin1(program.readAllStandardOutput());
    EXPECT_TRUE(report.startsWith("probe frmLogin ")) << report.toStdString();
    // Nor the Internet layer and the archive writer, loaded at their first use.
    for (const char *notYet : {" gdal=0", " curl=0", " zip=0"})
        EXPECT_TRUE(report.contains(notYet)) << report.toStdString();

    EXPECT_FALSE(procself::mapsLibrary("libgdal")) << "before any map window";
    double lon = 0, lat = 0;
    const PickedOnMap picked = PickLocationOnMap("Indicate the location of Dentist", lon, lat);
    EXPECT_FALSE(picked);
    EXPECT_EQ(maps, 1);
    EXPECT_TRUE(picked.Cancelled);
    EXPECT_TRUE(procself::mapsLibrary("libgdal")) << "after the map window opened";
}

TEST_F(MapPluginTest, WithoutAUsablePluginTheMapWindowsSayTheMapCannotBeShown)
{
    const QString notAPlugin = dir.filePath("libvanto_map_gdal.so");
    QFile f(notAPlugin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a library");
    f.close();
    const struct
    {
        QString file;
        const char *why;
    } cases[] = {
        {dir.filePath("missing/libvanto_map_gdal.so"), "is not installed"},
        {notAPlugin, "cannot be loaded"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        setMapPluginFile(c.file);
        prompts.clear();
        double lon = 7, lat = 8;
        EXPECT_FALSE(PickLocationOnMap("Indicate the location of Dentist", lon, lat));
        EXPECT_FALSE(ShowTripMap(MapTrip{}));
        EXPECT_EQ(maps, 0) << "no map window is shown";
        EXPECT_EQ(lon, 7);
        EXPECT_EQ(lat, 8);
        ASSERT_EQ(prompts.shown().size(), 2);
        for (const auto &shown : prompts.shown()) {
            EXPECT_EQ(shown.icon, MsgIcon::Warning);
            EXPECT_TRUE(shown.text.startsWith("The map cannot be shown: the map reader"))
                << shown.text.toStdString();
            EXPECT_TRUE(shown.text.contains(QDir::toNativeSeparators(c.file)));
            EXPECT_TRUE(shown.text.contains(c.why)) << shown.text.toStdString();
        }
    }
}

} // namespace
