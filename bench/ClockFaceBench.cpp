// Painting the analog grid's faces each second: eight faces of 200 points into one image,
// with each face's layer of unmoving parts already drawn (the steady state) and drawn afresh.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <memory>
#include <vector>

#include "clocks/AnalogClockView.h"
#include "platform/TimeZoneDatabase.h"

namespace horlune {
namespace {

constexpr int kFaces = 8, kSide = 200, kColumn = kSide + 8;
// Daytime and night-time zones at the instant, so both looks are drawn.
const char* const kZones[kFaces] = {"Europe/London",    "Asia/Tokyo",   "America/New_York", "Europe/Berlin",
                                    "Australia/Sydney", "Asia/Kolkata", "America/Denver",   "Africa/Cairo"};
// 2025-01-15 12:07:30 UTC.
constexpr Instant kStart = 758635650;

struct Canvas {
    QImage image;
    std::vector<QRectF> rects;

    explicit Canvas(qreal dpr)
        : image(QSize(4 * kColumn, 2 * kColumn) * dpr, QImage::Format_ARGB32_Premultiplied) {
        image.setDevicePixelRatio(dpr);
        for (int i = 0; i < kFaces; ++i)
            rects.emplace_back((i % 4) * kColumn + 4, (i / 4) * kColumn + 4, kSide, kSide);
    }
};

std::vector<TimeZone> zones() {
    std::vector<TimeZone> out;
    for (const char* id : kZones) out.push_back(*TimeZoneDatabase::shared().zone(QString::fromLatin1(id)));
    return out;
}

// Arg: device pixels per point.
void BM_EightFacesWarmLayer(benchmark::State& state) {
    Canvas canvas(qreal(state.range(0)));
    std::vector<std::unique_ptr<AnalogClockView>> views;
    for (const TimeZone& zone : zones()) {
        views.push_back(std::make_unique<AnalogClockView>());
        views.back()->setClock(kStart, zone, true);
    }
    {
        QPainter p(&canvas.image);
        for (int i = 0; i < kFaces; ++i) views[i]->paintFace(p, canvas.rects[i]);
    }
    for (auto _ : state) {
        canvas.image.fill(Qt::white);
        QPainter p(&canvas.image);
        for (int i = 0; i < kFaces; ++i) views[i]->paintFace(p, canvas.rects[i]);
    }
    benchmark::DoNotOptimize(canvas.image.constBits());
}
BENCHMARK(BM_EightFacesWarmLayer)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_EightFacesColdLayer(benchmark::State& state) {
    Canvas canvas(qreal(state.range(0)));
    const std::vector<TimeZone> zoneList = zones();
    for (auto _ : state) {
        canvas.image.fill(Qt::white);
        QPainter p(&canvas.image);
        for (int i = 0; i < kFaces; ++i)
            AnalogClockView::paint(p, canvas.rects[i], kStart, zoneList[i], true);
    }
    benchmark::DoNotOptimize(canvas.image.constBits());
}
BENCHMARK(BM_EightFacesColdLayer)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace horlune
