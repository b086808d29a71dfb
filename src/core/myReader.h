#pragma once

#include <cstdint>
#include <string>

#include "core/Array.h"
#include "core/dormant/ArrayCast.h"

// Reads big-endian values. At the end of the data single bytes read as 0, and anything longer throws.
class myReader : public ByteConversions {
public:
    myReader() = default;
    explicit myReader(Bytes data) : buffer(std::move(data)), open_(true) {}
    // Throws when the pack has no such resource.
    explicit myReader(const std::string& resourceName);

    std::int8_t readSByte();
    std::int8_t readByte() { return readSByte(); }
    std::int8_t readsbyte() { return readSByte(); }
    std::uint8_t readUnsignedByte() { return static_cast<std::uint8_t>(readSByte()); }
    bool readBool() { return readSByte() > 0; }
    bool readbool() { return readBool(); }
    std::int16_t readShort() { return static_cast<std::int16_t>(readNumber(2)); }
    std::uint16_t readUnsignedShort() { return static_cast<std::uint16_t>(readNumber(2)); }
    std::int32_t readInt() { return static_cast<std::int32_t>(readNumber(4)); }
    std::int64_t readLong() { return static_cast<std::int64_t>(readNumber(8)); }
    std::string readUTF();
    std::string readStringUTF() { return readUTF(); }
    std::string readString() { return readUTF(); }

    // 0 to 255, or -1 at the end.
    int read();
    // Both pad with 0 past the end.
    int read(Bytes& data);
    void read(Bytes& data, int offset, int length);
    // Does nothing unless the whole array can be filled.
    void readFully(Bytes& data);

    // Negative after a failed read.
    int available() const { return buffer.size() - posRead; }
    int getPostRead() const { return posRead; }
    void mark(int /*readlimit*/) { posMark = posRead; }
    void reset() { posRead = posMark; }
    void Close();
    void close() { Close(); }

private:
    std::uint64_t readNumber(int width);

    Bytes buffer;
    int posRead = 0;
    int posMark = 0;
    bool open_ = false;
};

using InputStream = myReader;
