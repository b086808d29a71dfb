#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

// Values by text key. When their costs add up to more than the budget, the least recently used go.
template <class Value>
class RecentCache {
public:
    explicit RecentCache(std::size_t budget) : budget_(budget) {}

    const Value* find(std::string_view key) {
        const auto found = index_.find(key);
        if (found == index_.end()) return nullptr;
        entries_.splice(entries_.begin(), entries_, found->second);
        return &found->second->value;
    }

    // The key must be new. The result stays valid until the next call.
    const Value& add(std::string key, Value value, std::size_t cost) {
        cost += key.size() + kEntryOverhead;
        for (spent_ += cost; spent_ > budget_ && !entries_.empty(); entries_.pop_back()) {
            spent_ -= entries_.back().cost;
            index_.erase(entries_.back().key);
        }
        entries_.push_front({std::move(key), std::move(value), cost});
        index_.emplace(entries_.front().key, entries_.begin());
        return entries_.front().value;
    }

private:
    static constexpr std::size_t kEntryOverhead = 128;

    struct Entry {
        std::string key;
        Value value;
        std::size_t cost;
    };

    std::size_t budget_;
    std::size_t spent_ = 0;
    std::list<Entry> entries_;
    std::unordered_map<std::string_view, typename std::list<Entry>::iterator> index_;
};
