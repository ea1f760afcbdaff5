/*
 * Hands freed heap pages back to the system under glibc; elsewhere the call does nothing.
 */
#include "ProcessMemory.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace horlune {

void ProcessMemory::releaseFreed() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace horlune
