/*
 * Runs one request through libcurl's multi interface, so that a poll does only the work that is
 * ready. The constructor prepares the transfer, and polling moves it along while append gathers
 * the body in text_. The poll that finds the end records any error and drops the transfer, after
 * which further polls just return true.
 */
#include "platform/HttpGet.h"

#include <curl/curl.h>

namespace {

// A server must not make the client hold an answer without end.
constexpr std::size_t kMaxText = 16 << 20;

std::size_t append(char* data, std::size_t /*one*/, std::size_t size, void* target) {
    auto& text = *static_cast<std::string*>(target);
    // Taking fewer bytes than offered makes libcurl end the transfer with a write error.
    if (text.size() + size > kMaxText) return 0;
    text.append(data, size);
    return size;
}

}  // namespace

struct HttpGet::Transfer {
    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // The easy handle has to leave the multi handle before either is cleaned up.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
    }

    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();
};

HttpGet::HttpGet(const std::string& url, std::chrono::milliseconds limit) : transfer_(std::make_unique<Transfer>()) {
    CURL* easy = transfer_->easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limit.count()));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, append);
    // libcurl keeps this address, so the object must stay where it is.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &text_);
    curl_multi_add_handle(transfer_->multi, easy);
}

HttpGet::~HttpGet() = default;

bool HttpGet::poll() {
    if (!transfer_) return true;
    int running = 0;
    if (curl_multi_perform(transfer_->multi, &running) == CURLM_OK && running > 0) return false;

    int queued = 0;
    const CURLMsg* outcome = curl_multi_info_read(transfer_->multi, &queued);
    // Without a message the transfer never ran to its end, which counts as a failure too.
    const CURLcode code = outcome ? outcome->data.result : CURLE_FAILED_INIT;
    if (code != CURLE_OK) error_ = curl_easy_strerror(code);
    transfer_ = nullptr;
    return true;
}
