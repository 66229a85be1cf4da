#pragma once
// The widget that shows one text output item (spacer, section title, formula
// line, emphasis line, plain line or table row) in its style.
#include "orvanta/presentation/output/output_item.h"
#include "orvanta/presentation/output/output_item_style.h"

class QWidget;

namespace orvanta {

QWidget* make_output_item_widget(const OutputItem& item, const OutputItemStyle& style);

}  // namespace orvanta
