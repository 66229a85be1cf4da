#include "common/case_file_format/case_file.h"

#include <nlohmann/json.hpp>

namespace casefile {
namespace {

using Json = nlohmann::ordered_json;

const Json& member(const Json& object, const char* name) {
  const auto found = object.find(name);
  if (found == object.end()) {
    throw CaseFileError(std::string("no \"") + name + "\" entry", std::string("nema unosa \"") + name + "\"");
  }
  return *found;
}

std::string text_member(const Json& object, const char* name) {
  const Json& value = member(object, name);
  if (!value.is_string()) {
    throw CaseFileError(std::string("\"") + name + "\" is not a text", std::string("\"") + name + "\" nije tekst");
  }
  return value.get<std::string>();
}

void require_format(const Json& root) {
  if (text_member(root, "format") != format_name) {
    const std::string format = "\"format\" is not \"" + std::string(format_name) + "\"";
    throw CaseFileError("not a case file (" + format + ")",
                        "nije fajl ulaza (\"format\" nije \"" + std::string(format_name) + "\")");
  }
  const Json& version = member(root, "version");
  if (!version.is_number_integer()) {
    throw CaseFileError("\"version\" is not a whole number", "\"version\" nije ceo broj");
  }
  const auto number = version.get<long long>();
  if (number > current_version) {
    const std::string newer = std::to_string(number), read = std::to_string(current_version);
    throw CaseFileError("version " + newer + " is newer than this program reads (" + read + ")",
                        "verzija " + newer + " je novija od one koju ovaj program čita (" + read + ")");
  }
  if (number < 1) {
    const std::string version_text = std::to_string(number);
    throw CaseFileError("version " + version_text + " is not a case file version",
                        "verzija " + version_text + " nije verzija fajla ulaza");
  }
}

std::vector<std::pair<std::string, std::string>> inputs_of(const Json& root) {
  const Json& inputs = member(root, "inputs");
  if (!inputs.is_object()) {
    throw CaseFileError("\"inputs\" is not an object of key and text", "\"inputs\" nije objekat ključeva i tekstova");
  }
  std::vector<std::pair<std::string, std::string>> pairs;
  for (const auto& [key, value] : inputs.items()) {
    if (!value.is_string()) {
      throw CaseFileError("input \"" + key + "\" is not a text", "ulaz \"" + key + "\" nije tekst");
    }
    pairs.emplace_back(key, value.get<std::string>());
  }
  return pairs;
}

std::string program_and_model(std::string_view program, std::string_view model) {
  return std::string(program) + " (" + std::string(model) + ")";
}

}  // namespace

std::string case_file_text(const CaseFile& file) {
  Json root;
  root["format"] = format_name;
  root["version"] = current_version;
  root["program"] = file.program;
  root["model"] = file.model;
  Json inputs = Json::object();
  for (const auto& [key, text] : file.inputs) inputs[key] = text;
  root["inputs"] = inputs;
  return root.dump(2) + "\n";
}

CaseFile read_case_file(std::string_view text) {
  // Duplicate keys keep the last, as the parser reads them; invalid UTF-8 is an error.
  Json root;
  try {
    root = Json::parse(text.begin(), text.end());
  } catch (const Json::parse_error&) {
    throw CaseFileError("not valid JSON", "nije ispravan JSON");
  }
  if (!root.is_object()) throw CaseFileError("not a case file (no JSON object)", "nije fajl ulaza (nema JSON objekta)");
  require_format(root);
  return {text_member(root, "program"), text_member(root, "model"), inputs_of(root)};
}

void require_case_of(const CaseFile& file, std::string_view program, std::string_view model) {
  if (file.program == program && file.model == model) return;
  const std::string found = program_and_model(file.program, file.model);
  const std::string wanted = program_and_model(program, model);
  throw CaseFileError("a case of " + found + ", not of " + wanted, "ulazi za " + found + ", ne za " + wanted);
}

}  // namespace casefile
