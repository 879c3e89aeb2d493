// The lines that play prints. Other programs read the two JSON forms, so those are fixed.
#pragma once

#include <string>

#include "stage/host.h"

namespace play {

// For a person: time, script, name, arguments.
std::string message_line(const stage::message& delivered);

// {"time", "script", "entry", "op", "args"}, and "result" where there is one.
std::string trace_line(const stage::traced_call& call);

// {"time", "kind", "asset", "corners", "alpha", "color", "blend"}
std::string drawn_line(double time, const stage::drawn& item);

// Short, for a person: 733.333 and not 733.3333333333334.
std::string readable(double number);

}  // namespace play
