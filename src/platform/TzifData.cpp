/*
 * Turns the raw bytes of a compiled zone file into a TzifData, or throws std::runtime_error as
 * soon as something does not add up. One cursor runs through the whole buffer: a header gives the
 * counts, the block after it is read by those counts, and each step must leave the cursor exactly
 * where the next begins. From version 2 on, the first block is only stepped over, and a second
 * header, its 64-bit block and the footer supply the result.
 */
#include "TzifData.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace horlune::tz {
namespace {

// Big-endian cursor over bytes it does not own. The integer readers check the remaining length
// before touching the buffer; code that indexes b directly has to call need() first.
struct Reader {
    std::span<const unsigned char> b;
    size_t pos = 0;
    void need(size_t n) const {
        if (pos + n > b.size()) throw std::runtime_error("TZif: truncated");
    }
    uint32_t u32() {
        need(4);
        uint32_t v = (uint32_t(b[pos]) << 24) | (uint32_t(b[pos + 1]) << 16) | (uint32_t(b[pos + 2]) << 8) |
                     uint32_t(b[pos + 3]);
        pos += 4;
        return v;
    }
    int64_t i64() {
        uint64_t hi = u32();
        uint64_t lo = u32();
        return int64_t((hi << 32) | lo);
    }
    // The cast restores the sign: 0xFFFFB9B0 becomes -18000, five hours west.
    int32_t i32() { return int32_t(u32()); }
    uint8_t u8() {
        need(1);
        return b[pos++];
    }
};

struct Header {
    int version;
    uint32_t isutcnt, isstdcnt, leapcnt, timecnt, typecnt, charcnt;
};

Header readHeader(Reader& r) {
    r.need(44);
    if (r.b[r.pos] != 'T' || r.b[r.pos + 1] != 'Z' || r.b[r.pos + 2] != 'i' || r.b[r.pos + 3] != 'f')
        throw std::runtime_error("TZif: bad magic");
    unsigned char v = r.b[r.pos + 4];
    Header h{};
    // A zero byte means version 1, the digits '2' to '9' their own value; anything else, '1'
    // included, is rejected.
    h.version = v == 0 ? 1 : (v >= '2' && v <= '9') ? v - '0' : -1;
    if (h.version < 0) throw std::runtime_error("TZif: bad version");
    // Magic (4), version (1) and reserved bytes (15) are passed over, leaving the six 4-byte
    // counts that complete the 44.
    r.pos += 20;
    h.isutcnt = r.u32();
    h.isstdcnt = r.u32();
    h.leapcnt = r.u32();
    h.timecnt = r.u32();
    h.typecnt = r.u32();
    h.charcnt = r.u32();
    // Transitions refer to types by a single byte, hence at most 256, and at least one type must
    // exist for types[0].
    if (h.typecnt == 0 || h.typecnt > 256 || h.charcnt == 0 || (h.isutcnt && h.isutcnt != h.typecnt) ||
        (h.isstdcnt && h.isstdcnt != h.typecnt))
        throw std::runtime_error("TZif: bad counts");
    return h;
}

// timeSize is the width of a transition time in bytes, 4 or 8. Expects the cursor just past the
// header that gave h.
TzifData readBlock(Reader& r, const Header& h, int timeSize) {
    TzifData d;
    d.version = h.version;
    // Check the whole block's size first so a corrupt count cannot make us allocate gigabytes.
    r.need(size_t(h.timecnt) * (timeSize + 1) + size_t(h.typecnt) * 6 + h.charcnt);
    d.transitions.reserve(h.timecnt);
    for (uint32_t i = 0; i < h.timecnt; ++i)
        d.transitions.push_back(timeSize == 8 ? r.i64() : int64_t(r.i32()));
    for (uint32_t i = 0; i < h.timecnt; ++i) {
        uint8_t idx = r.u8();
        if (idx >= h.typecnt) throw std::runtime_error("TZif: bad type index");
        d.typeIndex.push_back(idx);
    }
    std::vector<uint8_t> abbrIdx;
    for (uint32_t i = 0; i < h.typecnt; ++i) {
        LocalTimeType t;
        t.utoff = r.i32();
        // RFC 8536 keeps offsets within a day either way, with an hour to spare; anything
        // beyond is damage, and would overflow the milliseconds the rules are built in.
        if (t.utoff <= -25 * 3600 || t.utoff >= 26 * 3600)
            throw std::runtime_error("TZif: offset out of range");
        t.isdst = r.u8() != 0;
        abbrIdx.push_back(r.u8());
        d.types.push_back(t);
    }
    r.need(h.charcnt);
    // Copying into a string guarantees a terminator, so an abbreviation without its own NUL still
    // ends here. In "LMT\0EST\0", index 4 yields "EST".
    std::string chars(reinterpret_cast<const char*>(&r.b[r.pos]), h.charcnt);
    r.pos += h.charcnt;
    for (uint32_t i = 0; i < h.typecnt; ++i) {
        if (abbrIdx[i] >= h.charcnt) throw std::runtime_error("TZif: bad abbreviation index");
        d.types[i].abbr = std::string(chars.c_str() + abbrIdx[i]);
    }
    r.need(size_t(h.leapcnt) * (timeSize + 4) + h.isstdcnt + h.isutcnt);
    // Skipped but still counted, since the next header or the footer starts right after.
    r.pos += size_t(h.leapcnt) * (timeSize + 4) + h.isstdcnt + h.isutcnt;  // ignored
    for (size_t i = 1; i < d.transitions.size(); ++i)
        if (d.transitions[i] <= d.transitions[i - 1])
            throw std::runtime_error("TZif: transitions not ascending");
    return d;
}
}  // namespace

TzifData TzifData::parse(std::span<const unsigned char> bytes) {
    Reader r{bytes};
    Header h1 = readHeader(r);
    // Version 1 has no footer, so it stays empty.
    if (h1.version == 1) return readBlock(r, h1, 4);
    // Skip the v1 (32-bit) block.
    size_t v1len = size_t(h1.timecnt) * 5 + size_t(h1.typecnt) * 6 + h1.charcnt + size_t(h1.leapcnt) * 8 +
                   h1.isstdcnt + h1.isutcnt;
    r.need(v1len);
    r.pos += v1len;
    Header h2 = readHeader(r);
    TzifData d = readBlock(r, h2, 8);
    // Footer: "\n<TZ string>\n", mandatory from v2 on. A file cut right after the data block would
    // otherwise pass, and lose every rule after its last listed transition.
    if (r.pos >= bytes.size() || bytes[r.pos] != '\n') throw std::runtime_error("TZif: missing footer");
    size_t b = r.pos + 1;
    size_t e = b;
    while (e < bytes.size() && bytes[e] != '\n') ++e;
    if (e == bytes.size()) throw std::runtime_error("TZif: unterminated footer");
    // An empty footer ("\n\n") gives e == b and is accepted as an empty string.
    d.footer.assign(reinterpret_cast<const char*>(&bytes[b]), e - b);
    return d;
}

TzifData TzifData::readFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    if (!f) throw std::runtime_error("cannot open " + path);
    std::vector<unsigned char> buf((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    // The result holds copies, so buf may go away afterwards.
    return parse(buf);
}
bool TzifData::looksLikeTzif(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    char magic[4] = {};
    // A file shorter than four bytes fails the read and yields false.
    return f.read(magic, 4) && magic[0] == 'T' && magic[1] == 'Z' && magic[2] == 'i' && magic[3] == 'f';
}

}  // namespace horlune::tz
