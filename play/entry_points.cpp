/*
 * Turns an entry point's name and the typed texts for its arguments into an opening, a function
 * that makes that call on a host. single_call visits the entry points that the script has, checks
 * the argument count of the one whose name matches, and hands it to bind_launch or bind_call.
 * Those two parse the texts at once, so that a bad number is reported before a host is touched,
 * and what they return only loads, places and calls.
 */
#include "play/entry_points.h"

#include <tuple>
#include <type_traits>
#include <utility>

namespace play {
namespace {

using battle::user_data;

// Calls visit(name, function, the names of its arguments) for each action entry point of the script.
template <class Visitor>
void for_each_action(const battle::script& script, Visitor visit) {
  if (script.obj_creat)
    visit("obj_creat", script.obj_creat, "posx posy scale time ismirror color_r color_g color_b");
  if (script.obj_launch) visit("obj_launch", script.obj_launch, "src_x src_y dst_x dst_y scale");
  // obj_creat and obj_launch are left out where null, but a hero's entries are visited untested,
  // so a hero_entries has to have them all filled in.
  if (const battle::hero_entries* hero = script.hero) {
    visit("obj_idle", hero->obj_idle, "");
    visit("obj_enter", hero->obj_enter, "begin_x begin_y end_x end_y scale layer");
    visit("obj_aoe_out", hero->obj_aoe_out, "src_x src_y scale");
    visit("obj_move", hero->obj_move, "src_x src_y dst_x dst_y src_scale dst_scale");
    visit("obj_attack", hero->obj_attack, "begin_x begin_y scale hit_x hit_y");
    visit("obj_attack_win", hero->obj_attack_win, "begin_x begin_y enter_x enter_y end_x end_y scale");
    visit("obj_attack_lost", hero->obj_attack_lost, "hit_x hit_y begin_x begin_y out_x out_y scale");
    visit("obj_attack_lost_to_near", hero->obj_attack_lost_to_near, "hit_x hit_y begin_x begin_y scale");
    visit("obj_skill", hero->obj_skill, "skillid posx posy scale");
    visit("obj_new_skill", hero->obj_new_skill, "attack_ani_name skillid posx posy scale");
    visit("obj_hurt", hero->obj_hurt, "skillid posx posy scale");
    visit("obj_dodge", hero->obj_dodge, "");
    visit("obj_dead", hero->obj_dead, "near_x near_y scale");
  }
}

// Three texts for obj_launch give "obj_launch takes 5 arguments (src_x src_y dst_x dst_y scale),
// not 3".
void expect_count(std::string_view entry, std::size_t wanted, std::string_view names, std::size_t given) {
  if (given == wanted) return;
  const std::string takes =
      wanted == 0 ? "no arguments" : std::to_string(wanted) + " arguments (" + std::string(names) + ")";
  throw usage_error(std::string(entry) + " takes " + takes + ", not " + std::to_string(given));
}

template <class Parameter>
auto parse_argument(const std::vector<std::string>& arguments, std::size_t i) {
  if constexpr (std::is_same_v<Parameter, std::string_view>) {
    // A copy that owns its text, since the opening keeps the value after the arguments may be
    // gone.
    return arguments[i];
  } else {
    return parse_number(arguments[i], "argument " + std::to_string(i + 1));
  }
}

// Every step of a hero but these two expects a hero who already stands in the scene.
bool expects_standing_hero(const battle::script& script, std::string_view entry) {
  return script.hero && entry != "obj_idle" && entry != "obj_enter";
}

template <class... Parameters>
opening bind_call(const battle::script& script, std::string_view entry,
                  void (*entry_point)(user_data, Parameters...), const std::vector<std::string>& arguments,
                  double side) {
  // Pairs the i-th parameter type with the i-th text. There is no bounds check, so the count has
  // to be right by now. Braces parse from left to right, so the first bad argument is the one
  // reported.
  const auto values = [&]<std::size_t... Index>(std::index_sequence<Index...>) {
    return std::tuple{parse_argument<Parameters>(arguments, Index)...};
  }
  (std::index_sequence_for<Parameters...>{});
  // The script is held by reference and must outlive the opening. The entry is copied as a view
  // only, which works because single_call passes the literal from for_each_action and not the text
  // that its caller gave.
  return [=, &script](stage::host& host) {
    const stage::script_id called = host.load(script, side);
    if (expects_standing_hero(script, entry)) host.call(called, "obj_idle", script.hero->obj_idle);
    std::apply([&](const auto&... value) { host.call(called, entry, entry_point, value...); }, values);
  };
}

opening bind_launch(const battle::script& skill, const std::vector<std::string>& arguments, double side) {
  const auto number = [&](std::size_t i) { return parse_argument<double>(arguments, i); };
  const stage::point src{number(0), number(1)};
  const stage::point dst{number(2), number(3)};
  const double scale = number(4);
  return [=, &skill](stage::host& host) {
    host.launch(skill, host.add_heroes(src, dst, scale, side), src, dst, scale);
  };
}

// Reads the count off the pointer's type. user_data is left out, as nobody types it: obj_launch
// counts 5.
template <class... Parameters>
constexpr std::size_t argument_count(void (* /*entry_point*/)(user_data, Parameters...)) {
  return sizeof...(Parameters);
}

}  // namespace

opening single_call(const std::string& script_path, const std::string& entry,
                    const std::vector<std::string>& arguments, double side) {
  const battle::script* script = battle::find_script(script_path);
  if (!script) throw usage_error("there is no script \"" + script_path + "\"; \"play list\" names them");

  // Every script object starts with these two, and gets them only once.
  if (entry == "obj_preload" || entry == "obj_init") {
    expect_count(entry, 0, "", arguments.size());
    return [=](stage::host& host) { host.load(*script, side); };
  }

  opening open;
  std::string known = "obj_preload, obj_init";
  for_each_action(*script, [&](std::string_view name, auto* entry_point, std::string_view argument_names) {
    known.append(", ").append(name);
    // The name is noted before this test, so that the message for an unknown entry lists them all.
    if (name != entry) return;
    expect_count(name, argument_count(entry_point), argument_names, arguments.size());
    open = script->obj_launch ? bind_launch(*script, arguments, side)
                              : bind_call(*script, name, entry_point, arguments, side);
  });
  if (!open) throw usage_error(script_path + " has no entry point \"" + entry + "\", only " + known);
  return open;
}

}  // namespace play
