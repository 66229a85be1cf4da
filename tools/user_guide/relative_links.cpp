#include "tools/user_guide/relative_links.h"

#include <algorithm>
#include <utility>

#include <QDir>
#include <QFileInfo>

namespace guide {
namespace {

bool is_address(const std::string& target) {
  for (const char* scheme : {"http://", "https://", "mailto:"}) {
    if (target.starts_with(scheme)) return true;
  }
  return false;
}

// Every text between `open` and `close`, in document order.
std::vector<std::pair<std::size_t, std::string>> enclosed(const std::string& text, const std::string& open,
                                                          char close) {
  std::vector<std::pair<std::size_t, std::string>> found;
  for (std::size_t at = text.find(open); at != std::string::npos; at = text.find(open, at + open.size())) {
    const std::size_t start = at + open.size();
    const std::size_t end = text.find(close, start);
    if (end == std::string::npos) break;
    found.emplace_back(at, text.substr(start, end - start));
  }
  return found;
}

}  // namespace

std::vector<std::string> relative_link_targets(const std::string& text) {
  // Markdown links and images, and the pictures of HTML <img src="..."> tags.
  std::vector<std::pair<std::size_t, std::string>> found = enclosed(text, "](", ')');
  const auto pictures = enclosed(text, "src=\"", '"');
  found.insert(found.end(), pictures.begin(), pictures.end());
  std::sort(found.begin(), found.end());
  std::vector<std::string> targets;
  for (const auto& [at, link] : found) {
    const std::string target = link.substr(0, link.find('#'));
    if (!target.empty() && !is_address(target)) targets.push_back(target);
  }
  return targets;
}

std::vector<std::string> missing_link_targets(const std::string& text, const QString& document_folder) {
  std::vector<std::string> missing;
  const QDir folder(document_folder);
  for (const std::string& target : relative_link_targets(text)) {
    if (!QFileInfo::exists(folder.filePath(QString::fromStdString(target)))) missing.push_back(target);
  }
  return missing;
}

}  // namespace guide
