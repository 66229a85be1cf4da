#pragma once
// An Orvanta report written through the checked file writer; a failure is
// described in Serbian, naming the file ("'PATH': REASON").
#include <optional>

#include <QByteArray>
#include <QString>

namespace orvanta {

std::optional<QString> save_report(const QString& path, const QByteArray& bytes);

}  // namespace orvanta
