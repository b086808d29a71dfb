#pragma once

#include <string_view>

#include "platform/Log.h"

// Only Log is heard; the rest are trace points that are switched off.
class Cout {
public:
    static void Log(std::string_view text) { ::Log::plain(text); }
    static void println(std::string_view /*text*/) {}
    static void println(int /*value*/) {}
    static void println(std::string_view /*className*/, std::string_view /*text*/) {}
    static void LogError(std::string_view /*text*/) {}
    static void LogError2(std::string_view /*text*/) {}
    static void LogWarning(std::string_view /*text*/) {}
};
