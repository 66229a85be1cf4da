#include "orvanta/modules/naca_selection.h"

#include <QComboBox>

#include "orvanta/model/naca_code_map.h"
#include "orvanta/module_frame/module_window.h"

namespace orvanta {

ModuleFrameLayout naca_frame_layout(QString window_title, QString subtitle, std::vector<InputCard> own_cards,
                                    StudyCommand study) {
  ModuleFrameLayout frame;
  frame.window_title = std::move(window_title);
  frame.subtitle = std::move(subtitle);
  frame.panel_titles = PanelTitleAlign::Centre;
  frame.study = study;
  frame.cards = {
      class_card(),
      {"GEOMETRIJA KRILA", planform_fields()},
      {"NACA AEROPROFIL",
       {{"Porodica profila", "naca_family", naca_families()}, {"NACA oznaka", "naca_code", naca_codes_of("NACA 4")}}},
  };
  frame.cards.insert(frame.cards.end(), own_cards.begin(), own_cards.end());
  return frame;
}

void refresh_naca_codes(ModuleWindow& window) {
  const std::vector<std::string> codes = naca_codes_of(window.field_text("naca_family"));
  window.set_selection_choices("naca_code", codes, codes.front());
}

void connect_naca_family(ModuleWindow& window) {
  if (QComboBox* family = window.selection("naca_family")) {
    QObject::connect(family, &QComboBox::activated, &window, [&window] { window.update_naca_codes(); });
  }
}

}  // namespace orvanta
