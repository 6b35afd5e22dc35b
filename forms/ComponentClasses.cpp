/*
 * Turns a class name from a form description into a new component: a constant table pairs each
 * name with a maker function, and the lookup calls the first match.
 */
#include "forms/ComponentClasses.h"

#include "forms/ExtCtrls.h"
#include "forms/StdCtrls.h"

namespace forms {

namespace {

struct ComponentClass {
  std::string_view name;
  std::unique_ptr<TComponent> (*make)(TComponent* owner);
};

// Gives the classes makers of one signature, which a single table can hold.
template <typename Class> std::unique_ptr<TComponent> Make(TComponent* owner) {
  return std::make_unique<Class>(owner);
}

// Each class under its own name, so that the name in the description and the class cannot
// drift apart.
#define ZED_COMPONENT_CLASS(Class)                                                                 \
  ComponentClass {                                                                                 \
#Class, Make < Class>                                                                          \
  }

// A class left out here comes back as null from MakeComponent.
constexpr ComponentClass kClasses[] = {
    ZED_COMPONENT_CLASS(TLabel),    ZED_COMPONENT_CLASS(TButton),      ZED_COMPONENT_CLASS(TEdit),
    ZED_COMPONENT_CLASS(TGroupBox), ZED_COMPONENT_CLASS(TRadioButton), ZED_COMPONENT_CLASS(TImage),
    ZED_COMPONENT_CLASS(TTimer),
};

#undef ZED_COMPONENT_CLASS

} // namespace

std::unique_ptr<TComponent> MakeComponent(std::string_view className, TComponent* owner) {
  for (const auto& componentClass : kClasses)
    if (componentClass.name == className)
      return componentClass.make(owner);
  return nullptr;
}

} // namespace forms
