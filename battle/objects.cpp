/*
 * Builds scene objects from argument structs: create, give the asset, set the look, attach, and
 * hand back the handle so that the caller can bind keys to it. The add_ functions share the small
 * setters, and an optional field left empty makes no host call, so the host's default stands. The
 * asset has to come before the anchors, because an object's size is known only from its init on.
 * Animations, images and emitters are attached after their setup, so they never appear half set
 * up.
 */
#include "battle/objects.h"

namespace battle {
namespace {

// Tests whether a value is present, not whether it is zero: a given 0 is sent to the host.
void set_if_given(user_data ud, scene_obj obj, obj_param name, const std::optional<double>& value) {
  if (value) api_scene_obj_set_param(ud, obj, name, *value);
}

void set_offset(user_data ud, scene_obj obj, obj_param name, const std::optional<anchor_offset>& offset,
                double size) {
  // The share is a fraction of the size and the pixels are added on top: a share of 0.5 and -10
  // pixels on a width of 200 give 90. Without a share the pixels count alone.
  if (offset) api_scene_obj_set_param(ud, obj, name, offset->share.value_or(0) * size + offset->pixels);
}

// A share of 0 still counts as given and leads to a measurement, since only its presence is
// tested.
bool needs_size(const std::optional<anchor_offset>& offset) { return offset && offset->share; }

}  // namespace

scene_obj create_image(user_data ud, std::string_view image_name, int image_flag) {
  const scene_obj image = api_scene_obj_create(ud, obj_kind::image);
  api_scene_image_init(ud, image, image_name, image_flag);
  return image;
}

scene_obj create_animation(user_data ud, std::string_view anim_name, int play_count) {
  const scene_obj animation = api_scene_obj_create(ud, obj_kind::animation);
  api_scene_animation_init(ud, animation, anim_name, play_count, 1);
  return animation;
}

extent measure(user_data ud, scene_obj obj) {
  const double width = api_scene_obj_get_width(ud, obj);
  const double height = api_scene_obj_get_height(ud, obj);
  return {width, height};
}

point screen_centre(user_data ud) {
  const double scr_w = api_get_scr_w(ud);
  const double scr_h = api_get_scr_h(ud);
  // A screen of 640 by 960 gives (320, 480).
  return {scr_w / 2, scr_h / 2};
}

// Each axis is set on its own, so giving only x leaves y as it was. "abs" is only ever switched on
// here; a false one does not clear an earlier 1.
void set_position(user_data ud, scene_obj obj, const position& at) {
  set_if_given(ud, obj, param::posx, at.x);
  set_if_given(ud, obj, param::posy, at.y);
  if (at.abs) api_scene_obj_set_param(ud, obj, param::abs, 1);
}

void set_scale(user_data ud, scene_obj obj, scale_xy scale) {
  api_scene_obj_set_param(ud, obj, param::scalex, scale.x);
  api_scene_obj_set_param(ud, obj, param::scaley, scale.y);
}

void set_tint(user_data ud, scene_obj obj, color tint) {
  api_scene_obj_set_param(ud, obj, param::color_r, tint.r);
  api_scene_obj_set_param(ud, obj, param::color_g, tint.g);
  api_scene_obj_set_param(ud, obj, param::color_b, tint.b);
}

void set_blend(user_data ud, scene_obj obj, blend_pair blend) {
  api_scene_obj_set_blend(ud, obj, blend.src, blend.dst);
}

// Asks the host for a width or height only if an anchor on that axis is a share of it. The object
// must have had its init by then, or there is no size to take a share of.
void set_anchor(user_data ud, scene_obj obj, const anchor_points& anchor) {
  extent size;
  if (needs_size(anchor.gravityx) || needs_size(anchor.centerx))
    size.width = api_scene_obj_get_width(ud, obj);
  if (needs_size(anchor.gravityy) || needs_size(anchor.centery))
    size.height = api_scene_obj_get_height(ud, obj);
  set_anchor(ud, obj, anchor, size);
}

// For a caller that knows the size already, such as from measure, or wants shares taken of another
// extent. No size is asked for here.
void set_anchor(user_data ud, scene_obj obj, const anchor_points& anchor, extent size) {
  set_offset(ud, obj, param::gravityx, anchor.gravityx, size.width);
  set_offset(ud, obj, param::gravityy, anchor.gravityy, size.height);
  set_offset(ud, obj, param::centerx, anchor.centerx, size.width);
  set_offset(ud, obj, param::centery, anchor.centery, size.height);
}

void set_pose(user_data ud, scene_obj obj, const anchor_points& anchor, scale_xy scale, const position& at) {
  set_anchor(ud, obj, anchor);
  set_scale(ud, obj, scale);
  set_position(ud, obj, at);
}

// An empty root_ means that the parent is the stored object. Otherwise the root is looked up only
// now, when a user_data is at hand, and anything but skill_root gives the battle root.
scene_obj parent_ref::fetch(user_data ud) const {
  if (!root_) return obj_;
  return *root_ == skill_root ? api_my_skill_root(ud) : api_mgr_root(ud);
}

void attach(user_data ud, double attach_delay, scene_obj child, parent_ref parent, int draw_layer) {
  api_obj_addto_obj(ud, attach_delay, child, parent.fetch(ud), draw_layer);
}

// The animation starts to play at its attach, so that step comes after the whole setup. With an
// attach_delay of 300 the first frame shows at 300 ms, already placed, tinted and blended.
scene_obj add_animation(user_data ud, const animation_args& animation) {
  const scene_obj obj = create_animation(ud, animation.anim_name, animation.play_count);
  set_anchor(ud, obj, animation.anchor);
  set_position(ud, obj, animation.at);
  if (animation.scale) set_scale(ud, obj, *animation.scale);
  set_if_given(ud, obj, param::mirror, animation.mirror);
  set_if_given(ud, obj, param::roll, animation.roll);
  if (animation.tint) set_tint(ud, obj, *animation.tint);
  if (animation.blend) set_blend(ud, obj, *animation.blend);
  set_if_given(ud, obj, param::life, animation.life);
  attach(ud, animation.attach_delay, obj, animation.parent, animation.draw_layer);
  return obj;
}

// The alpha is set before the attach, so an image that is to fade in from 0 does not flash up at
// full strength first.
scene_obj add_image(user_data ud, const image_args& image) {
  const scene_obj obj = create_image(ud, image.image_name);
  set_anchor(ud, obj, image.anchor);
  if (image.scale) set_scale(ud, obj, *image.scale);
  set_position(ud, obj, image.at);
  set_if_given(ud, obj, param::roll, image.roll);
  if (image.blend) set_blend(ud, obj, *image.blend);
  set_if_given(ud, obj, param::alpha, image.alpha);
  set_if_given(ud, obj, param::life, image.life);
  attach(ud, image.attach_delay, obj, image.parent, image.draw_layer);
  return obj;
}

scene_obj add_group(user_data ud, const group_args& group) {
  const scene_obj obj = api_scene_obj_create(ud, obj_kind::group_obj);
  // A group needs no init and draws nothing, so it can be attached before it is placed. It hangs
  // in the scene during this call, whatever delays its later children have.
  attach(ud, at_once, obj, group.parent, group.draw_layer);
  set_position(ud, obj, group.at);
  if (group.scale) set_scale(ud, obj, *group.scale);
  return obj;
}

scene_obj add_emitter(user_data ud, const emitter_args& emitter) {
  const scene_obj obj = api_scene_obj_create(ud, obj_kind::partical);
  api_scene_partical_init(ud, obj, emitter.emitter_file);
  set_position(ud, obj, emitter.at);
  attach(ud, emitter.attach_delay, obj, emitter.parent, emitter.draw_layer);
  // Both delays count from the entry call: attached at 100 and bound at 150 with a stop_time of
  // 400, the emitter falls silent at 550. Without a stop_time it gets no list and goes on
  // emitting.
  if (emitter.stop_time) shoot_ramp(ud, obj, emitter.bind_delay, *emitter.stop_time);
  return obj;
}

// The image starts at alpha 0, so it stays unseen from its attach until the keys raise it. If
// bind_delay lies after attach_delay, the gap shows nothing. The keys drive alpha alone and so
// carry one value each.
scene_obj flash_image(user_data ud, const flash_args& flash) {
  const scene_obj obj = add_image(ud, {.image_name = flash.image_name,
                                       .parent = flash.parent,
                                       .draw_layer = flash.draw_layer,
                                       .attach_delay = flash.attach_delay,
                                       .at = flash.at,
                                       .scale = flash.scale,
                                       .blend = additive,
                                       .alpha = 0});
  play_keys(ud, obj, flash.bind_delay, {param::alpha}, flash.keys);
  return obj;
}

// Fixes only the animation's name. Fields not passed on, such as roll and tint, keep the defaults
// of animation_args.
scene_obj speed_lines(user_data ud, const speed_lines_args& lines) {
  return add_animation(ud, {.anim_name = "sudu_1",
                            .play_count = lines.play_count,
                            .parent = lines.parent,
                            .draw_layer = lines.draw_layer,
                            .attach_delay = lines.attach_delay,
                            .at = lines.at,
                            .scale = lines.scale,
                            .life = lines.life});
}

}  // namespace battle
