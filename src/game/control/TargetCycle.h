#pragma once

// Steps the own character's focus through what is in reach: characters, monsters, items, non-player characters.
class TargetCycle {
public:
    enum Kind { kCharacters, kMonsters, kItems, kNpcs, kKindCount };

    // Stops after the last kind, so a call can leave the focus as it was.
    void next();

    // Where the search goes on: which list, and where in it.
    int typeNextFocus = kCharacters, indexNext = 0;

private:
    bool focusNextOfKind();
    template <class List, class Focus, class Test>
    bool focusNextIn(const List& list, Focus& focus, Test isCandidate);
    void goToNextKind() { typeNextFocus = (typeNextFocus + 1) % kKindCount; }
};
