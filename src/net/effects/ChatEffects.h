#pragma once

#include <string>

#include "core/Ref.h"

class Char;

namespace ChatEffects {

// A bubble over the speaker and a line in the public tab; nothing without a speaker.
void showMapChat(const Ref<Char>& speaker, const std::string& text);

}  // namespace ChatEffects
