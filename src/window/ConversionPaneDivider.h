#pragma once

#include <QWidget>
#include <optional>

namespace horlune {

class InterfacePreferences;

// The line between the clocks and the side pane; dragging it resizes the pane, whose width
// it keeps in the "conversionPaneWidth" preference at every step of the drag.
class ConversionPaneDivider : public QWidget {
    Q_OBJECT

public:
    static constexpr double kMinimumWidth = 220;
    static constexpr double kMaximumWidth = 380;
    // The hit area; the line itself is one pixel at its centre.
    static constexpr int kHitWidth = 8;

    explicit ConversionPaneDivider(InterfacePreferences& preferences, QWidget* parent = nullptr);

    // Into the limits; a width that is not a number becomes the default.
    static double clamped(double width);
    // The width when the current drag began; absent between drags.
    std::optional<double> widthAtDragStart() const { return widthAtDragStart_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    InterfacePreferences& preferences_;
    std::optional<QPointF> pressedAt_;
    std::optional<double> widthAtDragStart_;
};

}  // namespace horlune
