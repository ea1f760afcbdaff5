#include "CachedIconEngine.h"

#include <QGuiApplication>

#include "IconCache.h"

namespace horlune {

CachedIconEngine::CachedIconEngine(QString name, std::function<QIcon()> source)
    : name_(std::move(name)), makeSource_(std::move(source)) {}

const QIcon& CachedIconEngine::source() {
    if (!made_) {
        source_ = makeSource_();
        made_ = true;
    }
    return source_;
}

QPixmap CachedIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    IconCache* cache = IconCache::shared();
    // Other looks are the style's work on the drawing, asked for rarely.
    if (!cache || mode != QIcon::Normal || state != QIcon::Off)
        return source().pixmap(size, 1.0, mode, state);
    // A theme may draw a symbol mirrored for right-to-left text, as arrows are.
    const QString name = QGuiApplication::isRightToLeft() ? name_ + QStringLiteral("-rtl") : name_;
    return cache->pixmap(name, size, [this] { return source(); });
}

QSize CachedIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State) {
    return size;
}

QIconEngine* CachedIconEngine::clone() const {
    return new CachedIconEngine(name_, makeSource_);
}

QString CachedIconEngine::key() const {
    return QStringLiteral("horlune.cached");
}

bool CachedIconEngine::isNull() {
    return false;
}

}  // namespace horlune
