// Reader for compiled tz database files (RFC 8536, versions 1 to 4). No ICU here.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace horlune::tz {

struct LocalTimeType {
    int32_t utoff = 0;  // seconds east of UTC
    bool isdst = false;
    std::string abbr;
};

struct TzifData {
    int version = 0;
    std::vector<int64_t> transitions;  // UTC seconds since 1970, strictly ascending
    std::vector<uint8_t> typeIndex;    // one per transition
    std::vector<LocalTimeType> types;  // types[0] applies before the first transition
    std::string footer;                // POSIX TZ string, empty when absent

    // Throws std::runtime_error on malformed data. Uses the 64-bit block of v2+ files.
    static TzifData parse(std::span<const unsigned char> bytes);
    static TzifData readFile(const std::string& path);
    // Cheap check of the magic bytes, without parsing.
    static bool looksLikeTzif(const std::string& path);
};

}  // namespace horlune::tz
