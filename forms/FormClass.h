#pragma once
#include <functional>
#include <string_view>
#include <vector>

#include "forms/Classes.h"

namespace forms {

class TForm;

// A component reference of a form class, bound by name to the component the form description
// creates; false when that component is of another class.
struct FieldBinding {
  std::string_view name;
  std::function<bool(TForm& form, TComponent& component)> bind;
};

// An event handler of a form class, found by the name the form description gives.
struct HandlerBinding {
  std::string_view name;
  std::function<void(TForm& form, TObject* sender)> call;
};

// What a form class publishes: its name (its description is the resource of that name in
// upper case), its component references and its handlers.
struct FormClass {
  std::string_view name;
  std::vector<FieldBinding> fields;
  std::vector<HandlerBinding> handlers;
};

// Binds the reference that `slot` gives of the form, of type `Component*`, to the component
// named `name`.
template <typename Form, typename Component, typename Slot>
FieldBinding Binding(std::string_view name, Slot slot) {
  return {name, [slot](TForm& form, TComponent& component) {
            auto* typed = dynamic_cast<Component*>(&component);
            if (typed)
              slot(static_cast<Form&>(form)) = typed;
            return typed != nullptr;
          }};
}

template <typename Form, typename Component>
FieldBinding Published(std::string_view name, Component* Form::*member) {
  return Binding<Form, Component>(name,
                                  [member](Form& form) -> Component*& { return form.*member; });
}

template <typename Form>
HandlerBinding Published(std::string_view name, void (Form::*handler)(TObject*)) {
  return {name,
          [handler](TForm& form, TObject* sender) { (static_cast<Form&>(form).*handler)(sender); }};
}

// Publishes a member under its own name, so the name in the description and in the code
// cannot drift apart.
#define ZED_PUBLISHED(Form, member) ::forms::Published(#member, &Form::member)

} // namespace forms
