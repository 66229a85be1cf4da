#include "orvanta/studies/relative_thickness_study_window.h"

#include <utility>

#include <QSlider>
#include <QVBoxLayout>
#include <QWidget>

#include "common/numtext/numtext.h"
#include "common/ui/dialogs.h"
#include "orvanta/module_frame/module_window.h"
#include "orvanta/presentation/pages/inputs_changed_page.h"
#include "orvanta/studies/relative_thickness_view.h"
#include "orvanta/studies/study_frame.h"
#include "orvanta/studies/study_slider.h"
#include "orvanta/window_kit/managed_toplevel.h"

namespace orvanta {
namespace {

constexpr StudySliderStyle hbar_slider_style{10, 8, 260};

StudyFrameLayout hbar_frame_layout() {
  StudyFrameLayout layout;
  layout.heading = "Parametric Study - Puni pravougaoni presek";
  layout.subtitle =
      "Interaktivna analiza uticaja relativne debljine hbar = h/l na J, Cthetatheta, V_D i masu punog preseka.";
  layout.left_width = 390;
  layout.panel_title = "Relativna debljina punog preseka";
  layout.results_gap = 14;
  layout.buttons_gap = 12;
  layout.buttons_gap_below = 12;
  layout.sensitivity_wrap = 340;
  layout.note =
      "Napomena: slider menja samo relativnu debljinu hbar punog pravougaonog preseka.\nGeometrija krila, "
      "materijal, aerodinamički parametri i korekcija gamma ostaju preuzeti iz glavnog prozora.";
  layout.rows = with_all_values(hbar_live_rows(0, {}), no_value_text);
  return layout;
}

class RelativeThicknessStudy : public QObject {
 public:
  RelativeThicknessStudy(QWidget* window, ModuleWindow& module, std::function<HbarPointFunction(Inputs)> points,
                         const Inputs& start)
      : QObject(window),
        window_(window),
        module_(module),
        points_(std::move(points)),
        colours_(study_colours(*module.colors())),
        frame_(window, colours_, hbar_frame_layout(), {[this] { write_back(); }, [this] { reset(); }}),
        start_position_(hbar_slider_grid.position(start.number("kh"))) {
    slider_ = make_study_slider("hbar = h/l [-]", "kh", hbar_slider_grid, hbar_slider_style, colours_);
    slider_.set_position_silently(start_position_);
    QObject::connect(slider_.slider, &QSlider::valueChanged, this, [this] { update(); });
    frame_.controls()->addSpacing(8);
    frame_.controls()->addWidget(slider_.group);
    frame_.controls()->addSpacing(4);
    update();
    // The study sweeps the module's current wing: any change of it is drawn at once.
    module.on_inputs_changed(window, [this] { update(); });
  }

 private:
  void update() {
    slider_.show_value();
    const double hbar = slider_.current();
    frame_.update_with([&] { return relative_study_view(run_relative_study(points_(module_.read_inputs()), hbar)); });
  }

  void write_back() {
    module_.set_field_text("kh", numtext::fixed(slider_.current(), 6));
    module_.inputs_changed(hbar_from_study_reason);
    ui::show_info(window_, "Parametric Study",
                  "Trenutna relativna debljina hbar je preneta u glavni proračunski prozor.");
  }

  void reset() {
    slider_.set_position_silently(start_position_);
    update();
  }

  QWidget* window_;
  ModuleWindow& module_;
  std::function<HbarPointFunction(Inputs)> points_;
  StudyColours colours_;
  StudyFrame frame_;
  int start_position_;
  StudySlider slider_;
};

}  // namespace

QWidget* open_relative_thickness_study(ModuleWindow& module, std::function<HbarPointFunction(Inputs)> points) {
  if (QWidget* open = open_window_of_kind(&module, QStringLiteral("relative_thickness_study"))) {
    open->raise();
    open->activateWindow();
    return open;
  }
  const Inputs start = module.read_inputs();
  QWidget* window = managed_toplevel(&module, "Parametric Study - Puni pravougaoni presek (relativna debljina hbar)",
                                     {.geometry = "1180x760",
                                      .minsize = QSize(1050, 700),
                                      .maximize = true,
                                      .remembered_as = QStringLiteral("relative_thickness_study"),
                                      .kind = QStringLiteral("relative_thickness_study")});
  new RelativeThicknessStudy(window, module, std::move(points), start);
  window->show();
  return window;
}

}  // namespace orvanta
