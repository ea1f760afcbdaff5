#pragma once

#include <QImage>
#include <QList>

#include "StatusNotifierItem.h"
#include "platform/Instant.h"
#include "platform/TimeZone.h"

namespace horlune {

// The panel item's icon: a plain face with the hour and minute hands of one city's time,
// in the ink of the panel it sits on, so that it reads at the 16 to 32 pixels panels draw.
class PanelIcon {
public:
    enum class Theme { light, dark };  // the panel's, not the window's

    PanelIcon() = delete;

    static constexpr int kSizes[] = {16, 22, 24, 32, 48};

    static QImage render(Instant t, const TimeZone& zone, int size, Theme theme);
    // Every size, as the panel's pixmaps.
    static QList<StatusNotifierItem::Pixmap> pixmaps(Instant t, const TimeZone& zone, Theme theme);
    // ARGB32 in network byte order, as the item's pixmaps are sent.
    static StatusNotifierItem::Pixmap toPixmap(const QImage& image);
};

}  // namespace horlune
