#pragma once

#include <chrono>
#include <memory>
#include <string>

// One HTTP or HTTPS request that never blocks its caller. Whatever the server answers is the answer: a redirect
// is not followed, and an error status is no failure.
class HttpGet {
public:
    // A server that never finishes its answer must not hold the request for good.
    static constexpr std::chrono::seconds kTimeLimit{30};

    explicit HttpGet(const std::string& url, std::chrono::milliseconds limit = kTimeLimit);
    HttpGet(const HttpGet&) = delete;
    HttpGet& operator=(const HttpGet&) = delete;
    ~HttpGet();

    // Does the work that is due; true once the request has ended.
    bool poll();
    // Empty on success.
    const std::string& error() const { return error_; }
    const std::string& text() const { return text_; }

private:
    struct Transfer;

    std::unique_ptr<Transfer> transfer_;
    std::string error_;
    std::string text_;
};
