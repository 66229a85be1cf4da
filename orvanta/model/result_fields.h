#pragma once
// Results records as ordered (key, value) lists, for listings and exports.
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "orvanta/model/section_results.h"

namespace orvanta {

// A text is a view into the record the fields were taken from, which must
// outlive them: listing a record allocates no copies of its texts.
using ResultValue = std::variant<double, std::string_view>;

struct ResultField {
  std::string_view key;
  ResultValue value;
};

// Every key of the record in its order except `inputs` and `geom`.
std::vector<ResultField> result_fields(const TorsionBoxResults& r);
std::vector<ResultField> result_fields(const SolidRectResults& r);
std::vector<ResultField> result_fields(const FullNacaResults& r);
std::vector<ResultField> result_fields(const NacaBoxResults& r);

// Raises the non-finite message naming the first number field that is not finite.
void require_finite_fields(const std::vector<ResultField>& fields);

// The scalar fields of a geometry record (point lists left out).
std::vector<ResultField> geometry_fields(const ProfileGeometry& g);
std::vector<ResultField> geometry_fields(const SegmentGeometry& g);

}  // namespace orvanta
