/*
 * Draws an item's shape from plain Cairo paths in a unit square with y pointing down.
 * paint_placeholder makes a brush for the one item and picks a shape by kind and name; the shape
 * methods set tinted colours and build their paths with fill, circle and ray. The caller sets the
 * transform and the clip and restores both afterwards, since some shapes change them, and backdrop
 * and halo paint all that the clip lets through. The item's alpha and blend are left to the caller
 * too.
 */
#include "play/placeholders.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <string_view>

namespace play {
namespace {

using battle::obj_kind;

constexpr double full_turn = 2 * std::numbers::pi;

struct rgb {
  double r, g, b;
};

constexpr rgb red{1, 0.3, 0.2};
constexpr rgb green{0.3, 1, 0.4};
constexpr rgb blue{0.3, 0.6, 1};
constexpr rgb pink{1, 0.45, 0.85};
constexpr rgb purple{0.7, 0.4, 1};
constexpr rgb gold{1, 0.85, 0.45};
constexpr rgb pale_blue{0.55, 0.8, 0.95};
constexpr rgb white{0.92, 0.92, 0.95};

bool mentions(std::string_view name, std::string_view word) {
  return name.find(word) != std::string_view::npos;
}

// Where the name says a colour, that one.
rgb colour_of(std::string_view name, rgb otherwise) {
  struct colour_word {
    std::string_view word;
    rgb colour;
  };
  // The first word found wins, so a name with both "blue" and "red" in it comes out red.
  constexpr colour_word words[] = {
      {"red", red},     {"halo_r", red}, {"green", green}, {"halo_g", green}, {"blue", blue},
      {"halo_b", blue}, {"pink", pink},  {"halo_p", pink}, {"zi_", purple},   {"_zi", purple},
  };
  for (const auto& [word, colour] : words) {
    if (mentions(name, word)) return colour;
  }
  return otherwise;
}

class brush {
 public:
  brush(cairo_t* cr, const stage::drawn& item) : cr_(cr), item_(item) {}

  // A night sky over a floor.
  void backdrop() const {
    use({0.08, 0.09, 0.16});
    cairo_paint(cr_);
    use({0.13, 0.14, 0.17});
    fill({{0, 0.52}, {1, 0.52}, {1, 1}, {0, 1}});
  }

  // A figure that looks and points the way it faces.
  void figure() const {
    if (item_.faces_left) {
      // Mirrors the square, x to 1 - x, so that the arm at 0.98 ends at 0.02.
      cairo_translate(cr_, 1, 0);
      cairo_scale(cr_, -1, 1);
    }
    use(white);
    fill({{0.36, 0.02}, {0.62, 0.02}, {0.62, 0.1}, {0.72, 0.16}, {0.62, 0.17}, {0.6, 0.23}, {0.38, 0.23}});
    fill({{0.28, 0.26},
          {0.68, 0.26},
          {0.98, 0.36},
          {0.96, 0.43},
          {0.66, 0.39},
          {0.64, 0.6},
          {0.78, 1},
          {0.6, 1},
          {0.49, 0.7},
          {0.38, 1},
          {0.2, 1},
          {0.34, 0.6}});
  }

  // The layers of a magic circle end in 0 to 4. Each gets its own radius and spokes, so that each spin shows.
  void spoked_ring() const {
    // A name that ends in 2 gets radius 0.34 and 5 spokes. Another last character is forced into
    // the range, so a letter counts as 4.
    const int layer = std::clamp(item_.look->name.back() - '0', 0, 4);
    const double radius = 0.2 + 0.07 * layer;
    use(gold, 0.8);
    circle(radius, 0.012);
    const int spokes = 3 + layer;
    // One spoke is thicker, so that even a turn from one spoke to the next can be seen.
    for (int i = 0; i < spokes; ++i)
      ray(full_turn * i / spokes, radius - 0.13, radius, i == 0 ? 0.04 : 0.012);
  }

  void plain_ring() const {
    use(colour_of(item_.look->name, gold), 0.7);
    circle(0.47, 0.03);
  }

  void halo() const {
    // The gradient does not go through use, so the tint is applied here.
    const rgb colour = tinted(colour_of(item_.look->name, gold));
    cairo_pattern_t* glow = cairo_pattern_create_radial(0.5, 0.5, 0, 0.5, 0.5, 0.5);
    cairo_pattern_add_color_stop_rgba(glow, 0, colour.r, colour.g, colour.b, 0.75);
    cairo_pattern_add_color_stop_rgba(glow, 0.5, colour.r, colour.g, colour.b, 0.25);
    cairo_pattern_add_color_stop_rgba(glow, 1, colour.r, colour.g, colour.b, 0);
    cairo_set_source(cr_, glow);
    cairo_paint(cr_);
    cairo_pattern_destroy(glow);
  }

  // Streaks that close in with each play.
  void speed_lines() const {
    use(white, 0.5);
    for (int i = 0; i < 16; ++i) ray(full_turn * i / 16, 0.42 - 0.12 * progress(), 0.5, 0.008);
  }

  // An arrow that points the animation's way and fills as it plays.
  void arrow() const {
    const std::initializer_list<stage::point> outline{{0, 0.15},    {0.75, 0.15}, {1, 0.5},
                                                      {0.75, 0.85}, {0, 0.85},    {0.12, 0.5}};
    use(pale_blue, 0.2);
    fill(outline);
    // The clip leaves the part already played, from the left edge, for the second and stronger
    // fill.
    cairo_rectangle(cr_, 0, 0, progress(), 1);
    cairo_clip(cr_);
    use(pale_blue, 0.4);
    fill(outline);
  }

  // Dots that stream out from the middle.
  void spray() const {
    use(colour_of(item_.look->name, gold));
    for (int i = 0; i < 36; ++i) {
      const double angle = 2.4 * i;
      // A dot moves from the middle out to 0.47 in 600 ms and starts again. The term in i spreads
      // the starting points: dot 1 begins at 0.381 of the way.
      const double reach = 0.47 * std::fmod(0.381 * i * i + item_.age / 600, 1);
      cairo_arc(cr_, 0.5 + reach * std::cos(angle), 0.5 + reach * std::sin(angle), 0.02, 0, full_turn);
      cairo_fill(cr_);
    }
  }

 private:
  // How far the present play has come, from 0 to 1.
  double progress() const {
    const double run_time = item_.look->run_time;
    // At age 750 with a run time of 500 this is 250 / 500 = 0.5. Without a run time the play
    // counts as finished, which also avoids dividing by 0.
    return run_time > 0 ? std::fmod(item_.age, run_time) / run_time : 1;
  }

  rgb tinted(rgb colour) const {
    return {colour.r * item_.color[0], colour.g * item_.color[1], colour.b * item_.color[2]};
  }

  void use(rgb colour, double alpha = 1) const {
    const auto [r, g, b] = tinted(colour);
    cairo_set_source_rgba(cr_, r, g, b, alpha);
  }

  void fill(std::initializer_list<stage::point> outline) const {
    // With no current point, the first cairo_line_to starts the path; cairo_fill closes it and
    // clears it for the next outline.
    for (const auto [x, y] : outline) cairo_line_to(cr_, x, y);
    cairo_fill(cr_);
  }

  void circle(double radius, double width) const {
    cairo_arc(cr_, 0.5, 0.5, radius, 0, full_turn);
    cairo_set_line_width(cr_, width);
    cairo_stroke(cr_);
  }

  // Angle 0 points right, and larger angles turn clockwise, as y points down.
  void ray(double angle, double from, double to, double width) const {
    cairo_move_to(cr_, 0.5 + from * std::cos(angle), 0.5 + from * std::sin(angle));
    cairo_line_to(cr_, 0.5 + to * std::cos(angle), 0.5 + to * std::sin(angle));
    cairo_set_line_width(cr_, width);
    cairo_stroke(cr_);
  }

  cairo_t* cr_;
  const stage::drawn& item_;
};

}  // namespace

void paint_placeholder(cairo_t* cr, const stage::drawn& item) {
  const brush paint(cr, item);
  const std::string_view name = item.look->name;
  // The order matters: a partical is a spray whatever its name, figures and speed lines go by name
  // for the other kinds, and after the test for image only images are left.
  if (item.kind == obj_kind::partical) return paint.spray();
  if (name == stage::hero_asset || name == "attack_man_1") return paint.figure();
  if (name == "sudu_1") return paint.speed_lines();
  if (item.kind != obj_kind::image) return paint.arrow();
  if (name.starts_with("UI_bg")) return paint.backdrop();
  if (name.starts_with("zhen")) return paint.spoked_ring();
  if (mentions(name, "circle")) return paint.plain_ring();
  paint.halo();
}

}  // namespace play
