#include "battle/skill/family/pillar.h"

namespace battle {
namespace {

// "Create a pillar", with its smoke over it. The group and its animations each carry `scale`, so they are
// drawn at its square.
void creat_zhuzi(user_data ud, double pos_x, double pos_y, double scale, double start_time) {
  const scene_obj zhuzi_root = add_group(ud, {.at = {pos_x, pos_y}, .scale = scale});
  add_animation(ud, {.anim_name = "skill_8_2",
                     .parent = zhuzi_root,
                     .draw_layer = 3,
                     .attach_delay = start_time,
                     .scale = scale});
  add_animation(ud,
                {.anim_name = "skill_8_1", .parent = zhuzi_root, .attach_delay = start_time, .scale = scale});
}

}  // namespace

void pillar_launch(user_data ud, const pillar_skill& show, point release_point, double scale) {
  open_show(ud, release_point, {.hit = 1200, .end = 2800});
  const double side = api_scene_hero_launch_get_side(ud);
  mofazhen(ud, show.circle, release_point.x, release_point.y, show.circle_scale, 200);
  for (const pillar_spot& pillar : show.pillars) {
    creat_zhuzi(ud, pillar.forward * side, pillar.drop, show.pillar_scale, pillar.start_time);
  }
  speed_lines(ud, {.attach_delay = 600, .at = {0, -120}, .scale = 3 * scale});
  shake_pair(ud, 500);
}

}  // namespace battle
