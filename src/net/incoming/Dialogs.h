#pragma once

#include <string>

#include "core/Ref.h"

class Command;

namespace Incoming {

// A question with `accept` and a cancel button that sends nothing.
void askPlayer(const std::string& question, const Ref<Command>& accept);

}  // namespace Incoming
