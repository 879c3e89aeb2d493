// A long storm of sand and stones blows across the screen.
#include "battle/skill/family/edge_storm.h"

namespace battle::skill_034 {

constexpr edge_storm_skill show{
    .circle = {.circle_form = form::upright,
               .circle_set = 10,
               .glow = red_glow,
               .stay_time = 3000,
               .launch_flash_delay = 50,
               .launch_flash_keys = {{0, 0}, {300, 0.8}, {1300, 0.8}, {1500, 0}}},
    .emitters = {sand_emitter, stone_emitter},
    .stop_time = 3000,
    .end = 3600,
};

void obj_launch(user_data ud, double src_x, double src_y, double /*dst_x*/, double /*dst_y*/,
                double /*scale*/) {
  edge_storm_launch(ud, show, {src_x, src_y});
}

}  // namespace battle::skill_034
