// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace ferolim {

// The 29 lines of the Info page (UTF-8), blanks included.
std::span<const std::string_view> infoTextLines();

// The lines joined by line breaks, as the Info page shows them.
std::string infoText();

}  // namespace ferolim
