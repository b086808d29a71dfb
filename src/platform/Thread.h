#pragma once

#include <string>

namespace Thread {

inline constexpr const char* kMainName = "Main";

void setName(const std::string& name);
// Empty for a thread that was never named.
const std::string& name();
bool isMain();

// Best effort: raising it usually needs rights that a player lacks.
void raisePriority();

}  // namespace Thread
