// Blue sand and stones storm across the screen.
#include "battle/skill/family/edge_storm.h"

namespace battle::skill_083 {

constexpr edge_storm_skill show{
    .circle = {.circle_form = form::upright,
               .circle_set = 1,
               .glow = blue_glow,
               .stay_time = 2200,
               .base_scale = 1.5,
               .base_glow_scale = 1.3},
    .emitters = {blue_sand_emitter, blue_stone_emitter},
};

void obj_launch(user_data ud, double src_x, double src_y, double /*dst_x*/, double /*dst_y*/,
                double /*scale*/) {
  edge_storm_launch(ud, show, {src_x, src_y});
}

}  // namespace battle::skill_083
