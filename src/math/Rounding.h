// Rounding of the regulation: to the nearest integer, halves to the even neighbour.
#pragma once

#include <cstdint>

namespace math {

// 1 when the floor quotient q with remainder r (0 <= r < den) rounds up, halves to even. Bitwise,
// not short-circuit: whether a remainder is past the half is chance, so it is not branched on.
constexpr int64_t HalfEvenCarry(int64_t q, int64_t r, int64_t den) {
    return static_cast<int64_t>((2 * r > den) | ((2 * r == den) & ((q & 1) != 0)));
}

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
    return q + HalfEvenCarry(q, r, den);
}

// RoundHalfEven(num, den) for a num and den that move by small steps from one call to the next,
// as the meters do from spin to spin: the quotient and remainder of the previous call are carried
// forward by a few additions instead of a division. Results are those of RoundHalfEven for any
// input; inputs that jumped, or a den of 0 or below, take the division.
class TRunningQuotient {
  public:
    int64_t Rounded(int64_t num, int64_t den) {
        if (!Step(num, den)) [[unlikely]] {
            if (den <= 0) return RoundHalfEven(num, den);
            Q_ = num / den;
            R_ = num % den;
            if (R_ < 0) {
                Q_ -= 1;
                R_ += den;
            }
        }
        Num_ = num;
        Den_ = den;
        return Q_ + HalfEvenCarry(Q_, R_, den);
    }

  private:
    // Moves Q_ and R_ to num / den from the previous call; false when that is no small step. The
    // previous call left Num_ = Q_ x Den_ + R_ (0 x 0 + 0 before the first), so the remainder of
    // num by Q_ is R_ + dn - Q_ x dd whatever came before.
    bool Step(int64_t num, int64_t den) {
        constexpr int64_t small = int64_t{1} << 24;
        const int64_t dn = num - Num_, dd = den - Den_;
        // Moves and quotient in -small .. small - 1, checked together: each plus small is below
        // 2 x small exactly when their bitwise or is. Q_ x dd then stays far from overflow.
        const uint64_t spread = static_cast<uint64_t>(dn + small) | static_cast<uint64_t>(dd + small) |
                                static_cast<uint64_t>(Q_ + small);
        if ((spread >= static_cast<uint64_t>(2 * small)) | (den <= 0)) return false;
        // num = Q x den + (R + dn - Q x dd); bring the remainder back into 0..den - 1. One step
        // either way covers the usual move from one spin to the next; the steps are taken without
        // branches, as which way a spin moves the remainder is chance. A larger move divides.
        int64_t q = Q_, r = R_ + dn - Q_ * dd;
        const int64_t down = r < 0 ? 1 : 0;
        r += down * den;
        q -= down;
        const int64_t up = r >= den ? 1 : 0;
        r -= up * den;
        q += up;
        // 0 <= r < den as one unsigned comparison (den is positive here).
        if (static_cast<uint64_t>(r) >= static_cast<uint64_t>(den)) return false;
        Q_ = q;
        R_ = r;
        return true;
    }

    int64_t Num_ = 0, Den_ = 0, Q_ = 0, R_ = 0;
};

// v clamped to the range of int32_t.
constexpr int32_t Clamp32(int64_t v) {
    return static_cast<int32_t>(v < INT32_MIN ? INT32_MIN : v > INT32_MAX ? INT32_MAX : v);
}

}  // namespace math
