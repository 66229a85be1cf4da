#include "quellis/gui/logo_popup.h"
#include "common/ui/shown_text.h"

#include <algorithm>

#include <QResizeEvent>
#include <QVBoxLayout>

namespace quellis {

StretchedImageLabel::StretchedImageLabel(QImage image, QWidget* parent) : QLabel(parent), image_(std::move(image)) {
  setAlignment(Qt::AlignCenter);
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  setMinimumSize(1, 1);
}

void StretchedImageLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  if (image_.isNull()) return;
  const QSize target(std::max(1, width() - 10), std::max(1, height() - 10));
  // Qt's smooth (bilinear) filter stands in for a Lanczos filter.
  setPixmap(QPixmap::fromImage(image_.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

LogoPopup::LogoPopup(QWidget* owner, const QString& image_file) : OwnedWindow(owner) {
  setWindowTitle(ui::shown("Logo – enlarged"));
  resize(600, 400);
  label_ = new StretchedImageLabel(QImage(image_file), this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(label_);
}

}  // namespace quellis
