#pragma once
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

// The program's one window: its look is the form description Unit1.dfm; its behaviour is the
// five handlers below.
class TForm1 final : public forms::TForm, public settings::ChoiceWindow {
public:
  explicit TForm1(TComponent* owner);

  // The components of the form description, bound by name.
  TLabel* Label1;
  TImage* Image1;
  TButton* Button1;
  TButton* Button2;
  TButton* Button3;
  TLabel* Label3;
  TLabel* Label8;
  TLabel* Label9;
  TLabel* Label10;
  TLabel* Label11;
  TLabel* Label12;
  TEdit* Edit1;
  TTimer* Timer1;
  TGroupBox* GroupBox1;
  TGroupBox* GroupBox6;
  TGroupBox* GroupBox7;
  TGroupBox* GroupBox9;
  TRadioButton* RadioButton15;
  TRadioButton* RadioButton16;
  TRadioButton* RadioButton17;
  TRadioButton* RadioButton18;
  TGroupBox* GroupBox8;
  TRadioButton* RadioButton19;
  TRadioButton* RadioButton20;
  TRadioButton* RadioButton21;
  TRadioButton* RadioButton22;
  TRadioButton* RadioButton23;
  TRadioButton* RadioButton24;
  TRadioButton* RadioButton25;

  void Button2Click(TObject* sender);
  void Button1Click(TObject* sender);
  void Button3Click(TObject* sender);
  void Timer1Timer(TObject* sender);
  void FormCreate(TObject* sender);

  // The choices as the radio buttons hold them.
  settings::ChoiceSet CurrentChoiceSet() const;
  void SelectOption(settings::Group group, std::size_t option) override;
  void SetTitle(const std::string& title) override;

private:
  const forms::FormClass& Class() const override;
  TRadioButton& OptionButton(settings::Group group, std::size_t option) const;
  void SelectDefaultChoiceSet();
};

extern TForm1* Form1;
