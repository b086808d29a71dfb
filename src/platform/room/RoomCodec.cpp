/*
 * Writes and reads the wire format, with all numbers big-endian. A frame is a four-byte payload
 * size, a kind byte and an object; an object is a two-byte count, then for each entry a key with a
 * one-byte length, a tag and the value. A logout is thus 00 00 00 03, 03, 00 00. Writer and Reader
 * mirror each other method by method, so a change to one needs the same change in the other, and
 * each carries one Budget through all nested values of a frame.
 */
#include "platform/room/RoomCodec.h"

#include <limits>

namespace RoomCodec {
namespace {

// One above the value's index in RoomObject::Value.
enum class Tag : std::uint8_t { Bool = 1, Byte, Short, Int, Long, Text, Shorts, Object, Array };

// The kind and an empty object.
constexpr std::size_t kMinPayloadSize = 3;

void require(bool holds, const char* complaint) {
    if (!holds) throw RoomError(complaint);
}

// Keeps the limits on nesting and on the number of values, the same way in both directions.
class Budget {
public:
    // Compared before subtracting, since left_ is unsigned and would wrap. An entry holding an
    // array of three objects with two entries each costs 1 + 3 + 6 = 10.
    void spend(std::size_t values) {
        require(values <= left_, "too many values in a frame");
        left_ -= values;
    }
    static void checkDepth(int depth) { require(depth <= kMaxDepth, "objects nested too deeply"); }

private:
    std::size_t left_ = kMaxValues;
};

class Writer {
public:
    template <class Number>
    void number(Number value) {
        // Highest byte first: 0x0102 is written with shifts 8 and 0, as 01 02. Widening extends
        // the sign, but only the low bytes are written, so a 16-bit -2 becomes FF FE.
        for (int shift = 8 * (sizeof(Number) - 1); shift >= 0; shift -= 8) {
            bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) >> shift));
        }
    }

    void object(const RoomObject& source, int depth) {
        Budget::checkDepth(depth);
        count(source.entries().size());
        for (const auto& [key, held] : source.entries()) {
            text<std::uint8_t>(key);
            // The tag comes from the position in the variant, so reordering the alternatives of
            // RoomObject::Value changes the wire format and must be matched in Tag. Index 3 is
            // written as 4, Int.
            number(static_cast<std::uint8_t>(held.index() + 1));
            std::visit([&](const auto& alternative) { this->value(alternative, depth); }, held);
        }
    }

    std::vector<std::uint8_t> bytes;

private:
    void count(std::size_t values) {
        // Spending first also keeps the cast below lossless: the budget never exceeds 65535, the
        // largest 16-bit count.
        budget_.spend(values);
        number(static_cast<std::uint16_t>(values));
    }

    // Length is the width of the size prefix and so sets the limit: 255 bytes for a key, 65535 for
    // a text.
    template <class Length>
    void text(const std::string& source) {
        require(source.size() <= std::numeric_limits<Length>::max(), "a key or text is too long");
        number(static_cast<Length>(source.size()));
        bytes.insert(bytes.end(), source.begin(), source.end());
    }

    template <class Number>
    void value(Number source, int /*depth*/) {
        number(source);
    }
    void value(const std::string& source, int /*depth*/) { text<std::uint16_t>(source); }
    void value(const RoomObject::Nested& source, int depth) { object(*source, depth + 1); }
    void value(const RoomObject::Shorts& source, int /*depth*/) {
        count(source.size());
        for (const std::int16_t element : source) number(element);
    }
    // An array adds no level of its own: its elements are one deeper than the object that holds
    // it.
    void value(const RoomArray& source, int depth) {
        count(source.size());
        for (const RoomObject& element : source) object(element, depth + 1);
    }

    Budget budget_;
};

class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : rest_(bytes) {}

    bool atEnd() const { return rest_.empty(); }

    template <class Number>
    Number number() {
        std::uint64_t result = 0;
        // Reverses Writer::number: FF FE gathers to 0xFFFE, which the cast turns back into -2. As
        // a bool, any byte but zero is true.
        for (const std::uint8_t byte : take(sizeof(Number))) result = result << 8 | byte;
        return static_cast<Number>(result);
    }

    RoomObject object(int depth) {
        Budget::checkDepth(depth);
        RoomObject result;
        for (std::size_t left = count(); left > 0; --left) {
            // Read in a statement of its own because the order in which arguments are evaluated is
            // unspecified, and the key's bytes come before the value's. A repeated key keeps its
            // last value, but each occurrence spends budget.
            const std::string key = text<std::uint8_t>();
            result.put(key, value(depth));
        }
        return result;
    }

private:
    // Every read goes through here. The check must precede first and subspan, which are undefined
    // beyond the end of the span.
    std::span<const std::uint8_t> take(std::size_t size) {
        require(size <= rest_.size(), "a frame ends inside a value");
        const auto taken = rest_.first(size);
        rest_ = rest_.subspan(size);
        return taken;
    }

    std::size_t count() {
        const std::size_t values = number<std::uint16_t>();
        budget_.spend(values);
        return values;
    }

    template <class Length>
    std::string text() {
        const auto bytes = take(number<Length>());
        return {bytes.begin(), bytes.end()};
    }

    RoomObject::Shorts shorts() {
        // Allocated before the elements are known to be present; the budget bounds it to 65535 of
        // them.
        RoomObject::Shorts result(count());
        for (std::int16_t& element : result) element = number<std::int16_t>();
        return result;
    }

    RoomArray array(int depth) {
        RoomArray result;
        for (std::size_t left = count(); left > 0; --left) result.push_back(object(depth + 1));
        return result;
    }

    RoomObject::Value value(int depth) {
        switch (static_cast<Tag>(number<std::uint8_t>())) {
            case Tag::Bool: return number<bool>();
            case Tag::Byte: return number<std::uint8_t>();
            case Tag::Short: return number<std::int16_t>();
            case Tag::Int: return number<std::int32_t>();
            case Tag::Long: return number<std::int64_t>();
            case Tag::Text: return text<std::uint16_t>();
            case Tag::Shorts: return shorts();
            case Tag::Object: return std::make_shared<const RoomObject>(object(depth + 1));
            case Tag::Array: return array(depth);
        }
        // Reached by a tag byte of 0 or above 9, which matches no case.
        throw RoomError("unknown value type");
    }

    std::span<const std::uint8_t> rest_;
    Budget budget_;
};

void checkPayloadSize(std::size_t size) {
    require(size >= kMinPayloadSize && size <= kMaxPayloadSize, "frame size out of bounds");
}

}  // namespace

std::vector<std::uint8_t> encode(const RoomFrame& frame) {
    Writer payload;
    payload.number(static_cast<std::uint8_t>(frame.kind));
    payload.object(frame.body, 1);
    checkPayloadSize(payload.bytes.size());

    // The payload is built first because its size has to go in front of it.
    Writer whole;
    whole.number(static_cast<std::uint32_t>(payload.bytes.size()));
    whole.bytes.insert(whole.bytes.end(), payload.bytes.begin(), payload.bytes.end());
    // A member of a local is not moved implicitly, so without std::move the bytes would be copied.
    return std::move(whole.bytes);
}

std::size_t payloadSize(std::span<const std::uint8_t, kHeaderSize> header) {
    // Checked before the caller reads the payload: 00 10 00 00 is exactly the largest size, and
    // one more throws.
    const std::size_t size = Reader(header).number<std::uint32_t>();
    checkPayloadSize(size);
    return size;
}

RoomFrame decode(std::span<const std::uint8_t> payload) {
    checkPayloadSize(payload.size());
    Reader reader(payload);
    RoomFrame frame;
    frame.kind = static_cast<RoomFrame::Kind>(reader.number<std::uint8_t>());
    frame.body = reader.object(1);
    // Leftover bytes mean that the size and the contents disagree, so the whole frame is rejected.
    require(reader.atEnd(), "bytes after the frame's object");
    return frame;
}

}  // namespace RoomCodec
