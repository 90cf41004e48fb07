/*
 * Implements the objects a control library hands to its host and the functions behind its exports.
 * get_class_object makes a ClassFactory for a matching class. Its CreateInstance builds the
 * UserControl, runs its Initialize and wraps it in a ControlObject, which forwards each host call
 * to the control through guarded, turning exceptions into HRESULTs. Both object kinds derive from
 * Counted, which keeps the library-wide count of live objects; that count and the server locks
 * decide can_unload_now. register_server and unregister_server add or remove the entries
 * registry_entries builds for this library's file.
 */
#include "usercontrol/server.h"

#include <utility>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <dlfcn.h>
#include <filesystem>
#include <new>
#include <utility>

#include "runtime/runtime.h"

namespace uc {

namespace {

// Live objects (controls and class factories) and server locks of this library.
std::atomic<long> g_objects{0};
std::atomic<long> g_locks{0};

// Runs one call into the control, turning its failure into a result.
template <class Body>
com::HRESULT guarded(Body&& body)
{
    try {
        body();
        return com::S_OK;
    } catch (const rt::Failure& failure) {
        // Failure numbers from 1 to 0xFFFF are mapped by com::from_failure; zero, negative and
        // larger numbers are taken unchanged as an HRESULT.
        int n = failure.number();
        return n > 0 && n <= 0xFFFF ? com::from_failure(n) : static_cast<com::HRESULT>(n);
    } catch (const MemberNotFound&) {
        return com::DISP_E_MEMBERNOTFOUND;
    } catch (const std::bad_alloc&) {
        return com::E_OUTOFMEMORY;
    } catch (...) {
        // Any other exception becomes E_FAIL, so none crosses into the host.
        return com::E_FAIL;
    }
}

// Reference counting shared by the library's objects.
class Counted {
public:
    Counted() { ++g_objects; }
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;
    virtual ~Counted() { --g_objects; }

    std::uint32_t add_ref() { return ++refs_; }
    std::uint32_t release()
    {
        std::uint32_t left = --refs_;
        if (left == 0)
            delete this;
        return left;
    }

private:
    // Starts at 1: the creator owns the first reference and drops it with release.
    std::atomic<std::uint32_t> refs_{1};
};

class ControlObject final : public com::IControl, public com::ITypeLibProvider, private Counted {
public:
    ControlObject(const Library& library, std::unique_ptr<UserControl> control)
        : library_(library),
          control_(std::move(control))
    {}
    ~ControlObject() override
    {
        if (site_)
            site_->Release();
    }

    com::HRESULT QueryInterface(const com::Guid& iid, void** out) override
    {
        if (!out)
            return com::E_POINTER;
        *out = nullptr;
        // IUnknown is answered with the IControl base, so every request for IUnknown yields the
        // same pointer.
        if (iid == com::IID_IUnknown || iid == com::IID_IControl)
            *out = static_cast<com::IControl*>(this);
        else if (iid == com::IID_ITypeLibProvider)
            *out = static_cast<com::ITypeLibProvider*>(this);
        else
            return com::E_NOINTERFACE;
        add_ref();
        return com::S_OK;
    }
    std::uint32_t AddRef() override { return add_ref(); }
    std::uint32_t Release() override { return release(); }

    com::HRESULT GetTypeLib(const com::TypeLib** out) override
    {
        // The type library belongs to the Library description and is handed out without any
        // reference count.
        if (!out)
            return com::E_POINTER;
        *out = &library_.typelib;
        return com::S_OK;
    }

    com::HRESULT SetSite(com::ISite* site) override
    {
        // The new site is referenced before the old one is released, so passing the current site
        // again cannot drop its count to zero in between.
        if (site)
            site->AddRef();
        if (site_)
            site_->Release();
        site_ = site;
        control_->set_site(site);
        return com::S_OK;
    }
    com::HRESULT InitNew() override
    {
        // InitNew and Load share one flag, so a control is initialised once, by one of them. The
        // flag is set before the call, so a failed initialisation cannot be retried.
        if (initialised_)
            return com::E_UNEXPECTED;
        initialised_ = true;
        return call([&] { control_->UserControl_InitProperties(); });
    }
    com::HRESULT Load(com::IPropertyBag* bag) override
    {
        if (!bag)
            return com::E_POINTER;
        if (initialised_)
            return com::E_UNEXPECTED;
        initialised_ = true;
        return call([&] { control_->UserControl_ReadProperties(*bag); });
    }
    com::HRESULT Save(com::IPropertyBag* bag) override
    {
        if (!bag)
            return com::E_POINTER;
        return call([&] { control_->UserControl_WriteProperties(*bag); });
    }
    com::HRESULT GetProperty(std::int32_t dispid, com::Variant* out) override
    {
        if (!out)
            return com::E_POINTER;
        return call([&] { *out = control_->get_property(dispid); });
    }
    com::HRESULT PutProperty(std::int32_t dispid, const com::Variant& value) override
    {
        return call([&] { control_->put_property(dispid, value); });
    }
    com::HRESULT SetExtent(float width, float height) override
    {
        if (!std::isfinite(width) || !std::isfinite(height) || width < 0 || height < 0)
            return com::E_INVALIDARG;
        // sized_ is swapped to true, so the first SetExtent passes true to the control and every
        // later one passes false.
        return call([&] { control_->set_extent(width, height, !std::exchange(sized_, true)); });
    }
    com::HRESULT GetExtent(float* width, float* height) override
    {
        if (!width || !height)
            return com::E_POINTER;
        *width = control_->Width();
        *height = control_->Height();
        return com::S_OK;
    }
    com::HRESULT OnFocus(bool got) override
    {
        // Only gaining focus is refused while disabled; losing focus is always passed on.
        if (got && !control_->Enabled())
            return com::S_FALSE;
        return call([&] { got ? control_->UserControl_GotFocus() : control_->UserControl_LostFocus(); });
    }
    com::HRESULT OnMouseDown(std::int16_t button, std::int16_t shift, float x, float y) override
    {
        return input([&] { control_->UserControl_MouseDown(button, shift, x, y); });
    }
    com::HRESULT OnMouseMove(std::int16_t button, std::int16_t shift, float x, float y) override
    {
        return input([&] { control_->route_mouse_move(button, shift, x, y); });
    }
    com::HRESULT OnMouseUp(std::int16_t button, std::int16_t shift, float x, float y) override
    {
        return input([&] { control_->UserControl_MouseUp(button, shift, x, y); });
    }
    com::HRESULT OnClick() override
    {
        return input([&] { control_->UserControl_Click(); });
    }
    com::HRESULT OnDblClick() override
    {
        return input([&] { control_->UserControl_DblClick(); });
    }
    com::HRESULT OnKeyDown(std::int16_t key_code, std::int16_t shift) override
    {
        return input([&] { control_->UserControl_KeyDown(key_code, shift); });
    }
    com::HRESULT OnKeyUp(std::int16_t key_code, std::int16_t shift) override
    {
        return input([&] { control_->UserControl_KeyUp(key_code, shift); });
    }
    com::HRESULT OnKeyPress(std::int16_t key_ascii) override
    {
        return input([&] { control_->UserControl_KeyPress(key_ascii); });
    }
    com::HRESULT OnAccessKey(std::int16_t key_ascii) override
    {
        return input([&] { control_->UserControl_AccessKeyPress(key_ascii); });
    }
    com::HRESULT GetAccessKeys(std::string* out) override
    {
        if (!out)
            return com::E_POINTER;
        *out = control_->AccessKeys();
        return com::S_OK;
    }
    com::HRESULT GetCapture(bool* out) override
    {
        if (!out)
            return com::E_POINTER;
        *out = control_->has_capture();
        return com::S_OK;
    }
    com::HRESULT Render(com::Rgba* out) override
    {
        if (!out)
            return com::E_POINTER;
        return call([&] { *out = control_->render(); });
    }
    com::HRESULT GetChildren(std::vector<com::ChildInfo>* out) override
    {
        if (!out)
            return com::E_POINTER;
        return call([&] { *out = control_->children(); });
    }

private:
    // The host may release its last reference from inside an event; the
    // object stays alive until the call returns.
    template <class Body>
    com::HRESULT call(Body&& body)
    {
        add_ref();
        com::HRESULT hr = guarded(std::forward<Body>(body));
        release();
        return hr;
    }

    // Mouse and keyboard input: a disabled control receives none.
    template <class Body>
    com::HRESULT input(Body&& body)
    {
        if (!control_->Enabled())
            return com::S_FALSE;
        return call(std::forward<Body>(body));
    }

    const Library& library_;
    std::unique_ptr<UserControl> control_;
    com::ISite* site_ = nullptr;
    bool initialised_ = false;
    bool sized_ = false;
};

class ClassFactory final : public com::IClassFactory, private Counted {
public:
    ClassFactory(const Library& library, const ControlClass& cls) : library_(library), class_(cls) {}

    com::HRESULT QueryInterface(const com::Guid& iid, void** out) override
    {
        if (!out)
            return com::E_POINTER;
        *out = nullptr;
        if (iid != com::IID_IUnknown && iid != com::IID_IClassFactory)
            return com::E_NOINTERFACE;
        *out = static_cast<com::IClassFactory*>(this);
        add_ref();
        return com::S_OK;
    }
    std::uint32_t AddRef() override { return add_ref(); }
    std::uint32_t Release() override { return release(); }

    // Creates the control and runs its Initialize.
    com::HRESULT CreateInstance(com::IUnknown* outer, const com::Guid& iid, void** out) override
    {
        if (!out)
            return com::E_POINTER;
        *out = nullptr;
        // Aggregation is not supported: any outer object gets CLASS_E_NOAGGREGATION.
        if (outer)
            return com::CLASS_E_NOAGGREGATION;
        std::unique_ptr<UserControl> control;
        // create and Initialize both run under guarded, so an exception from either returns its
        // HRESULT, and the unique_ptr destroys any control already made.
        com::HRESULT hr = guarded([&] {
            control = class_.create();
            control->UserControl_Initialize();
        });
        if (com::failed(hr))
            return hr;
        // nothrow new yields null instead of throwing; in that case control still owns the control
        // and destroys it on return.
        auto* object = new (std::nothrow) ControlObject(library_, std::move(control));
        if (!object)
            return com::E_OUTOFMEMORY;
        // The object starts with one reference. QueryInterface adds the caller's on success, and
        // Release drops the creator's, so an unsupported iid deletes the object.
        hr = object->QueryInterface(iid, out);
        object->Release();
        return hr;
    }
    com::HRESULT LockServer(bool lock) override
    {
        if (lock) {
            ++g_locks;
            return com::S_OK;
        }
        long held = g_locks.load();
        // Unlocking never takes the count below zero: compare_exchange_weak reloads held when
        // another thread changed it, and the loop stops at zero. An unlock with no lock held
        // returns E_UNEXPECTED.
        while (held > 0 && !g_locks.compare_exchange_weak(held, held - 1)) {}
        return held > 0 ? com::S_OK : com::E_UNEXPECTED;
    }

private:
    const Library& library_;
    const ControlClass& class_;
};

// The file of this library, found from one of its own addresses.
std::string library_path()
{
    Dl_info info{};
    // dladdr on an address inside this code names the loaded file that holds it; an empty result
    // means that file could not be found.
    if (!dladdr(reinterpret_cast<void*>(&library_path), &info) || !info.dli_fname)
        return {};
    std::error_code ec;
    auto path = std::filesystem::weakly_canonical(info.dli_fname, ec);
    // On a canonicalisation error the name as loaded is kept.
    return ec ? std::string(info.dli_fname) : path.string();
}

std::string version(const com::TypeLib& typelib)
{
    // Major 1 and minor 0 give "1.0".
    return std::to_string(typelib.major) + "." + std::to_string(typelib.minor);
}

} // namespace

reg::Entries registry_entries(const Library& library, const std::string& path)
{
    const com::TypeLib& lib = library.typelib;
    std::string libid = com::to_string(lib.libid), ver = version(lib);
    reg::Entries entries;
    // Each class adds seven entries. Because they go into a map, a key that two classes share,
    // such as one ProgID, keeps the later class's value.
    for (const ControlClass& cls : library.classes) {
        std::string key = "CLSID\\" + com::to_string(cls.clsid);
        entries[key] = cls.name;
        entries[key + "\\InprocServer32"] = path;
        entries[key + "\\ProgID"] = cls.progid;
        // The Control key marks the class with an empty value, which valid accepts for values.
        entries[key + "\\Control"] = "";
        entries[key + "\\TypeLib"] = libid;
        entries[key + "\\Version"] = ver;
        entries[cls.progid + "\\CLSID"] = com::to_string(cls.clsid);
    }
    entries["TypeLib\\" + libid + "\\" + ver] = lib.name;
    // Points this version of the type library at the library file itself.
    entries["TypeLib\\" + libid + "\\" + ver + "\\0\\linux"] = path;
    for (const com::TypeInterface& iface : lib.interfaces) {
        std::string key = "Interface\\" + com::to_string(iface.iid);
        entries[key] = iface.name;
        entries[key + "\\TypeLib"] = libid;
    }
    return entries;
}

namespace {

template <class Change>
com::HRESULT change_registry(const char* what, Change&& change)
{
    try {
        // registry_file is called inside the try, so a missing environment is reported like any
        // other failure.
        change(reg::registry_file());
        return com::S_OK;
    } catch (const std::exception& e) {
        // Every exception is printed to stderr with what was being done, and returned as
        // SELFREG_E_CLASS.
        std::fprintf(stderr, "%s: %s\n", what, e.what());
        return com::SELFREG_E_CLASS;
    }
}

} // namespace

com::HRESULT register_server(const Library& library)
{
    std::string path = library_path();
    // Without the library's own path there is nothing to register, so the file is not touched.
    if (path.empty())
        return com::E_FAIL;
    return change_registry("registering", [&](const std::filesystem::path& file) {
        reg::add(file, registry_entries(library, path));
    });
}

com::HRESULT unregister_server(const Library& library)
{
    std::string path = library_path();
    // An empty path is not refused here: remove uses only the keys, and no key holds the path.
    return change_registry("unregistering", [&](const std::filesystem::path& file) {
        reg::remove(file, registry_entries(library, path));
    });
}

com::HRESULT get_class_object(const Library& library, const com::Guid& clsid, const com::Guid& iid, void** out)
{
    if (!out)
        return com::E_POINTER;
    *out = nullptr;
    // The first class with a matching CLSID wins; each call makes a new factory.
    for (const ControlClass& cls : library.classes) {
        if (cls.clsid != clsid)
            continue;
        auto* factory = new (std::nothrow) ClassFactory(library, cls);
        if (!factory)
            return com::E_OUTOFMEMORY;
        // The factory starts at one reference, QueryInterface adds the caller's, and Release drops
        // the creator's, so the factory is deleted if the iid was refused.
        com::HRESULT hr = factory->QueryInterface(iid, out);
        factory->Release();
        return hr;
    }
    return com::CLASS_E_CLASSNOTAVAILABLE;
}

com::HRESULT can_unload_now()
{
    // S_OK only when no control or factory is alive and no LockServer lock is held.
    return g_objects == 0 && g_locks == 0 ? com::S_OK : com::S_FALSE;
}

com::TypeMember property(const char* name, com::TypeMember::Kind kind, std::int32_t dispid,
                         com::Variant::Type type, const char* type_name)
{
    // Fills the member's fields in declaration order; a property has no parameters and empty help.
    return {name, kind, dispid, type, type_name, {}, ""};
}

com::TypeMember event(const char* name, std::int32_t dispid, std::vector<com::TypeParam> params, const char* help)
{
    // An event carries no value type: Empty, with an empty type name.
    return {name, com::TypeMember::Kind::Event, dispid, com::Variant::Type::Empty, "", std::move(params), help};
}

} // namespace uc
