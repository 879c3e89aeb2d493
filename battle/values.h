// The small values in which scripts describe their objects.
//
// On a real engine a parameter that was never set can differ from one set to its usual value, so whatever a
// script may leave alone is optional here, and the patterns set only what they are given.
#pragma once

#include <optional>

#include "battle/host/types.h"

namespace battle {

using param = obj_param;

inline constexpr std::nullopt_t unset = std::nullopt;

// The value where the condition holds, and otherwise unset: `.mirror = only_if(side == -1, 1)`.
constexpr std::optional<double> only_if(bool condition, double value) {
  if (condition) return value;
  return unset;
}

// Where an object stands in its parent's frame: {0, 20}, {.y = 150}, or {} for the parent's origin.
struct position {
  std::optional<double> x{};
  std::optional<double> y{};
  bool abs = false;  // x and y are scene coordinates, whatever the parent
};

struct point {
  double x = 0;
  double y = 0;

  constexpr operator position() const { return {x, y}; }
};

// A position with "abs" 1.
constexpr position in_scene(double x, double y) { return {x, y, true}; }
constexpr position in_scene(point at) { return in_scene(at.x, at.y); }

struct extent {
  double width = 0;
  double height = 0;
};

// "scalex" and "scaley". A single number stands for both.
struct scale_xy {
  constexpr scale_xy(double both) : x(both), y(both) {}
  constexpr scale_xy(double scalex, double scaley) : x(scalex), y(scaley) {}

  double x;
  double y;
};

struct color {
  double r = 1;
  double g = 1;
  double b = 1;
};

struct blend_pair {
  blend_factor src;
  blend_factor dst;
};
inline constexpr blend_pair additive{blend_factor::srcalpha, blend_factor::one};

// A distance from a picture's left or top edge: a share of its measured size, plus pixels.
struct anchor_offset {
  std::optional<double> share{};
  double pixels = 0;
};
constexpr anchor_offset share(double of_size, double plus_pixels = 0) { return {of_size, plus_pixels}; }
constexpr anchor_offset pixels(double count) { return {unset, count}; }

// The gravity point of a picture stands at its position; it scales and rolls about its center point.
struct anchor_points {
  std::optional<anchor_offset> gravityx{};
  std::optional<anchor_offset> gravityy{};
  std::optional<anchor_offset> centerx{};
  std::optional<anchor_offset> centery{};
};

inline constexpr anchor_points centred{share(0.5), share(0.5), share(0.5), share(0.5)};
// Feet on the position, scaled about the middle.
inline constexpr anchor_points standing{share(0.5), share(1), share(0.5), share(0.5)};
// The bottom right corner on the position.
inline constexpr anchor_points far_end{share(1), share(1), share(0.5), share(0.5)};
// Held 30 px right of the middle, as flying shots are.
inline constexpr anchor_points off_centre{share(0.5, 30), share(0.5), share(0.5), share(0.5)};
inline constexpr anchor_points top_left{pixels(0), pixels(0), pixels(0), pixels(0)};
inline constexpr anchor_points foot{.gravityx = share(0.5), .gravityy = share(1)};

// Held at mid height, at the left edge for bool_side 0 and at `width` for bool_side 1. Mirrored by the same
// bool_side, the picture reaches toward the opponent for both facings.
constexpr anchor_points edge_pivot(double width, double bool_side) {
  return {.gravityx = pixels(width * bool_side), .gravityy = share(0.5)};
}

}  // namespace battle
