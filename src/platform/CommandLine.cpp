/*
 * Scans the arguments in order and answers the first version or help option it meets, so "--help
 * --version" prints only the help.
 */
#include "CommandLine.h"

#include <cstdio>
#include <cstring>

namespace horlune {

const char* CommandLine::version() {
    return HORLUNE_VERSION;
}

std::optional<int> CommandLine::answer(int argc, char* argv[], const char* program, const char* description) {
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (std::strcmp(arg, "--") == 0) break;
        if (std::strcmp(arg, "--version") == 0) {
            std::printf("%s %s\n", program, version());
            // Flushing here brings out a failed write, such as to a full disk, as exit code 1.
            return std::fflush(stdout) == 0 ? 0 : 1;
        }
        if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
            std::printf(
                "Usage: %s [OPTION]...\n%s\n\n  -h, --help     show this help and exit\n"
                "      --version  show the version and exit\n",
                program, description);
            return std::fflush(stdout) == 0 ? 0 : 1;
        }
    }
    // Distinct from a held 0, which means the answer was printed.
    return std::nullopt;
}

}  // namespace horlune
