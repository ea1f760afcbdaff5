#pragma once

#include <QIcon>
#include <QIconEngine>
#include <functional>

#include "PixmapIconEngine.h"

namespace horlune {

// One drawing served from the icon cache when it is on; its source (a theme's icon, a drawing
// of our own) is looked up only when the cache does not have the size asked for.
class CachedIconEngine : public PixmapIconEngine {
public:
    CachedIconEngine(QString name, std::function<QIcon()> source);

    // `size` in device pixels.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    // Drawn at any size.
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;
    bool isNull() override;

private:
    const QIcon& source();

    QString name_;
    std::function<QIcon()> makeSource_;
    QIcon source_;
    bool made_ = false;
};

}  // namespace horlune
