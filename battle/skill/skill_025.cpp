// A revival: the circle stays lit, and a great green flash bursts from the caster.
#include "battle/skill/family/support_spell.h"

namespace battle::skill_025 {

// Wraps one extra flash between the opening and finishing halves of a support spell, both of which
// read the same settings. Only the finishing half receives the caller's scale.
constexpr support_spell_skill show{
    .circle = {.circle_form = form::flat,
               .circle_set = 6,
               .glow = green_glow,
               .base_scale = 0.9,
               .spread_at = {mgr_root, 0, off_circle(0, 20)},
               .launch_flash_scale = {4, 1.2},
               .launch_flash_keys = {{0, 0.5}, {300, 0.8}, {1900, 0.8}, {2200, 0}}},
    .files = {"partical/par_fuhuo1.xml", "partical/par_fuhuo2.xml"},
};

void obj_launch(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double scale) {
  open_support_spell(ud, show, {src_x, src_y}, {dst_x, dst_y});
  // The size is a fixed 8, so unlike the finishing half it does not follow scale.
  flash_image(ud, {.image_name = "halo_g2", .attach_delay = 600, .scale = 8, .keys = quick_flash});
  finish_support_spell(ud, show, {dst_x, dst_y}, scale);
}

}  // namespace battle::skill_025
