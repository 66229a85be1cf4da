#include "orvanta/studies/study_slider.h"

#include <algorithm>

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include "orvanta/window_kit/qt_text.h"
#include "orvanta/window_kit/styled_widgets.h"
#include "orvanta/window_kit/wheel_with_focus.h"

namespace orvanta {
namespace {

QString slider_style_sheet(const StudyColours& c) {
  return QString(R"(
QSlider { background: %1; }
QSlider::groove:horizontal { background: %2; border: 1px solid %3; height: 8px; }
QSlider::handle:horizontal { background: %3; border: 1px solid %4; width: 20px; margin: -6px 0; border-radius: 2px; }
)")
      .arg(to_qstring(c.panel), to_qstring(c.card), to_qstring(c.border), to_qstring(c.secondary));
}

}  // namespace

double StudySlider::current() const { return grid.value(slider->value()); }

void StudySlider::set_position_silently(int position) const {
  const QSignalBlocker blocker(slider);
  slider->setValue(position);
}

void StudySlider::show_value() const { value->setText(to_qstring(grid.label(slider->value()))); }

StudySlider make_study_slider(const QString& caption, const QString& name, const SliderGrid& grid,
                              const StudySliderStyle& style, const StudyColours& colours) {
  StudySlider s;
  s.grid = grid;
  s.group = new QWidget;
  auto* layout = new QVBoxLayout(s.group);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* label = new QLabel(caption);
  label->setFont(styled::font(style.font_pt, true));
  label->setStyleSheet(QString("color: %1;").arg(to_qstring(colours.text)));
  layout->addWidget(label);

  auto* row = new QHBoxLayout;
  row->setSpacing(6);
  s.slider = new QSlider(Qt::Horizontal);
  s.slider->setObjectName(name);
  s.slider->setRange(0, grid.steps);
  s.slider->setSingleStep(1);
  s.slider->setPageStep(std::max(1, grid.steps / 10));  // PgUp / PgDn
  s.slider->setMinimumWidth(style.min_length);
  s.slider->setMinimumHeight(22);
  wheel_only_with_focus(s.slider);  // arrows and PgUp / PgDn move it
  s.slider->setStyleSheet(slider_style_sheet(colours));
  row->addWidget(s.slider, 1);

  s.value = new QLabel;
  s.value->setObjectName(name + "_value");
  s.value->setFont(styled::font(style.font_pt, true));
  s.value->setStyleSheet(QString("color: %1;").arg(to_qstring(colours.green)));
  s.value->setFixedWidth(QFontMetrics(s.value->font()).horizontalAdvance(QLatin1Char('0')) * style.value_chars);
  row->addWidget(s.value);
  layout->addLayout(row);
  return s;
}

}  // namespace orvanta
