// The stage's side of battle/host/api.h.
#include "battle/host/api.h"

#include "stage/operation.h"
#include "stage/skill_data.h"

namespace battle {
namespace {

using stage::key_list;
using stage::operation;

// An animation replaces all of a look, the hero's own too, with its anchors and its facing.
void load_animation(stage::object& obj, const stage::asset& look, int play_count) {
  // The object keeps a pointer, not a copy, so the asset has to outlive it. One found in an
  // asset_library lives as long as the library.
  obj.look = &look;
  obj.is_body = false;
  obj.faces_left = false;
  // A negative count plays without end. Two plays of an 800 run give 1600, while a count of 0
  // gives 0, so the object is gone at the moment it is attached and is not drawn.
  obj.plays_for = play_count < 0 ? stage::never : play_count * look.run_time;
  // object::gone_at() counts plays_for, so this call comes after the new value is in place.
  stage::scene::end_may_have_moved(obj);
}

// Gives the size of the asset itself: "scalex", "scaley" and the scale of parents do not enter
// into it. An object that is not found, or has no look yet, gives an empty extent.
stage::extent size_of(const operation& op, scene_obj obj) {
  const stage::object* found = op.object(obj);
  return found && found->look ? found->look->size : stage::extent{};
}

// The time of one play, whatever play count the object was loaded with. It is 0 if no object is
// found for this handle and kind, or if the object has no look yet.
double run_time_of(const operation& op, scene_obj obj, obj_kind kind) {
  const stage::object* found = op.object(obj, kind);
  return found && found->look ? found->look->run_time : 0;
}

// One letter for each argument of the message: n for a number, t for a text.
std::string_view signature_of(msg_name name) {
  // The text of an effect message is the path of its script. Names that fall to the default have
  // an empty signature, so they are accepted only without arguments.
  switch (name) {
    case msg_name::skill: return "nnn";
    case msg_name::zhendong: return "n";
    case msg_name::effect: return "nnntnnnn";
    default: return "";
  }
}

// Copies the arguments into the message, if they are what its name calls for.
bool take_arguments(const operation& op, std::span<const msg_arg> arguments, stage::message& posted) {
  // The caller must have set posted.name already, since it picks the signature.
  const std::string_view signature = signature_of(posted.name);
  const auto fits = [](char letter, const msg_arg& arg) {
    // A number must stand exactly where the letter is n. Under a t both sides are false for a
    // text, so they agree and the text fits.
    return (letter == 'n') == std::holds_alternative<double>(arg);
  };
  // The comparison covers the lengths too, so a missing or surplus argument is refused. It also
  // limits what the loop below stores to the longest signature, eight entries.
  if (!op.require(std::ranges::equal(signature, arguments, fits), "the arguments do not fit the message"))
    return false;

  // Each argument is taken by value, so replacing a path below leaves the caller's span as it was.
  for (msg_arg argument : arguments) {
    if (const auto* path = std::get_if<std::string_view>(&argument)) {
      const script* effect = find_script(*path);
      if (!effect || effect->kind != script_kind::effect) {
        op.fail("there is no effect script \"" + std::string(*path) + '"');
        return false;
      }
      // The message may be due long after this call, so it carries the path held by the script
      // that was found, not the caller's view of a text.
      argument = effect->script_path;
    } else if (!op.finite(std::get<double>(argument))) {
      return false;
    }
    // When a later argument fails, the earlier ones are already stored. The caller must therefore
    // drop the message on false.
    posted.argument_store[posted.argument_count++] = argument;
  }
  return true;
}

// Equal bounds pass. The finite checks come first, so a NaN is refused there and never reaches the
// comparison.
bool in_order(const operation& op, double lo, double hi) {
  return op.finite(lo) && op.finite(hi) && op.require(lo <= hi, "the lower bound is above the upper");
}

}  // namespace

// Roots.

scene_obj api_my_root(user_data ud) {
  // Each call sets up its operation first. Those that return nothing then hand their arguments to
  // op.trace, while those with a result pass it through op.answer, along with any arguments.
  const operation op(ud, __func__);
  return op.answer(op.own_root());
}

// Answers with the same own_root() as api_my_root, and so does api_my_skill_root.
scene_obj api_my_effect_root(user_data ud) {
  const operation op(ud, __func__);
  return op.answer(op.own_root());
}

scene_obj api_my_skill_root(user_data ud) {
  const operation op(ud, __func__);
  return op.answer(op.own_root());
}

scene_obj api_mgr_root(user_data ud) {
  const operation op(ud, __func__);
  return op.answer(op.mgr_root());
}

scene_obj api_my_skill_launch_hero_root(user_data ud) {
  const operation op(ud, __func__);
  return op.answer(op.caster_root());
}

scene_obj api_my_skill_positive_hero_root(user_data ud) {
  const operation op(ud, __func__);
  return op.answer(op.target_root());
}

// Scene objects.

scene_obj api_scene_obj_create(user_data ud, obj_kind kind) {
  const operation op(ud, __func__);
  // Id 0 stands for no object. An unknown kind creates nothing and answers with it.
  return op.answer(scene_obj{op.known(kind) ? op.scene().create(op.made(), kind).id : 0}, kind);
}

void api_scene_obj_set_param(user_data ud, scene_obj obj, obj_param param_name, double value) {
  const operation op(ud, __func__);
  // The trace comes before the checks, so it is handed refused calls as well.
  op.trace(obj, param_name, value);
  stage::object* found = op.object(obj);
  // Drawing reads a NaN in a gravity or center parameter as "not set". As only finite values pass
  // here, this call cannot return such an anchor to its default.
  if (found && op.known(param_name) && op.finite(value))
    op.scene().set_param(*found, param_name, value, op.now());
}

void api_scene_obj_set_name(user_data ud, scene_obj obj, std::string_view name) {
  const operation op(ud, __func__);
  op.trace(obj, name);
  if (const stage::object* found = op.object(obj)) op.scene().set_name(*found, name);
}

scene_obj api_scene_obj_find_child(user_data ud, scene_obj root, std::string_view name) {
  const operation op(ud, __func__);
  const stage::object* parent = op.object(root);
  const stage::object* child = parent ? op.scene().find_child(*parent, name, op.now()) : nullptr;
  // This message is for a missing child only. If the root was not found, the answer is id 0
  // without it.
  if (parent && !child) op.fail("there is no child \"" + std::string(name) + '"');
  return op.answer(scene_obj{child ? child->id : 0}, root, name);
}

scene_obj api_scene_obj_clone(user_data ud, scene_obj obj) {
  const operation op(ud, __func__);
  const stage::object* original = op.object(obj);
  return op.answer(scene_obj{original ? op.scene().clone(op.made(), original->id, op.now()).id : 0}, obj);
}

void api_obj_addto_obj(user_data ud, double attach_delay, scene_obj child, scene_obj parent, int draw_layer) {
  const operation op(ud, __func__);
  op.trace(attach_delay, child, parent, draw_layer);
  stage::object* hung = op.object(child);
  // Each lookup runs only if the one before succeeded, so a bad child stops the call before the
  // parent or the delay is looked at.
  stage::object* holder = hung ? op.object(parent) : nullptr;
  const std::optional<double> at = holder ? op.after(attach_delay) : std::nullopt;
  // An object has one next_sibling link, so it can stand in the child list of one parent only.
  // Hung under itself, it would make a loop in the tree, and drawing, which walks down from parent
  // to child, would not come to an end.
  if (at && op.require(draw_layer >= 0 && draw_layer <= 4, "the draw layer is not 0 to 4") &&
      op.require(!hung->attached(), "the object is attached already") &&
      op.require(!op.scene().is_within(*holder, *hung), "the object would hang under itself")) {
    op.scene().attach(*hung, *holder, draw_layer, *at);
  }
}

double api_scene_obj_get_width(user_data ud, scene_obj obj) {
  const operation op(ud, __func__);
  return op.answer(size_of(op, obj).width, obj);
}

double api_scene_obj_get_height(user_data ud, scene_obj obj) {
  const operation op(ud, __func__);
  return op.answer(size_of(op, obj).height, obj);
}

void api_scene_obj_set_blend(user_data ud, scene_obj obj, blend_factor blend_src, blend_factor blend_dst) {
  const operation op(ud, __func__);
  op.trace(obj, blend_src, blend_dst);
  stage::object* found = op.object(obj);
  // Both factors are checked before either is stored, so a refused call leaves the old blend
  // whole.
  if (found && op.known(blend_src) && op.known(blend_dst)) found->blend = {blend_src, blend_dst};
}

// Inits.

void api_scene_image_init(user_data ud, scene_obj image, std::string_view image_name, int image_flag) {
  const operation op(ud, __func__);
  op.trace(image, image_name, image_flag);
  // The flag goes to the trace alone. Drawing pins an image by its top left corner unless gravity
  // is set, so the asset's origin plays no part.
  if (stage::object* found = op.object(image, obj_kind::image)) found->look = &op.asset(image_name);
}

void api_scene_animation_init(user_data ud, scene_obj animation, std::string_view anim_name, int play_count,
                              int anim_flag) {
  const operation op(ud, __func__);
  op.trace(animation, anim_name, play_count, anim_flag);
  if (stage::object* found = op.object(animation, obj_kind::animation)) {
    load_animation(*found, op.asset(anim_name), play_count);
  }
}

void api_scene_partical_init(user_data ud, scene_obj emitter, std::string_view emitter_file) {
  const operation op(ud, __func__);
  op.trace(emitter, emitter_file);
  // The look alone does not make an emitter visible: drawing skips its picture while "shoot" is 0
  // or less.
  if (stage::object* found = op.object(emitter, obj_kind::partical)) found->look = &op.asset(emitter_file);
}

void api_scene_smart_obj_default_init(user_data ud, scene_obj smart_obj) {
  const operation op(ud, __func__);
  op.trace(smart_obj);
  if (stage::object* found = op.object(smart_obj, obj_kind::smart_obj)) {
    // The hero's own look has no plays to run out of, whatever animation the object showed before.
    found->look = &op.asset(stage::hero_asset);
    found->plays_for = stage::never;
    stage::scene::end_may_have_moved(*found);
    // A body stands on the middle of its bottom edge and turns about its middle. At 136 by 200
    // that is gravity (68, 200) and center (68, 100), unless the script sets its own.
    found->is_body = true;
    found->faces_left = op.side() < 0;
  }
}

void api_scene_smart_obj_init(user_data ud, scene_obj smart_obj, obj_kind look, std::string_view anim_name,
                              int play_count, int anim_flag) {
  const operation op(ud, __func__);
  op.trace(smart_obj, look, anim_name, play_count, anim_flag);
  stage::object* found = op.object(smart_obj, obj_kind::smart_obj);
  // Only an animation is accepted as the look. The hero's own look comes from
  // api_scene_smart_obj_default_init.
  if (found && op.known(look) && op.require(look == obj_kind::animation, "the look is not an animation")) {
    load_animation(*found, op.asset(anim_name), play_count);
  }
}

// Run times.

double api_get_animation_time(user_data ud, scene_obj animation) {
  const operation op(ud, __func__);
  return op.answer(run_time_of(op, animation, obj_kind::animation), animation);
}

double api_get_ani_time(user_data ud, scene_obj smart_obj) {
  const operation op(ud, __func__);
  return op.answer(run_time_of(op, smart_obj, obj_kind::smart_obj), smart_obj);
}

// The animation leaves the scene by itself after its last play, or sooner by its "life", which keys and sets
// after this call may still change.
void api_bind_animation_finish(user_data ud, scene_obj smart_obj, scene_obj body) {
  const operation op(ud, __func__);
  op.trace(smart_obj, body);
  stage::object* stand_in = op.object(smart_obj, obj_kind::smart_obj);
  const stage::object* hidden = stand_in ? op.object(body, obj_kind::smart_obj) : nullptr;
  // The end is worked out now, so the object has to be loaded and attached before this call. A
  // body that is not found leaves `never` here, and the test of `hidden` below then skips the
  // message about the end.
  const double ends = hidden ? op.end_of(*stand_in) : stage::never;
  if (hidden && op.require(ends != stage::never, "the animation is not attached, or never ends")) {
    op.hand_back_at_end(*stand_in, *hidden, ends);
  }
}

// Key lists.

param_auto api_auto_create(user_data ud, auto_kind kind) {
  const operation op(ud, __func__);
  // A list goes through three phases in one direction: created, begun, ended. Names are given once
  // at the start, keys are added while it is begun, and only an ended list can be bound or looped.
  return op.answer(param_auto{op.known(kind) ? op.scene().create_list(op.made()).id : 0}, kind);
}

void api_auto_param_begin(user_data ud, param_auto list, std::span<const obj_param> names) {
  const operation op(ud, __func__);
  op.trace(list, names);
  key_list* found = op.list(list, key_list::phase::created, "the key list is begun already");
  if (found &&
      op.require(!names.empty() && names.size() <= max_keyed_params, "a key list takes one to four names") &&
      op.known(names)) {
    found->begin(names);
  }
}

void api_auto_param_add(user_data ud, param_auto list, double key_time, interp_flag flag,
                        std::span<const double> values) {
  const operation op(ud, __func__);
  op.trace(list, key_time, flag, values);
  key_list* found = op.list(list, key_list::phase::begun, "the key list is not open");
  // Each key must give one value for every name passed to begin: a list begun with two names
  // refuses a key with one value or three.
  if (found && op.known(flag) &&
      op.require(values.size() == found->names().size(), "the key has the wrong number of values") &&
      op.finite(key_time) && op.finite(values)) {
    found->add(key_time, flag, values);
  }
}

void api_auto_param_end(user_data ud, param_auto list) {
  const operation op(ud, __func__);
  op.trace(list);
  key_list* found = op.list(list, key_list::phase::begun, "the key list is not open");
  // From here on no more keys are taken, and binding and looping become possible.
  if (found) found->state = key_list::phase::ended;
}

void api_obj_bind_auto(user_data ud, double bind_delay, scene_obj obj, param_auto list) {
  const operation op(ud, __func__);
  op.trace(bind_delay, obj, list);
  stage::object* target = op.object(obj);
  const key_list* found =
      target ? op.list(list, key_list::phase::ended, "the key list is not ended") : nullptr;
  const std::optional<double> at = found ? op.after(bind_delay) : std::nullopt;
  if (at) op.scene().bind(op.made(), *target, *found, *at);
}

void api_auto_set_loop(user_data ud, param_auto list, int loop_flag) {
  const operation op(ud, __func__);
  op.trace(list, loop_flag);
  key_list* found = op.list(list, key_list::phase::ended, "the key list is not ended");
  // Any flag but 0 turns looping on. Only the ended phase is asked for, so this may come before or
  // after the list is bound.
  if (found) op.scene().loop(*found, loop_flag != 0);
}

// Messages.

void api_post_msg(user_data ud, double msg_delay, msg_name name, std::span<const msg_arg> arguments) {
  const operation op(ud, __func__);
  op.trace(msg_delay, name, arguments);
  // The name is set at once because take_arguments reads it to choose the signature.
  stage::message posted{.script_path = {}, .name = name};
  const std::optional<double> due = op.known(name) ? op.after(msg_delay) : std::nullopt;
  // The message is posted whole or not at all: an unknown name, a refused delay or a single bad
  // argument drops it.
  if (due && take_arguments(op, arguments, posted)) {
    posted.time = *due;
    op.post(posted);
  }
}

// Heroes, skill data and the screen. A skill's script object has its caster's side.

double api_hero_get_side(user_data ud) {
  const operation op(ud, __func__);
  return op.answer(op.side());
}

double api_hero_get_bool_side(user_data ud) {
  const operation op(ud, __func__);
  return op.answer(op.bool_side());
}

double api_scene_hero_launch_get_side(user_data ud) {
  const operation op(ud, __func__);
  return op.answer(op.side());
}

double api_scene_hero_launch_get_bool_side(user_data ud) {
  const operation op(ud, __func__);
  return op.answer(op.bool_side());
}

double api_scene_hero_get_mirror(user_data ud) {
  const operation op(ud, __func__);
  return op.answer(op.bool_side());
}

double api_scene_hero_get_attack(user_data ud, double skillid, attack_axis axis) {
  const operation op(ud, __func__);
  if (!op.finite(skillid) || !op.known(axis)) return op.answer(0.0, skillid, axis);
  // A point given in the settings holds for every skill. value_or works out its fallback even
  // then, so the skill id must be checked before this line.
  const stage::point attack_point = op.settings().attack_point.value_or(stage::attack_point_of(skillid));
  // Only x follows the side. With a side of -1, an x of 100 becomes -100 and y stays as it is.
  return op.answer(axis == attack_axis::x ? attack_point.x * op.side() : attack_point.y, skillid, axis);
}

double api_get_skill_data_launch_action(user_data ud, double skillid) {
  const operation op(ud, __func__);
  if (!op.finite(skillid)) return op.answer(0.0, skillid);
  // As with the attack point, a value from the settings takes the place of the skill's own,
  // whatever the id.
  return op.answer(op.settings().launch_action.value_or(stage::launch_action_of(skillid)), skillid);
}

double api_get_skill_data_bear_action(user_data ud, double skillid) {
  const operation op(ud, __func__);
  if (!op.finite(skillid)) return op.answer(0.0, skillid);
  return op.answer(op.settings().bear_action.value_or(stage::bear_action_of(skillid)), skillid);
}

double api_get_scr_w(user_data ud) {
  const operation op(ud, __func__);
  return op.answer(op.settings().screen.width);
}

double api_get_scr_h(user_data ud) {
  const operation op(ud, __func__);
  return op.answer(op.settings().screen.height);
}

// Random numbers.

double api_get_random(user_data ud, int random_min, int random_max) {
  const operation op(ud, __func__);
  const bool sound = in_order(op, random_min, random_max);
  // Refused bounds answer 0, which may lie outside the range asked for: 10 to 5 gives 0.
  return op.answer(sound ? op.host_random().whole(random_min, random_max) : 0, random_min, random_max);
}

double script_random(user_data ud, int lo, int hi) {
  const operation op(ud, __func__);
  // The argument types choose the overload: (0, 1) draws a whole number here, and (0.0, 1.0) a
  // real one below. Mixing an int with a double is ambiguous and does not compile.
  return op.answer(in_order(op, lo, hi) ? op.script_random().whole(lo, hi) : 0, lo, hi);
}

double script_random(user_data ud, double lo, double hi) {
  const operation op(ud, __func__);
  return op.answer(in_order(op, lo, hi) ? op.script_random().real(lo, hi) : 0, lo, hi);
}

}  // namespace battle
