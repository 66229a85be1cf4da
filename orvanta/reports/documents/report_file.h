#pragma once
// Files for users written atomically: the content goes to a fresh file beside
// the target, which replaces the target only when everything was written.
#include <functional>
#include <optional>
#include <string_view>

#include <QString>

class QIODevice;

namespace orvanta {

// Runs `write` on the open file, then commits it; the system's reason when
// the file cannot be opened, written or committed (nothing is left then).
std::optional<QString> save_report_file(const QString& path, const std::function<void(QIODevice&)>& write);

// The bytes of `content` as they are (UTF-8 without byte-order mark).
std::optional<QString> save_text_report(const QString& path, std::string_view content);

}  // namespace orvanta
