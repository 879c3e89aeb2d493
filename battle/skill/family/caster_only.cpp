/*
 * Plays one animation and one glow at the caster over a circle, all at fixed moments.
 */
#include "battle/skill/family/caster_only.h"

namespace battle {

void caster_only_launch(user_data ud, const circle_preset& circle, point release_point, double scale) {
  open_show(ud, release_point, {.hit = 1200, .end = 2800});
  mofazhen(ud, circle, release_point.x, release_point.y, 1.2, 200);
  add_animation(ud, {.anim_name = "skill_81", .attach_delay = 600, .anchor = standing, .scale = 2 * scale});
  // The keys count from bind_delay, which defaults to the attach delay of 800: full light at 1400,
  // fading from 2200, dark at 2400, before "end" at 2800.
  flash_image(ud, {.image_name = "halo_r",
                   .draw_layer = 0,
                   .attach_delay = 800,
                   .at = in_scene(release_point.x, release_point.y - 150),
                   .scale = 5,
                   .keys = {{0, 0}, {600, 0.8}, {1400, 0.8}, {1600, 0}}});
}

}  // namespace battle
