/*
 * Layers three animations at one point under a shared tint and scale, each with its own delay.
 */
#include "battle/skill/family/target_stack.h"

namespace battle {

void target_stack_launch(user_data ud, const target_stack_skill& show, point release_point, point hurt_point,
                         double scale) {
  // "qiu" is a ball.
  const auto add_qiu_ani = [&](std::string_view anim_name, double attach_delay) {
    add_animation(ud, {.anim_name = anim_name,
                       .attach_delay = attach_delay,
                       .at = in_scene(hurt_point),
                       .scale = 2.5 * scale,
                       .tint = show.tint});
  };

  open_show(ud, release_point, {.hit = 800, .end = 2500});
  mofazhen(ud, show.circle, 0, 0, 1.0, 200);
  // Back to front: the one in front starts first.
  add_qiu_ani("skill_38_1", 600);
  // Call order sets the depth and the delay sets the start, so they run opposite ways: the front
  // one starts at 400 ms, the back one at 600, along with the default shake.
  add_qiu_ani("skill_38_2", 500);
  add_qiu_ani("skill_38_3", 400);
  shake_pairs(ud, show.shakes);
}

}  // namespace battle
