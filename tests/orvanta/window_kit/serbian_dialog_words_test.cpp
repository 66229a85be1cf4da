// The dialog seam in Orvanta's language: the words of the save dialog are
// Orvanta's own Serbian ones.
#include "orvanta/window_kit/serbian_dialog_words.h"

#include <gtest/gtest.h>
#include <QFileDialog>

namespace orvanta {
namespace {

// The save dialog speaks the program's Serbian and leaves the question about
// replacing a file to the program, which asks it in Serbian too.
TEST(DialogWords, TheSaveDialogSpeaksSerbian) {
  const ui::DialogWords english = ui::dialog_words();
  ui::set_dialog_words(serbian_dialog_words());
  QFileDialog dialog;
  ui::configure_save_dialog(dialog, {"Sačuvaj grafik", "Graf.png", "PNG (*.png)", "png"});
  EXPECT_EQ(dialog.labelText(QFileDialog::FileName), "Ime fajla:");
  EXPECT_EQ(dialog.labelText(QFileDialog::FileType), "Tip fajla:");
  EXPECT_EQ(dialog.labelText(QFileDialog::Accept), "&Sačuvaj");
  EXPECT_EQ(dialog.labelText(QFileDialog::Reject), "Otkaži");
  EXPECT_TRUE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
  EXPECT_EQ(dialog.defaultSuffix(), "png");
  EXPECT_EQ(ui::dialog_words().replace_question.arg("Graf.png"),
            "Fajl Graf.png već postoji.\nDa li želiš da ga zameniš?");
  ui::set_dialog_words(english);
}

}  // namespace
}  // namespace orvanta
