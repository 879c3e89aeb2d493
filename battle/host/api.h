// Everything that the scripts ask of their host. The library only declares these functions: whoever hosts
// the scripts defines them, and the linker joins the two. docs/host.md has the rules that a host must keep.
//
// - Every delay counts from the moment at which the running entry point was called.
// - Nothing reports failure, and scripts use every result at once.
// - Texts and spans are lent for the call. A host copies what it wants to keep.
// - The host owns all that these calls create. Scripts never remove or release anything.
#pragma once

#include <span>
#include <string_view>

#include "types.h"  // from this header's folder: a game may have a battle/host/types.h of its own

namespace battle {

// Roots. The host creates and attaches them; each call gives the same object for the script object's life.

// The hero script's own root: the hero's place in the scene.
scene_obj api_my_root(user_data ud);
// An effect script's own root.
scene_obj api_my_effect_root(user_data ud);
// A skill script's own root.
scene_obj api_my_skill_root(user_data ud);
// The battle root that all scripts share. Its children stand in scene coordinates.
scene_obj api_mgr_root(user_data ud);
// For a skill script: the root of the hero who casts it.
scene_obj api_my_skill_launch_hero_root(user_data ud);
// For a skill script: `bear_root`, the root of the hero it is aimed at.
scene_obj api_my_skill_positive_hero_root(user_data ud);

// Scene objects.

// A new object that hangs nowhere and is not drawn. Every kind but a group gets its init next.
scene_obj api_scene_obj_create(user_data ud, obj_kind kind);
// Acts at once, whether or not the object is attached yet.
void api_scene_obj_set_param(user_data ud, scene_obj obj, obj_param param_name, double value);
void api_scene_obj_set_name(user_data ud, scene_obj obj, std::string_view name);
// The child of `root` that was given this name, never a clone of it. Scripts only look for "body".
scene_obj api_scene_obj_find_child(user_data ud, scene_obj root, std::string_view name);
// An unattached copy of `obj` with its look, blend, play count, anchors and "mirror". Everything else starts
// at the default, whatever keys are doing to `obj` now: position, scale, roll, alpha and colour among them.
// It has no name, children or keys.
scene_obj api_scene_obj_clone(user_data ud, scene_obj obj);
// Hangs `child` under `parent` after `attach_delay`, or during this call for `at_once`. Each object is
// attached only once. Layers run from 0 to 4 and a higher `draw_layer` covers a lower one; within a layer the
// later call covers the earlier, whatever their delays.
void api_obj_addto_obj(user_data ud, double attach_delay, scene_obj child, scene_obj parent, int draw_layer);
// The asset's own size in pixels, before any scale. Known from the init on; it may be 0.
double api_scene_obj_get_width(user_data ud, scene_obj obj);
double api_scene_obj_get_height(user_data ud, scene_obj obj);
// Replaces ordinary alpha blending by source * blend_src + destination * blend_dst.
void api_scene_obj_set_blend(user_data ud, scene_obj obj, blend_factor blend_src, blend_factor blend_dst);

// Inits, which give an object its asset.

// `image_flag` is the host's to interpret: scripts pass -1, and 2 for the silhouette of an entering hero.
void api_scene_image_init(user_data ud, scene_obj image, std::string_view image_name, int image_flag);
// The animation starts at its attach and plays `play_count` times, or without end for `endless`.
// `anim_flag` is the host's to interpret: scripts always pass 1.
void api_scene_animation_init(user_data ud, scene_obj animation, std::string_view anim_name, int play_count,
                              int anim_flag);
// `emitter_file` is a path such as "partical/par_baozha.xml". Emits once attached, until "shoot" drops to 0.
void api_scene_partical_init(user_data ud, scene_obj emitter, std::string_view emitter_file);
// Gives a smart object the look of the hero whose script is running.
void api_scene_smart_obj_default_init(user_data ud, scene_obj smart_obj);
// Makes a smart object show a frame animation. Scripts always pass obj_kind::animation, a name, 1 and 1.
void api_scene_smart_obj_init(user_data ud, scene_obj smart_obj, obj_kind look, std::string_view anim_name,
                              int play_count, int anim_flag);

// Run times. Both are asked after the init, before the animation has started.

// How long one play of a frame animation lasts.
double api_get_animation_time(user_data ud, scene_obj animation);
// How long the animation of a smart object lasts.
double api_get_ani_time(user_data ud, scene_obj smart_obj);
// Hands over a hidden body and the attached smart object that stands in for it. When that animation ends, the
// host takes it away and shows the body again.
void api_bind_animation_finish(user_data ud, scene_obj smart_obj, scene_obj body);

// Key lists. The order is always create, begin, add for each key, end, bind for each object, and last
// set_loop if the list loops, all within one entry call.

param_auto api_auto_create(user_data ud, auto_kind kind);
// Names the one to four parameters that the list drives; each key gives its values in this order.
void api_auto_param_begin(user_data ud, param_auto list, std::span<const obj_param> names);
// Adds a key with one value for each name. `key_time` counts from the bind point.
void api_auto_param_add(user_data ud, param_auto list, double key_time, interp_flag flag,
                        std::span<const double> values);
void api_auto_param_end(user_data ud, param_auto list);
// Starts the list on `obj` at `bind_delay`, whether the object hangs in the scene by then or not. The object
// may belong to another script, such as a hero's body.
void api_obj_bind_auto(user_data ud, double bind_delay, scene_obj obj, param_auto list);
// With `loop_flag` 1 the list starts again at its last key's time, without end, also where it is bound
// already.
void api_auto_set_loop(user_data ud, param_auto list, int loop_flag);

// Messages.

// Delivers the message to the host after `msg_delay`. Messages due together arrive in the order of posting.
void api_post_msg(user_data ud, double msg_delay, msg_name name, std::span<const msg_arg> arguments);

// Heroes, skill data and the screen. A side is +1 for a hero who faces right and -1 for one who faces left;
// a bool_side says the same as 0 and 1.

// For the hero script: its own hero's facing.
double api_hero_get_side(user_data ud);
double api_hero_get_bool_side(user_data ud);
// For a skill script: the caster's facing.
double api_scene_hero_launch_get_side(user_data ud);
double api_scene_hero_launch_get_bool_side(user_data ud);
// For the hero script: 1 for a hero of side -1, and otherwise 0. Only obj_new_skill's attack animation is
// mirrored by it; the body never is, since its look faces the hero's side already.
double api_scene_hero_get_mirror(user_data ud);
// For the hero script: where this skill leaves the hero, as an offset from its position at scale 1.
double api_scene_hero_get_attack(user_data ud, double skillid, attack_axis axis);
// The number of the action that the caster plays for this skill: 1, 2, 3 or 11; any other plays action 0.
double api_get_skill_data_launch_action(user_data ud, double skillid);
// The number of the action that the target plays for this skill: 1 to 5; any other plays action 0.
double api_get_skill_data_bear_action(user_data ud, double skillid);
// The screen's size in scene pixels. The shows were designed for 640 by 960.
double api_get_scr_w(user_data ud);
double api_get_scr_h(user_data ud);

// Random numbers, all uniform. Whole numbers come back as doubles too, so that dividing one keeps its
// fraction.

// The host's source: a whole number from `random_min` to `random_max`, both ends included.
double api_get_random(user_data ud, int random_min, int random_max);
// The scripts' own source, a stream apart from the host's. It gives a whole number from `lo` to `hi`, both
// ends included ...
double script_random(user_data ud, int lo, int hi);
// ... or a real number between the bounds.
double script_random(user_data ud, double lo, double hi);

}  // namespace battle
