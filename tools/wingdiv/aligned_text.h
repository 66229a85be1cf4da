#pragma once
// Columns aligned for a reader, written as the records come: the widths are
// those of the header and of the first records, so that a long stream starts
// at once; a later, wider value widens only its own line.
#include <cstddef>
#include <string>
#include <vector>

namespace wingdiv {

class AlignedText {
 public:
  // Records before the widths are fixed.
  static constexpr std::size_t measured_records = 1000;

  explicit AlignedText(std::vector<std::string> header);

  // The text ready to be written: nothing while the first records are
  // measured, then their lines at once, then each record's line.
  std::string add(std::vector<std::string> record);

  // The lines still held (a table shorter than the measured records).
  std::string finish();

 private:
  std::string line(const std::vector<std::string>& fields) const;
  std::string lines_held();

  std::vector<std::vector<std::string>> held_;  // the header and the records not yet written
  std::vector<std::size_t> widths_;
  bool widths_fixed_ = false;
};

}  // namespace wingdiv
