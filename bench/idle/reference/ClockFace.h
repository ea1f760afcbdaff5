#pragma once
#include <QDateTime>
#include <QPixmap>
#include <QTimeZone>
#include <QWidget>

// One analog face for a time zone: drop-shadow-like disc, 60 ticks,
// 12 numerals, hour/minute/second hands, city name and digital time below.
class ClockFace : public QWidget {
    Q_OBJECT
public:
    ClockFace(const QString& city, const QByteArray& ianaId, QWidget* parent = nullptr);
    void setShowSeconds(bool on) { m_showSeconds = on; }
    // Keep the static layer (shadow, dial, ticks, numerals, city) in a pixmap
    // and only draw hands and the digital time on each tick.
    void setCacheStatic(bool on) {
        m_cache = on;
        m_static = QPixmap();
    }
    // Fixed UTC instant to draw (tests); invalid = use the current time.
    void setFixedUtc(const QDateTime& utc) { m_fixedUtc = utc; }
    QTime localTime() const;  // time shown, in this face's zone
    QSize sizeHint() const override { return {200, 240}; }
    static QRectF dialRect(const QSize& widgetSize);  // where the dial is drawn
protected:
    void paintEvent(QPaintEvent*) override;

private:
    void paintStatic(QPainter& p);
    void paintDynamic(QPainter& p);
    bool m_cache = false;
    QPixmap m_static;
    QString m_city;
    QTimeZone m_tz;
    bool m_showSeconds = true;
    QDateTime m_fixedUtc;
};
