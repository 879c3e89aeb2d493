#include "battle/skill/family/single_anim.h"

namespace battle {

void single_anim_launch(user_data ud, const single_anim_skill& show, point src, point dst, double scale) {
  // The release point, in the frame of the root that the circle hangs on.
  const point centre = show.circle.circle_anchor.root == mgr_root ? src : point{0, 0};
  const single_anim& anim = show.main_anim;
  const position at =
      anim.off_target ? in_scene(dst.x + anim.off_target->x, dst.y + anim.off_target->y) : position{};

  open_show(ud, src, {.hit = show.hit, .end = show.end});
  mofazhen(ud, show.circle, centre.x, centre.y, show.circle_scale, show.circle_start);
  add_animation(ud, {.anim_name = anim.anim_name,
                     .play_count = anim.play_count,
                     .attach_delay = 600,
                     .at = at,
                     .scale = anim.size * scale});
  shake_pairs(ud, show.shakes);
}

}  // namespace battle
