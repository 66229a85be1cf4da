#include "orvanta/studies/wall_thickness_study_window.h"

#include <array>
#include <utility>

#include <QCheckBox>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>
#include <QWidget>

#include "common/numtext/numtext.h"
#include "common/ui/dialogs.h"
#include "orvanta/module_frame/module_window.h"
#include "orvanta/presentation/pages/inputs_changed_page.h"
#include "orvanta/studies/study_frame.h"
#include "orvanta/studies/study_slider.h"
#include "orvanta/studies/wall_thickness_view.h"
#include "orvanta/window_kit/managed_toplevel.h"
#include "orvanta/window_kit/styled_widgets.h"

namespace orvanta {
namespace {

constexpr StudySliderStyle wall_slider_style{9, 7, 250};

StudyFrameLayout wall_frame_layout(const QString& title) {
  StudyFrameLayout layout;
  layout.heading = title;
  layout.subtitle = "Interaktivna analiza uticaja debljina zidova/oplate na J, Cthetatheta, V_D i masu konstrukcije.";
  layout.left_width = 370;
  layout.panel_title = "Debljine zidova/oplate";
  layout.results_gap = 12;
  layout.buttons_gap = 10;
  layout.sensitivity_wrap = 320;
  layout.note =
      "Napomena: graf prikazuje lokalnu parametarsku krivu dobijenu skaliranjem svih trenutnih debljina istim "
      "faktorom.\nSlideri levo daju tačnu live vrednost za trenutno izabranu kombinaciju t1-t4.";
  layout.rows = with_all_values(wall_live_rows(0, {}), no_value_text);
  return layout;
}

class WallThicknessStudy : public QObject {
 public:
  WallThicknessStudy(QWidget* window, ModuleWindow& module, WallStudyModel model, const Inputs& start)
      : QObject(window),
        window_(window),
        module_(module),
        model_(std::move(model)),
        colours_(study_colours(*module.colors())),
        frame_(window, colours_, wall_frame_layout(model_.title), {[this] { write_back(); }, [this] { reset(); }}) {
    add_sliders(start);
    add_symmetry_boxes();
    update();
    // The study sweeps the module's current wing: any change of it is drawn at once.
    module.on_inputs_changed(window, [this] { update(); });
  }

 private:
  void add_sliders(const Inputs& start) {
    static const char* const captions[] = {"t1 - prednji zid [mm]", "t2 - gornja oplata [mm]", "t3 - zadnji zid [mm]",
                                           "t4 - donja oplata [mm]"};
    for (std::size_t i = 0; i < sliders_.size(); ++i) {
      StudySlider& s = sliders_[i];
      s = make_study_slider(captions[i], wall_keys[i], wall_slider_grid, wall_slider_style, colours_);
      start_positions_[i] = wall_slider_grid.position(start.number(wall_keys[i]) * 1000.0);
      s.set_position_silently(start_positions_[i]);
      QObject::connect(s.slider, &QSlider::valueChanged, this, [this] { update(); });
      frame_.controls()->addSpacing(6);
      frame_.controls()->addWidget(s.group);
      frame_.controls()->addSpacing(2);
    }
  }

  void add_symmetry_boxes() {
    frame_.controls()->addSpacing(8);
    front_rear_ = symmetry_box("Simetrično: t1 = t3");
    upper_lower_ = symmetry_box("Simetrično: t2 = t4");
  }

  QCheckBox* symmetry_box(const QString& text) {
    auto* box = new QCheckBox(text);
    box->setFont(styled::font(9));
    box->setStyleSheet(frame_.check_box_style());
    QObject::connect(box, &QCheckBox::toggled, this, [this] { update(); });
    frame_.controls()->addWidget(box);
    return box;
  }

  // The first of a symmetric pair leads: the second follows it.
  void snap_symmetric() const {
    if (front_rear_->isChecked()) sliders_[2].set_position_silently(sliders_[0].slider->value());
    if (upper_lower_->isChecked()) sliders_[3].set_position_silently(sliders_[1].slider->value());
  }

  WallThicknesses thicknesses() const {
    WallThicknesses t;
    for (std::size_t i = 0; i < t.size(); ++i) t[i] = sliders_[i].current() / 1000.0;
    return t;
  }

  void update() {
    snap_symmetric();
    for (const StudySlider& s : sliders_) s.show_value();
    const WallThicknesses t = thicknesses();
    frame_.update_with([&] { return wall_study_view(run_wall_study(model_.points(module_.read_inputs()), t)); });
  }

  void write_back() {
    for (std::size_t i = 0; i < sliders_.size(); ++i) {
      module_.set_field_text(wall_keys[i], numtext::fixed(sliders_[i].current() / 1000.0, 6));
    }
    module_.inputs_changed(walls_from_study_reason);
    ui::show_info(window_, "Parametric Study", "Trenutne debljine su prenete u glavni proračunski prozor.");
  }

  void reset() {
    for (QCheckBox* box : {front_rear_, upper_lower_}) {
      const QSignalBlocker blocker(box);
      box->setChecked(false);
    }
    for (std::size_t i = 0; i < sliders_.size(); ++i) sliders_[i].set_position_silently(start_positions_[i]);
    update();
  }

  QWidget* window_;
  ModuleWindow& module_;
  WallStudyModel model_;
  StudyColours colours_;
  StudyFrame frame_;
  std::array<StudySlider, 4> sliders_;
  std::array<int, 4> start_positions_{};
  QCheckBox* front_rear_ = nullptr;
  QCheckBox* upper_lower_ = nullptr;
};

}  // namespace

WallStudyModel torsion_box_wall_study() {
  return {"Parametric Study - Torziona kutija (debljine t1-t4)", torsion_box_wall_points};
}

WallStudyModel naca_box_wall_study() {
  return {"Parametric Study - Torziona kutija u NACA aeroprofilu", naca_box_wall_points};
}

QWidget* open_wall_thickness_study(ModuleWindow& module, const WallStudyModel& model) {
  if (QWidget* open = open_window_of_kind(&module, QStringLiteral("wall_thickness_study"))) {
    open->raise();
    open->activateWindow();
    return open;
  }
  const Inputs start = module.read_inputs();
  QWidget* window = managed_toplevel(&module, model.title,
                                     {.geometry = "1180x760",
                                      .minsize = QSize(1050, 700),
                                      .maximize = true,
                                      .remembered_as = QStringLiteral("wall_thickness_study"),
                                      .kind = QStringLiteral("wall_thickness_study")});
  new WallThicknessStudy(window, module, model, start);
  window->show();
  return window;
}

}  // namespace orvanta
