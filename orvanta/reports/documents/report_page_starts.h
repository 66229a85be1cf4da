#pragma once
// Where the pages of a report must begin, found by laying it out: before
// whole blocks of the report and before body rows of its tables.
#include <cstddef>
#include <map>
#include <set>

namespace orvanta {

struct PageStarts {
  std::set<std::size_t> blocks;  // indexes into ReportDocument::blocks
  // Report table (its block index) -> the body rows (1 = first under the
  // header) that open a page; the header row is repeated above them.
  std::map<std::size_t, std::set<int>> table_rows;
};

}  // namespace orvanta
