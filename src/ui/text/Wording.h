#pragma once

#include <initializer_list>
#include <string>
#include <type_traits>

using WordList = std::initializer_list<const char*>;

// A row of a text table: a field and what it says in each language. `Source` is the form written in the table.
template <class Field, class Source = Field>
struct Wording {
    Field& field;
    Source vietnamese, english;

    void apply(bool inEnglish) const {
        const Source& chosen = inEnglish ? english : vietnamese;
        if constexpr (std::is_same_v<Source, WordList>) {
            // A list without a translation keeps what it held.
            if (chosen.size() == 0) return;
            field.clear();
            for (const char* line : chosen) field.push_back(line);
        } else {
            field = chosen;
        }
    }
};
