// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bits of one value as a value of another type of the same size: std::bit_cast where the
// standard library has it, a copy of the bytes elsewhere (emscripten's library lacks it). Both
// give the same bits; the tests compare them. FEROLIM_USE_PORTABLE_FALLBACKS forces the copy, so
// that it is tested natively too.

#include <cstring>
#include <type_traits>
#include <version>

#if defined(__cpp_lib_bit_cast) && !defined(FEROLIM_USE_PORTABLE_FALLBACKS)
#include <bit>
#endif

namespace ferolim {

// Always the copy of the bytes, which every compiler turns into a plain move.
template <class To, class From>
To copyBits(const From& from) {
  static_assert(sizeof(To) == sizeof(From), "both types must have the same size");
  static_assert(std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>,
                "only the bits of trivially copyable types can be copied");
  To to;
  std::memcpy(&to, &from, sizeof to);
  return to;
}

template <class To, class From>
To bitCast(const From& from) {
#if defined(__cpp_lib_bit_cast) && !defined(FEROLIM_USE_PORTABLE_FALLBACKS)
  return std::bit_cast<To>(from);
#else
  return copyBits<To>(from);
#endif
}

}  // namespace ferolim
