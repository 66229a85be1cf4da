#include "common/language/language.h"

#include <atomic>

#include "common/language/embedded_catalogs.h"
#include "common/language/po_catalog.h"

namespace language {
namespace {

std::atomic<Choice> chosen{Choice::Default};

// Each catalog is read once, at its first use, and only read afterwards.
const PoCatalog& catalog_of(Choice choice) {
  static const PoCatalog english = read_po_catalog(english_catalog_text());
  static const PoCatalog serbian = read_po_catalog(serbian_catalog_text());
  return choice == Choice::English ? english : serbian;
}

}  // namespace

void set(Choice choice) { chosen.store(choice); }

Choice current() { return chosen.load(); }

std::string text_in(std::string_view context, std::string_view msgid) {
  const Choice choice = current();
  if (choice == Choice::Default) return std::string(msgid);
  const PoCatalog& catalog = catalog_of(choice);
  const auto found = catalog.find(catalog_key(context, msgid));
  return found == catalog.end() ? std::string(msgid) : found->second;
}

std::string text(std::string_view msgid) { return text_in({}, msgid); }

}  // namespace language
