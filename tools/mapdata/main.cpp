// vanto-mapdata: makes the study area's map (GeoPackage) and the demo's GPS
// trips from the catalogue's places. Parses the command line only; the work
// is in the vanto_mapdata library.

#include "GpkgWriter.h"
#include "StudyArea.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>
#include <exception>

using namespace vanto::mapdata;

namespace {

const char *const Usage = "Usage:\n"
                          "  vanto-mapdata DATA_DIR [OUT_DIR]\n"
                          "      Reads DATA_DIR/schema.sql and DATA_DIR/catalogue.sql and writes\n"
                          "      OUT_DIR/study_area.gpkg and OUT_DIR/demo_trips.json\n"
                          "      (OUT_DIR defaults to DATA_DIR/map).\n"
                          "  vanto-mapdata --dense SEGMENTS FILE\n"
                          "      Writes a map whose street layer is a grid of about SEGMENTS\n"
                          "      blocks over the study area's towns.\n";

} // namespace

// The exit code tells a calling script what happened: 0 once the files are written, 2 for a
// command line that fits neither form, 1 when the library throws, with the exception's text on
// stderr.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout), err(stderr);
    const QStringList args = app.arguments().mid(1);
    try {
        // Tested before the general check below, which would turn this form away both for its
        // three arguments and for the leading dash.
        if (args.size() == 3 && args[0] == QLatin1String("--dense")) {
            bool ok = false;
            const int segments = args[1].toInt(&ok);
            // toInt clears ok for text and for numbers too large for an int, but "0" and "-5"
            // convert well, so the range needs its own test.
            if (!ok || segments < 1) {
                err << Usage;
                return 2;
            }
            // Stays empty: no catalogue is read in this form, and the grid is handed over
            // separately.
            StudyArea area;
            writeWithStreets(area, buildDenseStreets(studyAreaBounds(), segments), args[2]);
            return 0;
        }
        // The dash test keeps an incomplete option from passing as a folder: "--dense 500" has two
        // arguments and would otherwise mean DATA_DIR "--dense" and OUT_DIR "500".
        if (args.isEmpty() || args.size() > 2 || args[0].startsWith(QLatin1Char('-'))) {
            err << Usage;
            return 2;
        }
        const QDir data(args[0]);
        const QDir outDir(args.size() > 1 ? args[1] : data.filePath(QStringLiteral("map")));
        // mkpath also makes missing parent folders; a relative path counts from the current
        // directory, not from DATA_DIR.
        if (!outDir.exists() && !QDir().mkpath(outDir.path()))
            throw std::runtime_error("cannot make " + outDir.path().toStdString());
        const QList<Place> places =
            readCataloguePlaces(data.filePath(QStringLiteral("schema.sql")),
                                data.filePath(QStringLiteral("catalogue.sql")));
        const StudyArea area = buildStudyArea(places);
        writeStudyArea(area, outDir.filePath(studyAreaFileName()));
        writeTripsJson(area.trips, outDir.filePath(QStringLiteral("demo_trips.json")));
        out << "Wrote " << area.streets.size() << " streets, " << area.major.size()
            << " major roads, " << area.background.size() << " areas, " << area.plazas.size()
            << " plazas and " << area.trips.size() << " trips to " << outDir.path() << "\n";
        return 0;
    } catch (const std::exception &e) {
        err << "vanto-mapdata: " << e.what() << "\n";
        return 1;
    }
}
