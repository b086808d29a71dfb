#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct PushMessage {
    struct Notification {
        std::string title, body;
        std::optional<std::string> channelId;
    };

    std::optional<Notification> notification;
    std::string from;
    std::optional<std::string> link;
    std::map<std::string, std::string> data;
};

// The outcome of a request to the push service.
struct PushTask {
    enum class State { Running, Canceled, Failed, Completed };
    struct Failure {
        // Only the push client's own failures have one.
        std::optional<std::string> code;
        std::string text;
    };

    State state = State::Running;
    std::vector<Failure> failures{};
};

// The client of a push-message service. Handlers run on the main thread, during the call or later.
class PushClient {
public:
    enum class Status { Available, UnavailableDisabled, UnavailableOther };
    using OnDone = std::function<void(const PushTask&)>;

    virtual ~PushClient() = default;

    virtual void checkAvailability(std::function<void(Status)> onResult) = 0;
    virtual void listen(std::function<void(const PushMessage&)> onMessage,
                        std::function<void(const std::string& token)> onToken) = 0;
    virtual void subscribe(const std::string& topic, OnDone onDone) = 0;
    virtual void requestPermission(OnDone onDone) = 0;
};
