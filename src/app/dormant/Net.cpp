/*
 * Keeps the one running request in www; update() polls it and runs the stored command at its end.
 */
#include "app/dormant/Net.h"

#include "core/Cout.h"
#include "platform/HttpGet.h"
#include "ui/Command.h"

namespace {

std::unique_ptr<HttpGet> www;

}  // namespace

void Net::connectHTTP(const std::string& link, const Ref<Command>& whenDone) {
    if (www) Cout::LogError("GET HTTP BUSY");
    Cout::LogWarning("REQUEST " + link);
    www = std::make_unique<HttpGet>(link);
    h = whenDone;
}

void Net::update() {
    if (!www || !www->poll()) return;
    // Released before the command runs, so a request that the command starts is kept.
    www = nullptr;
    if (h) h->performAction();
}
