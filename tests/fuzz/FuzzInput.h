// Reading a fuzz input field by field: every read past the end gives zeros, so any input is usable.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace fuzz {

class Input {
  public:
    Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    uint8_t U8() { return at_ < size_ ? data_[at_++] : 0; }
    uint16_t U16() {
        const uint16_t lo = U8();
        return static_cast<uint16_t>(lo | (U8() << 8));
    }
    // Everything not read yet.
    std::vector<uint8_t> Rest() {
        std::vector<uint8_t> out(data_ + at_, data_ + size_);
        at_ = size_;
        return out;
    }

  private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

// A finding: the property the target checks does not hold.
[[noreturn]] inline void Violated() { __builtin_trap(); }

}  // namespace fuzz
