#include "ui/Unit1.h"

#include "settings/ConfigurationFiles.h"
#include "settings/DateTimeFields.h"
#include "settings/FolderPath.h"
#include "settings/RestoreSavedChoices.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(TComponent* owner) : TForm(owner) {}

const forms::FormClass& TForm1::Class() const {
  static const forms::FormClass published = [] {
#define ZED_COMPONENT_FIELD(Class, name) ZED_PUBLISHED(TForm1, name),
    forms::FormClass form{"TForm1",
                          {ZED_TFORM1_COMPONENTS(ZED_COMPONENT_FIELD)},
                          {ZED_PUBLISHED(TForm1, Button2Click), ZED_PUBLISHED(TForm1, Button1Click),
                           ZED_PUBLISHED(TForm1, Button3Click), ZED_PUBLISHED(TForm1, Timer1Timer),
                           ZED_PUBLISHED(TForm1, FormCreate)}};
#undef ZED_COMPONENT_FIELD
    // The radio buttons that the settings model names, bound as the components are: a name
    // that the form lacks fails the reading of the form.
    for (const auto& group : settings::ChoiceGroups())
      for (std::size_t option = 0; option < group.optionCount; ++option)
        form.fields.push_back(forms::Binding<TForm1, TRadioButton>(
            group.options[option].radioButton,
            [at = static_cast<std::size_t>(group.group), option](TForm1& self) -> TRadioButton*& {
              return self.optionButtons_[at][option];
            }));
    return form;
  }();
  return published;
}

// "Exit".
void TForm1::Button2Click(TObject*) {
  Close();
}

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

void TForm1::SetTitle(const std::string& title) {
  SetCaption(title);
}

TRadioButton& TForm1::OptionButton(settings::Group group, std::size_t option) const {
  return *optionButtons_[static_cast<std::size_t>(group)].at(option);
}

void TForm1::SelectDefaultChoiceSet() {
  for (const auto group : settings::kSelectionOrder)
    SelectOption(group, settings::GroupOf(group).defaultOption);
}
