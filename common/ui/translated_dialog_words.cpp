#include "common/ui/translated_dialog_words.h"

#include "common/ui/shown_text.h"

namespace ui {

DialogWords translated_dialog_words() {
  DialogWords words;
  words.look_in = ui::shown("Look in:");
  words.file_name = ui::shown("File name:");
  words.file_type = ui::shown("Files of type:");
  words.save = ui::shown("&Save");
  words.open = ui::shown("&Open");
  words.cancel = ui::shown("Cancel");
  words.ok = ui::shown("OK");
  words.yes = ui::shown("&Yes");
  words.no = ui::shown("&No");
  words.replace_title = ui::shown("Save");
  words.replace_question = ui::shown("%1 already exists.\nDo you want to replace it?");
  words.save_figure = ui::shown("Save the figure");
  words.png_filter = ui::shown("PNG image (*.png)");
  words.figure_saved_title = ui::shown("Export");
  words.figure_saved = ui::shown("Saved to:\n%1");
  words.save_failed = ui::shown("Error saving file");
  words.file_language =
      language::current() == language::Choice::Serbian ? files::Language::Serbian : files::Language::English;
  return words;
}

}  // namespace ui
