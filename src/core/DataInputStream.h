#pragma once

#include <memory>
#include <string>

#include "core/myReader.h"

// A reader over a packaged data file, a byte array or somebody else's reader.
class DataInputStream {
public:
    // `name` starts with "/". Throws when the pack lacks the file.
    explicit DataInputStream(const std::string& name);
    explicit DataInputStream(Bytes data);
    // Reads on in `reader`, which must outlive the stream.
    explicit DataInputStream(myReader& reader) : r(&reader) {}

    // Null when the pack lacks the file.
    static std::unique_ptr<DataInputStream> getResourceAsStream(const std::string& name);
    // The same for other threads: waits until update() has served the request.
    static std::unique_ptr<DataInputStream> _getResourceAsStream(const std::string& name);
    static void update();

    std::int8_t readByte() { return r->readByte(); }
    std::int16_t readShort() { return r->readShort(); }
    std::int32_t readInt() { return r->readInt(); }
    std::int64_t readLong() { return r->readLong(); }
    bool readbool() { return r->readbool(); }
    std::string readUTF() { return r->readUTF(); }
    int read() { return r->readUnsignedByte(); }
    int readUnsignedByte() { return r->readUnsignedByte(); }
    int readUnsignedShort() { return r->readUnsignedShort(); }
    void read(Bytes& data) { r->read(data); }
    void readFully(Bytes& data) { r->read(data); }
    int available() const { return r->available(); }
    void Close() { r->Close(); }
    void close() { Close(); }

private:
    std::unique_ptr<myReader> own_;
    myReader* r;
};
