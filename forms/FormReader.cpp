// How a form reads its description: the resource named after its class, its own properties,
// then its components in the description's order, then the component references it publishes.
#include "forms/Form.h"

#include <algorithm>
#include <cctype>

#include "forms/ComponentClasses.h"
#include "forms/rules/DpiScale.h"

namespace forms {

namespace {

COLORREF ColorValue(const dfm::Property& property) {
  if (property.value.kind == dfm::Value::Kind::Integer)
    return static_cast<COLORREF>(property.value.integer);
  if (property.value.kind == dfm::Value::Kind::Identifier) {
    if (property.value.text == "clSkyBlue")
      return RGB(166, 202, 240);
    if (property.value.text == "clBtnFace")
      return ::GetSysColor(COLOR_BTNFACE);
    if (property.value.text == "clWindow")
      return ::GetSysColor(COLOR_WINDOW);
  }
  Unreadable(property.line, property.name + " is no colour this form knows");
}

std::string ResourceNameOf(std::string_view className) {
  std::string name(className);
  std::transform(name.begin(), name.end(), name.begin(), [](char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  });
  return name;
}

} // namespace

void TForm::ReadDescription() {
  const std::string resource = ResourceNameOf(Class().name);
  const HRSRC found = ::FindResourceA(nullptr, resource.c_str(), MAKEINTRESOURCEA(10));
  const HGLOBAL loaded = found ? ::LoadResource(nullptr, found) : nullptr;
  const void* bytes = loaded ? ::LockResource(loaded) : nullptr;
  if (!bytes)
    throw rtl::EResNotFound("Resource " + resource + " not found");
  const auto description = dfm::ParseFormDescription(
      {static_cast<const char*>(bytes), ::SizeofResource(nullptr, found)});
  if (description.className != Class().name)
    Unreadable(description.line, "the description is of " + description.className);
  SetName(description.name);
  for (const auto& property : description.properties)
    if (!ReadProperty(property, *this))
      Unreadable(property.line, std::string(Class().name) + " has no property " + property.name);
  for (const auto& child : description.children)
    ReadObject(child, nullptr);
  for (const auto& component : Components())
    component->ResolveReferences(*this);
}

bool TForm::ReadProperty(const dfm::Property& property, const PropertyContext&) {
  if (ReadDesignProperty(property, design_, fontHeight_))
    return true;
  const auto& name = property.name;
  if (name == "Caption")
    caption_ = StringValue(property);
  else if (name == "Color")
    color_ = ColorValue(property);
  else if (name == "Icon.ResourceName")
    iconName_ = StringValue(property);
  else if (name == "OldCreateOrder")
    ExpectIdentifier(property, "False");
  else if (name == "OnCreate")
    OnCreate = Handler(property);
  else if (name == "PixelsPerInch") {
    if (CoordinateValue(property) != kDesignDpi)
      Unreadable(property.line, "the form must be designed at 96 pixels per inch");
  } else if (name == "TextHeight")
    CoordinateValue(property);
  else
    return false;
  return true;
}

void TForm::ReadObject(const dfm::Object& object, TWinControl* parent) {
  auto made = MakeComponent(object.className, this);
  if (!made)
    Unreadable(object.line, "class " + object.className + " not found");
  if (FindComponent(object.name))
    Unreadable(object.line, "a component named " + object.name + " already exists");
  made->SetName(object.name);
  auto* control = dynamic_cast<TControl*>(made.get());
  if (control)
    control->SetParent(parent);
  for (const auto& property : object.properties)
    if (!made->ReadProperty(property, *this))
      Unreadable(property.line, object.className + " has no property " + property.name);
  auto* container = dynamic_cast<TWinControl*>(Adopt(std::move(made)));
  if (control)
    controls_.push_back(control);
  if (!object.children.empty() && !container)
    Unreadable(object.line, object.className + " cannot hold other controls");
  for (const auto& child : object.children)
    ReadObject(child, container);
}

TNotifyEvent TForm::Handler(const dfm::Property& property) const {
  if (property.value.kind != dfm::Value::Kind::Identifier)
    Unreadable(property.line, property.name + " must name a handler");
  for (const auto& handler : Class().handlers)
    if (handler.name == property.value.text) {
      auto& form = const_cast<TForm&>(*this);
      return [&form, call = handler.call](TObject* sender) { call(form, sender); };
    }
  Unreadable(property.line, std::string(Class().name) + " has no handler " + property.value.text);
}

void TForm::BindFields() {
  for (const auto& field : Class().fields) {
    TComponent* component = FindComponent(field.name);
    if (!component)
      Unreadable("component " + std::string(field.name) + " not found");
    if (!field.bind(*this, *component))
      Unreadable(std::string(field.name) + " is of another class");
  }
}

} // namespace forms
