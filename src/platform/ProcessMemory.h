#pragma once

namespace horlune {

// What the process holds of the system's memory.
class ProcessMemory {
public:
    // Gives back the pages of memory already freed, which the allocator otherwise keeps for
    // later allocations: after start, most of what the font database, the icon theme and the
    // zones' rules were read with.
    static void releaseFreed();
};

}  // namespace horlune
