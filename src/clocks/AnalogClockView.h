#pragma once

#include <QPixmap>
#include <QWidget>
#include <memory>
#include <tuple>

#include "platform/Instant.h"
#include "platform/TimeZone.h"
#include "time/ClockTexts.h"

namespace horlune {

// A round clock face with hour, minute and optional second hands, white by day and dark by
// night. The face fills the largest square of the contents rectangle, so contents margins leave
// room around it (its shadow falls into them).
class AnalogClockView : public QWidget {
    Q_OBJECT

public:
    explicit AnalogClockView(QWidget* parent = nullptr);
    ~AnalogClockView() override;

    Instant date() const { return date_; }
    const TimeZone& timeZone() const { return zone_; }
    bool showsSecondHand() const { return showsSecondHand_; }
    void setDate(Instant date);
    void setTimeZone(const TimeZone& zone);
    void setShowsSecondHand(bool shows);
    // All three at once; repaints only what the hands swept, or the face when it changed.
    void setClock(Instant date, const TimeZone& zone, bool showsSecondHand);
    // The same from a reading already made: nothing is computed again.
    void setClock(Instant date, const TimeZone& zone, bool showsSecondHand, const HandAngles& hands,
                  bool isDaytime, const QString& spokenTime);

    // Paints this view's clock into the largest square centred in `rect`, reusing the view's
    // layer of unmoving parts when size, scale, look and font are those it was drawn for.
    void paintFace(QPainter& painter, const QRectF& rect);
    // The same pixels with every part drawn afresh, for screenshots and images.
    static void paint(QPainter& painter, const QRectF& rect, Instant date, const TimeZone& zone,
                      bool showsSecondHand);

    // The time as assistive technologies read it, the face's accessible name.
    QString spokenTime() const;

    QSize sizeHint() const override;

    struct Hands;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return width; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Face side, device scale, sub-pixel phase of the face's corner, daytime, numeral font.
    using LayerKey = std::tuple<double, double, double, double, bool, QString>;

    static void paintWithLayer(QPainter& painter, const QRectF& rect, const HandAngles& angles, bool day,
                               bool showsSecondHand, QPixmap& layer, LayerKey& key, Hands& hands,
                               const QRegion& dirty = {});
    // The pixels the hands cover at either angles, with room for their antialiased edges.
    QRegion handsRegion(const HandAngles& from, const HandAngles& to, bool showsSecondHand) const;

    Instant date_ = 0;
    TimeZone zone_;
    bool showsSecondHand_ = true;
    HandAngles angles_;
    bool day_ = true;
    QString spokenTime_;
    QPixmap layer_;
    LayerKey layerKey_;
    std::unique_ptr<Hands> hands_;
};

}  // namespace horlune
