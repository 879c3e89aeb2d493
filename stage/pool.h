// Slots that are used again and again, so that a warm stage does not allocate.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace stage {

using slot = std::uint32_t;
inline constexpr slot no_slot = 0;

// A handle is a slot below a serial number. No serial is given twice, so a stale handle never finds the
// slot's next tenant. The null handle is 0.
using handle = std::uint64_t;
inline constexpr int slot_bits = 24;
constexpr slot slot_of(handle id) { return static_cast<slot>(id & ((1U << slot_bits) - 1)); }
constexpr std::uint64_t serial_of(handle id) { return id >> slot_bits; }

// T has a member `handle id`. A slot comes back as it was left, so its vectors keep their capacity.
// Taking a slot may move the others.
template <class T>
class pool {
 public:
  T& take(std::uint64_t serial) {
    if (free_.empty()) {
      free_.push_back(static_cast<slot>(items_.size()));
      items_.emplace_back();
    }
    const slot place = free_.back();
    free_.pop_back();
    items_[place].id = (serial << slot_bits) | place;
    return items_[place];
  }

  void give_back(slot place) {
    items_[place].id = 0;
    free_.push_back(place);
  }

  // Null for a null or stale handle.
  T* find(handle id) {
    const slot place = slot_of(id);
    return id != 0 && place < items_.size() && items_[place].id == id ? &items_[place] : nullptr;
  }

  T& operator[](slot place) { return items_[place]; }
  // Every slot in order, no_slot and the free ones among them: their id is 0.
  std::span<T> slots() { return items_; }
  std::size_t live() const { return items_.size() - 1 - free_.size(); }

 private:
  std::vector<T> items_ = std::vector<T>(1);  // no_slot is never handed out
  std::vector<slot> free_;
};

}  // namespace stage
