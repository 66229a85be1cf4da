#include "tools/user_guide/shell_words.h"

#include "tools/user_guide/generated_blocks.h"

namespace guide {

std::vector<std::string> shell_words(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  bool in_word = false;
  bool quoted = false;
  for (char c : line) {
    if (c == '"') {
      quoted = !quoted;
      in_word = true;
    } else if (c == ' ' && !quoted) {
      if (in_word) words.push_back(word);
      word.clear();
      in_word = false;
    } else {
      word += c;
      in_word = true;
    }
  }
  if (quoted) throw GuideError("a quote is not closed in: " + line);
  if (in_word) words.push_back(word);
  return words;
}

}  // namespace guide
