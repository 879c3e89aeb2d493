// What the command line asks for.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "stage/host.h"

namespace play {

// Its text is one line that says what is wrong.
struct usage_error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Makes the first calls of a show on a fresh stage.
using opening = std::function<void(stage::host&)>;

struct request {
  enum class command { help, list, show };

  command what = command::show;
  std::string help_text;

  opening open;
  stage::settings settings;
  bool trace = false;
  std::vector<double> moments;
  std::optional<std::string> picture_path;
};

// Throws usage_error.
request parse_command_line(int argc, const char* const* argv);

// A finite number, or a usage_error that names `what`.
double parse_number(const std::string& text, const std::string& what);

}  // namespace play
