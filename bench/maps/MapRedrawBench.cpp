// Redrawing the main map over a street layer of 200,000 blocks, at the full
// extent and at street level. Only what is in view is read, so the street
// level redraw should cost a small part of the full one.

#include "mapdata/GpkgWriter.h"
#include "mapdata/StudyArea.h"
#include "maps/MapView.h"
#include "maps/gdal/MapData.h"
#include "maps/gdal/MapPainter.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

using namespace vanto;

namespace {

constexpr int Segments = 200000;

// Narrow enough (under 0.1 degrees) that the full extent shows every street;
// the square viewport keeps it so.
const QRectF Bounds(QPointF(-121.79, 38.52), QPointF(-121.70, 38.59));

struct DenseMap
{
    QTemporaryDir dir;
    std::unique_ptr<MapData> data;

    DenseMap()
    {
        mapdata::StudyArea area;
        QPolygonF land;
        land << Bounds.topLeft() << Bounds.topRight() << Bounds.bottomRight() << Bounds.bottomLeft()
             << Bounds.topLeft();
        area.background.append({QStringLiteral("Town"), 4, 1, land});
        mapdata::writeWithStreets(area, mapdata::buildDenseStreets(Bounds, Segments),
                                  QDir(dir.path()).filePath(QLatin1String(MapData::FileName)));
        data = MapData::open(dir.path());
    }
};

DenseMap &denseMap()
{
    static DenseMap map;
    return map;
}

void redraw(benchmark::State &state, double width)
{
    const MapData &data = *denseMap().data;
    MapView view;
    view.setDataExtent(data.extent());
    view.setViewport(QSize(800, 800));
    if (width > 0)
        view.setExtent(MapExtent::around(view.fullExtent().centre(), width, width * 1e-3));
    QImage image(view.viewport(), QImage::Format_RGB32);
    MapPainter::Stats stats;
    for (auto _ : state) {
        QPainter p(&image);
        stats = MapPainter::drawLayers(p, view, data);
    }
    state.counters["features"] = stats.features;
    state.counters["width_deg"] = view.extent().width();
}

void BM_RedrawFullExtent(benchmark::State &state)
{
    redraw(state, 0);
}
void BM_RedrawStreetLevel(benchmark::State &state)
{
    redraw(state, 0.005);
}

BENCHMARK(BM_RedrawFullExtent)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawStreetLevel)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    denseMap();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
