// Sand and stones storm across the screen.
#include "battle/skill/family/edge_storm.h"

namespace battle::skill_072 {

// The flash keys climb from 0.5 to a peak of 0.8 at 600 and fall straight to 0 at 1200, with no
// plateau between.
constexpr edge_storm_skill show{
    .circle = {.circle_form = form::upright,
               .circle_set = 10,
               .glow = red_glow,
               .stay_time = 2200,
               .base_scale = 1.0,
               .base_glow_scale = 1.2,
               .launch_flash_keys = {{0, 0.5}, {600, 0.8}, {1200, 0}}},
    .emitters = {sand_emitter, stone_emitter},
};

// Target and scale stay unnamed because the storm is launched from the source point alone.
void obj_launch(user_data ud, double src_x, double src_y, double /*dst_x*/, double /*dst_y*/,
                double /*scale*/) {
  edge_storm_launch(ud, show, {src_x, src_y});
}

}  // namespace battle::skill_072
