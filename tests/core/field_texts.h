// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

namespace ferolim::test {

// A page's N field texts from the few a table lists: the rest stay empty, as untouched fields.
// More texts than fields is a fault of the table, caught before it writes past the array.
template <std::size_t N>
std::array<std::string, N> fields(const std::vector<std::string>& texts) {
  std::array<std::string, N> result;
  if (texts.size() > N) {
    throw std::length_error("more texts than the page has fields");
  }
  std::copy(texts.begin(), texts.end(), result.begin());
  return result;
}

}  // namespace ferolim::test
