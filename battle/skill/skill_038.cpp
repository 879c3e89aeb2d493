// Three balls burst on the opponent, one after another.
#include "battle/skill/family/target_stack.h"

namespace battle::skill_038 {

constexpr target_stack_skill show{
    .circle = {.circle_form = form::upright},
};

void obj_launch(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double scale) {
  target_stack_launch(ud, show, {src_x, src_y}, {dst_x, dst_y}, scale);
}

}  // namespace battle::skill_038
