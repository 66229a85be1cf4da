#include "common/language/po_catalog.h"

#include <optional>

namespace language {
namespace {

// One keyword's string, joined from its quoted pieces on following lines.
struct Field {
  std::string keyword;
  std::string value;
};

struct Entry {
  std::optional<std::string> context;
  std::optional<std::string> msgid;
  std::optional<std::string> msgstr;
  bool fuzzy = false;  // a translation left in doubt ("#, fuzzy"), which gettext does not use
};

[[noreturn]] void fail(int line_number, std::string_view what) {
  throw PoSyntaxError("catalog line " + std::to_string(line_number) + ": " + std::string(what));
}

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

char escaped(char code, int line_number) {
  switch (code) {
    case 'n': return '\n';
    case 't': return '\t';
    case '"': return '"';
    case '\\': return '\\';
    default: fail(line_number, std::string("unknown escape \\") + code);
  }
}

// The text of a "quoted" piece, its escapes resolved.
std::string unquoted(std::string_view piece, int line_number) {
  if (piece.size() < 2 || piece.front() != '"' || piece.back() != '"') fail(line_number, "a quoted text was expected");
  std::string text;
  for (std::size_t i = 1; i + 1 < piece.size(); ++i) {
    if (piece[i] == '"') fail(line_number, "an unescaped quote inside a text");
    if (piece[i] != '\\') {
      text += piece[i];
      continue;
    }
    if (i + 2 >= piece.size()) fail(line_number, "a text ends in a backslash");
    text += escaped(piece[++i], line_number);
  }
  return text;
}

void store(PoCatalog& catalog, const Entry& entry, int line_number) {
  if (!entry.msgid && !entry.msgstr && !entry.context) return;
  if (!entry.msgid || !entry.msgstr) fail(line_number, "an entry needs a msgid and a msgstr");
  if (entry.msgid->empty() || entry.msgstr->empty() || entry.fuzzy) return;  // the header, or not translated yet
  const std::string key = catalog_key(entry.context.value_or(""), *entry.msgid);
  if (!catalog.emplace(key, *entry.msgstr).second) fail(line_number, "msgid \"" + *entry.msgid + "\" twice");
}

}  // namespace

std::string catalog_key(std::string_view context, std::string_view msgid) {
  if (context.empty()) return std::string(msgid);
  return std::string(context) + '\x04' + std::string(msgid);
}

PoCatalog read_po_catalog(std::string_view po_text) {
  PoCatalog catalog;
  Entry entry;
  std::string* open_field = nullptr;  // the field a continuation line extends
  int line_number = 0;
  const auto start_field = [&](std::optional<std::string>& field, std::string value) {
    field = std::move(value);
    open_field = &*field;
  };
  // A msgctxt or msgid after a msgid begins the next entry.
  const auto begin_entry_after_msgid = [&] {
    if (!entry.msgid) return;
    store(catalog, entry, line_number);
    entry = {};
  };
  while (!po_text.empty()) {
    ++line_number;
    const auto end = po_text.find('\n');
    const std::string_view line = trimmed(po_text.substr(0, end));
    po_text = end == std::string_view::npos ? std::string_view{} : po_text.substr(end + 1);
    if (line.empty()) {
      store(catalog, entry, line_number);
      entry = {};
      open_field = nullptr;
      continue;
    }
    if (line.front() == '#') {
      if (line.starts_with("#,") && line.find("fuzzy") != std::string_view::npos) {
        begin_entry_after_msgid();
        entry.fuzzy = true;
      }
      continue;
    }
    if (line.front() == '"') {
      if (!open_field) fail(line_number, "a continuation without a keyword");
      *open_field += unquoted(line, line_number);
      continue;
    }
    const auto blank = line.find(' ');
    if (blank == std::string_view::npos) fail(line_number, "a keyword without a text");
    const std::string_view keyword = line.substr(0, blank);
    std::string value = unquoted(trimmed(line.substr(blank)), line_number);
    if (keyword == "msgctxt" || keyword == "msgid") {
      begin_entry_after_msgid();
      start_field(keyword == "msgid" ? entry.msgid : entry.context, std::move(value));
    } else if (keyword == "msgstr") {
      if (!entry.msgid || entry.msgstr) fail(line_number, "a msgstr belongs after one msgid");
      start_field(entry.msgstr, std::move(value));
    } else {
      fail(line_number, "unknown keyword " + std::string(keyword));
    }
  }
  store(catalog, entry, line_number);
  return catalog;
}

}  // namespace language
