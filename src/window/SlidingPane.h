#pragma once

#include <QWidget>

namespace horlune {

// The side pane's frame. Its content keeps the pane's resting width while the pane narrows
// or widens, so that it slides in and out as a block, cut off at the window's edge, instead of
// being squeezed.
class SlidingPane : public QWidget {
    Q_OBJECT

public:
    explicit SlidingPane(QWidget* parent = nullptr);

    // Takes the content as a child; laid out by the pane, not by a layout.
    void setContent(QWidget* content);
    QWidget* content() const { return content_; }
    void setRestingWidth(int width);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeContent();

    QWidget* content_ = nullptr;
    int restingWidth_ = 0;
};

}  // namespace horlune
