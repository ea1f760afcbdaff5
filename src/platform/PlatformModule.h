#pragma once

#include <QString>

namespace horlune {

// The app's own modules: features whose libraries are large (the calendar store's, the
// gazetteer's) are built as modules and loaded when first used, so that a start that does
// not need them neither maps nor relocates what they link. They live in a folder at a fixed
// place relative to the executable, the same in the build tree and in an installation.
class PlatformModule {
public:
    PlatformModule() = delete;

    // The folder the modules are loaded from.
    static QString directory();
    // The exported entry `symbol` of the module `fileName` in that folder, loaded once and
    // never unloaded (GLib's types cannot be); null when the module or the entry is missing,
    // with `error` saying why.
    static void* entry(const QString& fileName, const char* symbol, QString* error);

    // The one object of a module whose entry returns it, asked for once; null when the module
    // is missing, with `error` saying why.
    template <typename Module>
    static Module* instance(const QString& fileName, const char* symbol, QString* error) {
        static QString problem;
        static Module* const module = [&] {
            using Entry = Module* (*)();
            const auto found = reinterpret_cast<Entry>(entry(fileName, symbol, &problem));
            return found ? found() : nullptr;
        }();
        if (!module && error) *error = problem;
        return module;
    }
};

}  // namespace horlune
