#pragma once
// The files a Markdown document links to or shows: every link and image
// target that is a path in the repository (not an address or an anchor).
#include <string>
#include <vector>

#include <QString>

namespace guide {

// The targets of "](target)" and of "src=\"target\"" without their "#anchor",
// in document order.
std::vector<std::string> relative_link_targets(const std::string& text);

// Those targets that do not exist, seen from the document's folder.
std::vector<std::string> missing_link_targets(const std::string& text, const QString& document_folder);

}  // namespace guide
