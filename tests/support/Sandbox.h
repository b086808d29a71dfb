#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

class Host;

// The real host on a manual clock, with a fresh data folder, the built pack and a recorded log.
// Its servers are a closed loopback port until Settings::current() names others. One per process.
class Sandbox {
public:
    Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;
    virtual ~Sandbox();

    Host& host() { return *host_; }

    // 0xRRGGBB of a device pixel of the 800 by 480 surface.
    static int pixel(int x, int y);
    static void saveScreenshot(const std::string& path);

    std::vector<std::string> logLines() const;
    bool logContains(const std::string& text) const;
    // Those of the lines that were logged as errors.
    std::vector<std::string> errorLines() const;
    // The failures caught and logged since the last call.
    std::vector<std::string> takeFailures();

private:
    std::string folder_;
    std::unique_ptr<Host> host_;
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    std::vector<std::string> errors_, failures_;
};
