/*
 * Holds one constant table with a row for each script, and looks rows up by path or by skill
 * number with a linear search. The skill list is included twice under different SKILL macros:
 * first to declare a launch function for each skill, then to add its row to the table. A small
 * helper for effects, backdrops and skills fills in the entry points which that kind has and
 * leaves the rest null. Callers get a span or a pointer into the table, which lives as long as the
 * program.
 */
#include "battle/catalogue.h"

#include "battle/effect/explosions.h"
#include "battle/effect/rings.h"
#include "battle/hero/hero_default.h"
#include "battle/host/api.h"
#include "battle/scene/backdrops.h"

namespace battle {

// The namespace lets each skill call its function obj_launch without a clash. The digits are
// pasted as text, so 012 declares skill_012::obj_launch with its zero kept; `obj_init` is not used
// in this pass.
#define SKILL(digits, obj_init) \
  namespace skill_##digits {    \
    launch_entry obj_launch;    \
  }
#include "battle/skill/skills.inc"
#undef SKILL

namespace {

// No script has anything to preload, and only the hero builds something in its obj_init.
void do_nothing(user_data /*ud*/) {}
void fetch_mgr_root(user_data ud) { api_mgr_root(ud); }
void fetch_skill_root(user_data ud) { api_my_skill_root(ud); }

constexpr script effect_script(std::string_view path, creat_entry* obj_creat) {
  return {path, script_kind::effect, do_nothing, do_nothing, obj_creat};
}

constexpr script backdrop_script(std::string_view path, creat_entry* obj_creat) {
  return {path, script_kind::backdrop, do_nothing, fetch_mgr_root, obj_creat};
}

// The number comes from the last three characters of the path, which must be digits: "012" gives
// 0, then 1, then 12. Fields are filled by position, so the two nulls stand for obj_creat and
// hero.
constexpr script skill_script(std::string_view path, plain_entry* obj_init, launch_entry* obj_launch) {
  int skillid = 0;
  for (const char digit : path.substr(path.size() - 3)) skillid = 10 * skillid + (digit - '0');
  return {path, script_kind::skill, do_nothing, obj_init, nullptr, nullptr, obj_launch, skillid};
}

constexpr hero_entries hero_steps{
    .obj_idle = hero_default::obj_idle,
    .obj_enter = hero_default::obj_enter,
    .obj_aoe_out = hero_default::obj_aoe_out,
    .obj_move = hero_default::obj_move,
    .obj_attack = hero_default::obj_attack,
    .obj_attack_win = hero_default::obj_attack_win,
    .obj_attack_lost = hero_default::obj_attack_lost,
    .obj_attack_lost_to_near = hero_default::obj_attack_lost_to_near,
    .obj_skill = hero_default::obj_skill,
    .obj_new_skill = hero_default::obj_new_skill,
    .obj_hurt = hero_default::obj_hurt,
    .obj_dodge = do_nothing,
    .obj_dead = hero_default::obj_dead,
};

// The skill rows come last, from the second pass over the list. Paths must be unique, because a
// search stops at the first match.
constexpr script scripts[] = {
    effect_script("bao_zi", rings::obj_creat<rings::bao_zi>),
    effect_script("halo", rings::obj_creat<rings::halo>),
    effect_script("halo2", rings::obj_creat<rings::halo2>),
    effect_script("halo2hit", rings::obj_creat<rings::halo2hit>),
    effect_script("halo2hit_zi", rings::obj_creat<rings::halo2hit_zi>),
    effect_script("halo2hitd", rings::obj_creat<rings::halo2hitd>),
    effect_script("halo3", rings::obj_creat<rings::halo3>),
    effect_script("halo_b", rings::obj_creat<rings::halo_b>),
    effect_script("halo_g", rings::obj_creat<rings::halo_g>),
    effect_script("halo_l", rings::obj_creat<rings::halo_l>),
    effect_script("halo_r", rings::obj_creat<rings::halo_r>),
    effect_script("halo_rd", rings::obj_creat<rings::halo_rd>),
    effect_script("test_effect", rings::obj_creat<rings::test_effect>),

    effect_script("effect/eff_bo_02", explosions::obj_creat<explosions::eff_bo_02>),
    effect_script("effect/eff_bo_05", explosions::obj_creat<explosions::eff_bo_05>),
    effect_script("effect/eff_bo_06", explosions::obj_creat<explosions::eff_bo_06>),
    effect_script("effect/eff_bo_yellow", explosions::obj_creat<explosions::eff_bo_yellow>),
    effect_script("effect/eff_bo_zi", explosions::obj_creat<explosions::eff_bo_zi>),

    backdrop_script("background", backdrops::obj_creat<backdrops::background>),
    backdrop_script("bg_lizi", backdrops::obj_creat<backdrops::bg_lizi>),
    backdrop_script("front_lizi", backdrops::obj_creat<backdrops::front_lizi>),
    backdrop_script("scene/background1", backdrops::obj_creat<backdrops::background1>),
    backdrop_script("scene/background2", backdrops::obj_creat<backdrops::background2>),
    backdrop_script("scene/background3", backdrops::obj_creat<backdrops::background3>),

    {"hero/hero_default", script_kind::hero, do_nothing, hero_default::obj_init, nullptr, &hero_steps},

#define SKILL(digits, obj_init) skill_script("skill/skill_" #digits, obj_init, skill_##digits::obj_launch),
#include "battle/skill/skills.inc"
#undef SKILL
};

}  // namespace

std::span<const script> catalogue() { return scripts; }

// The whole path has to match, folder included: "effect/eff_bo_02" is found, "eff_bo_02" is not.
const script* find_script(std::string_view script_path) {
  for (const script& entry : scripts) {
    if (entry.script_path == script_path) return &entry;
  }
  return nullptr;
}

// The kind is tested too because scripts that are not skills keep skillid 0; without the test, 0
// would match the first row, an effect.
const script* find_skill(int skillid) {
  for (const script& entry : scripts) {
    if (entry.kind == script_kind::skill && entry.skillid == skillid) return &entry;
  }
  return nullptr;
}

}  // namespace battle
