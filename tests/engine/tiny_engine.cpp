// The least that links with the scripts, as a shared library: a host that draws nothing and only counts the
// "begin" messages.
#include "battle/host/api.h"
#include "battle/host/types.h"  // the game's own
#include "battle/messages.h"    // the game's own
#include "stage/assets.h"       // the game's own

namespace battle {

// The only call here with an effect. play_every_script compares the count with the size of the
// catalogue, so each script must post "begin" once in its round; other messages are dropped.
void api_post_msg(user_data ud, double, msg_name name, std::span<const msg_arg>) {
  // The cast is unchecked: the context must point to the battle_messages that play_every_script
  // puts into its user_data.
  if (name == msg_name::begin) ++static_cast<game::battle_messages*>(ud.context)->shows_begun;
}

// Every root is the same default handle. That is enough, because no function here looks into a
// handle it is given.
scene_obj api_my_root(user_data) { return {}; }
scene_obj api_my_effect_root(user_data) { return {}; }
scene_obj api_my_skill_root(user_data) { return {}; }
scene_obj api_mgr_root(user_data) { return {}; }
scene_obj api_my_skill_launch_hero_root(user_data) { return {}; }
scene_obj api_my_skill_positive_hero_root(user_data) { return {}; }

// Nothing is stored, so a created object, a clone and a child that was looked for all come back as
// equal handles.
scene_obj api_scene_obj_create(user_data, obj_kind) { return {}; }
void api_scene_obj_set_param(user_data, scene_obj, obj_param, double) {}
void api_scene_obj_set_name(user_data, scene_obj, std::string_view) {}
scene_obj api_scene_obj_find_child(user_data, scene_obj, std::string_view) { return {}; }
scene_obj api_scene_obj_clone(user_data, scene_obj) { return {}; }
void api_obj_addto_obj(user_data, double, scene_obj, scene_obj, int) {}
double api_scene_obj_get_width(user_data, scene_obj) { return 0; }
double api_scene_obj_get_height(user_data, scene_obj) { return 0; }
void api_scene_obj_set_blend(user_data, scene_obj, blend_factor, blend_factor) {}

void api_scene_image_init(user_data, scene_obj, std::string_view, int) {}
void api_scene_animation_init(user_data, scene_obj, std::string_view, int, int) {}
void api_scene_partical_init(user_data, scene_obj, std::string_view) {}
void api_scene_smart_obj_default_init(user_data, scene_obj) {}
void api_scene_smart_obj_init(user_data, scene_obj, obj_kind, std::string_view, int, int) {}

// Animations have no length here, so a moment that a script gets by adding one does not move.
double api_get_animation_time(user_data, scene_obj) { return 0; }
double api_get_ani_time(user_data, scene_obj) { return 0; }
void api_bind_animation_finish(user_data, scene_obj, scene_obj) {}

// Keys are discarded as they come, so neither their order nor their number of values is checked.
param_auto api_auto_create(user_data, auto_kind) { return {}; }
void api_auto_param_begin(user_data, param_auto, std::span<const obj_param>) {}
void api_auto_param_add(user_data, param_auto, double, interp_flag, std::span<const double>) {}
void api_auto_param_end(user_data, param_auto) {}
void api_obj_bind_auto(user_data, double, scene_obj, param_auto) {}
void api_auto_set_loop(user_data, param_auto, int) {}

// This needs the game's types.h and not the scripts' header of the same name. A scoped enum does
// not convert by itself, hence the cast, which gives 1.
double api_hero_get_side(user_data) { return static_cast<double>(game::facing::right); }
double api_hero_get_bool_side(user_data) { return 0; }
double api_scene_hero_launch_get_side(user_data) { return static_cast<double>(game::facing::right); }
double api_scene_hero_launch_get_bool_side(user_data) { return 0; }
double api_scene_hero_get_mirror(user_data) { return 0; }
double api_scene_hero_get_attack(user_data, double, attack_axis) { return 0; }
double api_get_skill_data_launch_action(user_data, double) { return 0; }
double api_get_skill_data_bear_action(user_data, double) { return 0; }
// These two come from the game's own stage/assets.h: 640 by 960, a ratio of 1.5.
double api_get_scr_w(user_data) { return game::stage_width(); }
double api_get_scr_h(user_data) { return game::stage_height(); }

// The lower bound is in range whether or not the upper one counts, and it makes each run the same.
double api_get_random(user_data, int random_min, int) { return random_min; }
double script_random(user_data, int lo, int) { return lo; }
// Both arguments must have the same type: a call with an int and a double would fit neither
// overload better.
double script_random(user_data, double lo, double) { return lo; }

}  // namespace battle
