// What the stage's api_ functions have in common: the running entry call, the checks, and the trace.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "stage/host.h"

namespace stage {

// The last of each kind of name that scripts hand over. A value past it names nothing, and has no text.
constexpr battle::obj_kind last_name(battle::obj_kind) { return battle::obj_kind::smart_obj; }
constexpr battle::obj_param last_name(battle::obj_param) { return battle::obj_param::layer; }
constexpr battle::auto_kind last_name(battle::auto_kind) { return battle::auto_kind::param; }
constexpr battle::interp_flag last_name(battle::interp_flag) { return battle::interp_flag::glide; }
constexpr battle::blend_factor last_name(battle::blend_factor) { return battle::blend_factor::one; }
constexpr battle::attack_axis last_name(battle::attack_axis) { return battle::attack_axis::y; }
constexpr battle::msg_name last_name(battle::msg_name) { return battle::msg_name::effect; }
// Stops the build when the last parameter name and the parameter count disagree. The other kinds
// have no such check here, so their last_name must be moved by hand when a name is added at the
// end.
static_assert(static_cast<std::size_t>(last_name(battle::obj_param{})) + 1 == battle::obj_param_count);

// The argument's type picks the last_name overload and its value is ignored there. A new kind of
// name therefore needs its own overload before known() or traced() can take it.
template <class Name>
constexpr bool in_range(Name name) {
  return name <= last_name(name);
}

// One call of a script. A check that fails records a fault and gives false or null; the call is then skipped.
class operation {
 public:
  // The cast is unchecked: context must point to the running host::entry_call. Only a reference to
  // it and the name's pointer are kept, so both must outlive the operation.
  operation(battle::user_data ud, const char* name)
      : call_(*static_cast<host::entry_call*>(ud.context)), name_(name) {}

  // The stage.

  double now() const { return call_.stage.now_; }
  stage::scene& scene() const { return call_.stage.scene_; }
  const stage::settings& settings() const { return call_.stage.settings_; }
  const stage::asset& asset(std::string_view name) const { return call_.stage.assets_.find(name); }
  // The two streams are separate, so a draw from one does not shift the numbers that the other
  // gives next.
  random_stream& host_random() const { return call_.stage.host_random_; }
  random_stream& script_random() const { return call_.stage.script_random_; }

  // The calling script object and its show.

  battle::scene_obj own_root() const { return battle::scene_obj{call_.performer.root}; }
  battle::scene_obj mgr_root() const { return battle::scene_obj{call_.performer.mgr_root}; }
  battle::scene_obj caster_root() const { return hero_root(call_.performer.heroes.caster); }
  battle::scene_obj target_root() const { return hero_root(call_.performer.heroes.target); }
  double side() const { return call_.performer.side; }
  // A side of -1 gives 1; a side of 1, and also 0, gives 0.
  double bool_side() const { return side() < 0 ? 1 : 0; }
  // The scene notes here what it creates and binds for this show, and its release works through
  // the same record.
  belongings& made() const { return call_.current.made; }

  void post(message posted) const {
    host::show& current = call_.current;
    posted.script_path = call_.performer.script->script_path;
    // Once set, this stays set for the show, whatever is posted later.
    current.posted_end |= posted.name == battle::msg_name::end;
    // The event refers to the message by index, so it must be scheduled before the push: with
    // three messages held, size() is 3, which is the place the new one then takes.
    call_.stage.schedule(current, posted.time, host::event::action::deliver, current.messages.size());
    current.messages.push_back(posted);
  }

  double end_of(stage::object& stand_in) const { return call_.stage.end_of(stand_in); }
  void hand_back_at_end(stage::object& stand_in, const stage::object& body, double ends) const {
    call_.stage.hand_back_at_end(stand_in, body, ends);
  }

  // Checks.

  [[gnu::cold]] void fail(std::string_view cause) const {
    // Recording a fault does not stop anything by itself; the caller has to return on the failed
    // check.
    call_.stage.faults_.push_back(
        {now(), call_.performer.script->script_path, call_.entry, name_, std::string(cause)});
  }

  // Returns the condition so that checks chain with &&, where the first failure keeps the later
  // ones from adding faults.
  bool require(bool condition, const char* otherwise) const {
    if (!condition) fail(otherwise);
    return condition;
  }

  bool finite(double number) const { return require(std::isfinite(number), "a number is not finite"); }

  // Stops at the first bad number, so a span adds one fault at most. An empty span passes.
  bool finite(std::span<const double> numbers) const {
    return std::ranges::all_of(numbers, [this](double number) { return finite(number); });
  }

  template <class Name>
  bool known(Name name) const {
    return require(in_range(name), "a name is out of range");
  }

  bool known(std::span<const battle::obj_param> names) const {
    return std::ranges::all_of(names, [this](battle::obj_param name) { return known(name); });
  }

  // The moment of a delay from now, on the clock's grid. None where the delay is not finite or overflows.
  std::optional<double> after(double delay) const {
    // This must come before the clamp below, since std::max(delay, 0.0) would hand a NaN through.
    if (!finite(delay)) return std::nullopt;
    // A negative delay counts as none: at 2, a delay of -1 gives 2.
    const double moment = now() + nearest_tick(std::max(delay, 0.0));
    if (!require(std::isfinite(moment), "the moment overflows")) return std::nullopt;
    return moment;
  }

  stage::object* object(battle::scene_obj obj) const {
    stage::object* found = scene().find_object(static_cast<handle>(obj));
    if (!found) fail(obj == battle::scene_obj{} ? "the object is null" : "the object has been released");
    return found;
  }

  stage::object* object(battle::scene_obj obj, battle::obj_kind kind) const {
    stage::object* found = object(obj);
    // When nothing was found, the lookup has already recorded its fault, and the kind is not
    // checked, so no second one follows.
    return found && require(found->kind == kind, "the object is of another kind") ? found : nullptr;
  }

  key_list* list(battle::param_auto id, key_list::phase needed, const char* otherwise) const {
    key_list* found = scene().find_list(static_cast<handle>(id));
    if (!found) {
      fail(id == battle::param_auto{} ? "the key list is null" : "the key list has been released");
      return nullptr;
    }
    // A live list is still refused when it is not in the current show's keys. The state is checked
    // last, with the caller's own text, because the phase needed differs between operations.
    const bool usable = require(found->is_in(*made().keys), "the key list is another entry call's") &&
                        require(found->state == needed, otherwise);
    return usable ? found : nullptr;
  }

  // The trace. Both take the operation's arguments after user_data.

  template <class... Arguments>
  void trace(const Arguments&... arguments) const {
    // Tested before any argument is converted, so a stage without a listener builds no strings or
    // vectors.
    if (call_.stage.on_call) report(std::nullopt, arguments...);
  }

  template <class Result, class... Arguments>
  Result answer(Result result, const Arguments&... arguments) const {
    // The result has to trace as a number: std::get throws if traced() gives text, as it does for
    // a string_view or a name in range.
    if (call_.stage.on_call) report(std::get<double>(traced(result)), arguments...);
    return result;
  }

 private:
  battle::scene_obj hero_root(script_id hero) const {
    const host::script_object* found = call_.stage.script_objects_.find(static_cast<handle>(hero));
    // A missing hero gives the null object along with the fault, so callers get a value they can
    // still pass to object(), which then refuses it.
    return require(found, "the script has no such hero") ? battle::scene_obj{found->root}
                                                         : battle::scene_obj{};
  }

  template <class T>
  static traced_value traced(const T& value) {
    if constexpr (std::is_same_v<T, battle::scene_obj> || std::is_same_v<T, battle::param_auto>) {
      // The slot is dropped, leaving a number that does not depend on which slot was reused:
      // serial 5 in slot 3 is the handle 83886083 and traces as 5. A serial has at most 40 bits,
      // so a double holds it exactly.
      return static_cast<double>(serial_of(static_cast<handle>(value)));
    } else if constexpr (std::is_same_v<T, battle::msg_arg>) {
      // Whatever the variant holds goes through traced() again, so a handle inside a message reads
      // like one passed directly.
      return std::visit([](const auto& held) { return traced(held); }, value);
    } else if constexpr (std::is_same_v<T, std::string_view>) {
      return std::string(value);
    } else if constexpr (requires { name_of(value); }) {
      // The range is checked first because a value past the last name has no text; it is traced as
      // its number instead.
      if (in_range(value)) return std::string(name_of(value));
      return static_cast<double>(static_cast<std::underlying_type_t<T>>(value));
    } else {
      return static_cast<double>(value);
    }
  }

  template <class T>
  static void append(std::vector<traced_value>& args, const T& value) {
    args.push_back(traced(value));
  }

  // More specialised than the overload above, so spans come here and are flattened without a
  // length: an object, a span of two names and a number make four entries, and an empty span makes
  // none.
  template <class T>
  static void append(std::vector<traced_value>& args, std::span<const T> values) {
    for (const T& value : values) append(args, value);
  }

  template <class... Arguments>
  [[gnu::cold, gnu::noinline]] void report(std::optional<double> result, Arguments... arguments) const {
    // The arguments start empty and the fold below fills them from left to right, in the order of
    // the call. An empty result marks an operation that answers nothing.
    traced_call call{now(), call_.performer.script->script_path, call_.entry, name_, {}, result};
    (append(call.args, arguments), ...);
    call_.stage.on_call(call);
  }

  host::entry_call& call_;
  const char* name_;
};

}  // namespace stage
