// The clock's grid. Below 2^36 ms, over two years, its points lie 2^-16 ms apart, and sums of them are exact,
// so the order of what falls due does not depend on when a show starts; one step of it is far too short to
// see. From 2^36 ms on every double is a point of it.
#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace stage {

inline constexpr double tick = 0x1p-16;
inline constexpr double all_on_grid = 0x1p36;  // doubles from here on lie a tick or more apart

inline double nearest_tick(double time) {
  return std::abs(time) < all_on_grid ? std::round(time / tick) * tick : time;
}

// The first point of the grid at or after `time`.
inline double next_tick(double time) {
  return std::abs(time) < all_on_grid ? std::ceil(time / tick) * tick : time;
}

// The points from 0 to the largest double, counted from 0: an index counts ticks up to 2^36 ms, and doubles
// after that. Searching over indices finds a moment exactly, however large it is.
using grid_index = std::int64_t;
inline constexpr grid_index ticks_below_all_on_grid = grid_index{1} << 52;

inline grid_index index_of(double point) {
  if (point < all_on_grid) return static_cast<grid_index>(point / tick);
  return ticks_below_all_on_grid +
         (std::bit_cast<grid_index>(point) - std::bit_cast<grid_index>(all_on_grid));
}

inline double point_at(grid_index index) {
  if (index <= ticks_below_all_on_grid) return static_cast<double>(index) * tick;
  return std::bit_cast<double>(std::bit_cast<grid_index>(all_on_grid) + (index - ticks_below_all_on_grid));
}

// One past the last point, the largest double.
inline const grid_index end_of_grid = index_of(std::numeric_limits<double>::max()) + 1;

// The first index from `first` to `end` at whose point `holds` is true, or `end`, where `holds` is false and
// then true over that range.
template <class Test>
grid_index first_where(grid_index first, grid_index end, Test holds) {
  while (first < end) {
    const grid_index middle = first + (end - first) / 2;
    if (holds(point_at(middle))) {
      end = middle;
    } else {
      first = middle + 1;
    }
  }
  return first;
}

// The same, looking outward from `guess` first, by steps that double: quick where the guess is close.
template <class Test>
grid_index first_where_near(grid_index first, grid_index end, grid_index guess, Test holds) {
  if (first >= end) return end;
  guess = std::clamp(guess, first, end - 1);
  if (holds(point_at(guess))) {
    grid_index high = guess;
    for (grid_index step = 1; high - first > step; step *= 2) {
      if (!holds(point_at(high - step))) {
        first = high - step + 1;
        break;
      }
      high -= step;
    }
    return first_where(first, high, holds);
  }
  first = guess + 1;
  for (grid_index step = 1; end - first > step; step *= 2) {
    if (holds(point_at(first + step))) {
      end = first + step;
      break;
    }
    first += step + 1;
  }
  return first_where(first, end, holds);
}

// The index of the first point at or after a moment, 0 before the grid and `end_of_grid` after it.
inline grid_index index_at_or_after(double moment) {
  if (!(moment > 0)) return 0;
  if (moment > std::numeric_limits<double>::max()) return end_of_grid;
  return index_of(next_tick(moment));
}

}  // namespace stage
