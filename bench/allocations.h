// Counts the program's heap allocations.
#pragma once

#include <cstddef>

std::size_t allocations_so_far();
