#include "tools/user_guide/relative_links.h"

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

}  // namespace

std::vector<std::string> relative_link_targets(const std::string& text) {
  std::vector<std::string> targets;
  for (std::size_t at = text.find("]("); at != std::string::npos; at = text.find("](", at + 2)) {
    const std::size_t close = text.find(')', at + 2);
    if (close == std::string::npos) break;
    std::string target = text.substr(at + 2, close - at - 2);
    target = target.substr(0, target.find('#'));
    if (target.empty() || is_address(target)) continue;
    targets.push_back(target);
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
