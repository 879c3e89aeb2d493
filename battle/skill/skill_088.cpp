// A green stream binds the opponent and bursts in sparks.
#include "battle/skill/family/binding_stream.h"

namespace battle::skill_088 {

constexpr binding_stream_skill show{
    .circle = {.circle_form = form::upright},
    .tint = color{0, 1.0, 0},
    .effects = {{.script_path = "effect/eff_bo_06", .tint = {0, 1.0, 0}}},
};

void obj_launch(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double scale) {
  binding_stream_launch(ud, show, {src_x, src_y}, {dst_x, dst_y}, scale);
}

}  // namespace battle::skill_088
