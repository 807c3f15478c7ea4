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

// RoundHalfEven(num, den) for a num and den that move by small steps from one call to the next,
// as the meters do from spin to spin: the quotient and remainder of the previous call are carried
// forward by a few additions instead of a division. Results are those of RoundHalfEven for any
// input; inputs that jumped, or a den of 0 or below, take the division.
class TRunningQuotient {
  public:
    int64_t Rounded(int64_t num, int64_t den) {
        if (!Step(num, den)) {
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
        return 2 * R_ > den || (2 * R_ == den && (Q_ & 1) != 0) ? Q_ + 1 : Q_;
    }

  private:
    // Moves Q_ and R_ to num / den from the previous call; false when that is no small step.
    bool Step(int64_t num, int64_t den) {
        constexpr int64_t small = int64_t{1} << 24;
        constexpr int max_adjust = 4;
        if (den <= 0 || Den_ <= 0) return false;
        const int64_t dn = num - Num_, dd = den - Den_;
        if (dn < -small || dn > small || dd < -small || dd > small || Q_ < -small || Q_ > small) return false;
        // num = Q x den + (R + dn - Q x dd); bring the remainder back into 0..den - 1.
        int64_t q = Q_, r = R_ + dn - Q_ * dd;
        for (int i = 0; i < max_adjust && r < 0; ++i) {
            r += den;
            --q;
        }
        for (int i = 0; i < max_adjust && r >= den; ++i) {
            r -= den;
            ++q;
        }
        if (r < 0 || r >= den) return false;
        Q_ = q;
        R_ = r;
        return true;
    }

    int64_t Num_ = 0, Den_ = 0, Q_ = 0, R_ = 0;
};

}  // namespace math
