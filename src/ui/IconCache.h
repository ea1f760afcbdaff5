#pragma once

#include <QByteArray>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <functional>

namespace horlune {

// Icons drawn once at the sizes shown and kept on disk between runs. Drawing a dozen small
// symbols from SVG at every start kept the SVG renderer and the icon theme's index in memory
// for the window's lifetime, some 0.6 MiB. What the drawings were made from (the toolkit, this
// build, the icon theme and its index files) names their folder, so that any change of them
// draws afresh in another.
class IconCache {
public:
    IconCache(QString root, QByteArray stamp);

    // Turned on by the application, under its cache folder; off, every icon is drawn.
    static void setRoot(const QString& root);
    static IconCache* shared();
    static QByteArray currentStamp();

    // The drawing `name` (letters, digits, dots, dashes) at `size` device pixels: the kept one,
    // else drawn from `source` and kept.
    QPixmap pixmap(const QString& name, const QSize& size, const std::function<QIcon()>& source);

private:
    void keep(const QString& file, const QPixmap& drawn);

    QString root_;
    QString folder_;
    bool pruned_ = false;
};

}  // namespace horlune
