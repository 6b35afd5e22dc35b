// Creating a form through the application: the reference is set while the form is built, so
// that handlers run during construction can reach it, and cleared again when building fails.
#include <gtest/gtest.h>

#include "forms/Application.h"
#include "forms/Form.h"
#include "forms/FormClass.h"
#include "rtl/Exception.h"

namespace ui_testing {
namespace {

using forms::Application;

// Forms that fail to be built, one in its constructor and one while reading its description
// (there is no resource TUNDESCRIBEDFORM).
class ThrowingForm;
class UndescribedForm;
ThrowingForm* throwingForm = nullptr;
UndescribedForm* undescribedForm = nullptr;
bool sawItselfInTheReference = false;

class ThrowingForm final : public forms::TForm {
public:
  explicit ThrowingForm(forms::TComponent* owner) : TForm(owner) {
    sawItselfInTheReference = throwingForm == this;
    throw rtl::Exception("construction failed");
  }
  const forms::FormClass& Class() const override {
    static const forms::FormClass published{"ThrowingForm", {}, {}};
    return published;
  }
};

class UndescribedForm final : public forms::TForm {
public:
  explicit UndescribedForm(forms::TComponent* owner) : TForm(owner) {
    sawItselfInTheReference = undescribedForm == this;
  }
  const forms::FormClass& Class() const override {
    static const forms::FormClass published{"TUndescribedForm", {}, {}};
    return published;
  }
};

TEST(UiCreateForm, AFailingConstructorLeavesTheReferenceNullAndNoMainForm) {
  sawItselfInTheReference = false;
  EXPECT_THROW(Application->CreateForm(throwingForm), rtl::Exception);
  EXPECT_TRUE(sawItselfInTheReference);
  EXPECT_EQ(throwingForm, nullptr);
  EXPECT_EQ(Application->MainForm(), nullptr);
}

TEST(UiCreateForm, AMissingDescriptionLeavesTheReferenceNullAndNoMainForm) {
  sawItselfInTheReference = false;
  EXPECT_THROW(Application->CreateForm(undescribedForm), rtl::EResNotFound);
  EXPECT_TRUE(sawItselfInTheReference);
  EXPECT_EQ(undescribedForm, nullptr);
  EXPECT_EQ(Application->MainForm(), nullptr);
}

} // namespace
} // namespace ui_testing
