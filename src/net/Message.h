#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "core/Array.h"
#include "core/myReader.h"
#include "core/myWriter.h"

// One command with its payload: either built for sending, or received.
class Message {
public:
    // For sending. Only the low byte of the number counts.
    explicit Message(int number) : command(static_cast<std::int8_t>(number)), dos(std::in_place) {}
    // As received.
    Message(int number, Bytes data) : command(static_cast<std::int8_t>(number)), dis(std::in_place, std::move(data)) {}

    // Each throws on a message of the other kind.
    myReader& reader() { return dis.value(); }
    myWriter& writer() { return dos.value(); }
    // What was written so far.
    Bytes getData() const { return dos ? dos->getData() : Bytes(); }
    // A message frees its payload when it goes.
    void cleanup() {}

    std::int8_t command;

private:
    std::optional<myReader> dis;
    std::optional<myWriter> dos;
};
