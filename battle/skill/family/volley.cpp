/*
 * Turns a shot's index and spread into its random size, offset and wave delay.
 */
#include "battle/skill/family/volley.h"

namespace battle {

volley_step draw_volley_step(user_data ud, const volley_spread& spread, int index) {
  constexpr int waves = 5;
  const double par_scale = api_get_random(ud, 1, 5);
  const double random_x = script_random(ud, spread.random_x.lo, spread.random_x.hi);
  const double random_y = script_random(ud, spread.random_y.lo, spread.random_y.hi);
  // Shot 7 falls in wave 2 and, with a gap of 50, leaves 100 ms late.
  return {par_scale, random_x, random_y, (index % waves) * spread.wave_gap};
}

}  // namespace battle
