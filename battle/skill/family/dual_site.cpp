/*
 * Offers two separate parts of a show that plays on both heroes. dual_site_storm opens the show
 * and adds the circle and the animations; dual_site_strikes adds only hit effects and a shake, and
 * opens no show itself.
 */
#include "battle/skill/family/dual_site.h"

namespace battle {

void dual_site_storm(user_data ud, const circle_preset& circle, point release_point, point hurt_point,
                     double scale) {
  open_show(ud, release_point, {.hit = 1200, .end = 3700});
  mofazhen(ud, circle, release_point.x, release_point.y, 1.2, 0);

  // The wind on the caster.
  add_animation(ud, {.anim_name = "skill_30_3", .attach_delay = 200, .scale = 7 * scale});
  // No position is given here, so these stay at the default place under the skill's root.
  add_animation(ud, {.anim_name = "skill_103_1", .attach_delay = 600, .scale = 2 * scale});
  add_animation(ud, {.anim_name = "skill_4_1", .attach_delay = 600, .scale = 2 * scale});

  // The storm on the opponent.
  add_animation(ud, {.anim_name = "skill_30_1",
                     .draw_layer = 3,
                     .attach_delay = 600,
                     .at = in_scene(hurt_point),
                     .anchor = standing,
                     .scale = 4 * scale});
  // Shares its point, anchor, scale and start with the animation above, but keeps the default
  // layer 2 instead of 3.
  add_animation(ud, {.anim_name = "skill_30_2",
                     .attach_delay = 600,
                     .at = in_scene(hurt_point),
                     .anchor = standing,
                     .scale = 4 * scale});
}

void dual_site_strikes(user_data ud, point release_point, point hurt_point) {
  // A release point at y 400 puts the impact at y 320, whatever the opponent's height.
  const point impact{hurt_point.x,
                     release_point.y - 80};  // its height goes by the caster, not by the opponent
  // The second pair falls on the storm's "hit" at 1200; the shake goes with the first pair alone.
  for (const double msg_delay : {700, 1200, 1800}) {
    hit_effect_pair(ud, msg_delay, impact, "bao_zi", "effect/eff_bo_yellow");
  }
  shake_pair(ud, 700);
}

}  // namespace battle
