/*
 * Lays the frames out as a grid of panels on one image surface and writes it as a PNG file.
 * write_picture chooses one zoom and one panel size for all frames; paint_panel draws a frame's
 * label and background, then its items in list order, so that later ones lie on top. Coordinates
 * narrow with each step, from sheet to panel to scene to an item's unit square, and the save and
 * restore around each panel and item keep its transform and clip from reaching the next.
 */
#include "play/picture.h"

#include <cairo.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "play/placeholders.h"
#include "play/printing.h"

namespace play {
namespace {

constexpr double panel_side = 480;  // the longer side of one moment
constexpr double narrowest_panel = 96;
constexpr double label_height = 28;
constexpr double gap = 4;
constexpr double largest_side = 32767;  // of a picture that Cairo makes
// A row takes 28 + 480 + 4 = 512 pixels, of which 32767 holds 63, and 63 rows of 32 make 2016.
constexpr std::size_t most_columns = 32;
// As many rows of the tallest panels as fit.
static_assert(most_frames ==
              most_columns * static_cast<std::size_t>(largest_side / (label_height + panel_side + gap)));

// Cairo counts in 24.8 fixed point, and gives up for good on a transform that it cannot invert.
bool paintable(const stage::drawn& item, double zoom) {
  const auto within_reach = [&](stage::point p) {
    return std::max(std::abs(p.x), std::abs(p.y)) * zoom < 1e6;
  };
  const auto [width, height] = item.look->size;
  // The area on the sheet: 100 by 100 at half size and zoom 0.5 covers 625 pixels. A flattened
  // item covers 0 and is skipped.
  const double pixels = std::abs(item.to_scene.determinant()) * width * height * zoom * zoom;
  return pixels > 0.01 && std::ranges::all_of(item.corners(), within_reach);
}

void paint_item(cairo_t* cr, const stage::drawn& item) {
  const stage::transform& map = item.to_scene;
  const auto [w, h] = item.look->size;
  const cairo_matrix_t from_unit_square{map.xx * w, map.yx * w, map.xy * h, map.yy * h, map.x0, map.y0};
  cairo_save(cr);
  cairo_transform(cr, &from_unit_square);
  cairo_rectangle(cr, 0, 0, 1, 1);
  cairo_clip(cr);

  // The shape is painted whole into a group first, so that alpha and the operator apply to it
  // once. Otherwise its overlapping parts would show through each other.
  cairo_push_group(cr);
  paint_placeholder(cr, item);
  cairo_pop_group_to_source(cr);
  const bool additive = item.blend && item.blend->dst == battle::blend_factor::one;
  cairo_set_operator(cr, additive ? CAIRO_OPERATOR_ADD : CAIRO_OPERATOR_OVER);
  cairo_paint_with_alpha(cr, item.alpha);
  cairo_restore(cr);
}

void paint_panel(cairo_t* cr, const frame& moment, stage::extent panel, double zoom) {
  cairo_set_source_rgb(cr, 0.9, 0.9, 0.9);
  cairo_set_font_size(cr, 16);
  cairo_move_to(cr, 6, label_height - 8);
  cairo_show_text(cr, (readable(moment.time) + " ms").c_str());
  cairo_new_path(cr);

  cairo_translate(cr, 0, label_height);
  cairo_rectangle(cr, 0, 0, panel.width, panel.height);
  cairo_clip(cr);
  cairo_set_source_rgb(cr, 0.04, 0.04, 0.06);
  cairo_paint(cr);
  cairo_scale(cr, zoom, zoom);
  for (const stage::drawn& item : moment.draw_list) {
    if (paintable(item, zoom)) paint_item(cr, item);
  }
}

}  // namespace

void write_picture(const std::string& path, stage::extent screen, const std::vector<frame>& frames) {
  // A 640 by 960 screen gets 480 / 960 = 0.5 and a panel of 320 by 480. Screens under 480 keep
  // zoom 1 and are not enlarged.
  const double zoom = panel_side / std::clamp(std::max(screen.width, screen.height), panel_side, 1e9);
  const stage::extent panel{std::clamp(std::round(screen.width * zoom), narrowest_panel, panel_side),
                            std::clamp(std::round(screen.height * zoom), narrowest_panel, panel_side)};
  const stage::extent cell{panel.width + gap, label_height + panel.height + gap};
  const std::size_t columns = std::min(frames.size(), most_columns);
  // Rounds up, so 33 frames take 2 rows. There must be at least one frame, or this divides by 0.
  const std::size_t rows = (frames.size() + columns - 1) / columns;
  const auto across = [&](std::size_t count) { return gap + cell.width * static_cast<double>(count); };
  const auto down = [&](std::size_t count) { return cell.height * static_cast<double>(count); };

  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> sheet(
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(across(columns)),
                                 static_cast<int>(down(rows))),
      cairo_surface_destroy);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(sheet.get()), cairo_destroy);
  cairo_t* const cr = context.get();
  cairo_set_source_rgb(cr, 0.2, 0.2, 0.22);
  cairo_paint(cr);
  for (std::size_t i = 0; i < frames.size(); ++i) {
    cairo_save(cr);
    cairo_translate(cr, across(i % columns), down(i / columns));
    paint_panel(cr, frames[i], panel, zoom);
    cairo_restore(cr);
  }

  // A Cairo context keeps its first error and ignores later drawing, so one look after all the
  // painting is enough.
  cairo_status_t status = cairo_status(cr);
  if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_write_to_png(sheet.get(), path.c_str());
  if (status != CAIRO_STATUS_SUCCESS) {
    const char* cause =
        status == CAIRO_STATUS_WRITE_ERROR ? std::strerror(errno) : cairo_status_to_string(status);
    throw std::runtime_error("cannot write " + path + ": " + cause);
  }
}

}  // namespace play
