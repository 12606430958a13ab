// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FreedMemory.h"

// Any C library header tells which C library this is.
#include <cstdlib>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace tekvino {

void ReturnFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace tekvino
