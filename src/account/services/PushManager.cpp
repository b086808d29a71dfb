/*
 * Connects to the push client and logs what arrives. start() asks whether push is available, and
 * only a good answer leads to setUp(), which registers the handlers, subscribes to the topic and
 * asks for permission. The outcome of both requests goes through LogTaskCompletion().
 */
#include "account/services/PushManager.h"

#include "platform/Log.h"

PushManager::PushManager(std::unique_ptr<PushClient> client) : client_(std::move(client)) {}

void PushManager::start() {
    client_->checkAvailability([this](PushClient::Status status) {
        dependencyStatus = status;
        if (status == PushClient::Status::Available) return setUp();
        const bool isDisabled = status == PushClient::Status::UnavailableDisabled;
        // Any status but UnavailableDisabled is logged as "other reason".
        Log::error(std::string("push messages are unavailable: ") + (isDisabled ? "disabled" : "other reason"));
    });
}

void PushManager::setUp() {
    // The handlers come first, so that a message following the subscription finds them in place.
    client_->listen(OnMessageReceived, OnTokenReceived);
    client_->subscribe(topic, [](const PushTask& task) { LogTaskCompletion(task, "SubscribeAsync"); });
    Log::plain("Push messages initialized");
    client_->requestPermission([](const PushTask& task) { LogTaskCompletion(task, "RequestPermissionAsync"); });
    // Set once the requests are made; it does not wait for their results or depend on them.
    isPushInitialized = true;
}

void PushManager::OnMessageReceived(const PushMessage& message) {
    Log::plain("Received a new message");
    if (const auto& notification = message.notification) {
        Log::plain("title: " + notification->title);
        Log::plain("body: " + notification->body);
        if (notification->channelId) Log::plain("android channel_id: " + *notification->channelId);
    }
    if (!message.from.empty()) Log::plain("from: " + message.from);
    if (message.link) Log::plain("link: " + *message.link);
    if (!message.data.empty()) Log::plain("data:");
    for (const auto& [key, value] : message.data) Log::plain(std::string("  ").append(key).append(": ").append(value));
}

// A running task logs nothing and gives false, just as a canceled or failed one does.
bool PushManager::LogTaskCompletion(const PushTask& task, const std::string& operation) {
    switch (task.state) {
        case PushTask::State::Running: break;
        case PushTask::State::Canceled: Log::plain(operation + " canceled."); break;
        case PushTask::State::Completed: Log::plain(operation + " completed"); break;
        case PushTask::State::Failed:
            Log::plain(operation + " encounted an error.");
            for (const PushTask::Failure& failure : task.failures) {
                // The code is optional: "Timeout" with the text "no answer" gives "Error.Timeout:
                // no answer", and without a code only the text is logged.
                Log::plain((failure.code ? "Error." + *failure.code + ": " : "") + failure.text);
            }
            break;
    }
    return task.state == PushTask::State::Completed;
}
