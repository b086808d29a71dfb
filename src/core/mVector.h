#pragma once

#include <utility>
#include <vector>

#include "core/Failure.h"

// The game's growable list, mostly of Refs. Elements come out by value, so they outlive their own removal;
// an index outside the list reads as an empty element.
template <class Element>
class mVector {
public:
    mVector() = default;
    explicit mVector(std::vector<Element> elements) : a(std::move(elements)) {}

    int size() const { return static_cast<int>(a.size()); }
    bool empty() const { return a.empty(); }
    bool has(int index) const { return index >= 0 && index < size(); }

    Element elementAt(int index) const { return has(index) ? a[index] : Element{}; }
    Element firstElement() const { return required(0); }
    Element lastElement() const { return required(size() - 1); }

    int indexOf(const Element& element) const {
        for (int i = 0; i < size(); ++i) {
            if (a[i] == element) return i;
        }
        return -1;
    }
    bool contains(const Element& element) const { return indexOf(element) >= 0; }
    // The first element that passes the test, or an empty one. The test must leave the list alone.
    template <class Test>
    Element find(Test test) const {
        for (const Element& element : a) {
            if (test(element)) return element;
        }
        return {};
    }

    void addElement(Element element) { a.push_back(std::move(element)); }
    void add(Element element) { addElement(std::move(element)); }
    void insertElementAt(Element element, int index) {
        if (index < 0 || index > size()) throwBadIndex(index, size());
        a.insert(a.begin() + index, std::move(element));
    }
    void setElementAt(Element element, int index) {
        if (has(index)) a[index] = std::move(element);
    }
    void removeElementAt(int index) {
        if (has(index)) a.erase(a.begin() + index);
    }
    void removeElement(const Element& element) { removeElementAt(indexOf(element)); }
    template <class Test>
    void removeIf(Test test) {
        std::erase_if(a, test);
    }
    void removeAllElements() { a.clear(); }

    // A range-for walks by index and re-reads the size, so its body may change the list.
    struct End {};
    struct Cursor {
        const mVector* list;
        int index;

        Element operator*() const { return list->elementAt(index); }
        void operator++() { ++index; }
        bool operator==(End /*end*/) const { return index >= list->size(); }
    };
    Cursor begin() const { return {this, 0}; }
    End end() const { return {}; }

private:
    Element required(int index) const {
        if (!has(index)) throwBadIndex(index, size());
        return a[index];
    }

    std::vector<Element> a;
};

template <class Element>
using Vector = mVector<Element>;
