// Every script by its script_path, with its entry points.
//
// For each script object the host calls obj_preload and obj_init once, and then the action entry points. Each
// call queues a whole show and returns; scripts keep nothing between calls. All points are scene coordinates.
#pragma once

#include <span>
#include <string_view>

#include "host/types.h"  // from this header's folder: a game may have a battle/host/types.h of its own

namespace battle {

using plain_entry = void(user_data ud);

// Starts an effect at a point. `scale` sizes its rings or its burst animation, but no emitter, so the three
// explosions that are particles only ignore it. Only four rings read `ismirror` (0 or 1), and only the two
// explosions with a burst animation read the colour, which tints that animation. No script reads `time`, and
// backdrops read none of the arguments.
using creat_entry = void(user_data ud, double posx, double posy, double scale, double time, double ismirror,
                         double color_r, double color_g, double color_b);

// Launches a skill from the release point (src) at the target's hurt point (dst).
using launch_entry = void(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double scale);

// The battle steps of a hero. battle/hero/hero_default.h says what each one shows.
struct hero_entries {
  plain_entry* obj_idle;
  void (*obj_enter)(user_data ud, double begin_x, double begin_y, double end_x, double end_y, double scale,
                    double layer);
  void (*obj_aoe_out)(user_data ud, double src_x, double src_y, double scale);
  void (*obj_move)(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double src_scale,
                   double dst_scale);
  void (*obj_attack)(user_data ud, double begin_x, double begin_y, double scale, double hit_x, double hit_y);
  void (*obj_attack_win)(user_data ud, double begin_x, double begin_y, double enter_x, double enter_y,
                         double end_x, double end_y, double scale);
  void (*obj_attack_lost)(user_data ud, double hit_x, double hit_y, double begin_x, double begin_y,
                          double out_x, double out_y, double scale);
  void (*obj_attack_lost_to_near)(user_data ud, double hit_x, double hit_y, double begin_x, double begin_y,
                                  double scale);
  void (*obj_skill)(user_data ud, double skillid, double posx, double posy, double scale);
  void (*obj_new_skill)(user_data ud, std::string_view attack_ani_name, double skillid, double posx,
                        double posy, double scale);
  void (*obj_hurt)(user_data ud, double skillid, double posx, double posy, double scale);
  plain_entry* obj_dodge;
  void (*obj_dead)(user_data ud, double near_x, double near_y, double scale);
};

enum class script_kind { effect, backdrop, hero, skill };

// Entry points that a kind of script lacks are null.
struct script {
  std::string_view script_path{};
  script_kind kind{};
  plain_entry* obj_preload = nullptr;
  plain_entry* obj_init = nullptr;
  creat_entry* obj_creat = nullptr;    // effects and backdrops
  const hero_entries* hero = nullptr;  // the hero
  launch_entry* obj_launch = nullptr;  // skills
  int skillid = 0;                     // skills: the number in the path
};

std::span<const script> catalogue();

// Null where there is no such script.
const script* find_script(std::string_view script_path);
const script* find_skill(int skillid);

}  // namespace battle
