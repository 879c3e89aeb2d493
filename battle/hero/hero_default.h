// The one script that animates every hero. It moves and scales the hero through its root, and shakes,
// squashes and tints the "body" that hangs on that root. No step cancels what an earlier one has queued.
//
// Points are scene coordinates, and `scale` is the hero's size. Unless its comment says otherwise, every
// step sends "begin" at 0 and a single "end".
#pragma once

#include <string_view>

#include "battle/host/types.h"

namespace battle::hero_default {

// Builds the body, hidden until obj_idle or obj_enter shows it. Posts nothing.
void obj_init(user_data ud);

// Shows the hero in the middle of the design canvas. Posts nothing.
void obj_idle(user_data ud);

// The hero lands on the end point, in the scene layer `layer`.
void obj_enter(user_data ud, double begin_x, double begin_y, double end_x, double end_y, double scale,
               double layer);

// The hero slides off the field, away from the opponent, and is hidden.
void obj_aoe_out(user_data ud, double src_x, double src_y, double scale);

// The hero glides between the near and the far position.
void obj_move(user_data ud, double src_x, double src_y, double dst_x, double dst_y, double src_scale,
              double dst_scale);

// The hero lunges to the hit point.
void obj_attack(user_data ud, double begin_x, double begin_y, double scale, double hit_x, double hit_y);

// The clash is won: the hero strikes again and goes on to the end point.
void obj_attack_win(user_data ud, double begin_x, double begin_y, double enter_x, double enter_y,
                    double end_x, double end_y, double scale);

// The clash is lost: the hero is thrown to the out point. Its body stays spun and shrunk until obj_enter.
void obj_attack_lost(user_data ud, double hit_x, double hit_y, double begin_x, double begin_y, double out_x,
                     double out_y, double scale);

// The clash is lost: the hero is knocked back to the begin point.
void obj_attack_lost_to_near(user_data ud, double hit_x, double hit_y, double begin_x, double begin_y,
                             double scale);

// The hero releases a skill, with the action that the skill's launch action chooses. Posts "skill" too.
void obj_skill(user_data ud, double skillid, double posx, double posy, double scale);

// The same, with an attack animation in the body's place.
void obj_new_skill(user_data ud, std::string_view attack_ani_name, double skillid, double posx, double posy,
                   double scale);

// The hero is hit by a skill, with the action that the skill's bear action chooses.
void obj_hurt(user_data ud, double skillid, double posx, double posy, double scale);

// obj_dodge shows nothing, so the catalogue has an empty entry point for it.

// The body disappears, and the root goes to the near point. Posts only "end".
void obj_dead(user_data ud, double near_x, double near_y, double scale);

}  // namespace battle::hero_default
