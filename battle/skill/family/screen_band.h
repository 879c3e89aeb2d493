// Screen bands: once the upright circle at the caster has grown to full size, a band sweeps over the full
// width of the screen, level with the caster. The blow lands where the band meets the opponent, whatever the
// opponent's height.
#pragma once

#include "battle/skill/show.h"

namespace battle {

struct screen_band_skill {
  circle_preset circle{};
  std::string_view anim_name{};
  double hit = 600;
  double end = 2500;
  std::string_view burst{};  // the explosion script of the impact
};

// The whole of a plain band skill: open_band, then band_impact.
void band_launch(user_data ud, const screen_band_skill& show, point release_point, point hurt_point,
                 double scale);

// "begin", "hit" and "end", the circle and the band.
void open_band(user_data ud, const screen_band_skill& show, point release_point, double scale);
// Rings and an explosion at the hit, where the band passes the opponent.
void band_impact(user_data ud, const screen_band_skill& show, point release_point, point hurt_point);

// A large animation at a scene point, which starts together with the band.
void band_target_anim(user_data ud, std::string_view anim_name, point at, double scale);

// The heavy band: it breaks on the opponent, and its blow comes late and shakes the screen.
void heavy_band_launch(user_data ud, const circle_preset& circle, point release_point, point hurt_point,
                       double scale);

}  // namespace battle
