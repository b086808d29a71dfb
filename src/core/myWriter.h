#pragma once

#include <cstdint>
#include <string>

#include "core/Array.h"
#include "core/dormant/ArrayCast.h"

// Appends big-endian values; numbers are cut to the width written.
class myWriter : public ByteConversions {
public:
    void writeByte(int value) { writeNumber(value, 1); }
    void writeSByte(int value) { writeByte(value); }
    void writeUnsignedByte(int value) { writeByte(value); }
    void write(int value) { writeByte(value); }
    void write(const Bytes& data);
    void writeSByte(const Bytes& data) { write(data); }
    void writeUnsignedByte(const Array<std::uint8_t>& data) { write(ArrayCast::cast(data)); }
    void writeShort(int value) { writeNumber(value, 2); }
    void writeUnsignedShort(int value) { writeShort(value); }
    void writeInt(std::int32_t value) { writeNumber(value, 4); }
    void writeLong(std::int64_t value) { writeNumber(value, 8); }
    void writeBool(bool value) { writeByte(value ? 1 : 0); }
    void writebool(bool value) { writeBool(value); }
    // Throws, having written nothing, for a text too long to be read back.
    void writeUTF(const std::string& text);
    // One byte a character.
    void writeString(const std::string& text);
    void writeSByteUncheck(std::int8_t value) { buffer[posWrite++] = value; }

    void checkLenght(int needed);
    int capacity() const { return buffer.size(); }
    // Empty when nothing was written.
    Bytes getData() const;
    void Close();
    void close() { Close(); }

    // Rewrites a UTF-16 text file as UTF-8.
    static void convertString(const std::string& fromFile, const std::string& toFile);

private:
    static constexpr int kFirstCapacity = 2048;

    void writeNumber(std::int64_t value, int width);

    Bytes buffer = Bytes(kFirstCapacity);
    int posWrite = 0;
};

class DataOutputStream : public myWriter {
public:
    Bytes toByteArray() const { return getData(); }
};
