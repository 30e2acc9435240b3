#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <list>
#include <unordered_map>
#include <utility>

namespace platform {

// Things drawn frame after frame (textures, mostly) kept within a budget of bytes. Past it the
// entries drawn longest ago go first, and never one drawn in the current frame: a frame keeps
// all it draws even when that alone is over the budget, and what went is made again when next
// drawn. An entry made ahead of its drawing is the first to go until it is drawn.
template <class Key, class Value, class Hash = std::hash<Key>>
class BudgetedCache {
  public:
    struct Entry {
        Key key;
        Value value;
        std::size_t bytes = 0;
        std::uint64_t drawn = 0;  // the frame it was last drawn in; 0 until it is
    };

    static constexpr std::size_t kNoLimit = std::numeric_limits<std::size_t>::max();

    // At most `most` entries: that limit holds for this frame's entries too.
    explicit BudgetedCache(std::size_t budget, std::size_t most = kNoLimit)
        : budget_(budget), most_(most) {}
    // The index points into the list.
    BudgetedCache(const BudgetedCache&) = delete;
    BudgetedCache& operator=(const BudgetedCache&) = delete;

    // The entry of `key`, drawn now: the last to go, and kept through this frame. Null when
    // it is not kept.
    Entry* draw(const Key& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        order_.splice(order_.end(), order_, it->second);
        it->second->drawn = frame_;
        return &*it->second;
    }
    Entry* find(const Key& key) {
        auto it = index_.find(key);
        return it != index_.end() ? &*it->second : nullptr;
    }

    // Keeps `value` as drawn now, in place of any entry of the same key.
    Entry& add(Key key, Value value, std::size_t bytes) {
        return put(std::move(key), std::move(value), bytes, frame_, order_.end());
    }
    // Keeps `value` made ahead of its drawing: the first to go until it is drawn.
    Entry& addAhead(Key key, Value value, std::size_t bytes) {
        return put(std::move(key), std::move(value), bytes, 0, order_.begin());
    }

    // Puts out entries, the one drawn longest ago first and never one drawn this frame, until
    // `bytes` more fit in the budget and the count is within its limit; tells `gone` the key
    // of each. Whether the bytes fit.
    template <class Gone>
    bool makeRoom(std::size_t bytes, Gone&& gone) {
        while (!order_.empty() && (order_.size() > most_ || (over(bytes) && !drawnNow()))) {
            Entry& oldest = order_.front();
            gone(std::as_const(oldest.key));
            remove(index_.find(oldest.key));
        }
        return fits(bytes);
    }
    bool makeRoom(std::size_t bytes = 0) {
        return makeRoom(bytes, [](const Key&) {});
    }

    // Whether `bytes` more fit in the budget as it stands.
    bool fits(std::size_t bytes) const { return !over(bytes); }

    void putOut(const Key& key) {
        if (auto it = index_.find(key); it != index_.end()) remove(it);
    }

    // Entries drawn before this are no longer kept from the budget.
    void nextFrame() { ++frame_; }

    std::size_t used() const { return used_; }
    std::size_t budget() const { return budget_; }
    std::size_t size() const { return order_.size(); }

  private:
    using Order = std::list<Entry>;

    Entry& put(Key key, Value value, std::size_t bytes, std::uint64_t drawn,
               typename Order::iterator where) {
        putOut(key);
        auto it = order_.insert(where, Entry{key, std::move(value), bytes, drawn});
        index_.emplace(std::move(key), it);
        used_ += bytes;
        return *it;
    }
    void remove(typename std::unordered_map<Key, typename Order::iterator, Hash>::iterator it) {
        used_ -= it->second->bytes;
        order_.erase(it->second);
        index_.erase(it);
    }
    bool over(std::size_t bytes) const { return bytes > budget_ || used_ > budget_ - bytes; }
    bool drawnNow() const { return order_.front().drawn == frame_; }

    std::size_t budget_;
    std::size_t most_;
    std::size_t used_ = 0;
    // Drawn first (and made ahead) first: the order they go in.
    Order order_;
    std::unordered_map<Key, typename Order::iterator, Hash> index_;
    std::uint64_t frame_ = 1;
};

// Folds `value`'s hash into `seed`, for the hash of a key of several parts.
inline std::size_t mixHash(std::size_t seed, std::size_t value) {
    return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

}  // namespace platform
