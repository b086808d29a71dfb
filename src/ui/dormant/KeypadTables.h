#pragma once

#include <array>
#include <string_view>
#include <vector>

// Tables of the text field that no input mode reads.
struct KeypadTables {
    // By letter mode.
    static constexpr std::array<std::string_view, 4> modeNotify = {"abc", "Abc", "ABC", "123"};
    // A keypad with two letters a key: what each key types, and the codes that lead to it.
    static constexpr std::array<std::string_view, 17> printBB = {
        " 0", "er1", "ty2", "ui3", "df4", "gh5", "jk6", "cv7", "bn8", "m9", "0", "0", "qw!", "as?", "zx", "op.", "l,"};
    static inline const std::vector<std::vector<int>> BBKEY = {
        {32, 48}, {49, 69},  {50, 84},  {51, 85},  {52, 68}, {53, 71},       {54, 74},  {55, 67}, {56, 66},
        {57, 77}, {42, 128}, {35, 137}, {33, 113}, {63, 97}, {64, 121, 122}, {46, 111}, {44, 108}};
};
