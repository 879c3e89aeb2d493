#include "battle/skill/family/glaring_eyes.h"

#include "battle/body.h"

namespace battle {
namespace {

constexpr double eye_dst = 20;  // from the release point to either eye

// Two eyes that follow one key list.
void add_eye_pair(user_data ud, std::string_view eye_image, int draw_layer, list_view<obj_param> names,
                  list_view<auto_key> keys) {
  const auto add_eye = [&](double x) {
    return add_image(
        ud, {.image_name = eye_image, .draw_layer = draw_layer, .at = {x, 0}, .scale = 1, .life = no_limit});
  };
  const scene_obj img_leye = add_eye(-eye_dst);
  const scene_obj img_reye = add_eye(eye_dst);
  const param_auto list = make_keys(ud, names, keys);
  api_obj_bind_auto(ud, 0, img_reye, list);
  api_obj_bind_auto(ud, 0, img_leye, list);
}

// Grows and fades, in front of the still pair.
void glare_pair(user_data ud, std::string_view eye_image) {
  add_eye_pair(ud, eye_image, 3, {param::scalex, param::scaley, param::alpha},
               {{0, {1, 1, 1}}, {500, {5, 5, 0}}});
}

void still_pair(user_data ud, std::string_view eye_image) {
  add_eye_pair(ud, eye_image, 2, {param::visible}, {{0, 1}, {500, 0}});
}

}  // namespace

void open_glaring_eyes(user_data ud, const glaring_eyes_skill& show, point release_point) {
  begin_show(ud, release_point);
  mofazhen(ud, show.circle, release_point.x, release_point.y + 220, 1.0, 0);
  const scene_obj launch_hero_root = api_my_skill_launch_hero_root(ud);
  shadow_clone(ud, find_body(ud, launch_hero_root), launch_hero_root, 0);
  glare_pair(ud, show.eye_image);
  still_pair(ud, show.eye_image);
  // The ramp starts before the attach, so this emits from 20 ms to 501 ms.
  add_emitter(ud, {.emitter_file = show.emitter_file,
                   .attach_delay = 20,
                   .at = release_point,
                   .bind_delay = 1,
                   .stop_time = 500});
}

void finish_glaring_eyes(user_data ud) {
  post_hit(ud, 800);
  post_end(ud, 2300);
}

}  // namespace battle
