#include "stage/host.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace stage {
namespace {

using battle::msg_name;
using battle::obj_param;
using battle::script_kind;

const battle::script& hero_script() { return *battle::find_script("hero/hero_default"); }

// On the battle's own root a backdrop picture would cover the flat circles and the particle layers.
plane plane_of(const battle::script& script) {
  if (script.kind != script_kind::backdrop) return plane::battle;
  if (script.script_path == "bg_lizi") return plane::back_particles;
  if (script.script_path == "front_lizi") return plane::front_particles;
  return plane::pictures;
}

}  // namespace

std::string describe(const fault& problem) {
  std::ostringstream text;
  text << problem.script_path << ", " << problem.entry << " at " << problem.time << " ms: " << problem.op
       << ": " << problem.cause;
  return text.str();
}

host::host(const settings& given)
    : settings_(given),
      assets_(given.asset_size, given.run_time),
      host_random_(given.seed, 0),
      script_random_(given.seed, 1) {}

census host::count() const {
  return {scene_.live_objects(), scene_.live_lists(), scene_.live_bindings(), script_objects_.live(),
          shows_.live()};
}

// Script objects.

host::script_object& host::performer(script_id who) {
  script_object* found = script_objects_.find(static_cast<handle>(who));
  if (!found) throw std::invalid_argument("the script object is not on this stage");
  return *found;
}

script_id host::load(const battle::script& script, double side) { return load(script, side, {}); }

script_id host::load(const battle::script& skill, duel heroes) {
  return load(skill, performer(heroes.caster).side, heroes);
}

script_id host::load(const battle::script& script, double side, duel heroes) {
  script_object& loaded = script_objects_.take(++last_serial_);
  loaded = {loaded.id, &script, scene_.add_root(now_), scene_.root_of(plane_of(script)), side, heroes};
  const script_id id{loaded.id};
  call(id, "obj_preload", script.obj_preload);
  call(id, "obj_init", script.obj_init);
  return id;
}

script_id host::add_hero(point at, double scale, double side) {
  const script_id hero = load(hero_script(), side);
  call(hero, "obj_idle", hero_script().hero->obj_idle);
  object& root = *scene_.find_object(performer(hero).root);
  scene_.set_param(root, obj_param::posx, at.x, now_);
  scene_.set_param(root, obj_param::posy, at.y, now_);
  scene_.set_param(root, obj_param::scalex, scale, now_);
  scene_.set_param(root, obj_param::scaley, scale, now_);
  return hero;
}

duel host::add_heroes(point caster_at, point target_at, double scale, double side) {
  const script_id caster = add_hero(caster_at, scale, side);
  const script_id target = add_hero(target_at, scale, -side);
  return {caster, target};
}

duel host::set_scene(double scale, double side) {
  start(*battle::find_script("scene/background1"));
  const auto [width, height] = settings_.screen;
  const double ground = height * 5 / 8;
  return add_heroes({width * (2 - side) / 4, ground}, {width * (2 + side) / 4, ground}, scale, side);
}

host::stance host::stance_of(script_id hero) {
  object& root = *scene_.find_object(performer(hero).root);
  const auto value = [&](obj_param name) { return scene_.param(root, name, now_); };
  return {{value(obj_param::posx), value(obj_param::posy)}, value(obj_param::scaley)};
}

// Entry calls.

void host::start(const battle::script& script, point at, double scale, double ismirror,
                 std::array<double, 3> color) {
  call(load(script), "obj_creat", script.obj_creat, at.x, at.y, scale, 0.0, ismirror, color[0], color[1],
       color[2]);
}

void host::launch(const battle::script& skill, duel heroes, point src, point dst, double scale) {
  call(load(skill, heroes), "obj_launch", skill.obj_launch, src.x, src.y, dst.x, dst.y, scale);
}

void host::cast(const battle::script& skill, duel heroes) {
  const stance caster = stance_of(heroes.caster);
  entry_call running = begin_call(heroes.caster, "obj_skill");
  running.current.skill_to_launch = &skill;
  running.current.target = heroes.target;
  hero_script().hero->obj_skill({&running}, skill.skillid, caster.at.x, caster.at.y, caster.scale);
  finish_call(running);
}

host::entry_call host::begin_call(script_id who, std::string_view entry) {
  const script_object& called = performer(who);
  show& begun = shows_.take(++last_serial_);
  begun.performer = who;
  begun.made.show = slot_of(begun.id);
  begun.messages.clear();
  begun.posted_end = false;
  begun.last_event.reset();
  begun.awaits_hand_back = false;
  begun.skill_to_launch = nullptr;
  return {*this, called, begun, entry};
}

// A call that posts no "end" keeps what it made for good: a hero its body, a backdrop its picture.
void host::finish_call(const entry_call& running) {
  show& queued = running.current;
  const bool made_nothing = queued.made.objects.empty() && queued.made.lists.empty();
  if (made_nothing && !queued.last_event) {
    release(queued);
    return update_ends();
  }
  if (queued.posted_end || made_nothing) {
    schedule(queued, std::max(queued.last_event.value_or(now_), scene_.pending_until(queued.made)),
             event::action::review);
  }
  update_ends();
}

// The clock.

// Messages are due on the grid already; the ends that the scene works out need not be.
void host::schedule(show& source, double time, event::action what, std::uint64_t subject) {
  time = next_tick(time);
  source.last_event = std::max(source.last_event.value_or(time), time);
  events_.push({time, ++last_serial_, what, source.id, subject});
}

void host::advance_to(double moment) {
  const double stop = next_tick(moment);
  while (!events_.empty() && events_.top().time <= stop) handle_next_event();
  now_ = std::max(now_, stop);
  bring_back_bodies(now_);
}

void host::play_out() {
  while (!events_.empty()) handle_next_event();
}

void host::handle_next_event() {
  const event due = events_.top();
  events_.pop();
  // A wake-up whose hand-over has ended, or whose end has moved since, is not an event at all.
  if (due.what == event::action::hand_back &&
      std::ranges::none_of(hand_overs_, [&](const hand_over& it) { return it.wake_up == due.subject; })) {
    return;
  }
  bring_back_bodies(due.time);
  now_ = due.time;
  if (due.what == event::action::deliver) deliver(*shows_.find(due.show), due.subject);
  if (due.what == event::action::review) review(*shows_.find(due.show));  // a show's review is its last event
  update_ends();
}

// One search serves every hand-over to the same stand-in, until something moves its end again. An end that
// was found earlier and has not passed is still the first from now.
double host::end_of(object& stand_in) {
  for (const hand_over& it : hand_overs_) {
    if (it.stand_in == stand_in.id && it.end_changes == stand_in.end_changes) return it.ends;
  }
  return scene_.end_from(stand_in, now_);
}

// Keys, sets and inits after the hand-over may still move the stand-in's end. The stage looks at it again
// after every call and event that may have done so, from that moment on.
void host::hand_back_at_end(object& stand_in, const object& body, double ends) {
  hand_overs_.push_back({stand_in.id, body.id, ends, stand_in.end_changes});
  wake_up_at_end(hand_overs_.back());
}

void host::wake_up_at_end(hand_over& waiting) {
  waiting.wake_up = 0;
  if (waiting.ends == never) return;
  waiting.wake_up = ++last_serial_;
  events_.push({waiting.ends, waiting.wake_up, event::action::hand_back, 0, waiting.wake_up});
}

// No stand-in or body is gone before its hand-back, since the shows that made them wait for it.
void host::update_ends() {
  for (hand_over& it : hand_overs_) {
    object& stand_in = *scene_.find_object(it.stand_in);
    if (it.end_changes == stand_in.end_changes) continue;
    const double ends = end_of(stand_in);
    it.end_changes = stand_in.end_changes;
    if (ends == it.ends) continue;
    it.ends = ends;
    wake_up_at_end(it);
  }
}

// Each body comes back at the moment its stand-in ended, once that moment has passed, and in the order of
// those moments: a stand-in may itself be the body of another. The stand-in is cut short then, so that no
// later "life" brings it back.
void host::bring_back_bodies(double until) {
  for (;;) {
    const auto first = std::ranges::min_element(hand_overs_, {}, &hand_over::ends);
    if (first == hand_overs_.end() || first->ends > until) return;
    const hand_over it = *first;
    hand_overs_.erase(first);
    object& stand_in = *scene_.find_object(it.stand_in);
    object& body = *scene_.find_object(it.body);
    if (it.ends < stand_in.attached_at + stand_in.plays_for) {
      stand_in.plays_for = it.ends - stand_in.attached_at;
      scene::end_may_have_moved(stand_in);
    }
    scene_.set_param(body, obj_param::visible, 1, it.ends);
    review_after_hand_back(stand_in, it.ends);
    review_after_hand_back(body, it.ends);
  }
}

void host::deliver(const show& source, std::size_t index) {
  // Copies, since acting on the message may move the shows and the script objects.
  const message arrived = source.messages[index];
  const battle::script* const skill_to_launch = source.skill_to_launch;
  const duel casting{source.performer, source.target};
  const script_object* const poster = script_objects_.find(static_cast<handle>(source.performer));
  const script_id hit_hero = poster ? poster->heroes.target : script_id{};

  if (on_message) on_message(arrived);
  if (arrived.name == msg_name::effect) {
    start(*battle::find_script(arrived.text(3)), {arrived.number(0), arrived.number(1)}, arrived.number(2),
          arrived.number(4) == -1 ? 1 : 0, {arrived.number(5), arrived.number(6), arrived.number(7)});
  } else if (arrived.name == msg_name::skill && skill_to_launch) {
    const point caster_at = stance_of(casting.caster).at;
    const point release_point{caster_at.x + arrived.number(0), caster_at.y + arrived.number(1)};
    // The middle of the target's body, which stands on the root's point.
    const stance target = stance_of(casting.target);
    const double body_height = assets_.find(hero_asset).size.height * target.scale;
    launch(*skill_to_launch, casting, release_point, {target.at.x, target.at.y - body_height / 2},
           arrived.number(2));
  } else if (arrived.name == msg_name::hit && hit_hero != script_id{}) {
    const double skillid = poster->script->skillid;
    const stance target = stance_of(hit_hero);
    call(hit_hero, "obj_hurt", hero_script().hero->obj_hurt, skillid, target.at.x, target.at.y, target.scale);
  }
}

// Nothing of the show is pending any more. It goes as soon as nothing of it can be seen.
void host::review(show& finished) {
  if (*finished.last_event > now_) return schedule(finished, *finished.last_event, event::action::review);
  finished.awaits_hand_back = waits_on_hand_over(finished);
  if (finished.awaits_hand_back) return;
  const double unseen_from = scene_.visible_until(finished.made, now_);
  if (unseen_from <= now_) return release(finished);
  if (unseen_from != never) schedule(finished, unseen_from, event::action::review);
}

// A hidden body must not go with its show before it is handed back, nor a stand-in before its end.
bool host::waits_on_hand_over(const show& finished) {
  const auto made_by_it = [&](handle id) {
    const object* obj = scene_.find_object(id);
    return obj && obj->owner == slot_of(finished.id);
  };
  return std::ranges::any_of(
      hand_overs_, [&](const hand_over& it) { return made_by_it(it.stand_in) || made_by_it(it.body); });
}

// At the moment of the hand-back, which the clock has not passed. Every smart object has a show.
void host::review_after_hand_back(const object& kept, double at) {
  show& owner = shows_[kept.owner];
  if (!owner.awaits_hand_back) return;
  owner.awaits_hand_back = false;
  schedule(owner, at, event::action::review);
}

void host::release(show& finished) {
  scene_.release(finished.made, now_);
  const script_object* owner = script_objects_.find(static_cast<handle>(finished.performer));
  const bool one_show_only =
      owner && (owner->script->kind == script_kind::effect || owner->script->kind == script_kind::skill);
  if (finished.posted_end && one_show_only) {
    scene_.release_root(owner->root);
    script_objects_.give_back(slot_of(owner->id));
  }
  shows_.give_back(slot_of(finished.id));
}

}  // namespace stage
