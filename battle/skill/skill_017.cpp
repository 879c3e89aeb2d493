// Ice leaves a blue circle and shatters on the opponent.
#include "battle/skill/family/cast_strike.h"

namespace battle::skill_017 {

// Unlike the ring and spread glow, which keep the upright form's defaults, the base and its glow
// are enlarged.
constexpr cast_strike_skill show{
    .circle = {.circle_form = form::upright,
               .circle_set = 1,
               .glow = blue_glow,
               .base_scale = 1.5,
               .base_glow_scale = 1.3},
    .hit = 1200,
    .end = 2800,
    .anim_name = "skill_17_1",
    .size = 1.2,
    .shui_w = 120,
};

void obj_launch(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double scale) {
  const double cast_end = cast_strike_launch(ud, show, {src_x, src_y}, scale);
  const scene_obj target_anim = create_animation(ud, "skill_17_2");
  // Mirrored, the animation moves left by half its width times the launch scale: a width of 400 at
  // 0.8 gives 160. The height changes too, from 40 above the target to 128.
  const double width = api_scene_obj_get_width(ud, target_anim);
  // Mirrored, it also stands higher.
  attach_target_anim(ud, target_anim,
                     {.attach_delay = cast_end,
                      .at = {dst_x, dst_y - 50 * scale},
                      .mirrored_at = point{dst_x - width / 2 * scale, dst_y - 160 * scale},
                      .scale = 1.5 * scale});
  // The second pair falls on the hit at 1200.
  shake_pairs(ud, {900, 1200});
}

}  // namespace battle::skill_017
