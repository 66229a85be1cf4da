#pragma once
// The scrolling output area of a module window: an ordered list of output
// items shown top to bottom, each spanning the full width of the area.
#include <string_view>
#include <vector>

#include <QScrollArea>

#include "orvanta/drawing_engine/sketch.h"
#include "orvanta/module_frame/wheel_scroll.h"
#include "orvanta/presentation/output/output_colours.h"
#include "orvanta/presentation/output/output_item.h"
#include "orvanta/presentation/pages/page.h"

class QVBoxLayout;

namespace orvanta {

class OutputArea : public QScrollArea {
 public:
  explicit OutputArea(OutputColours colours, QWidget* parent = nullptr);

  void add_line(std::string_view text = {}, bool bold = false, std::string_view colour = "black", int pady = 2,
                int size = 10);
  void add_table_row(const std::string& c1, const std::string& c2, const std::string& c3, bool bold = false);
  void add_page(const Page& page);
  // A drawing item: the wide sketch at its own size, or where the area is
  // narrower the narrow one, scrolling sideways if need be. It is never scaled
  // down, so its labels stay readable.
  void add_drawing(drawing::Sketch wide, drawing::Sketch narrow = {});
  // Removes every item, drawings included; the view is not moved.
  void clear_output();
  void scroll_to_top();

  const std::vector<OutputItem>& items() const { return items_; }
  // The frame inside the scrollable surface that holds the item widgets.
  QWidget* output_frame() const { return frame_; }
  const OutputColours& colours() const { return colours_; }

 protected:
  void wheelEvent(QWheelEvent* event) override;
  // PgUp, PgDn and the arrows as in any scroll area; Home and End go to the
  // top and the bottom of the page.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void append(OutputItem item, QWidget* widget);

  OutputColours colours_;
  QWidget* frame_ = nullptr;
  QVBoxLayout* frame_layout_ = nullptr;
  std::vector<OutputItem> items_;
  WheelAccumulator wheel_;
};

}  // namespace orvanta
