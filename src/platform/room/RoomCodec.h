#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/room/RoomFrame.h"

// Frames to bytes and back. Each function throws RoomError for what breaks the format or a limit.
namespace RoomCodec {

inline constexpr std::size_t kHeaderSize = 4;
inline constexpr std::size_t kMaxPayloadSize = 1 << 20;
// The frame's own object is at depth 1.
inline constexpr int kMaxDepth = 8;
// Entries and array elements in one frame; a few bytes each on the wire, but far more once decoded.
inline constexpr int kMaxValues = 65535;

// Header and payload.
std::vector<std::uint8_t> encode(const RoomFrame& frame);

// To read a stream: read a header, then as many bytes as payloadSize says, and decode those.
std::size_t payloadSize(std::span<const std::uint8_t, kHeaderSize> header);
// A kind that this side does not know is no error.
RoomFrame decode(std::span<const std::uint8_t> payload);

}  // namespace RoomCodec
