#pragma once

#include <memory>
#include <string>

// One HTTP or HTTPS request that never blocks its caller.
class HttpGet {
public:
    explicit HttpGet(const std::string& url);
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
