/*
 * Turns one line of a batch input into key and value assignments. The first non-blank line fixes
 * the format: JSON lines or CSV. A CSV input's header is checked once against the command's keys.
 * Each later line is checked as UTF-8, then read as a JSON object or as a CSV record under that
 * header. keys_over then lays a case's own keys over the keys typed for every case, matching them
 * by the input they set and not by spelling.
 */
#include "tools/wingdiv/case_keys.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "common/asciitext/trimmed.h"
#include "common/asciitext/utf8_decode.h"
#include "common/csv/csv_record.h"
#include "tools/wingdiv/console.h"
#include "tools/wingdiv/problems.h"
#include "tools/wingdiv/single_quoted.h"

namespace wingdiv {
namespace {

using OrderedJson = nlohmann::ordered_json;

// nlohmann's messages open with "[json.exception.parse_error.101] ".
std::string without_exception_name(const std::string& message) {
  const std::size_t end = message.find("] ");
  return message.starts_with("[json.exception.") && end != std::string::npos ? message.substr(end + 2) : message;
}

std::vector<Assignment> json_case_keys(const std::string& line) {
  OrderedJson object;
  try {
    // ordered_json keeps the object's keys in the order they are written, so the assignments
    // follow the line.
    object = OrderedJson::parse(line);
  } catch (const OrderedJson::exception& error) {
    throw ValueProblem("the line is no JSON object: " + without_exception_name(error.what()));
  }
  if (!object.is_object()) throw ValueProblem("the line is no JSON object of keys");
  std::vector<Assignment> keys;
  for (const auto& [key, value] : object.items()) {
    // A null gives no key, so the input keeps its default or the value typed for every case.
    if (value.is_null()) continue;
    if (value.is_string()) {
      keys.push_back({key, value.get<std::string>()});
    } else if (value.is_number()) {
      // A number is passed on as nlohmann writes the parsed value, which need not be the spelling
      // on the line.
      keys.push_back({key, value.dump()});
    } else {
      // Booleans, arrays and nested objects are refused, naming the key.
      throw ValueProblem(key + ": a value must be a number or a text, not " + value.dump());
    }
  }
  return keys;
}

std::vector<Assignment> csv_case_keys(const std::string& line, const std::vector<std::string>& header) {
  const auto fields = csv::read_csv_record(line);
  if (!fields) throw ValueProblem("the line is no CSV record: a quote is left open or a field goes on after it");
  // Every record must have exactly as many fields as the header, with no padding or cutting of
  // records.
  if (fields->size() != header.size()) {
    throw ValueProblem("fields: " + std::to_string(fields->size()) + " on the line, " + std::to_string(header.size()) +
                       " in the header");
  }
  std::vector<Assignment> keys;
  for (std::size_t i = 0; i < header.size(); ++i) {
    // An empty field gives no key, just as a JSON null does.
    if (!(*fields)[i].empty()) keys.push_back({header[i], (*fields)[i]});
  }
  return keys;
}

}  // namespace

CaseFormat case_format_of(const std::string& first_line) {
  const std::string_view text = asciitext::trimmed(first_line);
  // Only a leading '{' after trimming chooses JSON lines; anything else, even text that is neither
  // format, is read as CSV and fails there.
  return text.starts_with('{') ? CaseFormat::JsonLines : CaseFormat::Csv;
}

bool is_blank(const std::string& line) { return asciitext::trimmed(line).empty(); }

std::vector<std::string> csv_case_header(const std::string& line, const std::vector<InputKey>& keys,
                                         const std::string& input_name) {
  const std::string where = input_name + ", the header: ";
  const auto names = csv::read_csv_record(line);
  if (!names) throw ValueProblem(where + "a quote is left open or a name goes on after it");
  std::vector<std::string> header;
  for (const std::string& name : *names) {
    // Names are trimmed before lookup, so " G " in the header finds G.
    const std::string key(asciitext::trimmed(name));
    const InputKey* found = find_key(keys, key);
    if (!found) throw ValueProblem(where + single_quoted(key) + " is no key of the command");
    for (const std::string& earlier : header) {
      if (earlier == key) throw ValueProblem(where + key + " is named twice");
      // This compares fields, not names, so two spellings of one input are refused. find_key
      // cannot return null for an earlier name, because each one was found before it was added.
      if (find_key(keys, earlier)->field == found->field) {
        throw ValueProblem(where + earlier + " and " + key + " set the same input");
      }
    }
    header.push_back(key);
  }
  return header;
}

std::vector<Assignment> case_keys(const std::string& line, CaseFormat format, const std::vector<std::string>& header) {
  // UTF-8 is checked before either parser sees the line.
  if (!asciitext::is_valid_utf8(line)) throw ValueProblem("the line is not valid UTF-8 text");
  return format == CaseFormat::JsonLines ? json_case_keys(line) : csv_case_keys(line, header);
}

std::vector<Assignment> keys_over(const std::vector<Assignment>& every_case, const std::vector<Assignment>& own,
                                  const std::vector<InputKey>& keys) {
  const auto field_of = [&keys](const Assignment& a) {
    const InputKey* key = find_key(keys, a.key);
    // A key the command does not know counts as its own field, so it replaces only an identical
    // unknown key, and it is kept for the command to refuse.
    return key ? key->field : a.key;
  };
  std::vector<Assignment> merged;
  for (const Assignment& a : every_case) {
    const bool replaced =
        std::any_of(own.begin(), own.end(), [&](const Assignment& o) { return field_of(o) == field_of(a); });
    // Keys for every case whose field the case also sets are dropped; the others keep their order.
    // With every_case {G_GPa=27, L=5} and own {G=26000}, the result is {L=5, G=26000}.
    if (!replaced) merged.push_back(a);
  }
  merged.insert(merged.end(), own.begin(), own.end());
  return merged;
}

}  // namespace wingdiv
