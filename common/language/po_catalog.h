#pragma once
// A gettext catalog (.po) read into a table: msgid (with its msgctxt) ->
// msgstr. Entries with an empty msgstr, fuzzy ones and the header entry are
// left out, so a text missing from the table is shown as its msgid.
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace language {

class PoSyntaxError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using PoCatalog = std::map<std::string, std::string, std::less<>>;

// The key of an entry: gettext's own joining of a context and a msgid.
std::string catalog_key(std::string_view context, std::string_view msgid);

// Throws PoSyntaxError naming the line for text that is no catalog.
PoCatalog read_po_catalog(std::string_view po_text);

}  // namespace language
