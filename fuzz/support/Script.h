#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct RoomFrame;

using Input = std::span<const std::uint8_t>;
using Blob = std::vector<std::uint8_t>;

// One thing that a server or the player does. The saved inputs rely on the order of the kinds.
struct Step {
    enum class Kind : std::uint8_t {
        GameMessage,  // The command, then the payload.
        RoomFrame,    // A frame without its header.
        Wait,         // Frames to run, and tenths of a second to skip before them.
        Tap,          // x and y, each as a share of the screen out of 256.
        Drag,         // Two such points.
        Key,          // Which key, and the frames for which it is held.
        Type,         // Text for the on-screen keyboard.
        Answer,       // Which button of the open dialog or screen.
        Approach,     // Which list of the map, and who in it: walks up, aims and acts.
        Open,         // Which window.
        LoseServer,   // Which of the two.
    };
    static constexpr int kKinds = static_cast<int>(Kind::LoseServer) + 1;

    // 0 past the end.
    int byte(std::size_t index) const { return index < data.size() ? data[index] : 0; }

    Kind kind = Kind::Wait;
    Blob data;
};

using Script = std::vector<Step>;

Step stepOf(const RoomFrame& frame);

// A step is stored as its kind, two bytes of length and its data. Any bytes read as some script.
Script parseScript(Input input);
// Leaves out the steps that do not fit.
Blob serialise(const Script& script, std::size_t maxSize = SIZE_MAX);
Script loadScript(const std::string& path);
