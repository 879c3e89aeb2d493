// play: runs a script on the stage.
#include <algorithm>
#include <cmath>
#include <iostream>

#include "play/picture.h"
#include "play/printing.h"
#include "play/request.h"

namespace play {
namespace {

// Plays the show once unseen, to learn how long it is.
std::vector<double> moments_over_show(const request& asked) {
  // A host of its own with the same settings, so that the real show still starts at 0. It has no
  // on_call or on_message, and so prints nothing.
  stage::host host(asked.settings);
  asked.open(host);
  host.play_out();
  if (host.now() == 0) return {0};

  constexpr int count = 8;
  std::vector<double> moments;
  moments.reserve(count);
  // The middle of each eighth: a show of 1600 ms gives 100, 300 and so on up to 1500.
  for (int i = 0; i < count; ++i) moments.push_back(std::round(host.now() * ((i + 0.5) / count)));
  return moments;
}

// JSON has no infinity.
bool has_finite_corners(const stage::drawn& item) {
  return std::ranges::all_of(item.corners(),
                             [](stage::point p) { return std::isfinite(p.x) && std::isfinite(p.y); });
}

int play_show(const request& asked) {
  const bool painting = asked.picture_path.has_value();
  // Where JSON lines go to standard output, the message lines stay out, so that a program can read
  // all of it.
  const bool json_only = asked.trace || (!asked.moments.empty() && !painting);

  stage::host host(asked.settings);
  if (asked.trace)
    host.on_call = [](const stage::traced_call& call) { std::cout << trace_line(call) << '\n'; };
  if (!json_only) host.on_message = [](const stage::message& due) { std::cout << message_line(due) << '\n'; };
  asked.open(host);

  std::vector<frame> frames;
  for (const double moment : painting&& asked.moments.empty() ? moments_over_show(asked) : asked.moments) {
    host.advance_to(moment);
    const std::span<const stage::drawn> draw_list = host.draw();
    if (painting) {
      // Copied, because the span does not own its items and the host goes on to the next moment
      // before the picture is painted.
      frames.push_back({moment, {draw_list.begin(), draw_list.end()}});
    } else {
      for (const stage::drawn& item : draw_list) {
        if (has_finite_corners(item)) std::cout << drawn_line(moment, item) << '\n';
      }
    }
  }
  // Runs what is left after the last moment too, so that its messages, calls and faults are still
  // reported.
  host.play_out();

  for (const stage::fault& fault : host.faults()) std::cerr << "play: fault: " << describe(fault) << '\n';
  if (painting) write_picture(*asked.picture_path, asked.settings.screen, frames);
  return host.faults().empty() ? 0 : 1;
}

int run(const request& asked) {
  switch (asked.what) {
    case request::command::help: std::cout << asked.help_text; return 0;
    case request::command::list:
      for (const battle::script& script : battle::catalogue()) std::cout << script.script_path << '\n';
      return 0;
    case request::command::show: break;
  }
  return play_show(asked);
}

// One line, whatever was typed.
void complain(std::string text) {
  std::ranges::replace(text, '\n', ' ');
  std::cerr << "play: " << text << '\n';
}

}  // namespace
}  // namespace play

// Ends with 2 for a command line that makes no sense, 1 for faults or another error, and 0
// otherwise.
int main(int argc, char** argv) {
  try {
    const int status = play::run(play::parse_command_line(argc, argv));
    // Output may still sit in the buffer, so a full disk may show up only here.
    if (!std::cout.flush()) throw std::runtime_error("cannot write the output");
    return status;
  } catch (const play::usage_error& error) {
    play::complain(error.what());
    return 2;
  } catch (const std::exception& error) {
    play::complain(error.what());
    return 1;
  }
}
