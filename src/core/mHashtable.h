#pragma once

#include <map>
#include <utility>

// A table by id or name; a missing key reads as an empty value.
template <class Key, class Value>
class mHashtable {
public:
    void put(const Key& key, Value value) { h.insert_or_assign(key, std::move(value)); }
    Value get(const Key& key) const {
        const auto found = h.find(key);
        return found == h.end() ? Value{} : found->second;
    }
    bool containsKey(const Key& key) const { return h.contains(key); }
    void remove(const Key& key) { h.erase(key); }
    void Remove(const Key& key) { remove(key); }
    void clear() { h.clear(); }
    int size() const { return static_cast<int>(h.size()); }

    // Key and value pairs, by rising key. The table must not change during the walk.
    auto begin() const { return h.begin(); }
    auto end() const { return h.end(); }

private:
    std::map<Key, Value> h;
};
