#include "PlatformModule.h"

#include <dlfcn.h>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <mutex>

namespace horlune {

QString PlatformModule::directory() {
    // Beside the running executable, not on the loader's search path: a sanitized build's
    // dlopen would search from the sanitizer runtime instead of from us.
    static const QString dir = QDir::cleanPath(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath() +
                                               u'/' + QStringLiteral(HORLUNE_MODULE_DIR_FROM_BIN));
    return dir;
}

void* PlatformModule::entry(const QString& fileName, const char* symbol, QString* error) {
    static std::mutex lock;
    static QHash<QString, void*> handles;
    std::lock_guard guard(lock);

    const QString path = directory() + u'/' + fileName;
    void* handle = handles.value(path);
    if (!handle) {
        handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
        if (!handle) {
            if (error) *error = QString::fromLocal8Bit(dlerror());
            return nullptr;
        }
        handles.insert(path, handle);
    }
    dlerror();
    void* found = dlsym(handle, symbol);
    if (!found && error) *error = QStringLiteral("%1: no entry %2").arg(path, QLatin1String(symbol));
    return found;
}

}  // namespace horlune
