// A great swing from the caster, a burst at the opponent, and a slash that stands over it.
#include "battle/skill/show.h"

namespace battle::skill_126 {

constexpr circle_preset circle{
    .circle_form = form::upright,
    .circle_set = 12,
    .spread_image = "redcircle_2",
    .launch_flash_image = "halo_p",
    .background_ring = unset,
    .base_scale = 1.5,
    .base_glow_scale = 1.3,
    .spread_at = {skill_root, 0, root_origin},
};

constexpr double cast_start = 550;
constexpr double impact = 1100;

void obj_launch(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double scale) {
  open_show(ud, {src_x, src_y}, {.hit = 1300, .end = 2500});
  const double bool_side = api_scene_hero_launch_get_bool_side(ud);
  mofazhen(ud, circle, 0, 0, 1.0, 200);
  const scene_obj caster_anim =
      add_animation(ud, {.anim_name = "skill_103_1",
                         .attach_delay = cast_start,
                         .at = {.x = only_if(bool_side == 0, 30)},
                         .anchor = {share(bool_side), share(0.5), share(0.5), share(0.5)},
                         .scale = 4 * scale,
                         .mirror = bool_side});
  const double cast_end = cast_start + api_get_animation_time(ud, caster_anim);

  hit_effect_pair(ud, impact, {dst_x, src_y}, "bao_zi", "effect/eff_bo_yellow");
  // The same shake twice, not the usual pair.
  shake(ud, impact, 3);
  shake(ud, impact, 3);
  // Unlike the other cast-strikes, the slash moves to the right where it is mirrored.
  add_animation(ud, {.anim_name = "skill_126",
                     .parent = mgr_root,
                     .draw_layer = 3,
                     .attach_delay = cast_end,
                     .at = in_scene(dst_x + 300 * bool_side, dst_y - 50),
                     .anchor = standing,
                     .scale = 3 * scale,
                     .mirror = bool_side});
}

}  // namespace battle::skill_126
