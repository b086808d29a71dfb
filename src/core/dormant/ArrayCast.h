#pragma once

#include <cstdint>
#include <string>

#include "core/Array.h"

// Byte arrays with the same bits in another type.
struct ArrayCast {
    static Bytes cast(const Array<std::uint8_t>& data) { return std::vector<std::int8_t>(data.begin(), data.end()); }
    static Array<std::uint8_t> cast(const Bytes& data) { return std::vector<std::uint8_t>(data.begin(), data.end()); }
    // Each byte is sign-extended.
    static std::u16string ToCharArray(const Bytes& data) { return {data.begin(), data.end()}; }
};
