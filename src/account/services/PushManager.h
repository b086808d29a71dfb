#pragma once

#include <memory>
#include <string>

#include "platform/push/PushClient.h"

// Subscribes to push messages. They are only logged.
class PushManager {
public:
    // The last one received. It is sent nowhere.
    static inline std::string pushToken;

    explicit PushManager(std::unique_ptr<PushClient> client);

    void start();
    // Whether the task completed.
    static bool LogTaskCompletion(const PushTask& task, const std::string& operation);

    const std::string topic = "TestTopic";
    PushClient::Status dependencyStatus = PushClient::Status::UnavailableOther;
    bool isPushInitialized = false;

private:
    void setUp();
    static void OnMessageReceived(const PushMessage& message);
    static void OnTokenReceived(const std::string& token) { pushToken = token; }

    // Owned, so that no handler outlives this object.
    std::unique_ptr<PushClient> client_;
};
