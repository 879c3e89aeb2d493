// A stream binds the opponent and bursts in purple sparks.
#include "battle/skill/family/binding_stream.h"

namespace battle::skill_109 {

constexpr binding_stream_skill show{
    .circle = {.circle_form = form::upright, .circle_set = 4, .glow = pink_glow, .still_ring = true},
    .effects = {{.script_path = "effect/eff_bo_zi"}},
};

void obj_launch(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double scale) {
  binding_stream_launch(ud, show, {src_x, src_y}, {dst_x, dst_y}, scale);
}

}  // namespace battle::skill_109
