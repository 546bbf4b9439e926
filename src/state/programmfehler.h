// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

namespace rk {

// A program error: a table index out of bounds, a counter overflow and the like.
// It travels up to the error trap of the running handler.
class Programmfehler : public std::runtime_error {
public:
    explicit Programmfehler(const std::string& was) : std::runtime_error(was) {}
};

} // namespace rk
