#pragma once
// The logo enlarged to its window, rescaled on every resize.
#include <QImage>
#include <QLabel>
#include <QWidget>

#include "quellis/gui/owned_window.h"

namespace quellis {

// An image label that stretches its image to the label size less 10 px.
class StretchedImageLabel : public QLabel {
  Q_OBJECT

 public:
  StretchedImageLabel(QImage image, QWidget* parent);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QImage image_;
};

class LogoPopup : public OwnedWindow {
  Q_OBJECT

 public:
  LogoPopup(QWidget* owner, const QString& image_file);
  StretchedImageLabel* image_label() const { return label_; }

 private:
  StretchedImageLabel* label_ = nullptr;
};

}  // namespace quellis
