// A band crosses the screen from a pink circle and bursts purple on the opponent.
#include "battle/skill/family/screen_band.h"

namespace battle::skill_041 {

constexpr screen_band_skill show{
    .circle = {.circle_form = form::upright, .circle_set = 7, .glow = pink_glow},
    .anim_name = "skill_41",
    .burst = "effect/eff_bo_zi",
};

void obj_launch(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double scale) {
  band_launch(ud, show, {src_x, src_y}, {dst_x, dst_y}, scale);
}

}  // namespace battle::skill_041
