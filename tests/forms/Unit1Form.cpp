#include "forms/Unit1Form.h"

#include <gtest/gtest.h>

#include "support/FileBytes.h"

namespace testing_support {

namespace {

forms::dfm::Object ReadUnit1Form() {
  try {
    return forms::dfm::ParseFormDescription(ReadBytes(UNIT1_DFM));
  } catch (const forms::dfm::EParserError& error) {
    ADD_FAILURE() << UNIT1_DFM << ": " << error.Message();
    return {};
  }
}

void Collect(const forms::dfm::Object& object, const forms::dfm::Object* parent,
             std::vector<Placed>& placed) {
  placed.push_back({&object, parent});
  for (const auto& child : object.children)
    Collect(child, &object, placed);
}

} // namespace

const forms::dfm::Object& Unit1Form() {
  static const forms::dfm::Object form = ReadUnit1Form();
  return form;
}

std::vector<Placed> InCreationOrder(const forms::dfm::Object& form) {
  std::vector<Placed> placed;
  Collect(form, nullptr, placed);
  return placed;
}

Placed FindComponent(const forms::dfm::Object& form, std::string_view name) {
  for (const auto& placed : InCreationOrder(form))
    if (placed.object->name == name)
      return placed;
  return {nullptr, nullptr};
}

} // namespace testing_support
