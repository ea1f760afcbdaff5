#pragma once

#include <optional>

namespace horlune {

// The options every executable answers before it makes its Qt application object, so that
// neither needs a display nor a session bus: --version and --help (-h). Anything else is left
// to the program (and to Qt, which takes its own options such as -platform).
class CommandLine {
public:
    CommandLine() = delete;

    // The project's version ("0.1.0"), the one CMake's project() names.
    static const char* version();
    // Prints "<program> <version>" or "Usage: <program> [OPTION]..." and `description` to
    // standard output when argv asks for it, and returns the exit code; nothing when the
    // program is to run. Options after "--" are not read.
    static std::optional<int> answer(int argc, char* argv[], const char* program, const char* description);
};

}  // namespace horlune
