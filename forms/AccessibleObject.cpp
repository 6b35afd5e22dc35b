// A frame's client object under the name and role of a group. Everything but those two is
// asked of the system's standard object, which knows the window's children, place and state.
#include "forms/AccessibleObject.h"

#include <objbase.h>
#include <oleacc.h>

#include <new>

#include "rtl/win32/SystemLibrary.h"

namespace forms {

namespace {

// The accessibility library and what it needs of COM, looked up once and kept for the run:
// objects handed to a screen reader live in them for as long as the reader holds them.
struct Accessibility {
  decltype(&::CreateStdAccessibleObject) createStandardObject = nullptr;
  decltype(&::LresultFromObject) resultFromObject = nullptr;
  decltype(&::SysAllocString) allocateString = nullptr;
  decltype(&::CoInitializeEx) initializeCom = nullptr;
  bool Usable() const {
    return createStandardObject && resultFromObject && allocateString && initializeCom;
  }
};

template <typename Function> void Find(Function& function, HMODULE module, const char* name) {
  if (module)
    function = reinterpret_cast<Function>(reinterpret_cast<void*>(::GetProcAddress(module, name)));
}

// Loaded only when a screen reader first asks, so that a run without one loads nothing more.
const Accessibility& System() {
  static const Accessibility functions = [] {
    Accessibility found;
    const HMODULE oleacc = rtl::LoadSystemLibrary(L"oleacc.dll");
    Find(found.createStandardObject, oleacc, "CreateStdAccessibleObject");
    Find(found.resultFromObject, oleacc, "LresultFromObject");
    Find(found.allocateString, rtl::LoadSystemLibrary(L"oleaut32.dll"), "SysAllocString");
    Find(found.initializeCom, rtl::LoadSystemLibrary(L"ole32.dll"), "CoInitializeEx");
    // The object is handed over through COM's marshalling, which this thread must have joined;
    // a single-threaded apartment, since every call must reach the window's own thread. It is
    // left only when the process ends.
    if (found.Usable()) {
      const HRESULT joined = found.initializeCom(nullptr, COINIT_APARTMENTTHREADED);
      if (FAILED(joined) && joined != RPC_E_CHANGED_MODE)
        found.createStandardObject = nullptr;
    }
    return found;
  }();
  return functions;
}

bool IsSelf(const VARIANT& child) {
  return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// A COM interface has no virtual destructor: its objects delete themselves on their last
// Release, as this one does, and nothing deletes one through the interface.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
class NamedAccessible final : public IAccessible {
public:
  NamedAccessible(IAccessible* standard, std::wstring name, long role)
      : standard_(standard), name_(std::move(name)), role_(role) {}
  NamedAccessible(const NamedAccessible&) = delete;
  NamedAccessible& operator=(const NamedAccessible&) = delete;

  // IUnknown. What this object does not answer itself, such as the enumeration of children or
  // the window behind the object, the standard object answers.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
    if (!object)
      return E_POINTER;
    if (IsEqualIID(id, __uuidof(IUnknown)) || IsEqualIID(id, __uuidof(IDispatch)) ||
        IsEqualIID(id, __uuidof(IAccessible))) {
      *object = static_cast<IAccessible*>(this);
      AddRef();
      return S_OK;
    }
    return standard_->QueryInterface(id, object);
  }
  ULONG STDMETHODCALLTYPE AddRef() override {
    return static_cast<ULONG>(::InterlockedIncrement(&references_));
  }
  ULONG STDMETHODCALLTYPE Release() override {
    const LONG left = ::InterlockedDecrement(&references_);
    if (left == 0)
      delete this;
    return static_cast<ULONG>(left);
  }

  // IDispatch.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    return standard_->GetTypeInfoCount(count);
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
    return standard_->GetTypeInfo(index, locale, info);
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale,
                                          DISPID* ids) override {
    return standard_->GetIDsOfNames(id, names, count, locale, ids);
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID id, LCID locale, WORD flags,
                                   DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                   UINT* argumentError) override {
    return standard_->Invoke(member, id, locale, flags, parameters, result, exception,
                             argumentError);
  }

  // IAccessible: the two properties of its own.
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    if (!IsSelf(child))
      return standard_->get_accName(child, name);
    if (!name)
      return E_POINTER;
    *name = System().allocateString(name_.c_str());
    return *name ? S_OK : E_OUTOFMEMORY;
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    if (!IsSelf(child))
      return standard_->get_accRole(child, role);
    if (!role)
      return E_POINTER;
    role->vt = VT_I4;
    role->lVal = role_;
    return S_OK;
  }

  // The rest as the standard object has it.
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    return standard_->get_accParent(parent);
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
    return standard_->get_accChildCount(count);
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
    return standard_->get_accChild(child, object);
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    return standard_->get_accValue(child, value);
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
    return standard_->get_accDescription(child, description);
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    return standard_->get_accState(child, state);
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
    return standard_->get_accHelp(child, help);
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override {
    return standard_->get_accHelpTopic(file, child, topic);
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
    return standard_->get_accKeyboardShortcut(child, shortcut);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override {
    return standard_->get_accFocus(child);
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
    return standard_->get_accSelection(children);
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    return standard_->get_accDefaultAction(child, action);
  }
  HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override {
    return standard_->accSelect(flags, child);
  }
  HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                        VARIANT child) override {
    return standard_->accLocation(left, top, width, height, child);
  }
  HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
    return standard_->accNavigate(direction, start, end);
  }
  HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) override {
    return standard_->accHitTest(x, y, child);
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    return standard_->accDoDefaultAction(child);
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
    return standard_->put_accName(child, name);
  }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
    return standard_->put_accValue(child, value);
  }

private:
  ~NamedAccessible() { standard_->Release(); }

  IAccessible* standard_; // one reference, held until the last of ours goes
  std::wstring name_;
  long role_;
  LONG references_ = 1;
};
#pragma GCC diagnostic pop

std::wstring Wide(const std::string& text) {
  // The program's texts are in the ANSI code page, as its windows show them.
  const int length =
      ::MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  ::MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
  return wide;
}

} // namespace

LRESULT NamedClientObject(HWND window, WPARAM wParam, const std::string& name, long role) {
  const Accessibility& system = System();
  if (!system.Usable())
    return 0;
  IAccessible* standard = nullptr;
  if (FAILED(system.createStandardObject(window, OBJID_CLIENT, __uuidof(IAccessible),
                                         reinterpret_cast<void**>(&standard))) ||
      !standard)
    return 0;
  auto* named = new (std::nothrow) NamedAccessible(standard, Wide(name), role);
  if (!named) {
    standard->Release();
    return 0;
  }
  // The result holds a reference of its own when it is good; ours goes either way.
  const LRESULT result = system.resultFromObject(__uuidof(IAccessible), wParam, named);
  named->Release();
  return result > 0 ? result : 0;
}

} // namespace forms
