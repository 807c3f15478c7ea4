// Rounding of the regulation: to the nearest integer, halves to the even neighbour.
#pragma once

#include <cstdint>

namespace math {

// num / den rounded to the nearest integer, halves to even; den must be non-zero. Exact for every
// 64-bit input whose products the callers form without overflow.
constexpr int64_t RoundHalfEven(int64_t num, int64_t den) {
    if (den < 0) {
        num = -num;
        den = -den;
    }
    int64_t q = num / den;
    int64_t r = num % den;
    if (r < 0) {  // floor division
        q -= 1;
        r += den;
    }
    if (2 * r > den || (2 * r == den && (q & 1) != 0)) q += 1;
    return q;
}

}  // namespace math
