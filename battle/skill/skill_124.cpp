// A violet gust leaves the caster, and a violet storm breaks over the opponent.
#include "battle/skill/family/cast_strike.h"

namespace battle::skill_124 {

constexpr gust_strike_skill show{
    .circle = {.circle_form = form::flat},
    .tint = color{0.9, 0.5, 0.9},
};

void obj_launch(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double scale) {
  gust_strike_launch(ud, show, {src_x, src_y}, {dst_x, dst_y}, scale);
}

}  // namespace battle::skill_124
