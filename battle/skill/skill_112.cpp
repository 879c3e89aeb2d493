// A glowing yellow stream binds the opponent and bursts in green.
#include "battle/skill/family/binding_stream.h"

namespace battle::skill_112 {

constexpr binding_stream_skill show{
    .circle = {.circle_form = form::upright, .circle_set = 5, .glow = red_glow, .still_ring = true},
    .tint = color{0.8, 0.9, 0},
    .stream_blend = blend_pair{blend_factor::one, blend_factor::one},
    .ball_blend = additive,
    // The only skill that tints this explosion.
    .effects = {{.script_path = "effect/eff_bo_yellow", .tint = {0, 1.0, 0}}},
};

void obj_launch(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double scale) {
  binding_stream_launch(ud, show, {src_x, src_y}, {dst_x, dst_y}, scale);
}

}  // namespace battle::skill_112
