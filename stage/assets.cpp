#include "stage/assets.h"

namespace stage {
namespace {

struct sized_name {
  std::string_view name;
  extent size;
};

// Scripts pivot these at fixed points, so they look right only at this width.
constexpr sized_name pivoted[] = {
    {"attack_man_1", {136, 200}}, {"skill_2_1", {130, 70}},  {"skill_16_1", {200, 100}},
    {"skill_17_1", {120, 100}},   {"skill_18", {220, 80}},   {"skill_22_1", {150, 70}},
    {"skill_23_1", {250, 70}},    {"skill_27", {450, 60}},   {"skill_28", {450, 60}},
    {"skill_29", {400, 60}},      {"skill_47_1", {150, 70}}, {"skill_56_1", {150, 70}},
    {"skill_63", {450, 60}},      {"skill_89", {480, 60}},   {"skill_114", {490, 60}},
    {"skill_116", {490, 60}},     {"skill_119", {220, 80}},  {"skill_test", {220, 70}},
};

constexpr sized_name by_prefix[] = {
    {hero_asset, {136, 200}},
    {"UI_bg", {640, 960}},
    {"zhen", {180, 180}},
    {"partical/", {160, 160}},
    // Motes, stones and bolts come by the dozen, and much enlarged.
    {"dibao", {12, 12}},
    {"rock", {32, 32}},
    {"skill_19_5", {20, 20}},
};

extent size_of(std::string_view name) {
  for (const sized_name& entry : pivoted) {
    if (name == entry.name) return entry.size;
  }
  for (const sized_name& entry : by_prefix) {
    if (name.starts_with(entry.name)) return entry.size;
  }
  return {72, 72};
}

double run_time_of(std::string_view name) {
  if (name == "skill_87") return 1900;  // the jar stays until the sealed body is in it
  const bool brief = name == "sudu_1" || name.starts_with("hit_") || name.starts_with("bettle_");
  return brief ? 300 : 800;
}

}  // namespace

const asset& asset_library::find(std::string_view name) {
  if (const auto known = known_.find(name); known != known_.end()) return known->second;
  asset made{std::string(name), size_.value_or(size_of(name)), run_time_.value_or(run_time_of(name))};
  return known_.emplace(name, std::move(made)).first->second;
}

}  // namespace stage
