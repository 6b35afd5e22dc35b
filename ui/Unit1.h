/*
 * Ties one window's named components and event handlers to the settings model. A macro list yields
 * both the pointer members and most of the table that Class returns; Class then adds a binding for
 * each radio button the model names, kept by group and option. FormCreate needs those pointers
 * filled, since it selects the defaults first and then hands the window, as a ChoiceWindow, to the
 * restore of saved choices. Two of the buttons write the configuration files and close the window.
 */
#pragma once
#include <array>
#include <tuple>

#include "forms/ExtCtrls.h"
#include "forms/Form.h"
#include "forms/StdCtrls.h"
#include "settings/ChoiceWindow.h"

using forms::TButton;
using forms::TComponent;
using forms::TEdit;
using forms::TGroupBox;
using forms::TImage;
using forms::TLabel;
using forms::TObject;
using forms::TRadioButton;
using forms::TTimer;

// The components of the form description in their order of declaration, each one's class and
// name given once for its member and its entry in the published table.
#define ZED_TFORM1_COMPONENTS(X)                                                                   \
  X(TLabel, Label1)                                                                                \
  X(TImage, Image1)                                                                                \
  X(TButton, Button1)                                                                              \
  X(TButton, Button2)                                                                              \
  X(TButton, Button3)                                                                              \
  X(TLabel, Label3)                                                                                \
  X(TLabel, Label8)                                                                                \
  X(TLabel, Label9)                                                                                \
  X(TLabel, Label10)                                                                               \
  X(TLabel, Label11)                                                                               \
  X(TLabel, Label12)                                                                               \
  X(TEdit, Edit1)                                                                                  \
  X(TTimer, Timer1)                                                                                \
  X(TGroupBox, GroupBox1)                                                                          \
  X(TGroupBox, GroupBox6)                                                                          \
  X(TGroupBox, GroupBox7)                                                                          \
  X(TGroupBox, GroupBox9)                                                                          \
  X(TRadioButton, RadioButton15)                                                                   \
  X(TRadioButton, RadioButton16)                                                                   \
  X(TRadioButton, RadioButton17)                                                                   \
  X(TRadioButton, RadioButton18)                                                                   \
  X(TGroupBox, GroupBox8)                                                                          \
  X(TRadioButton, RadioButton19)                                                                   \
  X(TRadioButton, RadioButton20)                                                                   \
  X(TRadioButton, RadioButton21)                                                                   \
  X(TRadioButton, RadioButton22)                                                                   \
  X(TRadioButton, RadioButton23)                                                                   \
  X(TRadioButton, RadioButton24)                                                                   \
  X(TRadioButton, RadioButton25)

// The program's one window: its look is the form description Unit1.dfm; its behaviour is the
// five handlers below.
class TForm1 final : public forms::TForm, public settings::ChoiceWindow {
public:
  // Only passes the owner on. The component pointers start null, and Class cannot be reached as an
  // override while the base constructor runs, so work on components belongs in FormCreate.
  explicit TForm1(TComponent* owner);

  // The components of the form description, bound by name.
#define ZED_COMPONENT_MEMBER(Class, name) Class* name = nullptr;
  // The entry X(TEdit, Edit1) becomes TEdit* Edit1 = nullptr here.
  ZED_TFORM1_COMPONENTS(ZED_COMPONENT_MEMBER)
#undef ZED_COMPONENT_MEMBER

  void Button2Click(TObject* sender);
  // A group with no button checked is written with its default option, because CurrentChoiceSet
  // starts from the defaults.
  void Button1Click(TObject* sender);
  // Selects the defaults before writing, so a write that throws leaves the window open with the
  // earlier choices replaced.
  void Button3Click(TObject* sender);
  // Reads the clock afresh on each call instead of counting ticks, so a late or missed tick adds
  // no lasting error.
  void Timer1Timer(TObject* sender);
  void FormCreate(TObject* sender);

  // The choices as the radio buttons hold them.
  settings::ChoiceSet CurrentChoiceSet() const;
  // Checks the one button and unchecks no other itself.
  void SelectOption(settings::Group group, std::size_t option) override;
  void SetTitle(const std::string& title) override;

private:
  // Built on the first call and shared by every later one, so the bindings take the form as self
  // and must not capture this.
  const forms::FormClass& Class() const override;
  // Needs the form to have been read and an option below the group's optionCount: slots past that
  // count stay null, and at() throws only beyond the array's full width.
  TRadioButton& OptionButton(settings::Group group, std::size_t option) const;
  // Goes through the groups in the order of kSelectionOrder.
  void SelectDefaultChoiceSet();

  // The radio button of each option of the settings model, found by name as the form is read.
  std::array<std::array<TRadioButton*, std::tuple_size_v<decltype(settings::ChoiceGroup::options)>>,
             settings::kGroupCount>
      optionButtons_{};
};

// Null until WinMain has the application create the form.
extern TForm1* Form1;
