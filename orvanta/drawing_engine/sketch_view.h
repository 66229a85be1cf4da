#pragma once
// A widget that shows a Sketch at its own pixel size, from the top-left corner.
#include <QWidget>

#include "orvanta/drawing_engine/sketch.h"

namespace orvanta::drawing {

class SketchView : public QWidget {
  Q_OBJECT

 public:
  enum class Fit {
    Fixed,         // exactly the sketch's size
    StretchWidth,  // the sketch's height, any width: the background fills a
                   // wider widget and a narrower one cuts the drawing off
  };

  explicit SketchView(Sketch sketch, Fit fit = Fit::Fixed, QWidget* parent = nullptr);

  const Sketch& sketch() const { return sketch_; }
  void set_sketch(Sketch sketch);

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void apply_size();

  Sketch sketch_;
  Fit fit_;
};

}  // namespace orvanta::drawing
