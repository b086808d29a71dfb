#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

// A missing key, a value of another type, or bytes that are no frame. Its text never holds a value.
class RoomError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class RoomObject;
using RoomArray = std::vector<RoomObject>;

// Typed values by key: the payload of every room-server frame.
class RoomObject {
public:
    using Shorts = std::vector<std::int16_t>;
    using Nested = std::shared_ptr<const RoomObject>;
    // In the order of the type tags on the wire.
    using Value = std::variant<bool, std::uint8_t, std::int16_t, std::int32_t, std::int64_t, std::string, Shorts,
                               Nested, RoomArray>;
    using Entries = std::map<std::string, Value>;

    // Each replaces what the key held. Numbers are cut to the width named.
    RoomObject& putBool(const std::string& key, bool value);
    RoomObject& putByte(const std::string& key, int value);
    RoomObject& putShort(const std::string& key, int value);
    RoomObject& putInt(const std::string& key, std::int32_t value);
    RoomObject& putLong(const std::string& key, std::int64_t value);
    RoomObject& putText(const std::string& key, std::string value);
    RoomObject& putShorts(const std::string& key, Shorts value);
    RoomObject& putObject(const std::string& key, RoomObject value);
    RoomObject& putArray(const std::string& key, RoomArray value);
    RoomObject& put(const std::string& key, Value value);

    // Each throws RoomError for a missing key or a value of another type; nothing is converted.
    bool getBool(const std::string& key) const;
    std::uint8_t getByte(const std::string& key) const;
    std::int8_t getSignedByte(const std::string& key) const { return static_cast<std::int8_t>(getByte(key)); }
    std::int16_t getShort(const std::string& key) const;
    std::int32_t getInt(const std::string& key) const;
    std::int64_t getLong(const std::string& key) const;
    const std::string& getText(const std::string& key) const;
    const Shorts& getShorts(const std::string& key) const;
    const RoomObject& getObject(const std::string& key) const;
    const RoomArray& getArray(const std::string& key) const;

    bool has(const std::string& key) const { return entries_.contains(key); }
    void remove(const std::string& key) { entries_.erase(key); }
    const Entries& entries() const { return entries_; }

private:
    template <class Type>
    const Type& get(const std::string& key) const;

    Entries entries_;
};

// Numbers lose their width, and malformed text gets replacement characters.
std::string toJson(const RoomObject& object);
std::string toJson(const RoomArray& array);
