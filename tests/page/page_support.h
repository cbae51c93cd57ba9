// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the page model's tests share: the four calculator pages (from page_facts.h, which the
// window's tests share too), and small helpers that act on a Form by control names and read back
// what a view would show.

#include <optional>
#include <string>
#include <vector>

#include "page/form.h"
#include "page_facts.h"

namespace ferolim::test {

using facts::calculatorPages;
using facts::Names;
using facts::names;
using facts::notenD;
using facts::notenW;
using facts::operator+;
using facts::PageFacts;
using facts::punkteD;
using facts::punkteW;

// The name of the control an event sends the focus to; "" when it moves none.
std::string focusOf(const Changes& changes);
// The names of the changed rows, sorted.
Names changedNames(const Changes& changes);

const std::string& text(const Form& form, const std::string& name);
const std::string& caption(const Form& form, const std::string& name);
// Shown with every container around it.
bool visible(const Form& form, const std::string& name);

// Edits the fields in turn, one text each: fill(form, {"KA1_Edit1", "3"}, ...).
void fill(Form& form, const std::vector<std::pair<std::string, std::string>>& texts);

}  // namespace ferolim::test
