/*
 * Answers each request during the call itself: availability as disabled, subscriptions and
 * permission as canceled with no failures listed. listen drops both handlers, so no message or
 * token ever reaches them.
 */
#pragma once

#include "platform/push/PushClient.h"

// The desktop has no push service.
class NoPushClient final : public PushClient {
public:
    void checkAvailability(std::function<void(Status)> onResult) override { onResult(Status::UnavailableDisabled); }
    void listen(std::function<void(const PushMessage&)> /*onMessage*/,
                std::function<void(const std::string&)> /*onToken*/) override {}
    void subscribe(const std::string& /*topic*/, OnDone onDone) override { onDone({PushTask::State::Canceled}); }
    void requestPermission(OnDone onDone) override { onDone({PushTask::State::Canceled}); }
};
