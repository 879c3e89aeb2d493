/*
 * Finds a hero's body by name under its root, and queues short keyed motions on the body itself or
 * on a copy hung from the same root.
 */
#include "battle/body.h"

#include "battle/keys.h"
#include "battle/values.h"

namespace battle {

scene_obj find_body(user_data ud, scene_obj hero_root) {
  return api_scene_obj_find_child(ud, hero_root, body_name);
}

scene_obj add_clone(user_data ud, scene_obj original, scene_obj hero_root, double attach_delay,
                    int draw_layer) {
  const scene_obj clone = api_scene_obj_clone(ud, original);
  api_scene_obj_set_param(ud, clone, param::visible, 1);
  api_obj_addto_obj(ud, attach_delay, clone, hero_root, draw_layer);
  return clone;
}

void shadow_clone(user_data ud, scene_obj body, scene_obj hero_root, double start_time) {
  const scene_obj shadow = add_clone(ud, body, hero_root, start_time, 2);
  // Key times count from `start_time`, which is also the attach delay, so the copy appears at
  // alpha 0.4 and has faded out at `start_time` + 300.
  play_keys(ud, shadow, start_time, {param::alpha}, {{0, 0.4}, {300, 0}});
  play_keys(ud, shadow, start_time, {param::scalex, param::scaley}, {{0, {1, 1}}, {300, {1.4, 1.4}}});
}

void landing_squash(user_data ud, scene_obj body, double start_time) {
  // The last key restores scale 1 and offset 0, the rest state that other steps rely on.
  play_keys(ud, body, start_time, {param::scaley, param::posy},
            {{0, {1, 0}}, {100, {0.9, 25}}, {200, {1, 0}}});
}

}  // namespace battle
