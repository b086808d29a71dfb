#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

namespace bake {

/// Builds a big-endian data file. A value that does not fit its field is refused, never cut.
class Bytes {
public:
    Bytes& int8(std::int64_t value) { return put<std::int8_t>(value); }
    Bytes& uint8(std::int64_t value) { return put<std::uint8_t>(value); }
    Bytes& int16(std::int64_t value) { return put<std::int16_t>(value); }

    const std::string& data() const { return data_; }

private:
    template <typename Field>
    Bytes& put(std::int64_t value) {
        if (!std::in_range<Field>(value)) {
            throw std::runtime_error(std::to_string(value) + " does not fit in " + std::to_string(8 * sizeof(Field)) +
                                     " bits");
        }
        for (int shift = 8 * (sizeof(Field) - 1); shift >= 0; shift -= 8) data_ += static_cast<char>(value >> shift);
        return *this;
    }

    std::string data_;
};

}  // namespace bake
