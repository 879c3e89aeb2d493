// Sky circles: a circle opens high above the target, and two huge flashes peak at the blow.
#pragma once

#include "battle/skill/show.h"

namespace battle {

struct sky_circle_skill {
  circle_preset mofazhen_abs{};     // the circle, which stands at a scene point
  std::string_view flash_name{};    // between the circle and the target
  std::string_view screen_flash{};  // at the centre of the screen
};

void sky_circle_launch(user_data ud, const sky_circle_skill& show, point release_point, point hurt_point);

}  // namespace battle
