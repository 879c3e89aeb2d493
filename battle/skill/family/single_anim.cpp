/*
 * Queues a whole skill in one call, with each part's start given as a delay.
 */
#include "battle/skill/family/single_anim.h"

namespace battle {

void single_anim_launch(user_data ud, const single_anim_skill& show, point release_point, point hurt_point,
                        double scale) {
  const single_anim& anim = show.main_anim;

  open_show(ud, release_point, {.hit = show.hit, .end = show.end});
  mofazhen(ud, show.circle, 0, 0, 1.0, show.circle_start);
  // off_target is added in scene pixels and is not mirrored, so it points the same way for both
  // facings. The 600 ms delay does not follow circle_start.
  add_animation(ud, {.anim_name = anim.anim_name,
                     .play_count = anim.play_count,
                     .attach_delay = 600,
                     .at = in_scene(hurt_point.x + anim.off_target.x, hurt_point.y + anim.off_target.y),
                     .scale = anim.size * scale});
  shake_pairs(ud, show.shakes);
}

}  // namespace battle
