// A long blast out of a green circle that strikes three times in green rings.
#include "battle/skill/family/reach.h"

namespace battle::skill_029 {

constexpr reach_skill show{
    .circle = {.circle_form = form::upright, .stay_time = 2000},
    .anim_name = "skill_29",
    .shui_w = 400,
    .at = {.x = -20},
    .hit = 1300,
    .end = 2500,
    .impacts = {.halo = "halo3", .burst = "effect/eff_bo_06", .at = {700, 1100, 1700}},
    .shakes = {800, 1200, 1700},
};

void obj_launch(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double scale) {
  reach_launch(ud, show, {src_x, src_y}, {dst_x, dst_y}, scale);
}

}  // namespace battle::skill_029
