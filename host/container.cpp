/*
 * Hosts controls from shared libraries: Library opens a file with dlopen and looks up its four Dll
 * exports, and Container reads the registry file to map a ProgID or class id to a library, loads
 * each file once while any Control uses it, and creates the instance through its class factory.
 * Control wraps one IControl: it builds a property table from the class's default interface,
 * forwards input, focus, sizing, rendering and persistence calls, and is itself the control's
 * site, logging events and property changes for take_log. Every failing code goes through check or
 * fail into a Failure whose text comes from describe. A restore that fails part way is remembered,
 * so Save refuses to overwrite the file it came from.
 */
#include "host/container.h"

#include <dlfcn.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <sys/stat.h>

#include "usercontrol/bagfile.h"
#include "usercontrol/registry.h"
#include "usercontrol/usercontrol.h"
#include "host/script.h"
#include "scripting/tokens.h"

namespace host {

namespace {

// Keyed by the short number com::failure_number gives; a number not listed is described as
// "run-time error".
const std::map<int, const char*> kErrorTexts = {
    {5, "invalid procedure call or argument"},
    {6, "overflow"},
    {7, "out of memory"},
    {9, "subscript out of range"},
    {11, "division by zero"},
    {13, "type mismatch"},
    {kDllLoad, "error in loading the library"},
    {kFileNotFound, "file not found"},
    {kFileAccess, "path/file access error"},
    {kBadFileFormat, "invalid file format"},
    {326, "resource not found"},
    {380, "invalid property value"},
    {424, "object required"},
    {kCannotCreate, "cannot create the object"},
    {kNoSuchMember, "the object has no such property"},
    {481, "invalid picture"},
};

// Keyed by the whole 32-bit code and used only for codes com::is_failure does not accept; an
// unlisted one reads "failure".
const std::map<std::uint32_t, const char*> kCodeTexts = {
    {0x80004001u, "not implemented"},
    {0x80004002u, "no such interface"},
    {0x80004003u, "invalid pointer"},
    {0x80004005u, "unspecified failure"},
    {0x8000FFFFu, "unexpected failure"},
    {0x8007000Eu, "out of memory"},
    {0x80070057u, "invalid argument"},
    {0x80040110u, "the class does not support aggregation"},
    {0x80040111u, "class not available"},
    {0x80020003u, "member not found"},
    {0x80040201u, "the library could not register its classes"},
};

// The cast to unsigned char is needed because std::tolower on a negative char value is undefined.
std::string lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// An interface pointer held for one call sequence.
template <class Interface>
struct Holder {
    // Starts null so the destructor releases only what an out-parameter really filled; setting it
    // back to null hands the reference on without releasing it.
    Interface* p = nullptr;
    ~Holder()
    {
        if (p)
            p->Release();
    }
};

} // namespace

// ---------------------------------------------------------------- failures

Failure::Failure(com::HRESULT code, const std::string& what)
    : std::runtime_error(scripting::shown(what)),
      code_(code)
{}

// A failure code gives its short number; any other code is widened as unsigned, so a code such as
// 0x80004005 would come out as 2147500037, never negative.
std::int64_t Failure::number() const
{
    return com::is_failure(code_) ? com::failure_number(code_) : static_cast<std::uint32_t>(code_);
}

// For example a failure with number 13 reads "error 13: type mismatch", and a code 0x80070057
// outside that scheme reads "error 0x80070057: invalid argument"; %08X pads to eight digits, well
// within the 64-byte buffer.
std::string describe(com::HRESULT code)
{
    char buffer[64];
    if (com::is_failure(code)) {
        int number = com::failure_number(code);
        auto text = kErrorTexts.find(number);
        std::snprintf(buffer, sizeof buffer, "error %d: ", number);
        return buffer + std::string(text != kErrorTexts.end() ? text->second : "run-time error");
    }
    auto text = kCodeTexts.find(static_cast<std::uint32_t>(code));
    std::snprintf(buffer, sizeof buffer, "error 0x%08X: ", static_cast<unsigned>(code));
    return buffer + std::string(text != kCodeTexts.end() ? text->second : "failure");
}

// Only codes com::failed accepts throw, so a caller that must tell success codes apart, as focus
// does, looks at the code itself.
void check(com::HRESULT code, const std::string& what)
{
    if (com::failed(code))
        throw Failure(code, describe(code) + " (" + what + ")");
}

namespace {

// Being noreturn lets find_class, property and the others end on a call to it without a return
// statement.
[[noreturn]] void fail(int number, const std::string& what)
{
    com::HRESULT code = com::from_failure(number);
    throw Failure(code, describe(code) + " (" + what + ")");
}

} // namespace

// ---------------------------------------------------------------- libraries

Library::Library(const std::filesystem::path& path) : path_(path)
{
    // The error_code overload makes an unreadable path count as missing instead of throwing
    // filesystem_error.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        fail(kFileNotFound, "load \"" + path.string() + "\": no such file");
    // RTLD_NOW resolves every symbol now, so a missing dependency fails here with dlerror's text
    // rather than at the first call; RTLD_LOCAL keeps each library's identically named Dll exports
    // from colliding.
    handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_)
        fail(kDllLoad, "load \"" + path.string() + "\": " + dlerror());
    // The handle is closed before failing because a throwing constructor never runs the
    // destructor.
    auto symbol = [this](const char* name) {
        void* address = dlsym(handle_, name);
        if (!address) {
            dlclose(handle_);
            fail(kDllLoad, "load \"" + path_.string() + "\": it has no " + name);
        }
        return address;
    };
    // All four exports are required; the first one missing in this order is the one named in the
    // error.
    register_ = reinterpret_cast<decltype(register_)>(symbol("DllRegisterServer"));
    unregister_ = reinterpret_cast<decltype(unregister_)>(symbol("DllUnregisterServer"));
    get_class_object_ = reinterpret_cast<decltype(get_class_object_)>(symbol("DllGetClassObject"));
    can_unload_now_ = reinterpret_cast<decltype(can_unload_now_)>(symbol("DllCanUnloadNow"));
}

// Controls share their Library through shared_ptr, so this runs once the last Control using the
// file is gone.
Library::~Library()
{
    // A library whose objects still live stays loaded: unloading it would
    // pull their code from under them.
    if (can_unload_now_() == com::S_OK)
        dlclose(handle_);
}

// The Container keeps only weak pointers, so a library's life follows the Controls that use it;
// std::filesystem::equivalent compares the files themselves, so two spellings of one file, or a
// link to it, reuse the same handle.
std::shared_ptr<Library> Container::load(const std::filesystem::path& path)
{
    std::error_code error;
    std::filesystem::path file = std::filesystem::weakly_canonical(path, error);
    if (error)
        file = path;
    // Dead entries are dropped first, so the list does not grow with libraries already closed.
    std::erase_if(libraries_, [](const std::weak_ptr<Library>& library) { return library.expired(); });
    for (const auto& held : libraries_) {
        auto library = held.lock();
        if (library && std::filesystem::equivalent(library->path(), file, error))
            return library;
    }
    auto library = std::make_shared<Library>(file);
    libraries_.push_back(library);
    return library;
}

// ---------------------------------------------------------------- the registry

namespace {

// Registry keys are flat strings with backslash separators, for example
// "CLSID\{...}\InprocServer32".
const std::string kClsidKey = "CLSID\\";

// The class id registered under a ProgID, or given as "{...}".
com::Guid find_class(const reg::Entries& entries, const std::string& name)
{
    // A name that parses as a class id is used as it stands; otherwise the "ProgID\CLSID" entry is
    // consulted, for example "Glintbutton.GlintStyleButton\CLSID", and an entry that does not
    // parse fails like a missing one.
    if (auto guid = com::parse_guid(name))
        return *guid;
    auto entry = entries.find(name + "\\CLSID");
    if (entry != entries.end())
        if (auto guid = com::parse_guid(entry->second))
            return *guid;
    fail(kCannotCreate, "no class is registered as " + name);
}

// A class names its interfaces by name; each must be one its type library
// describes (an empty name: the class has none of that kind).
void check_interfaces(const com::TypeLib& typelib, const com::TypeClass& type, const std::string& name)
{
    // The default interface is checked first, then the source interface.
    for (const std::string& interface : {type.default_interface, type.source_interface}) {
        auto described = [&](const com::TypeInterface& i) { return i.name == interface; };
        if (!interface.empty() && std::none_of(typelib.interfaces.begin(), typelib.interfaces.end(), described))
            fail(kCannotCreate, "the type library of " + name + " does not describe its interface " + interface);
    }
}

// The file is read on every call, so each lookup sees the registry as it is now; only
// RegistryError is turned into a format failure.
reg::Entries registry()
{
    try {
        return reg::load(reg::registry_file());
    } catch (const reg::RegistryError& error) {
        fail(kBadFileFormat, error.what());
    }
}

} // namespace

// Collects the ProgID of each class whose "CLSID\<id>\InprocServer32" entry names the same file as
// the library; a class without a ProgID entry is skipped, and an entry naming a file that does not
// exist never matches.
std::vector<std::string> Container::progids(const Library& library) const
{
    std::vector<std::string> names;
    std::error_code error;
    reg::Entries entries = registry();
    for (const auto& [key, value] : entries) {
        const std::string suffix = "\\InprocServer32";
        if (key.rfind(kClsidKey, 0) != 0 || key.size() <= suffix.size() ||
            key.compare(key.size() - suffix.size(), suffix.size(), suffix) != 0 ||
            !std::filesystem::equivalent(value, library.path(), error))
            continue;
        // Strips the 6-character prefix and the 15-character suffix; a 59-character key therefore
        // leaves a 38-character braced id.
        std::string clsid = key.substr(kClsidKey.size(), key.size() - kClsidKey.size() - suffix.size());
        auto progid = entries.find(kClsidKey + clsid + "\\ProgID");
        if (progid != entries.end())
            names.push_back(progid->second);
    }
    return names;
}

// place only creates the instance; create and restore then initialise it. Each Holder releases its
// interface at return or on any throw, so a failure part way leaves no reference behind, and the
// Library is dropped too if nothing else holds it.
std::unique_ptr<Control> Container::place(const std::string& progid_or_clsid)
{
    reg::Entries entries = registry();
    com::Guid clsid = find_class(entries, progid_or_clsid);
    auto server = entries.find(kClsidKey + com::to_string(clsid) + "\\InprocServer32");
    if (server == entries.end())
        fail(kCannotCreate, "class " + com::to_string(clsid) + " has no library in the registry");
    std::shared_ptr<Library> library = load(server->second);

    Holder<com::IClassFactory> factory;
    check(library->DllGetClassObject(clsid, com::IID_IClassFactory, reinterpret_cast<void**>(&factory.p)),
          "class factory of " + progid_or_clsid);
    Holder<com::IControl> control;
    check(factory.p->CreateInstance(nullptr, com::IID_IControl, reinterpret_cast<void**>(&control.p)),
          "create " + progid_or_clsid);
    Holder<com::ITypeLibProvider> provider;
    check(control.p->QueryInterface(com::IID_ITypeLibProvider, reinterpret_cast<void**>(&provider.p)),
          "type library of " + progid_or_clsid);
    const com::TypeLib* typelib = nullptr;
    // The type library stays owned by the loaded library; Control keeps the shared Library next to
    // this pointer.
    check(provider.p->GetTypeLib(&typelib), "type library of " + progid_or_clsid);
    // The class is found by its id, never by its name.
    auto type = std::find_if(typelib->classes.begin(), typelib->classes.end(),
                             [&](const com::TypeClass& c) { return c.clsid == clsid; });
    if (type == typelib->classes.end())
        fail(kCannotCreate, "the type library of " + progid_or_clsid + " does not describe its class");
    check_interfaces(*typelib, *type, progid_or_clsid);

    // If the Control constructor throws, control.p is still set and the Holder releases it, so it
    // is cleared only after construction succeeds.
    auto placed = std::make_unique<Control>(library, control.p, typelib, *type);
    control.p = nullptr; // the Control holds that reference now
    return placed;
}

std::unique_ptr<Control> Container::create(const std::string& progid_or_clsid)
{
    auto placed = place(progid_or_clsid);
    placed->InitNew();
    return placed;
}

// The bag is read before the class is placed, so a missing or malformed file fails before any
// library is loaded; a Failure from Load is handed back beside the control instead of thrown, and
// other exceptions still propagate.
Container::Restored Container::restore(const std::string& progid_or_clsid, const std::filesystem::path& bag_file)
{
    bag::PropertyBag bag = read_bag(bag_file);
    Restored restored{place(progid_or_clsid), std::nullopt};
    try {
        restored.control->Load(bag, bag_file);
    } catch (const Failure& failure) {
        restored.failure = failure;
    }
    return restored;
}

// ---------------------------------------------------------------- one control

Control::Control(std::shared_ptr<Library> library, com::IControl* control, const com::TypeLib* typelib,
                 const com::TypeClass& type)
    : library_(std::move(library)),
      control_(control),
      typelib_(typelib),
      class_name_(type.name)
{
    // Get, Put and PutRef members of the default interface merge into one entry per name: Get
    // makes it readable, either put makes it writable, so Font with Get and PutRef is both; dispid
    // and type come from the first member met.
    for (const auto& interface : typelib_->interfaces) {
        if (interface.name == type.source_interface)
            events_ = &interface;
        if (interface.name != type.default_interface)
            continue;
        for (const auto& member : interface.members) {
            using Kind = com::TypeMember::Kind;
            if (member.kind != Kind::PropertyGet && member.kind != Kind::PropertyPut &&
                member.kind != Kind::PropertyPutRef)
                continue;
            auto known = std::find_if(properties_.begin(), properties_.end(),
                                      [&](const PropertyInfo& p) { return p.name == member.name; });
            if (known == properties_.end()) {
                properties_.push_back({member.name, member.dispid, member.type, member.type_name});
                // Taken after push_back because that may reallocate and invalidate earlier
                // iterators.
                known = properties_.end() - 1;
            }
            (member.kind == Kind::PropertyGet ? known->readable : known->writable) = true;
        }
    }
    // The site is set last, once the tables are complete; if that fails the constructor throws and
    // the caller still owns the reference.
    check(control_->SetSite(this), "site " + class_name_);
}

// After release control_ is null, so nothing is released a second time.
Control::~Control()
{
    if (control_) {
        control_->SetSite(nullptr);
        control_->Release();
    }
}

// Every call to the control goes through here, so any use after release throws.
com::IControl& Control::live() const
{
    if (!control_)
        throw std::runtime_error("the " + class_name_ + " has been released");
    return *control_;
}

// Matching ignores case, so "caption" finds "Caption"; the stored spelling is what later messages
// use.
const PropertyInfo& Control::property(const std::string& name) const
{
    for (const auto& p : properties_)
        if (lower(p.name) == lower(name))
            return p;
    fail(kNoSuchMember, class_name_ + " has no property " + name);
}

void Control::InitNew()
{
    check(live().InitNew(), "new " + class_name_);
}

bag::PropertyBag read_bag(const std::filesystem::path& file)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        fail(kFileNotFound, "bag file \"" + file.string() + "\" is no file");
    try {
        return bag::read(file);
    } catch (const bag::BagError& error) {
        fail(kBadFileFormat, "bag file \"" + file.string() + "\": " + error.what());
    }
}

namespace {

// A bag file's entries as a control reads them, keeping which keys it read.
class ReadingBag final : public com::IPropertyBag {
public:
    // Holds the bag by reference, so the bag must outlive it.
    explicit ReadingBag(bag::PropertyBag& entries) : entries_(entries) {}

    com::HRESULT ReadProperty(const std::string& key, const com::Variant& default_value,
                              com::Variant* out) override
    {
        // Every key asked is recorded in order, even one missing from the file, for which the
        // default is returned.
        read_.push_back(key);
        return entries_.ReadProperty(key, default_value, out);
    }
    com::HRESULT WriteProperty(const std::string& key, const com::Variant& value,
                               const com::Variant& default_value) override
    {
        // Writes pass through unrecorded.
        return entries_.WriteProperty(key, value, default_value);
    }

    // Where a failing restore stopped: the last key read, its line, and the
    // keys of the file that were not read.
    std::string stop() const
    {
        if (read_.empty())
            return "it stopped before it read a key";
        const std::string& last = read_.back();
        // A line of 0 is taken to mean the key is not in the file.
        const int line = entries_.line_of(last);
        std::string text = "it stopped at " + last +
                           (line ? " (line " + std::to_string(line) + " of the file)" : " (not in the file)");
        std::string unread;
        // Every file key never asked for is listed, comma-separated, in the order entries() gives.
        for (const auto& entry : entries_.entries())
            if (std::find(read_.begin(), read_.end(), entry.first) == read_.end())
                unread += (unread.empty() ? "" : ", ") + entry.first;
        return text + (unread.empty() ? "; it read every key of the file"
                                      : "; the keys after it were not read: " + unread);
    }

private:
    bag::PropertyBag& entries_;
    std::vector<std::string> read_;
};

// The file a path names, links followed, with its device and inode; none
// when nothing is there.
std::optional<struct stat> status_of(const std::filesystem::path& file)
{
    // stat follows symbolic links, so the device and inode are those of the file itself.
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0)
        return std::nullopt;
    return status;
}

// Falls back to the path as given when it cannot be made canonical.
std::filesystem::path followed(const std::filesystem::path& file)
{
    std::error_code error;
    std::filesystem::path path = std::filesystem::weakly_canonical(file, error);
    return error ? file : path;
}

} // namespace

// A successful load records nothing. On failure the canonical path, device and inode of the file
// (both 0 if stat fails) and the reason are kept before check throws, so restore still returns a
// control that knows where it came from.
void Control::Load(bag::PropertyBag& bag, const std::filesystem::path& bag_file)
{
    ReadingBag reading(bag);
    const com::HRESULT result = live().Load(&reading);
    if (!com::failed(result))
        return;
    const std::string what = "restore " + class_name_ + " from \"" + bag_file.string() + "\": " + reading.stop();
    PartialSource source{followed(bag_file), 0, 0, reading.stop()};
    // Device and inode let Save recognise the same file under another name, such as a hard link,
    // which canonical paths alone would miss.
    if (auto status = status_of(bag_file)) {
        source.device = status->st_dev;
        source.inode = status->st_ino;
    }
    partial_source_ = source;
    check(result, what);
}

// Saves into memory and returns the text, writing no file, so the partial-restore guard does not
// apply.
std::string Control::saved_bag() const
{
    bag::PropertyBag bag;
    check(live().Save(&bag), "save " + class_name_);
    return bag::format(bag);
}

void Control::Save(const std::filesystem::path& bag_file) const
{
    if (partial_source_) {
        auto status = status_of(bag_file);
        // If the target does not exist yet, only the canonical path is compared.
        if (followed(bag_file) == partial_source_->file ||
            (status && status->st_dev == partial_source_->device && status->st_ino == partial_source_->inode))
            fail(kFileAccess, "bag file \"" + bag_file.string() + "\": this " + class_name_ +
                                  " was restored from it only in part (" + partial_source_->why +
                                  "); saving it there would lose what it did not read: save it to another file");
    }
    // The control saves into memory first, so a failing Save leaves the file untouched; only then
    // is the file written.
    bag::PropertyBag bag;
    check(live().Save(&bag), "save " + class_name_);
    try {
        bag::write(bag_file, bag);
    } catch (const std::exception& error) {
        fail(kFileAccess, "bag file \"" + bag_file.string() + "\": " + error.what());
    }
}

// Readability is checked here so an unreadable property fails without a call into the control.
com::Variant Control::get(const std::string& name) const
{
    const PropertyInfo& p = property(name);
    if (!p.readable)
        fail(kNoSuchMember, name + " cannot be read");
    com::Variant value;
    check(live().GetProperty(p.dispid, &value), "get " + p.name);
    return value;
}

void Control::set(const std::string& name, const com::Variant& value)
{
    const PropertyInfo& p = property(name);
    if (!p.writable)
        fail(kNoSuchMember, name + " cannot be set");
    // The message carries the value's text, so a refused value shows in the error.
    check(live().PutProperty(p.dispid, value), "set " + p.name + " " + to_text(value));
}

void Control::size(float width, float height)
{
    // A size the control's surface cannot hold is refused here, saying why,
    // before the control is asked (it would refuse it too, with less to say).
    if (!uc::surface_holds(width, height))
        fail(uc::kOutOfMemory, "size " + to_text(com::Variant(width)) + " x " + to_text(com::Variant(height)) +
                                   ": a control's surface holds at most " +
                                   std::to_string(uc::kLargestSurfaceSide) + " x " +
                                   std::to_string(uc::kLargestSurfaceSide) + " pixels and " +
                                   std::to_string(uc::kLargestSurfaceArea) + " pixels in all");
    check(live().SetExtent(width, height), "size");
}

std::pair<float, float> Control::extent() const
{
    float width = 0, height = 0;
    check(live().GetExtent(&width, &height), "size");
    return {width, height};
}

// Only an exact S_OK marks the focus as taken; any other success code counts as refusal, and a
// second call while focused sends nothing.
void Control::focus()
{
    if (focused_)
        return;
    com::HRESULT taken = live().OnFocus(true);
    check(taken, "focus");
    focused_ = taken == com::S_OK; // a disabled control does not take the focus
}

// The flag is cleared before the call, so even if OnFocus(false) fails, the host treats the
// control as blurred.
void Control::blur()
{
    if (!focused_)
        return;
    focused_ = false;
    check(live().OnFocus(false), "blur");
}

void Control::mouse_down(std::int16_t button, std::int16_t shift, float x, float y)
{
    check(live().OnMouseDown(button, shift, x, y), "mousedown");
}

void Control::mouse_move(std::int16_t button, std::int16_t shift, float x, float y)
{
    check(live().OnMouseMove(button, shift, x, y), "mousemove");
}

void Control::mouse_up(std::int16_t button, std::int16_t shift, float x, float y)
{
    check(live().OnMouseUp(button, shift, x, y), "mouseup");
}

void Control::click_notice()
{
    check(live().OnClick(), "click");
}
void Control::dblclick_notice()
{
    check(live().OnDblClick(), "dblclick");
}

// Focus, then button 1 down and up with shift 0 at one point, then the click notice, in that
// order.
void Control::click(float x, float y)
{
    focus();
    mouse_down(1, 0, x, y);
    mouse_up(1, 0, x, y);
    click_notice();
}

void Control::dblclick(float x, float y)
{
    // The first press and release click; the second press is the double
    // click, then its release.
    click(x, y);
    dblclick_notice();
    mouse_up(1, 0, x, y);
}

void Control::key_down(std::int16_t code, std::int16_t shift)
{
    check(live().OnKeyDown(code, shift), "keydown");
}
void Control::key_up(std::int16_t code, std::int16_t shift)
{
    check(live().OnKeyUp(code, shift), "keyup");
}
void Control::key_press(std::int16_t code)
{
    check(live().OnKeyPress(code), "keypress");
}

bool Control::has_capture() const
{
    bool capture = false;
    check(live().GetCapture(&capture), "capture");
    return capture;
}

std::string Control::access_keys() const
{
    std::string keys;
    check(live().GetAccessKeys(&keys), "access keys");
    return keys;
}

namespace {

// The character of a key, as an access key names it: letters (lower case),
// digits and the space bar; 0 for every other key.
char key_character(std::int16_t key_code)
{
    // For example code 'A' (65) gives 'a'; codes 97 to 122 fall through to 0, since only
    // upper-case codes count as letters here.
    if (key_code >= 'A' && key_code <= 'Z')
        return static_cast<char>(key_code - 'A' + 'a');
    if ((key_code >= '0' && key_code <= '9') || key_code == ' ')
        return static_cast<char>(key_code);
    return 0;
}

} // namespace

// The control's keys are lowered too, so "C" matches key code 'C'; a key giving 0 never matches.
bool Control::matches_access_key(std::int16_t key_code) const
{
    char key = key_character(key_code);
    return key != 0 && lower(access_keys()).find(key) != std::string::npos;
}

// A key without a character is passed to the control as 0.
void Control::access_key(std::int16_t key_code)
{
    check(live().OnAccessKey(key_character(key_code)), "access key");
}

com::Rgba Control::render() const
{
    com::Rgba image;
    check(live().Render(&image), "render");
    // A 10 x 5 image must carry exactly 50 pixels; the width is widened to size_t before
    // multiplying so the product cannot overflow int.
    if (image.width < 0 || image.height < 0 ||
        image.pixels.size() != static_cast<std::size_t>(image.width) * image.height)
        throw std::runtime_error("the " + class_name_ + " rendered an image whose size is wrong");
    return image;
}

std::vector<com::ChildInfo> Control::children() const
{
    std::vector<com::ChildInfo> children;
    check(live().GetChildren(&children), "layout");
    return children;
}

// The swap leaves the log empty, so each entry is handed out once.
std::vector<std::string> Control::take_log()
{
    std::vector<std::string> taken;
    taken.swap(log_);
    return taken;
}

// The control is unsited before the last reference is released, and control_ and focused_ are
// cleared before the checks, so even when a check throws the Control counts as released and later
// calls fail in live.
void Control::release()
{
    com::IControl& control = live();
    check(control.SetSite(nullptr), "unsite " + class_name_);
    std::uint32_t left = control.Release();
    control_ = nullptr;
    focused_ = false;
    if (left != 0 || site_refs_ != 0)
        throw std::runtime_error("after release the " + class_name_ + " still has " + std::to_string(left) +
                                 " reference(s) and holds " + std::to_string(site_refs_) + " on its site");
    if (library_->DllCanUnloadNow() != com::S_OK)
        throw std::runtime_error("after release " + library_->path().filename().string() +
                                 " says it cannot be unloaded: objects or locks of it still live");
}

// ---------------------------------------------------------------- the site

com::HRESULT Control::QueryInterface(const com::Guid& iid, void** out)
{
    // Only IUnknown is answered; every other id gets E_NOINTERFACE with the out-pointer nulled.
    if (!out)
        return com::E_POINTER;
    *out = nullptr;
    if (iid != com::IID_IUnknown)
        return com::E_NOINTERFACE;
    *out = static_cast<com::ISite*>(this);
    AddRef();
    return com::S_OK;
}

com::HRESULT Control::OnEvent(std::int32_t dispid, com::Variant* args, int count)
{
    // The event's name comes from the event interface by dispid, else "event N"; each argument's
    // text follows, so KeyPress with one argument logs "KeyPress" and that argument's text.
    if (count < 0 || (count > 0 && !args))
        return com::E_POINTER;
    std::string entry;
    if (events_)
        for (const auto& member : events_->members)
            if (member.dispid == dispid)
                entry = member.name;
    if (entry.empty())
        entry = "event " + std::to_string(dispid);
    for (int i = 0; i < count; ++i)
        entry += " " + to_text(args[i]);
    log_.push_back(entry);
    return com::S_OK;
}

com::HRESULT Control::OnPropertyChanged(const std::string& name)
{
    log_.push_back("changed " + name);
    return com::S_OK;
}

// Every control gets the same fixed font, whatever it asks.
com::HRESULT Control::GetAmbientFont(com::Font* out)
{
    if (!out)
        return com::E_POINTER;
    // The container's font: what a new form of the host uses.
    *out = com::Font{"MS Sans Serif", 8.25, 400, 0, false, false, false};
    return com::S_OK;
}

} // namespace host
