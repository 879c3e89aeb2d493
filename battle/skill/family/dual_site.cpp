#include "battle/skill/family/dual_site.h"

namespace battle {

void dual_site_storm(user_data ud, const circle_preset& circle, point src, point dst, double scale) {
  open_show(ud, src, {.hit = 1200, .end = 3700});
  mofazhen(ud, circle, src.x, src.y, 1.2, 0);

  // The wind on the caster.
  add_animation(ud, {.anim_name = "skill_30_3", .attach_delay = 200, .scale = 7 * scale});
  add_animation(ud, {.anim_name = "skill_103_1", .attach_delay = 600, .scale = 2 * scale});
  add_animation(ud, {.anim_name = "skill_4_1", .attach_delay = 600, .scale = 2 * scale});

  // The storm on the opponent.
  add_animation(ud, {.anim_name = "skill_30_1",
                     .draw_layer = 3,
                     .attach_delay = 600,
                     .at = in_scene(dst),
                     .anchor = standing,
                     .scale = 4 * scale});
  add_animation(ud, {.anim_name = "skill_30_2",
                     .attach_delay = 600,
                     .at = in_scene(dst),
                     .anchor = standing,
                     .scale = 4 * scale});
}

void dual_site_strikes(user_data ud, point src, point dst) {
  const point impact{dst.x, src.y - 80};  // its height goes by the caster, not by the opponent
  for (const double msg_delay : {700, 1200, 1800}) {
    hit_effect_pair(ud, msg_delay, impact, "bao_zi", "effect/eff_bo_yellow");
  }
  shake_pair(ud, 700);
}

}  // namespace battle
