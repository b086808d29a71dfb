/*
 * Wraps a vector behind int sizes and indices, so that a negative or excessive value ends in an
 * exception rather than in a stray access. Element access passes through checkedIndex, and sized
 * construction and resize pass through checkedSize; both throw by way of core/Failure.h. Iterators
 * and data() give direct access to the storage, without checks.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "core/Failure.h"

// An array value with signed indices, every one of them checked.
template <class Element>
class Array {
    using Items = std::vector<Element>;

public:
    using value_type = Element;
    using iterator = typename Items::iterator;
    using const_iterator = typename Items::const_iterator;

    Array() = default;
    // Parentheses and braces differ: Array<int>(5) holds five zeros, Array<int>{5} holds the
    // single value 5.
    explicit Array(int size) : items_(checkedSize(size)) {}
    Array(int size, const Element& value) : items_(checkedSize(size), value) {}
    Array(std::initializer_list<Element> items) : items_(items) {}
    // Not explicit, so a vector converts without a cast; pass it with std::move to avoid a copy.
    Array(Items items) : items_(std::move(items)) {}

    int size() const { return static_cast<int>(items_.size()); }
    bool empty() const { return items_.empty(); }
    bool has(int index) const { return index >= 0 && index < size(); }

    // decltype(auto) passes on what the vector returns: a reference for ordinary elements, a proxy
    // object for bool, which a plain reference could not bind to.
    decltype(auto) at(int index) { return items_[checkedIndex(index)]; }
    decltype(auto) at(int index) const { return items_[checkedIndex(index)]; }
    decltype(auto) operator[](int index) { return at(index); }
    decltype(auto) operator[](int index) const { return at(index); }
    // For an index that may miss in ordinary play.
    Element valueOr(int index, Element fallback = {}) const { return has(index) ? at(index) : fallback; }
    // Null on a miss. The pointer leads into the array's storage, so push_back or resize may
    // invalidate it.
    const Element* find(int index) const { return has(index) ? &at(index) : nullptr; }

    void push_back(Element value) { items_.push_back(std::move(value)); }
    void resize(int size) { items_.resize(checkedSize(size)); }
    void clear() { items_.clear(); }
    // Keeps the size. The value must not be an element of this same array, which assign forbids.
    void fill(const Element& value) { items_.assign(items_.size(), value); }

    Element* data() { return items_.data(); }
    const Element* data() const { return items_.data(); }
    iterator begin() { return items_.begin(); }
    iterator end() { return items_.end(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }

    bool operator==(const Array& other) const { return items_ == other.items_; }

private:
    // Far above any real table, and low enough that a count from a peer cannot exhaust the memory.
    static constexpr int kMaxBytes = 64 << 20;

    static std::size_t checkedSize(int size) {
        // The limit is in bytes, so it depends on the element: 4-byte ints allow 16777216 of them.
        // Dividing the limit avoids a product that could overflow.
        if (size < 0 || static_cast<std::size_t>(size) > kMaxBytes / sizeof(Element)) throwBadSize(size);
        return static_cast<std::size_t>(size);
    }
    std::size_t checkedIndex(int index) const {
        if (!has(index)) throwBadIndex(index, size());
        return static_cast<std::size_t>(index);
    }

    Items items_;
};

using Bytes = Array<std::int8_t>;
