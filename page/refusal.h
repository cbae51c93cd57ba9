#pragma once

#include <optional>
#include <string>

#include "core/fehler.h"

namespace ferolim {

// The entry field that holds a refused text, by the refusal's page, role and number; nothing for
// a reason that names no field. A role or number that no field of the page has is a fault of the
// program and ends it with a message.
std::optional<int> fieldOfRefusal(const Fehlerstelle& stelle);

// The refusal as one German sentence that names the field by its label in the layout.
std::string refusalReason(const Fehlerstelle& stelle);

}  // namespace ferolim
