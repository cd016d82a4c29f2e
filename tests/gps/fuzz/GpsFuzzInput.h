#pragma once

#include <cstddef>
#include <cstdint>

// One input of the import fuzzer: read as a trips answer for household 12
// and as a points answer of trace 1, whole and in pieces (which must read
// the same), against the installed data-access
// object. The harness and the corpus test both call it.
void gpsFuzzOneInput(const uint8_t *data, size_t size);
