// Lists that need no allocator.
#pragma once

#include <array>
#include <cstddef>
#include <cstdlib>
#include <initializer_list>
#include <span>

namespace battle {

// Up to `Capacity` values, held in place, for the lists in a script's constants.
template <class T, std::size_t Capacity>
class short_list {
 public:
  constexpr short_list() = default;
  constexpr short_list(const T& only) : items_{only}, size_(1) {}
  constexpr short_list(std::initializer_list<T> items) {
    for (const T& item : items) push_back(item);
  }

  constexpr void push_back(const T& item) {
    if (size_ == Capacity) std::abort();  // in a constant, this fails to compile
    items_[size_++] = item;
  }

  constexpr const T* begin() const { return items_.data(); }
  constexpr const T* end() const { return items_.data() + size_; }
  constexpr std::size_t size() const { return size_; }
  constexpr const T& operator[](std::size_t i) const { return items_[i]; }

 private:
  std::array<T, Capacity> items_{};
  std::size_t size_ = 0;
};

// A function parameter that takes a braced list or a short_list. It borrows the values: never store one.
template <class T>
struct list_view : std::span<const T> {
  constexpr list_view(std::initializer_list<T> items) : std::span<const T>(items.begin(), items.size()) {}
  template <std::size_t Capacity>
  constexpr list_view(const short_list<T, Capacity>& items)
      : std::span<const T>(items.begin(), items.size()) {}
};

}  // namespace battle
