// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One small sort for the page model's lists. The standard library's sorts cost the browser's
// module about a kilobyte of code for every type and order they are used with; this one a few
// hundred bytes, and it keeps equal items in their order.

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace ferolim {

// Sorts `items` (a vector or an array) by `less`, a strict weak order, keeping equal items in
// the order they had: runs of doubling length merged through one buffer.
template <typename Items, typename Less>
void stableSort(Items& items, Less less) {
  const std::size_t count = items.size();
  std::vector<typename Items::value_type> merged(count);
  for (std::size_t run = 1; run < count; run *= 2) {
    for (std::size_t start = 0; start < count; start += 2 * run) {
      const std::size_t middle = std::min(start + run, count);
      const std::size_t end = std::min(start + 2 * run, count);
      std::size_t left = start;
      std::size_t right = middle;
      for (std::size_t out = start; out < end; ++out) {
        const bool takeRight = right < end && (left == middle || less(items[right], items[left]));
        merged[out] = std::move(items[takeRight ? right++ : left++]);
      }
    }
    std::move(merged.begin(), merged.end(), items.begin());
  }
}

template <typename Items>
void stableSort(Items& items) {
  stableSort(items, [](const auto& a, const auto& b) { return a < b; });
}

}  // namespace ferolim
