#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace forms {

namespace dfm {
struct Property;
}
class TForm;

// The root of everything that can be the sender of an event.
class TObject {
public:
  TObject() = default;
  virtual ~TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
};

using TNotifyEvent = std::function<void(TObject* sender)>;

// What a component needs of the form while its properties are read.
class PropertyContext {
public:
  virtual TNotifyEvent Handler(const dfm::Property& property) const = 0;

protected:
  ~PropertyContext() = default;
};

// A named object that owns the components created with it as owner and destroys them with
// itself, the last created first.
class TComponent : public TObject {
public:
  explicit TComponent(TComponent* owner);
  ~TComponent() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  TComponent* Owner() const { return owner_; }

  // Reads one property of the form description; false if the component has no such property.
  virtual bool ReadProperty(const dfm::Property& /*property*/, const PropertyContext& /*context*/) {
    return false;
  }
  // The whole description has been read: names of other components, which may stand later
  // in it, can be looked up in `owner`.
  virtual void ResolveReferences(const TComponent& /*owner*/) {}
  // The form that owns the component has read its description and made its windows.
  virtual void Loaded(TForm& /*form*/) {}

  TComponent* FindComponent(std::string_view name) const;
  const std::vector<std::unique_ptr<TComponent>>& Components() const { return components_; }

  // Makes this component the owner of `component`, which must have been made with `new`.
  // Hands an owned component over to the caller, or null if this does not own it.
  std::unique_ptr<TComponent> RemoveComponent(TComponent* component);

  template <typename T> T* Adopt(std::unique_ptr<T> component) {
    T* raw = component.get();
    components_.push_back(std::move(component));
    return raw;
  }

protected:
  // Destroys the owned components now, the last created first.
  void DestroyComponents();

private:
  TComponent* owner_;
  std::string name_;
  std::vector<std::unique_ptr<TComponent>> components_;
};

} // namespace forms
