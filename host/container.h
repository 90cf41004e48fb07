// The control container: loads control libraries through their four exports,
// finds classes in the registry file, creates and sites control instances,
// routes input to them and logs what they report. The script runner and the
// window both drive controls through it; it knows no particular control, only
// what the library's type library says.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/types.h>

#include "usercontrol/bagfile.h"
#include "usercontrol/com.h"

namespace host {

// A failing step: the failure's code and what failed. Run-time failures of a
// control carry their error number; the container's own failures use the
// run time's numbers for the same kind of fault (53 file not found, 321 bad
// file format, 429 class not available, 438 no such property, ...). What
// failed is kept with its control characters shown escaped
// (scripting::shown): a text from a file never acts on a terminal.
class Failure : public std::runtime_error {
public:
    Failure(com::HRESULT code, const std::string& what);
    com::HRESULT code() const { return code_; }
    // The number a script names in `expect error`: the error number of a
    // run-time failure, else the whole code.
    std::int64_t number() const;

private:
    com::HRESULT code_;
};

// "error 13: type mismatch", "error 0x80004002: no such interface".
std::string describe(com::HRESULT code);

// Throws Failure(code, "what: error ...") when code is a failure.
void check(com::HRESULT code, const std::string& what);

// The container's own error numbers (the run time's numbers for these faults).
enum HostError : int {
    kFileNotFound = 53,
    kFileAccess = 75,
    kBadFileFormat = 321,
    kDllLoad = 48,
    kCannotCreate = 429,
    kNoSuchMember = 438,
};

// A bag file's entries; fails kFileNotFound, kBadFileFormat.
bag::PropertyBag read_bag(const std::filesystem::path& file);

// A loaded control library. Unloaded when the last holder lets it go, and
// only when the library says it can be (else it stays loaded: objects of it
// may still live).
class Library {
public:
    explicit Library(const std::filesystem::path& path); // fails kFileNotFound, kDllLoad
    ~Library();
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    const std::filesystem::path& path() const { return path_; }
    com::HRESULT DllRegisterServer() const { return register_(); }
    com::HRESULT DllUnregisterServer() const { return unregister_(); }
    com::HRESULT DllGetClassObject(const com::Guid& clsid, const com::Guid& iid, void** out) const
    {
        return get_class_object_(clsid, iid, out);
    }
    com::HRESULT DllCanUnloadNow() const { return can_unload_now_(); }

private:
    std::filesystem::path path_;
    void* handle_ = nullptr;
    com::HRESULT (*register_)() = nullptr;
    com::HRESULT (*unregister_)() = nullptr;
    com::HRESULT (*get_class_object_)(const com::Guid&, const com::Guid&, void**) = nullptr;
    com::HRESULT (*can_unload_now_)() = nullptr;
};

// A property of a control's default interface, as its type library lists it.
struct PropertyInfo {
    std::string name;
    std::int32_t dispid = 0;
    com::Variant::Type type = com::Variant::Type::Empty;
    std::string type_name; // an enumeration's name, when typed by one
    bool readable = false;
    bool writable = false;
};

// One placed control: the object the library created, sited in the container.
// Every event and property-changed notice is added to its log.
class Control final : public com::ISite {
public:
    Control(std::shared_ptr<Library> library, com::IControl* control, const com::TypeLib* typelib,
            const com::TypeClass& type);
    ~Control(); // releases what release() has not
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& class_name() const { return class_name_; }
    const com::TypeLib& typelib() const { return *typelib_; }
    const std::vector<PropertyInfo>& properties() const { return properties_; }
    const std::vector<com::TypeEnum>& enums() const { return typelib_->enums; }
    Library& library() const { return *library_; }

    void InitNew();
    // Restores the control from the entries of a bag file (read_bag). A
    // failure of the control's own reading names the key the control stopped
    // at (the last it read) with its line in the file, and the keys of the bag
    // it did not read; it leaves the control restored as far as it read, as a
    // failing set leaves the value it stored: the caller may keep it. Such a
    // control is never saved over the file it came from (it would lose what
    // it did not read); another file takes it.
    void Load(bag::PropertyBag& bag, const std::filesystem::path& bag_file);
    // Saves the control into a bag file, as bag::write replaces it; fails
    // kFileAccess, saying why, when the file cannot be written or is the one a
    // failed restore came from.
    void Save(const std::filesystem::path& bag_file) const;
    std::string saved_bag() const; // what Save would write

    com::Variant get(const std::string& property) const;
    void set(const std::string& property, const com::Variant& value);

    void size(float width, float height);
    std::pair<float, float> extent() const;

    // Input as a host routes it. focus/blur do nothing when the focus is
    // already where they put it. click and dblclick give the control the
    // focus first, as a host does for a press.
    bool focused() const { return focused_; }
    void focus();
    void blur();
    void mouse_down(std::int16_t button, std::int16_t shift, float x, float y);
    void mouse_move(std::int16_t button, std::int16_t shift, float x, float y);
    void mouse_up(std::int16_t button, std::int16_t shift, float x, float y);
    void click_notice();             // the host's Click notification alone
    void dblclick_notice();          // the host's DblClick notification alone
    void click(float x, float y);    // press, release, Click
    void dblclick(float x, float y); // click, DblClick, release
    void key_down(std::int16_t code, std::int16_t shift);
    void key_up(std::int16_t code, std::int16_t shift);
    void key_press(std::int16_t code);
    bool has_capture() const;
    std::string access_keys() const;
    // Whether a key (its key code) is one of the control's access keys:
    // letters, digits and the space bar can be.
    bool matches_access_key(std::int16_t key_code) const;
    void access_key(std::int16_t key_code); // the access-key notification, with the key's character

    com::Rgba render() const;
    std::vector<com::ChildInfo> children() const;

    // The log since the last take: "Click", "MouseDown 1 0 15 15", "changed Caption".
    std::vector<std::string> take_log();
    const std::vector<std::string>& log() const { return log_; }

    // Unsites and releases the control; fails unless every reference the
    // container held is gone and the library may be unloaded.
    void release();
    bool released() const { return control_ == nullptr; }

    // ISite
    com::HRESULT QueryInterface(const com::Guid& iid, void** out) override;
    std::uint32_t AddRef() override { return ++site_refs_; }
    std::uint32_t Release() override { return --site_refs_; }
    com::HRESULT OnEvent(std::int32_t dispid, com::Variant* args, int count) override;
    com::HRESULT OnPropertyChanged(const std::string& name) override;
    com::HRESULT GetAmbientFont(com::Font* out) override;

private:
    com::IControl& live() const;
    const PropertyInfo& property(const std::string& name) const;

    std::shared_ptr<Library> library_;
    com::IControl* control_;
    const com::TypeLib* typelib_;
    std::string class_name_;
    std::vector<PropertyInfo> properties_;
    const com::TypeInterface* events_ = nullptr;
    std::vector<std::string> log_;
    std::uint32_t site_refs_ = 0;
    bool focused_ = false;
    // The file a failed restore came from, and what to say when a save would
    // overwrite it.
    struct PartialSource {
        std::filesystem::path file; // links followed
        dev_t device = 0;
        ino_t inode = 0;
        std::string why;
    };
    std::optional<PartialSource> partial_source_;
};

// The container: its libraries (each loaded once) and the registry file.
class Container {
public:
    // Loads (or finds already loaded) the library at path.
    std::shared_ptr<Library> load(const std::filesystem::path& path);
    // Creates an instance of the class registered under a ProgID or class id
    // ("{...}"), loading its library from the registry's path, and sites it:
    // place leaves it to the caller to make it new (InitNew) or restore it
    // (Load); create makes it new.
    std::unique_ptr<Control> place(const std::string& progid_or_clsid);
    std::unique_ptr<Control> create(const std::string& progid_or_clsid);
    // An instance restored from a bag file. A file that cannot be read gives
    // no control (it throws); a failure of the control's own reading keeps
    // the control as far as it read, as a failing set keeps the value it
    // stored, and comes back beside it.
    struct Restored {
        std::unique_ptr<Control> control;
        std::optional<Failure> failure;
    };
    Restored restore(const std::string& progid_or_clsid, const std::filesystem::path& bag_file);
    // The ProgIDs of the registered classes that live in this library.
    std::vector<std::string> progids(const Library& library) const;

private:
    std::vector<std::weak_ptr<Library>> libraries_;
};

} // namespace host
