/*
 * Stores typed values by key and prints them as JSON. The put methods return the object so that
 * calls can be chained, and the getters go through get, which throws RoomError for an absent key
 * or another type. For JSON, overloads of jsonOf call each other down through nested objects and
 * arrays, and print turns the result into text.
 */
#include "platform/room/RoomObject.h"

#include <nlohmann/json.hpp>

namespace {

// Takes what the library converts by itself: numbers, bools, texts and Shorts, which become an
// array of numbers.
template <class Plain>
nlohmann::json jsonOf(const Plain& value) {
    return value;
}

// Declared ahead because the overload for Nested calls it; otherwise that call would find only the
// template.
nlohmann::json jsonOf(const RoomObject& object);

nlohmann::json jsonOf(const RoomObject::Nested& nested) {
    return jsonOf(*nested);
}

nlohmann::json jsonOf(const RoomArray& array) {
    // Made an array explicitly, so that an empty one prints as [] and not as null.
    auto json = nlohmann::json::array();
    for (const RoomObject& element : array) json.push_back(jsonOf(element));
    return json;
}

nlohmann::json jsonOf(const RoomObject& object) {
    auto json = nlohmann::json::object();
    for (const auto& [key, value] : object.entries()) {
        json[key] = std::visit([](const auto& held) { return jsonOf(held); }, value);
    }
    return json;
}

std::string print(const nlohmann::json& json) {
    // With -1 the output is one line. Texts arrive from the codec without a check of their
    // encoding, and replace substitutes invalid UTF-8 where the default would throw.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

RoomObject& RoomObject::put(const std::string& key, Value value) {
    // Overwrites an earlier value under the key, even one of another type.
    entries_.insert_or_assign(key, std::move(value));
    return *this;
}

RoomObject& RoomObject::putBool(const std::string& key, bool value) {
    return put(key, value);
}
RoomObject& RoomObject::putByte(const std::string& key, int value) {
    // Keeps the low eight bits: 300 is stored as 44.
    return put(key, static_cast<std::uint8_t>(value));
}
RoomObject& RoomObject::putShort(const std::string& key, int value) {
    // Keeps the low sixteen bits: 40000 is stored as -25536.
    return put(key, static_cast<std::int16_t>(value));
}
RoomObject& RoomObject::putInt(const std::string& key, std::int32_t value) {
    return put(key, value);
}
RoomObject& RoomObject::putLong(const std::string& key, std::int64_t value) {
    return put(key, value);
}
RoomObject& RoomObject::putText(const std::string& key, std::string value) {
    return put(key, std::move(value));
}
RoomObject& RoomObject::putShorts(const std::string& key, Shorts value) {
    return put(key, std::move(value));
}
RoomObject& RoomObject::putArray(const std::string& key, RoomArray value) {
    return put(key, std::move(value));
}

RoomObject& RoomObject::putObject(const std::string& key, RoomObject value) {
    // Copies of the outer object share this nested one, which is why it is const.
    return put(key, std::make_shared<const RoomObject>(std::move(value)));
}

template <class Type>
const Type& RoomObject::get(const std::string& key) const {
    const auto found = entries_.find(key);
    if (found == entries_.end()) throw RoomError("no key \"" + key + "\"");
    // Number types are not converted: what putShort stored, getInt refuses. The reference returned
    // points into this object and must not outlive it.
    const Type* value = std::get_if<Type>(&found->second);
    if (!value) throw RoomError("key \"" + key + "\" has another type");
    return *value;
}

bool RoomObject::getBool(const std::string& key) const {
    return get<bool>(key);
}
std::uint8_t RoomObject::getByte(const std::string& key) const {
    return get<std::uint8_t>(key);
}
std::int16_t RoomObject::getShort(const std::string& key) const {
    return get<std::int16_t>(key);
}
std::int32_t RoomObject::getInt(const std::string& key) const {
    return get<std::int32_t>(key);
}
std::int64_t RoomObject::getLong(const std::string& key) const {
    return get<std::int64_t>(key);
}
const std::string& RoomObject::getText(const std::string& key) const {
    return get<std::string>(key);
}
const RoomObject::Shorts& RoomObject::getShorts(const std::string& key) const {
    return get<Shorts>(key);
}
const RoomObject& RoomObject::getObject(const std::string& key) const {
    // Relies on the pointer not being null, which holds for those made by putObject and by the
    // codec.
    return *get<Nested>(key);
}
const RoomArray& RoomObject::getArray(const std::string& key) const {
    return get<RoomArray>(key);
}

std::string toJson(const RoomObject& object) {
    return print(jsonOf(object));
}
std::string toJson(const RoomArray& array) {
    return print(jsonOf(array));
}
