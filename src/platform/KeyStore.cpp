/*
 * Encrypts text with libsodium's secretbox under a key kept in the data folder. A sealed record is
 * the mark, a nonce and then the box, which holds the authentication tag and the encrypted text.
 * seal makes the key on first use, while open only reads it and gives nothing when it is missing.
 */
#include "platform/KeyStore.h"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace KeyStore {
namespace {

constexpr const char* kKeyFile = "record.key";
// As a text record this would be a negative count, so no plain record starts with it.
constexpr std::array<std::int8_t, 2> kMark = {-1, 'S'};
constexpr std::size_t kNonceAt = kMark.size();
constexpr std::size_t kBoxAt = kNonceAt + crypto_secretbox_NONCEBYTES;

void startSodium() {
    // Repeated calls are fine: sodium_init returns 1 when it has already run, and only a negative
    // result is a failure.
    if (sodium_init() < 0) throw std::runtime_error("libsodium does not start");
}

template <class Byte>
unsigned char* raw(Byte* bytes) {
    return reinterpret_cast<unsigned char*>(bytes);
}

template <class Byte>
const unsigned char* raw(const Byte* bytes) {
    return reinterpret_cast<const unsigned char*>(bytes);
}

}  // namespace

Files::Content randomBytes(std::size_t size) {
    startSodium();
    Files::Content bytes(size);
    randombytes_buf(bytes.data(), size);
    return bytes;
}

Files::Content secret(const std::string& name, std::size_t size) {
    const std::string path = Files::dataPath(name);
    // A file of another size is replaced, so a name must always be asked for with the same size.
    if (auto kept = Files::read(path); kept && kept->size() == size) return *kept;
    Files::Content made = randomBytes(size);
    Files::write(path, made);
    return made;
}

Files::Content seal(const std::string& text) {
    const Files::Content key = secret(kKeyFile, crypto_secretbox_KEYBYTES);
    // The random fill supplies a fresh nonce for each record; the mark and the box then overwrite
    // the rest. Five bytes of text make 2 + 24 + 16 + 5 = 47.
    Files::Content record = randomBytes(kBoxAt + crypto_secretbox_MACBYTES + text.size());
    std::copy(kMark.begin(), kMark.end(), record.begin());
    crypto_secretbox_easy(raw(&record[kBoxAt]), raw(text.data()), text.size(), raw(&record[kNonceAt]), raw(key.data()));
    return record;
}

bool isSealed(std::span<const std::int8_t> record) {
    return record.size() >= kMark.size() && std::equal(kMark.begin(), kMark.end(), record.begin());
}

std::optional<std::string> open(std::span<const std::int8_t> record) {
    const auto key = Files::read(Files::dataPath(kKeyFile));
    if (!key || key->size() != crypto_secretbox_KEYBYTES) return {};
    // Keeps the subtraction below from wrapping around. A sealed empty text has exactly this
    // length and passes.
    if (record.size() < kBoxAt + crypto_secretbox_MACBYTES) return {};
    startSodium();
    const auto box = record.subspan(kBoxAt);
    std::string text(box.size() - crypto_secretbox_MACBYTES, '\0');
    const int failed = crypto_secretbox_open_easy(raw(text.data()), raw(box.data()), box.size(), raw(&record[kNonceAt]),
                                                  raw(key->data()));
    if (failed) return {};
    return text;
}

}  // namespace KeyStore
