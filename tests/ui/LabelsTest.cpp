// Labels that name other controls (FocusControl): each is made right before the control it
// names, wherever the description puts it, and a frame takes its label's caption as the name a
// screen reader hears; a label that names nothing it can name is an error of the description.
#include <map>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "FormFixture.h"
#include "Probe.h"
#include "forms/Application.h"
#include "forms/StdCtrls.h"

namespace ui_testing {
namespace {

using forms::Application;

// The description the next LabelledForm reads: the resource of that class name.
std::string_view described;

class LabelledForm final : public forms::TForm {
public:
  explicit LabelledForm(forms::TComponent* owner) : TForm(owner) {}
  const forms::FormClass& Class() const override {
    static std::map<std::string_view, forms::FormClass> classes;
    auto& published = classes[described];
    published.name = described;
    return published;
  }
};

LabelledForm* labelledForm = nullptr;

class UiLabels : public ::testing::Test {
protected:
  void TearDown() override {
    if (labelledForm) {
      Application->RemoveComponent(labelledForm).reset();
      labelledForm = nullptr;
    }
  }
  HWND WindowOf(std::string_view name) const {
    return dynamic_cast<forms::TControl&>(*labelledForm->FindComponent(name)).Handle();
  }
};

TEST_F(UiLabels, ALabelStandsRightBeforeTheControlItNamesAndNamesAFrame) {
  described = "TLabelAfterItsControls";
  Application->CreateForm(labelledForm);
  ASSERT_NE(labelledForm, nullptr);
  // In the description the labels come last; in window order each stands before its control,
  // and the controls keep their tab order.
  std::vector<std::string> order;
  for (HWND child = ::GetWindow(labelledForm->Handle(), GW_CHILD); child;
       child = ::GetWindow(child, GW_HWNDNEXT))
    order.push_back(ClassName(child) + " " + WindowText(child));
  EXPECT_EQ(order, (std::vector<std::string>{"Button Button", "Static Field", "Edit ",
                                             "Static Sound && &Light", "Button "}));
  EXPECT_EQ(::GetWindow(WindowOf("Edit1"), GW_HWNDPREV), WindowOf("Label2"));
  const auto& frame = dynamic_cast<forms::TGroupBox&>(*labelledForm->FindComponent("GroupBox1"));
  EXPECT_EQ(frame.AccessibleName(), "Sound & Light");
  EXPECT_EQ(WindowText(frame.Handle()), "") << "the frame shows no caption";
}

struct Misnaming {
  const char* form;
  const char* message;
};

void PrintTo(const Misnaming& row, std::ostream* out) {
  *out << row.form;
}

class UiLabelsMisnaming : public UiLabels, public ::testing::WithParamInterface<Misnaming> {};

TEST_P(UiLabelsMisnaming, IsAnErrorOfTheDescriptionAtTheLabelsLine) {
  described = GetParam().form;
  try {
    Application->CreateForm(labelledForm);
    FAIL() << "the form was built";
  } catch (const forms::dfm::EParserError& error) {
    EXPECT_EQ(error.Message(), GetParam().message);
  }
  EXPECT_EQ(labelledForm, nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, UiLabelsMisnaming,
    ::testing::Values(
        Misnaming{"TLabelOfNothing",
                  "Error reading form description: line 21: FocusControl names no control: Edit9"},
        Misnaming{"TLabelNamingAString",
                  "Error reading form description: line 21: FocusControl must name a control"},
        Misnaming{"TLabelOfALabel",
                  "Error reading form description: line 21: FocusControl names no control: Label2"},
        Misnaming{"TTwoLabelsOfOneControl", "Error reading form description: line 27: Edit1 is "
                                            "named by another label already"},
        Misnaming{"TLabelOfAControlInAFrame", "Error reading form description: line 28: Edit1 "
                                              "stands in another parent than Label1"}),
    [](const auto& test) { return std::string(test.param.form).substr(1); });

} // namespace
} // namespace ui_testing
