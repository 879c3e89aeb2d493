#include "stage/assets.h"

#include <algorithm>
#include <span>

namespace stage {
namespace {

struct sized_name {
  std::string_view name;
  extent size;
  std::optional<double> origin_x{};  // in pixels from the left edge; none: the middle
  std::optional<double> origin_y{};  // in pixels from the top edge; none: the middle
};

// Scripts pivot these at fixed points, so they look right only at this width.
constexpr sized_name pivoted[] = {
    {"attack_man_1", {136, 200}}, {"skill_16_1", {200, 100}}, {"skill_17_1", {120, 100}},
    {"skill_18", {220, 80}},      {"skill_22_1", {150, 70}},  {"skill_23_1", {250, 70}},
    {"skill_27", {450, 60}},      {"skill_28", {450, 60}},    {"skill_29", {400, 60}},
    {"skill_47_1", {150, 70}},    {"skill_56_1", {150, 70}},  {"skill_63", {450, 60}},
    {"skill_89", {480, 60}},      {"skill_114", {490, 60}},   {"skill_116", {490, 60}},
    {"skill_119", {220, 80}},     {"skill_test", {220, 70}},
};

// Strikes that stand on a point off their middle. Mirrored, a picture of width W that stands on its origin g
// at scale s is the mirror image of the unmirrored one where it is moved by s(2g - W). Their scripts move
// them by fixed pixels when the caster faces left, so each origin is worked out for the near scale, 0.8.
// Each width is the least that still covers the opponent's body there, for both facings, and each height
// reaches the body at the "hit" too, when the hurt sinks it below the floor.
constexpr sized_name off_centre[] = {
    {"skill_2_1", {130, 70}, 0},        // the gust leaves from its left edge: mirrored, held 130 px in
    {"skill_4_3", {144, 72}, 17.3125},  // 350 px to the left at scale 3.2
    {"skill_22_2", {155, 72}, 27.5},    // 200 px to the left at scale 2
    {"skill_23_2", {230, 72}, 27.5},    // 350 px to the left at scale 2
    {"skill_47_2", {193, 80}, 34},      // 200 px to the left at scale 1.6
    {"skill_56_2", {155, 72}, 27.5},    // 200 px to the left at scale 2
    {"skill_31", {206, 72}, 196.75},    // 300 px to the right at scale 1.6
    // These three are held high above the hurt point, so they hang from a point near their top.
    {"skill_16_2", {75, 200}, 0, 20},   // W x 0.8 to the left at scale 1.2, instead of 30 px
    {"skill_17_2", {72, 128}, 24, 16},  // W / 2 x 0.8 to the left at scale 1.2, and 88 px higher
    {"skill_57", {72, 72}, {}, 9},      // never mirrored
};

// Their scripts hold these on a point of their own off the opponent, so they reach it only if this wide.
constexpr sized_name reaching[] = {
    {"skill_42", {146, 72}},     // centred 120 px right of the opponent at scale 2.4
    {"skill_63_2", {128, 72}},   // centred 200 px right of it at scale 4
    {"skill_126", {296, 72}},    // standing 300 px right of it at scale 2.4
    {"skill_109_1", {504, 72}},  // scaled 3.2 times about its middle, from a corner 500 px right of it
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

constexpr sized_name usual{"", {72, 72}};

const sized_name& entry_of(std::string_view name) {
  for (const auto& table : {std::span<const sized_name>(pivoted), std::span<const sized_name>(off_centre),
                            std::span<const sized_name>(reaching)}) {
    for (const sized_name& entry : table) {
      if (name == entry.name) return entry;
    }
  }
  for (const sized_name& entry : by_prefix) {
    if (name.starts_with(entry.name)) return entry;
  }
  return usual;
}

// A chained strike starts when its caster's animation has played once, and must be on the opponent by the
// "hit".
constexpr std::string_view chaining[] = {"skill_2_1",  "skill_16_1", "skill_17_1",  "skill_22_1",
                                         "skill_47_1", "skill_56_1", "skill_103_1", "skill_test"};

double run_time_of(std::string_view name) {
  if (name == "skill_87") return 1900;  // the jar stays until the sealed body is in it
  if (std::ranges::count(chaining, name) > 0) return 500;
  if (name == "skill_41" || name == "skill_42") return 1000;  // the band and its strike last until the "hit"
  const bool brief = name == "sudu_1" || name.starts_with("hit_") || name.starts_with("bettle_");
  return brief ? 300 : 800;
}

}  // namespace

const asset& asset_library::find(std::string_view name) {
  if (const auto known = known_.find(name); known != known_.end()) return known->second;
  const sized_name& entry = entry_of(name);
  const extent size = size_.value_or(entry.size);
  const point origin_share{entry.origin_x ? *entry.origin_x / entry.size.width : 0.5,
                           entry.origin_y ? *entry.origin_y / entry.size.height : 0.5};
  asset made{.name = std::string(name),
             .size = size,
             .origin = {origin_share.x * size.width, origin_share.y * size.height},
             .run_time = run_time_.value_or(run_time_of(name))};
  return known_.emplace(name, std::move(made)).first->second;
}

}  // namespace stage
