// Errors raised by the engine and everything built on it: exceptions carrying the message text.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

// Any failure of the program; its what() is the text shown to the player or the operator.
class EGameError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An index outside its bounds.
class ERangeError : public EGameError {
public:
    using EGameError::EGameError;
};

// Raises ERangeError unless 0 <= index < count; what names the indexed thing.
inline void CheckIndex(long long index, long long count, const char* what) {
    if (index < 0 || index >= count) {
        throw ERangeError(std::string(what) + " index " + std::to_string(index) + " out of bounds (0.." +
                          std::to_string(count - 1) + ")");
    }
}
