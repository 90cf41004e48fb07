// The in-process server side of a control library: its classes, the class
// factory, the object the host holds for each control, the count of live
// objects and locks, and registration into the registry file. A library's four
// exports call the functions below with its Library description.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "usercontrol/com.h"
#include "usercontrol/registry.h"
#include "usercontrol/usercontrol.h"

namespace uc {

struct ControlClass {
    com::Guid clsid;
    std::string name;   // the class's name in the type library
    std::string progid; // "Library.Class"
    std::unique_ptr<UserControl> (*create)();
};

struct Library {
    const com::TypeLib& typelib;
    std::span<const ControlClass> classes;
};

com::HRESULT register_server(const Library& library);
com::HRESULT unregister_server(const Library& library);
com::HRESULT get_class_object(const Library& library, const com::Guid& clsid, const com::Guid& iid, void** out);
com::HRESULT can_unload_now();

// Members of a type library's interfaces: a property procedure (its type, and
// the enumeration that types it, if any) and an event.
com::TypeMember property(const char* name, com::TypeMember::Kind kind, std::int32_t dispid,
                         com::Variant::Type type, const char* type_name = "");
com::TypeMember event(const char* name, std::int32_t dispid, std::vector<com::TypeParam> params,
                      const char* help = "");

// The registry entries that registering the library writes (and unregistering
// removes), for the library file at path.
reg::Entries registry_entries(const Library& library, const std::string& path);

} // namespace uc

// Defines a control library's four exports over its `uc::Library`; used once in
// each library, at namespace scope.
#define USERCONTROL_EXPORTS(library)                                                                              \
    extern "C" {                                                                                                  \
    com::HRESULT DllRegisterServer()                                                                              \
    {                                                                                                             \
        return uc::register_server(library);                                                                      \
    }                                                                                                             \
    com::HRESULT DllUnregisterServer()                                                                            \
    {                                                                                                             \
        return uc::unregister_server(library);                                                                    \
    }                                                                                                             \
    com::HRESULT DllGetClassObject(const com::Guid& clsid, const com::Guid& iid, void** out)                      \
    {                                                                                                             \
        return uc::get_class_object(library, clsid, iid, out);                                                    \
    }                                                                                                             \
    com::HRESULT DllCanUnloadNow()                                                                                \
    {                                                                                                             \
        return uc::can_unload_now();                                                                              \
    }                                                                                                             \
    }
