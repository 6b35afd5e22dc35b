#include "ui/Unit1.h"

#include "settings/ConfigurationFiles.h"
#include "settings/DateTimeFields.h"
#include "settings/FolderPath.h"
#include "settings/RestoreSavedChoices.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(TComponent* owner) : TForm(owner) {}

const forms::FormClass& TForm1::Class() const {
  static const forms::FormClass published{
      "TForm1",
      {ZED_PUBLISHED(TForm1, Label1),        ZED_PUBLISHED(TForm1, Image1),
       ZED_PUBLISHED(TForm1, Button1),       ZED_PUBLISHED(TForm1, Button2),
       ZED_PUBLISHED(TForm1, Button3),       ZED_PUBLISHED(TForm1, Label3),
       ZED_PUBLISHED(TForm1, Label8),        ZED_PUBLISHED(TForm1, Label9),
       ZED_PUBLISHED(TForm1, Label10),       ZED_PUBLISHED(TForm1, Label11),
       ZED_PUBLISHED(TForm1, Label12),       ZED_PUBLISHED(TForm1, Edit1),
       ZED_PUBLISHED(TForm1, Timer1),        ZED_PUBLISHED(TForm1, GroupBox1),
       ZED_PUBLISHED(TForm1, GroupBox6),     ZED_PUBLISHED(TForm1, GroupBox7),
       ZED_PUBLISHED(TForm1, GroupBox9),     ZED_PUBLISHED(TForm1, RadioButton15),
       ZED_PUBLISHED(TForm1, RadioButton16), ZED_PUBLISHED(TForm1, RadioButton17),
       ZED_PUBLISHED(TForm1, RadioButton18), ZED_PUBLISHED(TForm1, GroupBox8),
       ZED_PUBLISHED(TForm1, RadioButton19), ZED_PUBLISHED(TForm1, RadioButton20),
       ZED_PUBLISHED(TForm1, RadioButton21), ZED_PUBLISHED(TForm1, RadioButton22),
       ZED_PUBLISHED(TForm1, RadioButton23), ZED_PUBLISHED(TForm1, RadioButton24),
       ZED_PUBLISHED(TForm1, RadioButton25)},
      {ZED_PUBLISHED(TForm1, Button2Click), ZED_PUBLISHED(TForm1, Button1Click),
       ZED_PUBLISHED(TForm1, Button3Click), ZED_PUBLISHED(TForm1, Timer1Timer),
       ZED_PUBLISHED(TForm1, FormCreate)}};
  return published;
}

// "Exit".
void TForm1::Button2Click(TObject*) { Close(); }

// "Create configuration file". A file that cannot be written keeps the window open: its error
// reaches the error display, and the user can mend the cause and press again.
void TForm1::Button1Click(TObject*) {
  settings::WriteConfigurationFiles(settings::kWorkingFolder, CurrentChoiceSet(),
                                    settings::ReadDateTimeFields());
  Close();
}

// "Default setting".
void TForm1::Button3Click(TObject*) {
  SelectDefaultChoiceSet();
  settings::WriteDefaultConfigurationFiles(settings::kWorkingFolder,
                                           settings::ReadDateTimeFields());
  Close();
}

void TForm1::Timer1Timer(TObject*) {
  Edit1->SetText(settings::ClockText(settings::ReadDateTimeFields()));
}

void TForm1::FormCreate(TObject*) {
  SelectDefaultChoiceSet();
  settings::RestoreSavedChoices(settings::kWorkingFolder, *this);
}

settings::ChoiceSet TForm1::CurrentChoiceSet() const {
  auto choices = settings::DefaultChoiceSet();
  for (const auto& group : settings::ChoiceGroups())
    for (std::size_t option = 0; option < group.optionCount; ++option)
      if (OptionButton(group.group, option).Checked()) {
        choices[group.group] = option;
        break;
      }
  return choices;
}

void TForm1::SelectOption(settings::Group group, std::size_t option) {
  OptionButton(group, option).SetChecked(true);
}

void TForm1::SetTitle(const std::string& title) { SetCaption(title); }

TRadioButton& TForm1::OptionButton(settings::Group group, std::size_t option) const {
  const auto name = settings::GroupOf(group).options.at(option).radioButton;
  return dynamic_cast<TRadioButton&>(*FindComponent(name));
}

void TForm1::SelectDefaultChoiceSet() {
  for (const auto group : settings::kSelectionOrder)
    SelectOption(group, settings::GroupOf(group).defaultOption);
}
