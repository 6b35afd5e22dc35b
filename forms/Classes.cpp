/*
 * Owned components stand in a list in order of adoption, searched from the front and not into
 * their own children.
 */
#include "forms/Classes.h"

namespace forms {

TComponent::TComponent(TComponent* owner) : owner_(owner) {}

TComponent::~TComponent() {
  DestroyComponents();
}

void TComponent::DestroyComponents() {
  // Popped one at a time, since clear() promises no order of destruction.
  while (!components_.empty())
    components_.pop_back();
}

std::unique_ptr<TComponent> TComponent::RemoveComponent(TComponent* component) {
  for (auto at = components_.begin(); at != components_.end(); ++at)
    if (at->get() == component) {
      // Moved out first, or erase would destroy the component.
      auto removed = std::move(*at);
      components_.erase(at);
      return removed;
    }
  return nullptr;
}

TComponent* TComponent::FindComponent(std::string_view name) const {
  for (const auto& component : components_)
    if (component->Name() == name)
      return component.get();
  return nullptr;
}

} // namespace forms
