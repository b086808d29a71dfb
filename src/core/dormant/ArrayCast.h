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

// The base through which the streams, the record store and the images offer the same conversion.
struct ByteConversions {
    static std::uint8_t convertSbyteToByte(std::int8_t value) { return static_cast<std::uint8_t>(value); }
    static Array<std::uint8_t> convertSbyteToByte(const Bytes& data) { return ArrayCast::cast(data); }
    static Array<std::uint8_t> convertArrSbyteToArrByte(const Bytes& data) { return ArrayCast::cast(data); }
};
