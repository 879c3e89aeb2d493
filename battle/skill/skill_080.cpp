// An animation opens high above the caster, and a healing glow follows.
#include "battle/skill/family/support_spell.h"

namespace battle::skill_080 {

constexpr support_spell_skill show{
    .circle = {.circle_form = form::flat,
               .circle_set = 6,
               .glow = green_glow,
               .base_scale = 1.1,
               .spread_at = {mgr_root, 0, off_circle(0, 20)},
               .launch_flash_scale = {2, 0.6}},
    .halo_delay = 500,
    .files = green_huixue,
};

void obj_launch(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double scale) {
  // The launch is split into an open and a finish call so that this skill's own animation can be
  // added between them; skill_073 needs no extra and uses the single call.
  open_support_spell(ud, show, {src_x, src_y}, {dst_x, dst_y});
  // Part of the height grows with the scale: 200 above the caster at scale 1, 250 at 1.5.
  add_animation(ud, {.anim_name = "skill_80",
                     .parent = mgr_root,
                     .draw_layer = 1,
                     .at = in_scene(src_x, src_y - 100 - 100 * scale),
                     .scale = 3 * scale});
  finish_support_spell(ud, show, {dst_x, dst_y}, scale);
}

}  // namespace battle::skill_080
