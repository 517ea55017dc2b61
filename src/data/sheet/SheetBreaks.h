#pragma once

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tabiji {

#if defined(__SSE2__)
// The cell and line ends among the sixteen bytes at `c`: bit i is set when byte i
// is a tab or a line feed.
[[gnu::always_inline]] inline uint32_t BreaksOf16(const char* c) {
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(c));
  return static_cast<uint32_t>(_mm_movemask_epi8(_mm_or_si128(
      _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\t')), _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n')))));
}
#endif

}  // namespace tabiji
