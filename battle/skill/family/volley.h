// What all volleys share: 51 shots of random size at random offsets, fired in five waves.
#pragma once

#include "battle/host/api.h"

namespace battle {

inline constexpr int volley_shots = 51;

// Whole pixels, both bounds included.
struct volley_bounds {
  int lo = 0;
  int hi = 0;
};

struct volley_spread {
  volley_bounds random_x{};
  volley_bounds random_y{};
  double wave_gap = 50;
};

struct volley_step {
  double par_scale = 1;  // 1 to 5
  double random_x = 0;
  double random_y = 0;
  double random_time = 0;  // how long after the first wave this shot's wave leaves
};

// Draws the values of shot `index`, which counts from 0.
volley_step draw_volley_step(user_data ud, const volley_spread& spread, int index);

}  // namespace battle
