/*
 * Opens packaged files and byte arrays for reading. A load for another thread is posted to
 * handOff, update() carries it out, and the waiting thread then picks up the stream.
 */
#include "core/DataInputStream.h"

#include "core/HandOff.h"
#include "core/Resources.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace {

// 500 polls of 5 ms allow about 2.5 s for an earlier request and as much again for its own.
HandOff handOff({.busyPolls = HandOff::MAXTIME, .withdrawLate = true});

}  // namespace

DataInputStream::DataInputStream(const std::string& name)
    : own_(std::make_unique<myReader>(Resources::res + name)), r(own_.get()) {}

DataInputStream::DataInputStream(Bytes data) : own_(std::make_unique<myReader>(std::move(data))), r(own_.get()) {}

std::unique_ptr<DataInputStream> DataInputStream::getResourceAsStream(const std::string& name) {
    auto content = Files::readResource(Resources::res + name);
    return content ? std::make_unique<DataInputStream>(Bytes(std::move(*content))) : nullptr;
}

std::unique_ptr<DataInputStream> DataInputStream::_getResourceAsStream(const std::string& name) {
    // Shared and captured by value, because the work may outlast this call after a time-out. The
    // thread that runs update() must not call this, as it would wait for itself.
    const auto stream = std::make_shared<std::unique_ptr<DataInputStream>>();
    const auto result = handOff.post(name, [stream, name] { *stream = getResourceAsStream(name); });
    if (result.kind == HandOff::Result::Served) return std::move(*stream);
    Log::error(result.kind == HandOff::Result::Busy
                   ? "CANNOT GET INPUTSTREAM " + name + " WHEN GETTING " + result.pending
                   : "TOO LONG FOR CREATE INPUTSTREAM " + name);
    return nullptr;
}

void DataInputStream::update() {
    handOff.serve();
}
