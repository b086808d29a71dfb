/*
 * Stores named records as files in the data folder. On the main thread a save or load touches the
 * disk directly; on another thread it is posted to a hand-off and waits until update, called on
 * the main thread, serves it. Numbers and texts are built on top of saveRMS and loadRMS, with one
 * key sent through KeyStore. Deletions run directly on the calling thread.
 */
#include "core/Rms.h"

#include <charconv>
#include <memory>
#include <stdexcept>

#include "core/CRes.h"
#include "core/HandOff.h"
#include "core/myReader.h"
#include "core/myWriter.h"
#include "platform/Files.h"
#include "platform/KeyStore.h"
#include "platform/Log.h"
#include "platform/Thread.h"

namespace {

constexpr std::string_view kSecretKey = "pass";

// Saves and loads share this hand-off, so either can be turned away because the other is pending.
HandOff handOff({});

// Keys can hold what a server sent, such as a character's name.
bool isFileName(const std::string& key) {
    // The explicit length of 3 keeps the NUL character in the refused set; without it the string
    // would end before the NUL.
    return !key.empty() && key != "." && key != ".." && key.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

std::string pathOf(const std::string& key) {
    if (!isFileName(key)) throw std::invalid_argument("\"" + key + "\" cannot name a record");
    return Rms::GetiPhoneDocumentsPath() + "/" + key;
}

// A key that cannot name a file reads as a missing record, whereas saving under it throws from
// pathOf.
std::optional<Bytes> readRecord(const std::string& key) {
    return isFileName(key) ? Files::read(pathOf(key)) : std::nullopt;
}

void saveThroughMainThread(const std::string& key, const Bytes& data) {
    // The task holds its own copies of key and data, because this thread may give up waiting and
    // return while the task is still posted.
    const auto result = handOff.post(key, [key, data] { Files::write(pathOf(key), data); });
    if (result.kind == HandOff::Result::Busy) {
        Log::plain("Cannot save RMS " + key + " because current is saving " + result.pending);
    } else if (result.kind == HandOff::Result::TimedOut) {
        Log::error("TOO LONG TO SAVE RMS " + key);
    }
}

std::optional<Bytes> loadThroughMainThread(const std::string& key) {
    // Shared with the task, so that one served after this thread stopped waiting still writes into
    // live memory.
    const auto data = std::make_shared<std::optional<Bytes>>();
    const auto result = handOff.post(key, [key, data] { *data = readRecord(key); });
    if (result.kind == HandOff::Result::Served) return *data;
    Log::error(result.kind == HandOff::Result::Busy
                   ? "Cannot load RMS " + key + " because current is loading " + result.pending
                   : "TOO LONG TO LOAD RMS " + key);
    // To the caller, a busy or late hand-off looks the same as a missing record.
    return {};
}

Bytes textRecord(const std::string& text) {
    DataOutputStream out;
    out.writeUTF(text);
    return out.toByteArray();
}

}  // namespace

void Rms::saveRMS(const std::string& key, const Bytes& data) {
    if (Thread::isMain()) {
        Files::write(pathOf(key), data);
    } else {
        saveThroughMainThread(key, data);
    }
}

std::optional<Bytes> Rms::loadRMS(const std::string& key) {
    return Thread::isMain() ? readRecord(key) : loadThroughMainThread(key);
}

void Rms::saveRMSInt(const std::string& key, int value) {
    // The cast keeps only the low eight bits, so 200 is loaded again as -56.
    guarded("saving a record", [&] { saveRMS(key, {static_cast<std::int8_t>(value)}); });
}

int Rms::loadRMSInt(const std::string& key) {
    // An empty record gives -1 too, and a stored -1 cannot be told from a missing record.
    return loadRMS(key).value_or(Bytes()).valueOr(0, -1);
}

void Rms::saveRMSString(const std::string& key, const std::string& text) {
    guarded("saving a record",
            [&] { saveRMS(key, key == kSecretKey ? Bytes(KeyStore::seal(text)) : textRecord(text)); });
}

std::optional<std::string> Rms::loadRMSString(const std::string& key) {
    const std::optional<Bytes> record = loadRMS(key);
    if (!record) return {};
    std::optional<std::string> text;
    guarded("reading the record " + key, [&] {
        // A record under the secret key that is not sealed is read as ordinary text. If reading
        // throws, text stays empty and the caller sees no value.
        text = key == kSecretKey && KeyStore::isSealed(*record) ? KeyStore::open(*record) : myReader(*record).readUTF();
    });
    return text;
}

// Must be called regularly on the main thread, or loads and saves from other threads time out.
void Rms::update() {
    handOff.serve();
}

// Not guarded like the other two deletions, so a failure reaches the caller and leaves the
// remaining files in place.
void Rms::deleteAllRecord() {
    for (const std::string& key : Files::list(GetiPhoneDocumentsPath())) Files::remove(pathOf(key));
}

void Rms::deleteRecordByName(const std::string& key) {
    guarded("deleting a record", [&] { Files::remove(pathOf(key)); });
}

void Rms::deleteRecordCompareToName() {
    guarded("deleting the records", [] {
        for (const std::string& key : Files::list(GetiPhoneDocumentsPath())) {
            if (CRes::CheckDelRMS(key)) Files::remove(pathOf(key));
        }
    });
}

std::string Rms::GetiPhoneDocumentsPath() {
    return Files::dataPath("data");
}

std::string Rms::ByteArrayToString(const Bytes& data) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string hex;
    // Bytes are signed, so the shift keeps the sign: -1 >> 4 is still -1, and only the mask turns
    // it into 15, giving "FF".
    for (const std::int8_t byte : data) hex += {kDigits[(byte >> 4) & 0xF], kDigits[byte & 0xF]};
    return hex;
}

Bytes Rms::StringToByteArray(const std::string& hex) {
    Bytes data;
    for (std::size_t at = 0; at < hex.size(); at += 2) {
        const std::string pair = hex.substr(at, 2);
        std::uint8_t byte = 0;
        // Parsing must consume exactly two characters. This refuses "4G", which stops after one,
        // and the lone last digit of a text with an odd length.
        if (std::from_chars(pair.data(), pair.data() + pair.size(), byte, 16).ptr != pair.data() + 2) {
            throw std::invalid_argument("\"" + pair + "\" is no hexadecimal byte");
        }
        data.push_back(static_cast<std::int8_t>(byte));
    }
    return data;
}
