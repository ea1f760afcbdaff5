/*
 * Recolors a source icon to a single color, keeping its transparency. pixmap() draws the source in
 * its normal mode, tints it, lets the application's style derive the other modes from the tinted
 * result, and remembers it in made_. Sizes and nullness are answered by the source.
 */
#include "TintedIconEngine.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace horlune {

TintedIconEngine::TintedIconEngine(QIcon source, QColor color)
    : source_(std::move(source)), color_(std::move(color)) {}

QPixmap TintedIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    // The color is not part of the key because it is fixed for the engine's lifetime.
    const QString key =
        QStringLiteral("%1x%2/%3/%4").arg(size.width()).arg(size.height()).arg(int(mode)).arg(int(state));
    if (auto it = made_.constFind(key); it != made_.cend()) return *it;
    // Keep the shape, replace the color: symbolic icons come in one grey.
    QPixmap tinted = source_.pixmap(size, 1.0, QIcon::Normal, state);
    if (!tinted.isNull()) {
        QPainter p(&tinted);
        // SourceIn multiplies the fill by the alpha already there: a half-transparent edge pixel
        // takes an opaque color at half strength, and empty pixels stay empty.
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(tinted.rect(), color_);
    }
    // Disabled and selected looks come from the style, as for any icon made of pixmaps.
    if (mode != QIcon::Normal && !tinted.isNull() &&
        qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QStyleOption option;
        option.palette = QApplication::palette();
        tinted = QApplication::style()->generatedIconPixmap(mode, tinted, &option);
    }
    // Bounds the memory by dropping everything at once: the 34th distinct key empties the 33 held,
    // and those are drawn again when asked for.
    if (made_.size() > 32) made_.clear();
    made_.insert(key, tinted);
    return tinted;
}

QSize TintedIconEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    return source_.actualSize(size, mode, state);
}

QList<QSize> TintedIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state) {
    return source_.availableSizes(mode, state);
}

QIconEngine* TintedIconEngine::clone() const {
    return new TintedIconEngine(source_, color_);
}

QString TintedIconEngine::key() const {
    return QStringLiteral("horlune.tinted");
}

bool TintedIconEngine::isNull() {
    return source_.isNull();
}

}  // namespace horlune
