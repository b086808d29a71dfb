#pragma once

#include <string>

namespace Device {

// Random, made once and kept in the data folder. It is a guest's only credential: never log it.
std::string id();
// The next id() reads the data folder again, as at the start of the run.
void forgetId();
std::string model();

// Shows a web address in the user's browser; other schemes are refused.
void openUrl(const std::string& url);

// Hands freed memory back to the system.
void trimMemory();

}  // namespace Device
