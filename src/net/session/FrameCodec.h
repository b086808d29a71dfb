#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/Array.h"
#include "net/Message.h"
#include "net/session/Request.h"

// The framing and scrambling of one connection, in both directions.
class FrameCodec {
public:
    static constexpr std::int8_t kKeyCommand = -27;
    static constexpr int kMaxRequestSize = 0xFFFF;
    static constexpr int kMaxMessageSize = 16 << 20;

    // Bytes as the login screen counts them: each frame is its payload plus five.
    struct Traffic {
        std::int32_t sent = 0, received = 0;
    };

    bool hasKey() const { return !key.empty(); }

    // The payload must not exceed kMaxRequestSize.
    Bytes encode(const Request& request);
    // Takes bytes off the front of `input` until a message is whole or none are left. Key replies are applied,
    // not returned. Throws on a length or a key that cannot be right; the stream is lost from there on.
    std::optional<Message> decode(std::span<const std::int8_t>& input);

    // Since the last call.
    Traffic takeTraffic();

private:
    struct Frame {
        std::optional<std::int8_t> command;
        int lengthBytesLeft = 0;
        std::uint32_t length = 0;
        Bytes payload;

        bool isWhole() const { return command && lengthBytesLeft == 0 && payload.size() == static_cast<int>(length); }
    };

    std::int8_t scramble(int byte, std::size_t& cursor) const;
    void accept(std::int8_t byte);
    void getKey(myReader& reply);

    std::vector<std::int8_t> key;
    std::size_t curR = 0, curW = 0;
    Frame incoming_;
    Traffic traffic_;
};
