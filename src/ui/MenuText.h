#pragma once

#include <QString>

namespace horlune {

// A name shown as it is in a menu item or button: Qt would take its "&" (R&D) for a mnemonic.
inline QString menuLiteral(QString text) {
    return text.replace(u'&', QStringLiteral("&&"));
}

}  // namespace horlune
