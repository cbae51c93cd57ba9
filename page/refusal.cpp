/*
 * Leads from a refusal reported by the core to the entry field it concerns and to the sentence
 * shown for it. The field's layout name is built from page, role and number and then looked up, so
 * layout names and the patterns here must change together.
 */
#include "page/refusal.h"

#include <string>
#include <string_view>

#include "page/layout.h"

namespace ferolim {

namespace {

// The layout name of a refused field: role, running number, "_Edit" and the page's number.
std::string fieldName(const Fehlerstelle& stelle) {
  // Role "P", number 3 and suffix "_Edit2" give "P3_Edit2".
  const auto numbered = [&](std::string_view role, std::string_view suffix) {
    return std::string(role) + std::to_string(stelle.nummer) + std::string(suffix);
  };
  switch (stelle.seite) {
    case Seite::Noten_W:
      switch (stelle.rolle) {
        case FeldRolle::Klassenarbeit:
          return numbered("KA", "_Edit1");
        case FeldRolle::SonstigeLeistung:
          return numbered("L", "_Edit1");
        case FeldRolle::Wichtung:
          return "KA_andereW_Edit1";
        default:
          break;
      }
      break;
    case Seite::Punkte_W:
      switch (stelle.rolle) {
        case FeldRolle::Klausur:
          return "KL1_Edit2";
        case FeldRolle::SonstigeLeistung:
          return numbered("P", "_Edit2");
        case FeldRolle::Wichtung:
          return "KL1_andereW_Edit2";
        default:
          break;
      }
      break;
    case Seite::Noten_D:
      if (stelle.rolle == FeldRolle::Marke) {
        return numbered("N", "_Edit3");
      }
      break;
    case Seite::Punkte_D:
      if (stelle.rolle == FeldRolle::Marke) {
        return numbered("P", "_Edit4");
      }
      break;
  }
  // Reached by every role the page has no field for. No value is returned after it, so failLoudly
  // must not come back.
  failLoudly("a refusal names a role that its page has no field for, role number",
             std::to_string(static_cast<int>(stelle.rolle)));
}

}  // namespace

std::optional<int> fieldOfRefusal(const Fehlerstelle& stelle) {
  // Has to come first, since fieldName would end the program for this role.
  if (stelle.rolle == FeldRolle::Keins) {
    return std::nullopt;
  }
  const std::string name = fieldName(stelle);
  const std::optional<int> row = findRow(name);
  // Also catches a number outside the layout, for which fieldName still builds a name.
  if (!row || layoutRow(*row).kind != ControlKind::Entry) {
    failLoudly("a refusal names no entry field of the layout:", name);
  }
  return row;
}

std::string refusalReason(const Fehlerstelle& stelle) {
  const std::optional<int> field = fieldOfRefusal(stelle);
  // Without a field the description gets an empty label.
  return FehlerBeschreibung(stelle, field ? labelOf(*field) : std::string_view());
}

}  // namespace ferolim
