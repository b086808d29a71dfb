/*
 * Collects text, time, random and byte-reading helpers. replace is built on split, and the
 * readByteArray overloads differ only in where the length comes from before readExactly does the
 * work. Distance and root forward to Res and Math, while random numbers come from a generator of
 * this unit's own.
 */
#include "core/Util.h"

#include "core/DataInputStream.h"
#include "core/Res.h"
#include "core/mRandom.h"
#include "platform/Clock.h"
#include "platform/Text.h"

namespace {

mRandom randomm;

std::string twoDigits(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

template <class Reader>
std::optional<Bytes> readExactly(Reader& reader, int length) {
    // Checked before the buffer is allocated, so a negative or overlong length gives no value and
    // reads nothing.
    if (length < 0 || length > reader.available()) return {};
    Bytes data(length);
    reader.read(data);
    return data;
}

}  // namespace

std::string Util::replace(const std::string& text, const std::string& find, const std::string& replacement) {
    const Array<std::string> pieces = split(text, find);
    // Always present, since split returns at least one piece even for an empty text. With an empty
    // find that piece is the whole text, which comes back unchanged.
    std::string joined = pieces[0];
    for (int i = 1; i < pieces.size(); ++i) joined.append(replacement).append(pieces[i]);
    return joined;
}

Array<std::string> Util::split(const std::string& text, const std::string& separator) {
    // An empty separator would match at start again and again without moving it on, and the loop
    // would never end.
    if (separator.empty()) return {text};
    Array<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t end = text.find(separator); end != std::string::npos; end = text.find(separator, start)) {
        pieces.push_back(text.substr(start, end - start));
        start = end + separator.size();
    }
    // The rest after the last separator is kept even when empty, so "a,b," split at "," gives "a",
    // "b" and "".
    pieces.push_back(text.substr(start));
    return pieces;
}

std::string Util::numberToString(const std::string& number) {
    const bool negative = number.starts_with('-');
    const std::vector<std::string> digits = Text::characters(number.substr(negative ? 1 : 0));
    std::string grouped = negative ? "-" : "";
    std::size_t after = digits.size();
    for (const std::string& digit : digits) {
        grouped += digit;
        // after counts the digits still to come, so a dot falls before each full group of three
        // and none at the end: "-1234567" becomes "-1.234.567".
        if (--after > 0 && after % 3 == 0) grouped += '.';
    }
    return grouped;
}

std::string Util::getTime(int timeRemainS) {
    constexpr int kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;
    const int t = timeRemainS;
    if (t < kMinute) return "00:" + twoDigits(t);
    // Each unit runs one step past its limit before the format changes: 3600 seconds read "60:00"
    // and 3660 read "1h1'", just as 86400 read "24h0'" and 90000 read "1d1h".
    if (t < kHour + kMinute) return twoDigits(t / kMinute) + ":" + twoDigits(t % kMinute);
    if (t < kDay + kHour) return std::to_string(t / kHour) + "h" + std::to_string(t / kMinute % 60) + "'";
    return std::to_string(t / kDay) + "d" + std::to_string(t / kHour % 24) + "h";
}

std::optional<Bytes> Util::readByteArray(myReader& payload) {
    return readExactly(payload, payload.available());
}

std::optional<Bytes> Util::readByteArray(myReader& payload, int length) {
    return readExactly(payload, length);
}

std::optional<Bytes> Util::readByteArray(DataInputStream& stream) {
    // The length prefix takes two bytes. If the length then proves negative or too long, the
    // prefix has already been consumed.
    if (stream.available() < 2) return {};
    return readExactly(stream, stream.readShort());
}

int Util::sqrt(int a) {
    return Math::sqrt(a);
}

int Util::distance(int x1, int y1, int x2, int y2) {
    return Res::distance(x1, y1, x2, y2);
}

int Util::randomNumber(int max) {
    return randomm.nextInt(max);
}

int Util::random(int a, int b) {
    return randomm.random(a, b);
}

void Util::sleep(int time) {
    Clock::sleep(time);
}
