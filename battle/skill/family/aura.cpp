/*
 * Plays an aura from its record: the circle lies at the release point, while the animations and
 * the speed lines share the site that show.site picks. An empty anims list leaves just the circle,
 * the lines and the shake.
 */
#include "battle/skill/family/aura.h"

namespace battle {

void aura_launch(user_data ud, const speed_line_aura_skill& show, point release_point, point hurt_point,
                 double scale) {
  // At a launch scale of 0.8, times_scale(2.5) gives 2 and fixed_size(2.5) stays 2.5.
  const auto scale_of = [&](aura_size size) {
    return size.follows_scale ? size.factor * scale : size.factor;
  };

  open_show(ud, release_point, {.hit = 800, .end = 2800});
  mofazhen(ud, show.circle, release_point.x, release_point.y + show.circle_drop, 1.2, show.circle_start);
  for (const aura_anim& anim : show.anims) {
    add_animation(ud, {.anim_name = anim.anim_name,
                       .play_count = anim.play_count,
                       .attach_delay = anim.attach_delay,
                       .at = below(show.site, hurt_point, anim.drop),
                       .scale = scale_of(anim.size),
                       .tint = anim.tint});
  }
  // The drop is negative, so the lines stand 120 above the site.
  speed_lines(ud, {.attach_delay = show.speed_lines_delay,
                   .at = below(show.site, hurt_point, -120),
                   .scale = scale_of(show.speed_lines_size)});
  shake_pair(ud, 500);
}

}  // namespace battle
