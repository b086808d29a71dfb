/*
 * Offers the game a few services of the machine it runs on, among them an id that is made on first
 * use and then kept in memory.
 */
#include "platform/Device.h"

#include <SDL.h>
#include <malloc.h>

#include <mutex>
#include <optional>

#include "platform/KeyStore.h"
#include "platform/Log.h"

namespace Device {
namespace {

std::mutex idMutex;
std::optional<std::string> made;

std::string makeId() {
    constexpr std::size_t kBytes = 16;
    constexpr const char* kDigits = "0123456789abcdef";
    // When the folder cannot keep an id, this one serves for the run.
    Files::Content bytes = KeyStore::randomBytes(kBytes);
    guarded("Device::id", [&] { bytes = KeyStore::secret("device.id", kBytes); });
    std::string hex;
    // The masks drop the sign bits: -91 gives "a5". Sixteen bytes make 32 digits.
    for (const std::int8_t byte : bytes) hex += {kDigits[(byte >> 4) & 0xF], kDigits[byte & 0xF]};
    return hex;
}

}  // namespace

std::string id() {
    // Held while the id is made, so two threads cannot end up with different ones.
    const std::lock_guard lock(idMutex);
    if (!made) made = makeId();
    return *made;
}

void forgetId() {
    const std::lock_guard lock(idMutex);
    made.reset();
}

std::string model() {
    return std::string(SDL_GetPlatform()) + " desktop";
}

void openUrl(const std::string& url) {
    if (url.starts_with("https://") || url.starts_with("http://")) SDL_OpenURL(url.c_str());
}

void trimMemory() {
    malloc_trim(0);
}

}  // namespace Device
