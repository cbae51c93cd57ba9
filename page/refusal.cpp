/*
 * Traces a refused text back to its entry field. The refusal's page selects a calculation, its
 * role a field family, its number the name, and that name a layout row, whose label then goes into
 * the sentence.
 */
#include "page/refusal.h"

#include <string>

#include "page/calculation.h"
#include "page/layout.h"

namespace ferolim {

namespace {

// The layout name of a refused field, from its calculation's field families.
std::string fieldName(const Fehlerstelle& stelle) {
  const Calculation& calculation = calculationOf(stelle.seite);
  for (const FieldFamily& family : calculation.marks) {
    if (family.rolle == stelle.rolle) {
      return family.nameOf(stelle.nummer);
    }
  }
  // A page without a typed weight carries Keins here, so the role comparison alone would match a
  // refusal that names no field.
  if (calculation.typedWeight.rolle == stelle.rolle && stelle.rolle != FeldRolle::Keins) {
    return calculation.typedWeight.nameOf(stelle.nummer);
  }
  failLoudly("a refusal names a role that its page has no field for, role number",
             std::to_string(static_cast<int>(stelle.rolle)));
}

}  // namespace

std::optional<int> fieldOfRefusal(const Fehlerstelle& stelle) {
  if (stelle.rolle == FeldRolle::Keins) {
    return std::nullopt;
  }
  const std::string name = fieldName(stelle);
  const std::optional<int> row = findRow(name);
  if (!row || layoutRow(*row).kind != ControlKind::Entry) {
    failLoudly("a refusal names no entry field of the layout:", name);
  }
  return row;
}

std::string refusalReason(const Fehlerstelle& stelle) {
  const std::optional<int> field = fieldOfRefusal(stelle);
  // Reasons without a field, such as KeineEingabe, pass an empty label.
  return FehlerBeschreibung(stelle, field ? labelOf(*field) : std::string_view());
}

}  // namespace ferolim
