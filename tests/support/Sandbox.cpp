/*
 * Builds the surroundings of one test: global state is reset, the clock put on manual, the log
 * redirected into this object, and a host started on a temporary folder. The reset comes before
 * the host, which thus starts without the last game's leftovers. Log lines may arrive from several
 * threads, so the lists share one mutex.
 */
#include "support/Sandbox.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include "graphics/ImageLoader.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Host.h"
#include "platform/Log.h"
#include "platform/Screen.h"
#include "platform/Settings.h"
#include "support/LastGame.h"

namespace {

constexpr std::int64_t kStartTime = 1'800'000'000'000;
constexpr int kClosedPort = 1;
// Long runs would otherwise look like a leak.
constexpr std::size_t kMaxLines = 2000;

std::string makeFolder() {
    // mkdtemp writes the chosen name over the X's in place.
    std::string name = std::filesystem::temp_directory_path() / "kovalt-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
    return name;
}

}  // namespace

Sandbox::Sandbox() : folder_(makeFolder()) {
    forgetLastGame();
    Clock::useManual(kStartTime, 1);
    // A failure that an earlier test of the process saw is this one's to report too.
    Log::forgetFailures();
    Screen::confineTo(Screen::kBounds);
    // At 2000 lines the older 1000 go, so recent lines survive. Errors and failures instead stop
    // at 2000 and keep the first ones.
    Log::setSink([this](Log::Level level, const std::string& line) {
        const std::lock_guard lock(mutex_);
        if (lines_.size() == kMaxLines) lines_.erase(lines_.begin(), lines_.begin() + kMaxLines / 2);
        lines_.push_back(line);
        if (level == Log::Level::Error && errors_.size() < kMaxLines) errors_.push_back(line);
        if (level == Log::Level::Failure && failures_.size() < kMaxLines) failures_.push_back(line);
    });
    // No server names an interface picture, so a missing one is the pack's fault whichever test asks for it.
    ImageLoader::onMissing = [](const std::string& path) {
        if (path.starts_with("/GuiKovalt/")) Log::failure(path, std::runtime_error("the pack lacks it"));
    };
    Settings settings;
    settings.roomServer.port = settings.gameServer.port = kClosedPort;
    settings.dataDir = folder_;
    settings.assetDir = KOVALT_PACK_DIR;
    host_ = std::make_unique<Host>(settings);
}

Sandbox::~Sandbox() {
    // The sink holds this object's pointer, and the host is destroyed after the lists and the
    // mutex. Without this, a line logged while the host shuts down would reach dead members.
    Log::setSink({});
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

int Sandbox::pixel(int x, int y) {
    // The mask drops the top eight bits, leaving 0xRRGGBB.
    return static_cast<int>(Screen::surface().pixel(x, y) & 0xFFFFFF);
}

void Sandbox::saveScreenshot(const std::string& path) {
    Files::write(path, Screen::surface().encodePng());
}

std::vector<std::string> Sandbox::logLines() const {
    const std::lock_guard lock(mutex_);
    return lines_;
}

bool Sandbox::logContains(const std::string& text) const {
    const std::lock_guard lock(mutex_);
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

std::vector<std::string> Sandbox::errorLines() const {
    const std::lock_guard lock(mutex_);
    return errors_;
}

std::vector<std::string> Sandbox::takeFailures() {
    const std::lock_guard lock(mutex_);
    return std::exchange(failures_, {});
}
