// The Glintbutton library as a host sees it: loaded with dlopen, registered,
// its control made through the class factory and driven through its interface.
#include <dlfcn.h>
#include <unistd.h>

#include <fstream>
#include <cmath>
#include <functional>
#include <limits>

#include <gtest/gtest.h>

#include "usercontrol/bagfile.h"
#include "usercontrol/com.h"
#include "usercontrol/registry.h"
#include "tests/controls/test_site.h"

using com::HRESULT;
using com::Variant;

namespace {

// Property dispids of the button's interface; their offsets from 0x68030000, 0 to 3, are what the
// type library test reads off its members.
constexpr std::int32_t kEnabled = 0x68030000, kFont = 0x68030001, kCaption = 0x68030002, kStyle = 0x68030003;

// The library handle and its four exports, filled once for the whole suite.
struct Exports {
    void* handle = nullptr;
    HRESULT (*Register)() = nullptr;
    HRESULT (*Unregister)() = nullptr;
    HRESULT (*GetClassObject)(const com::Guid&, const com::Guid&, void**) = nullptr;
    HRESULT (*CanUnloadNow)() = nullptr;
};

// The host side: records events and notices, gives the ambient font.
class Site final : public TestSite {
public:
    // Logs "event DISPID" followed by each argument as text, in the order the control passes them.
    HRESULT OnEvent(std::int32_t dispid, Variant* args, int count) override
    {
        std::string line = "event " + std::to_string(dispid);
        for (int i = 0; i < count; ++i)
            line += " " + args[i].to_text();
        log.push_back(line);
        return com::S_OK;
    }
    // The notice is logged first, then the test's hook runs, so a test can look at the control
    // while the notice is still being sent.
    HRESULT OnPropertyChanged(const std::string& name) override
    {
        log.push_back("changed " + name);
        if (on_changed)
            on_changed(name);
        return com::S_OK;
    }
    // The host's ambient font; a control restored from an empty bag takes it, and Save writes it
    // as the font's default.
    HRESULT GetAmbientFont(com::Font* out) override
    {
        *out = ambient;
        return com::S_OK;
    }

    std::vector<std::string> log;
    com::Font ambient{"Liberation Sans", 9.75, 400, 0, false, false, false};
    std::function<void(const std::string&)> on_changed;
};

// A bag that records what the control asks of it.
class RecordingBag final : public com::IPropertyBag {
public:
    // Logs the key and the default before forwarding to stored, so the log shows the control's
    // read order whether or not stored holds the key.
    HRESULT ReadProperty(const std::string& key, const Variant& default_value, Variant* out) override
    {
        log.push_back("read " + key + " " + bag::format_value(default_value));
        return stored.ReadProperty(key, default_value, out);
    }
    HRESULT WriteProperty(const std::string& key, const Variant& value, const Variant& default_value) override
    {
        log.push_back("write " + key + " " + bag::format_value(value) + " / " + bag::format_value(default_value));
        return stored.WriteProperty(key, value, default_value);
    }
    bag::PropertyBag stored;
    std::vector<std::string> log;
};

class Glintbutton : public ::testing::Test {
protected:
    // The registry path goes into the environment before the library is loaded and registered, so
    // Register writes into a file under a per-process temporary directory and reg::registry_file
    // names that same file.
    static void SetUpTestSuite()
    {
        dir_ = std::filesystem::temp_directory_path() / ("controls_glint_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        setenv("ORVEK_REGISTRY_FILE", (dir_ / "registry").c_str(), 1);
        // RTLD_NOW resolves every symbol at load, so a missing one fails here with dlerror's
        // message.
        x_.handle = dlopen(GLINTBUTTON_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(x_.handle, nullptr) << dlerror();
        x_.Register = reinterpret_cast<decltype(x_.Register)>(dlsym(x_.handle, "DllRegisterServer"));
        x_.Unregister = reinterpret_cast<decltype(x_.Unregister)>(dlsym(x_.handle, "DllUnregisterServer"));
        x_.GetClassObject = reinterpret_cast<decltype(x_.GetClassObject)>(dlsym(x_.handle, "DllGetClassObject"));
        x_.CanUnloadNow = reinterpret_cast<decltype(x_.CanUnloadNow)>(dlsym(x_.handle, "DllCanUnloadNow"));
        ASSERT_TRUE(x_.Register && x_.Unregister && x_.GetClassObject && x_.CanUnloadNow);
        ASSERT_EQ(x_.Register(), com::S_OK);
        // The class id is read back from the ProgID's entry that Register wrote; at throws if the
        // entry is absent.
        auto entries = reg::load(reg::registry_file());
        clsid_ = *com::parse_guid(entries.at("Glintbutton.GlintStyleButton\\CLSID"));
    }
    static void TearDownTestSuite()
    {
        if (x_.handle)
            dlclose(x_.handle);
        std::filesystem::remove_all(dir_);
    }
    // Each test's control must drop to zero references here, the site must hold none, and the
    // library must then report it can unload, so a leaked object or lock fails the test that
    // leaked it.
    void TearDown() override
    {
        if (control_) {
            control_->SetSite(nullptr);
            EXPECT_EQ(control_->Release(), 0u);
        }
        EXPECT_EQ(site_.refs, 0u);
        EXPECT_EQ(x_.CanUnloadNow(), com::S_OK);
    }

    // The caller owns the returned factory and must release it.
    static com::IClassFactory* factory()
    {
        void* out = nullptr;
        EXPECT_EQ(x_.GetClassObject(clsid_, com::IID_IClassFactory, &out), com::S_OK);
        return static_cast<com::IClassFactory*>(out);
    }
    // A sited control, new (bag null) or restored from bag.
    com::IControl& create(com::IPropertyBag* from = nullptr, HRESULT expected = com::S_OK)
    {
        // The factory is released as soon as the instance exists; the site is set before InitNew
        // or Load so that they can reach it, as restoring from an empty bag does for the ambient
        // font.
        com::IClassFactory* f = factory();
        void* out = nullptr;
        EXPECT_EQ(f->CreateInstance(nullptr, com::IID_IControl, &out), com::S_OK);
        f->Release();
        // control_ is overwritten without a release, so a test that creates twice releases the
        // first control itself, as the loops below do.
        control_ = static_cast<com::IControl*>(out);
        control_->SetSite(&site_);
        // expected lets a case require a failing Load.
        EXPECT_EQ(from ? control_->Load(from) : control_->InitNew(), expected);
        return *control_;
    }
    Variant get(std::int32_t dispid)
    {
        Variant v;
        EXPECT_EQ(control_->GetProperty(dispid, &v), com::S_OK);
        return v;
    }
    std::string keys()
    {
        std::string k;
        control_->GetAccessKeys(&k);
        return k;
    }
    // A missing child fails the test and yields a default ChildInfo, so the caller's check still
    // runs.
    com::ChildInfo child(const std::string& name)
    {
        std::vector<com::ChildInfo> children;
        control_->GetChildren(&children);
        for (auto& c : children)
            if (c.name == name)
                return c;
        ADD_FAILURE() << "no child " << name;
        return {};
    }
    // Picture names of the Image children, in the order GetChildren lists them.
    std::vector<std::string> pictures()
    {
        std::vector<com::ChildInfo> children;
        control_->GetChildren(&children);
        std::vector<std::string> out;
        for (auto& c : children)
            if (c.kind == "Image")
                out.push_back(c.picture);
        return out;
    }

    // Shared by every test of the suite and set once in SetUpTestSuite.
    static inline Exports x_;
    static inline com::Guid clsid_;
    static inline std::filesystem::path dir_;
    Site site_;
    com::IControl* control_ = nullptr;
};

// The font a new control starts with, as distinct from the site's ambient font.
const com::Font kTahoma{"Tahoma", 8.25, 400, 0, false, false, false};
// The nine pieces in the order GetChildren gives them, row by row; the N set's bottom piece is
// spelled BUTTOMN.
const std::vector<std::string> kNormalN{"NORMALLTCN",  "NORMALTOPN",    "NORMALRTCN",
                                        "NORMALLEFTN", "NORMALCENTERN", "NORMALRIGHTN",
                                        "NORMALLBCN",  "NORMALBUTTOMN", "NORMALRBCN"};
const std::vector<std::string> kNormal{"NORMALLTC",   "NORMALTOP", "NORMALRTC",    "NORMALLEFT", "NORMALCENTER",
                                       "NORMALRIGHT", "NORMALLBC", "NORMALBOTTOM", "NORMALRBC"};

} // namespace

// ---------------------------------------------------------------- exports

TEST_F(Glintbutton, ClassFactoryAndReferenceCounts)
{
    // out starts non-null so the check below shows that a failing GetClassObject clears it.
    void* out = reinterpret_cast<void*>(1);
    // IID_IControl passed as a class id names no class of this library.
    EXPECT_EQ(x_.GetClassObject(com::IID_IControl, com::IID_IClassFactory, &out), com::CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(x_.GetClassObject(clsid_, com::IID_IControl, &out), com::E_NOINTERFACE);
    EXPECT_EQ(x_.GetClassObject(clsid_, com::IID_IClassFactory, nullptr), com::E_POINTER);
    EXPECT_EQ(x_.CanUnloadNow(), com::S_OK);

    com::IClassFactory* f = factory();
    // A live factory alone keeps the library from unloading.
    EXPECT_EQ(x_.CanUnloadNow(), com::S_FALSE); // a factory lives
    // A non-null outer unknown asks for aggregation, which the factory refuses.
    EXPECT_EQ(f->CreateInstance(reinterpret_cast<com::IUnknown*>(f), com::IID_IControl, &out),
              com::CLASS_E_NOAGGREGATION);
    EXPECT_EQ(f->CreateInstance(nullptr, com::IID_IClassFactory, &out), com::E_NOINTERFACE);
    EXPECT_EQ(out, nullptr);
    ASSERT_EQ(f->CreateInstance(nullptr, com::IID_IUnknown, &out), com::S_OK);
    auto* unknown = static_cast<com::IUnknown*>(out);
    // The lock is taken before the factory is released, so the library still reports it cannot
    // unload once the factory is gone.
    EXPECT_EQ(f->LockServer(true), com::S_OK);
    EXPECT_EQ(f->Release(), 0u);

    void* control = nullptr;
    void* provider = nullptr;
    ASSERT_EQ(unknown->QueryInterface(com::IID_IControl, &control), com::S_OK);
    ASSERT_EQ(unknown->QueryInterface(com::IID_ITypeLibProvider, &provider), com::S_OK);
    EXPECT_EQ(unknown->QueryInterface(com::IID_IClassFactory, &out), com::E_NOINTERFACE);
    // The interfaces share one count: the unknown, the control and the provider each hold one, so
    // AddRef gives 4 and the releases step down to 0.
    EXPECT_EQ(static_cast<com::IUnknown*>(control)->AddRef(), 4u);
    EXPECT_EQ(static_cast<com::IUnknown*>(control)->Release(), 3u);
    EXPECT_EQ(static_cast<com::ITypeLibProvider*>(provider)->Release(), 2u);
    EXPECT_EQ(static_cast<com::IControl*>(control)->Release(), 1u);
    EXPECT_EQ(unknown->Release(), 0u);

    EXPECT_EQ(x_.CanUnloadNow(), com::S_FALSE); // the lock holds
    f = factory();
    EXPECT_EQ(f->LockServer(false), com::S_OK);
    // A second unlock with no lock left fails; the factory is still released after it.
    EXPECT_EQ(f->LockServer(false), com::E_UNEXPECTED); // no lock left to release
    f->Release();
}

TEST_F(Glintbutton, TypeLibrary)
{
    create();
    void* out = nullptr;
    ASSERT_EQ(control_->QueryInterface(com::IID_ITypeLibProvider, &out), com::S_OK);
    auto* provider = static_cast<com::ITypeLibProvider*>(out);
    const com::TypeLib* lib = nullptr;
    ASSERT_EQ(provider->GetTypeLib(&lib), com::S_OK);
    provider->Release();

    EXPECT_EQ(lib->name, "Glintbutton");
    ASSERT_EQ(lib->classes.size(), 1u);
    EXPECT_EQ(lib->classes[0].name, "GlintStyleButton");
    EXPECT_EQ(lib->classes[0].clsid, clsid_);
    EXPECT_TRUE(lib->classes[0].flags & com::kControl);
    ASSERT_EQ(lib->interfaces.size(), 2u);
    const auto& def = lib->interfaces[0];
    EXPECT_EQ(def.name, "_GlintStyleButton");
    EXPECT_EQ(def.flags & (com::kDual | com::kHidden | com::kNonExtensible),
              unsigned(com::kDual | com::kHidden | com::kNonExtensible));
    std::string members;
    for (auto& m : def.members)
        members += m.name + ":" + std::to_string(m.dispid - 0x68030000) + " ";
    // Each property appears twice, get and put, in falling dispid order; members[5] is Font's
    // second entry, the put by reference.
    EXPECT_EQ(members, "GlintBtnStyle:3 GlintBtnStyle:3 Caption:2 Caption:2 Font:1 Font:1 Enabled:0 Enabled:0 ");
    EXPECT_EQ(def.members[5].kind, com::TypeMember::Kind::PropertyPutRef);
    const auto& events = lib->interfaces[1];
    EXPECT_EQ(events.name, "__GlintStyleButton");
    EXPECT_EQ(events.flags & (com::kDispatch | com::kHidden), unsigned(com::kDispatch | com::kHidden));
    std::string list;
    for (auto& m : events.members)
        list += m.name + ":" + std::to_string(m.dispid) + "/" + std::to_string(m.params.size()) + " ";
    // Each event's dispid and parameter count; the dispids are the indexes the skin test's Site
    // uses for names.
    EXPECT_EQ(list, "Click:1/0 KeyPress:2/1 KeyUp:3/2 MouseDown:4/4 MouseMove:5/4 MouseUp:6/4 KeyDown:7/2 ");
    ASSERT_EQ(lib->enums.size(), 1u);
    EXPECT_EQ(lib->enums[0].name, "GlintTtype");
    EXPECT_EQ(lib->enums[0].members,
              (std::vector<std::pair<std::string, std::int32_t>>{{"GlintDefault", 0}, {"GlintSilver", 1}}));
}

TEST_F(Glintbutton, RegisterAndUnregisterKeepOtherLibrariesEntries)
{
    auto file = reg::registry_file();
    // Another library's entries are written first; Register and Unregister must leave them
    // untouched.
    reg::add(file, {{"CLSID\\{other}\\InprocServer32", "/lib/other.so"}, {"Other.Class\\CLSID", "{other}"}});
    auto before = reg::load(file);
    ASSERT_EQ(x_.Register(), com::S_OK); // again: same entries
    EXPECT_EQ(reg::load(file), before);
    std::string key = "CLSID\\" + com::to_string(clsid_);
    // InprocServer32 holds the canonical path of the loaded library, so a relative or linked build
    // path resolves to one entry.
    EXPECT_EQ(before.at(key + "\\InprocServer32"), std::filesystem::canonical(GLINTBUTTON_LIBRARY).string());
    EXPECT_EQ(before.at(key + "\\ProgID"), "Glintbutton.GlintStyleButton");
    EXPECT_EQ(before.at(key), "GlintStyleButton");

    ASSERT_EQ(x_.Unregister(), com::S_OK);
    EXPECT_EQ(reg::load(file), (reg::Entries{{"CLSID\\{other}\\InprocServer32", "/lib/other.so"},
                                             {"Other.Class\\CLSID", "{other}"}}));

    // A registry file that is not ours to read stays as it is.
    {
        // The second line is in no key=value form, so both calls fail with SELFREG_E_CLASS and the
        // file keeps every byte.
        std::ofstream(file) << "CLSID\\{x}=1\ngarbage line\n";
    }
    EXPECT_EQ(x_.Register(), com::SELFREG_E_CLASS);
    EXPECT_EQ(x_.Unregister(), com::SELFREG_E_CLASS);
    std::ifstream in(file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "CLSID\\{x}=1\ngarbage line\n");

    // Removing the file and registering again leaves the registry as the suite set it up.
    std::filesystem::remove(file);
    ASSERT_EQ(x_.Register(), com::S_OK);
}

// ---------------------------------------------------------------- properties

TEST_F(Glintbutton, NewInstance)
{
    create();
    EXPECT_EQ(get(kStyle), Variant(std::int32_t(0)));
    EXPECT_EQ(get(kEnabled), Variant(true));
    EXPECT_EQ(get(kCaption), Variant("GlintButton"));
    EXPECT_EQ(get(kFont), Variant(kTahoma));
    EXPECT_EQ(keys(), "");
    float w = 0, h = 0;
    control_->GetExtent(&w, &h);
    // 1305 by 360 twips at 15 twips a pixel is 87 by 24 pixels, the size Render gives below.
    EXPECT_EQ(w, 1305.0f);
    EXPECT_EQ(h, 360.0f);
    EXPECT_EQ(pictures(), kNormalN);
    EXPECT_EQ(child("Label1").fore_color, 0u);
    EXPECT_EQ(child("Label1").height, 195.0f); // Tahoma 8.25 pt: a 13-pixel cell
    EXPECT_TRUE(site_.log.empty());

    com::Rgba image;
    ASSERT_EQ(control_->Render(&image), com::S_OK);
    EXPECT_EQ(image.width, 87);
    EXPECT_EQ(image.height, 24);
    // Pixels are row-major, so index 2 * 87 + 2 is row 2, column 2; the top byte is alpha.
    EXPECT_EQ(image.pixels[2 * 87 + 2], 0xFFFFFFFFu); // the top-left corner's outermost pixel, opaque white
}

TEST_F(Glintbutton, AccessKeyFollowsTheCaption)
{
    create();
    // The key is the character after the first single '&', lower-cased; "&&" is a literal '&' and
    // skipped, and a '&' with nothing after it gives no key: "&&&x" skips the pair and takes x.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"&", ""},
        {"P", ""},
        {"&P", "p"},
        {"Save", ""},
        {"Sa&ve", "v"},
        {"Save&", ""},
        {"&&", ""},
        {"a&&b", ""},
        {"&&x&y", "y"},
        {"&&x&", ""},
        {"&&x&&y", ""},
        {"&&&x", "x"},
        {"& ", " "},
        {"&Éa", "é"},
        {"x&&", ""},
        {"&a&b", "a"},
        // Beyond Latin-1: lower case as Unicode maps it, one character for one.
        {"&Ωmega", "ω"},
        {"&Жук", "ж"},
        {"Ŀ&Œuvre", "œ"},
        {"&İ", "i"},
        {"&ẞ", "ß"},
        {"&𐐀", "𐐨"},
        {"&ω", "ω"},
        {"&中", "中"},
        {"&Ⅷ", "ⅷ"},
    };
    // Each caption replaces the last; the caption reads back exactly as put, ampersands and all.
    for (auto [caption, key] : cases) {
        SCOPED_TRACE(caption);
        ASSERT_EQ(control_->PutProperty(kCaption, Variant(caption)), com::S_OK);
        EXPECT_EQ(keys(), key);
        EXPECT_EQ(get(kCaption), Variant(caption));
    }
}

TEST_F(Glintbutton, AnyStyleValueIsKeptAndShowsThePlainBitmaps)
{
    create();
    // A 16-bit value is taken and reads back as a 32-bit one.
    ASSERT_EQ(control_->PutProperty(kStyle, Variant(std::int16_t(7))), com::S_OK);
    EXPECT_EQ(get(kStyle), Variant(std::int32_t(7)));
    // Style 7 shows the plain pieces, and going back to 0 brings the N pieces again.
    EXPECT_EQ(pictures(), kNormal);
    bag::PropertyBag saved;
    ASSERT_EQ(control_->Save(&saved), com::S_OK);
    EXPECT_EQ(*saved.find("GlintBtnStyle"), Variant(std::int32_t(7)));
    ASSERT_EQ(control_->PutProperty(kStyle, Variant(std::int32_t(0))), com::S_OK);
    EXPECT_EQ(pictures(), kNormalN);
    // Each put sends one notice, whatever the value.
    EXPECT_EQ(site_.log, (std::vector<std::string>{"changed GlintBtnStyle", "changed GlintBtnStyle"}));
}

TEST_F(Glintbutton, DisabledCaptionColour)
{
    create();
    control_->PutProperty(kStyle, Variant(std::int32_t(1)));
    ASSERT_EQ(control_->PutProperty(kEnabled, Variant(false)), com::S_OK);
    EXPECT_EQ(get(kEnabled), Variant(false));
    // The disabled caption takes this top-bit colour value, and enabling again restores 0.
    EXPECT_EQ(child("Label1").fore_color, 0x8000000Cu);
    // Disabling loads the plain pieces because style 1 is set, not the N ones.
    EXPECT_EQ(pictures(), kNormal); // the normal skin of the current style
    ASSERT_EQ(control_->PutProperty(kEnabled, Variant(true)), com::S_OK);
    EXPECT_EQ(child("Label1").fore_color, 0u);
}

TEST_F(Glintbutton, LetsNotifyBeforeTheirLaterSteps)
{
    create();
    // At each notice: what the steps before it did is done, what comes after is not.
    std::vector<std::string> seen;
    // Reads the whole visible state each time a notice arrives.
    site_.on_changed = [&](const std::string& name) {
        seen.push_back(name + " caption=" + get(kCaption).to_text() + " keys=" + keys() +
                       " piece=" + pictures()[0] + " colour=" + std::to_string(child("Label1").fore_color));
    };
    control_->PutProperty(kCaption, Variant("&Save"));
    control_->PutProperty(kStyle, Variant(std::int32_t(1)));
    control_->PutProperty(kEnabled, Variant(false));
    com::Font big = kTahoma;
    big.size = 12;
    control_->PutProperty(kFont, Variant(big));
    // At each notice the step it belongs to is done and the ones after are not: the keys update
    // after Caption's notice, the pieces after GlintBtnStyle's, and the colour after Enabled's.
    // 2147483660 is 0x8000000C in decimal.
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "Caption caption=&Save keys= piece=NORMALLTCN colour=0",
                        "GlintBtnStyle caption=&Save keys=s piece=NORMALLTCN colour=0",
                        "Enabled caption=&Save keys=s piece=NORMALLTC colour=0",
                        "Font caption=&Save keys=s piece=NORMALLTC colour=2147483660",
                    }));
    EXPECT_EQ(get(kFont), Variant(big));
    // Setting the font resizes the label taller than the 195 twips of Tahoma 8.25.
    EXPECT_GT(child("Label1").height, 195.0f); // the label took the bigger font's size
}

TEST_F(Glintbutton, ALongerCaptionWidensTheButtonBeforeItsNotice)
{
    create();
    ASSERT_EQ(control_->SetExtent(1305, 360), com::S_OK);
    float width = 0, height = 0;
    std::string keys_then = "?";
    site_.on_changed = [&](const std::string&) {
        control_->GetExtent(&width, &height);
        keys_then = keys();
    };
    // "Print this file here" is 84 pixels (1260 twips) in Tahoma 8.25: 60 x 3.5 + 1260.
    ASSERT_EQ(control_->PutProperty(kCaption, Variant("&Print this file here")), com::S_OK);
    // At the notice the width has already grown while the keys are still empty: the widening comes
    // before the notice and the access key after it.
    EXPECT_EQ(width, 1470.0f);
    EXPECT_EQ(keys_then, "");
    EXPECT_EQ(keys(), "p");
    // The centre piece stays 60 twips narrower than the widened button.
    EXPECT_EQ(child("CenterImage").width, 1410.0f);
}

TEST_F(Glintbutton, ACaptionTooWideForAnySurfaceFailsTheWidening)
{
    // 60 000 "W" at 60 000 points: some 3.7e9 pixels. The font is taken (its
    // own "GlintButton" is already too wide), then the caption; each time the
    // widening fails with error 7 and the button keeps its width.
    create();
    ASSERT_EQ(control_->SetExtent(1500, 450), com::S_OK);
    const com::Font huge{"Tahoma", 60000, 400, 0, false, false, false};
    // The font is still kept although the widening fails, as the caption check below shows for the
    // caption.
    EXPECT_EQ(control_->PutProperty(kFont, Variant(huge)), com::from_failure(7));
    const std::string caption(60000, 'W');
    EXPECT_EQ(control_->PutProperty(kCaption, Variant(caption)), com::from_failure(7));
    EXPECT_EQ(get(kCaption), Variant(caption));
    float width = 0, height = 0;
    control_->GetExtent(&width, &height);
    EXPECT_EQ(width, 1500.0f);
    const float label = child("Label1").width;
    // The label is sized to the caption's full width in twips, some 3e9 to 5e9 pixels at 15 twips
    // a pixel.
    EXPECT_GT(label, 3e9f * 15);
    EXPECT_LT(label, 5e9f * 15);
    com::Rgba picture;
    EXPECT_EQ(control_->Render(&picture), com::S_OK);
    // Render still works at the kept width: 1500 twips is 100 pixels.
    EXPECT_EQ(picture.width, 100);
}

TEST_F(Glintbutton, BadPropertyCallsFailWithoutChange)
{
    create();
    // An unknown dispid fails both ways with DISP_E_MEMBERNOTFOUND.
    EXPECT_EQ(control_->PutProperty(0x68030009, Variant(true)), com::DISP_E_MEMBERNOTFOUND);
    Variant v;
    EXPECT_EQ(control_->GetProperty(0x68030009, &v), com::DISP_E_MEMBERNOTFOUND);
    // Text that is no number fails with 13, a non-object for the font with 424, and 3e9, past a
    // 32-bit range, with 6; none of them changes the style.
    EXPECT_EQ(control_->PutProperty(kStyle, Variant("seven")), com::from_failure(13));
    EXPECT_EQ(control_->PutProperty(kFont, Variant("Tahoma")), com::from_failure(424));
    EXPECT_EQ(control_->PutProperty(kStyle, Variant(3e9)), com::from_failure(6));
    EXPECT_EQ(get(kStyle), Variant(std::int32_t(0)));
    EXPECT_EQ(control_->SetExtent(-1, 10), com::E_INVALIDARG);
    // InitNew after create has already initialized the control.
    EXPECT_EQ(control_->InitNew(), com::E_UNEXPECTED); // once only
    EXPECT_TRUE(site_.log.empty());
}

TEST_F(Glintbutton, AccessKeyPressClicks)
{
    create();
    // Any key raises Click, event 1, and nothing else.
    EXPECT_EQ(control_->OnAccessKey('z'), com::S_OK); // whatever the key
    EXPECT_EQ(site_.log, std::vector<std::string>{"event 1"});
}

// ---------------------------------------------------------------- persistence

TEST_F(Glintbutton, SaveWritesInOrderWithDefaults)
{
    create();
    control_->PutProperty(kCaption, Variant("&Go"));
    RecordingBag b;
    ASSERT_EQ(control_->Save(&b), com::S_OK);
    // Save writes Enabled, Font, Caption and GlintBtnStyle in that order, each with its default:
    // the ambient font for Font, "GlintStyleButton" for Caption although a new control shows
    // "GlintButton", and Integer 0 for a style written as Long.
    EXPECT_EQ(b.log, (std::vector<std::string>{
                         "write Enabled Boolean True / Boolean True",
                         "write Font Font \"Tahoma\" 8.25 400 0 0 0 0 / Font \"Liberation Sans\" 9.75 400 0 0 0 0",
                         "write Caption Text \"&Go\" / Text \"GlintStyleButton\"",
                         "write GlintBtnStyle Long 0 / Integer 0",
                     }));
}

TEST_F(Glintbutton, RestoreReadsInOrderAndRoundTrips)
{
    RecordingBag b;
    b.stored = bag::parse("Caption = Text \"Sa&ve\"\nFont = Font \"Tahoma\" 10 700 0 1 0 0\n"
                          "Enabled = Boolean False\nGlintBtnStyle = Integer 1\n");
    create(&b);
    // Reads run in the other order, style first and caption last, so a failing read stops all the
    // reads after it.
    EXPECT_EQ(b.log, (std::vector<std::string>{
                         "read GlintBtnStyle Integer 0",
                         "read Enabled Boolean True",
                         "read Font Font \"Liberation Sans\" 9.75 400 0 0 0 0",
                         "read Caption Text \"GlintStyleButton\"",
                     }));
    EXPECT_EQ(get(kStyle), Variant(std::int32_t(1)));
    EXPECT_EQ(get(kEnabled), Variant(false));
    EXPECT_EQ(get(kCaption), Variant("Sa&ve"));
    EXPECT_EQ(keys(), "v");
    EXPECT_EQ(child("Label1").fore_color, 0x8000000Cu);
    // Style 1 from the bag gives the plain pieces.
    EXPECT_EQ(pictures(), kNormal);
    EXPECT_TRUE(site_.log.empty()); // reading sends no notice

    bag::PropertyBag saved;
    control_->Save(&saved);
    // Save writes in its own order whatever order the bag had, and the Integer style comes back as
    // Long.
    EXPECT_EQ(bag::format(saved), "Enabled = Boolean False\nFont = Font \"Tahoma\" 10 700 0 1 0 0\n"
                                  "Caption = Text \"Sa&ve\"\nGlintBtnStyle = Long 1\n");
}

TEST_F(Glintbutton, AFontIsKeptSavedAndRestoredWithinOneRange)
{
    // At the ends of the range, with no caption to widen the button: the font
    // is kept, saved, and restored as it was.
    const double kInf = std::numeric_limits<double>::infinity();
    // The ends of the range: the smallest positive double and the largest, weights 0 and 1000,
    // charsets 0 and 255, and a name with a quote, a backslash and a newline for the bag's
    // escaping.
    const com::Font within[] = {
        {"", std::numeric_limits<double>::denorm_min(), 0, 0, true, true, true},
        {"Tahoma", 2e6, 1000, 255, false, false, false},
        {"\"Quoted\\\n", std::numeric_limits<double>::max(), 400, 0, false, false, false},
    };
    for (const com::Font& font : within) {
        SCOPED_TRACE(font.size);
        create();
        ASSERT_EQ(control_->PutProperty(kCaption, Variant("")), com::S_OK);
        ASSERT_EQ(control_->PutProperty(kFont, Variant(font)), com::S_OK);
        bag::PropertyBag saved;
        ASSERT_EQ(control_->Save(&saved), com::S_OK);
        // The first control is released before create overwrites control_.
        control_->SetSite(nullptr);
        control_->Release();
        // The bag goes through its text form, so the restore reads what format wrote.
        bag::PropertyBag read = bag::parse(bag::format(saved));
        create(&read);
        EXPECT_EQ(get(kFont), Variant(font));
        control_->SetSite(nullptr);
        control_->Release();
        // Null so that TearDown does not release it a second time.
        control_ = nullptr;
    }
    // Beyond it: the Set fails with error 380 and keeps the font it had, and
    // the bag file refuses such a font as well.
    const com::Font beyond[] = {
        {"Tahoma", 0, 400, 0},     {"Tahoma", -8.25, 400, 0},
        {"Tahoma", kInf, 400, 0},  {"Tahoma", std::nan(""), 400, 0},
        {"Tahoma", 8.25, -1, 0},   {"Tahoma", 8.25, 1001, 0},
        {"Tahoma", 8.25, 400, -1}, {"Tahoma", 8.25, 400, 256},
    };
    create();
    site_.log.clear();
    for (const com::Font& font : beyond) {
        SCOPED_TRACE(bag::format_value(Variant(font)));
        // Each font outside the range fails with 380 and leaves the starting Tahoma in place.
        EXPECT_EQ(control_->PutProperty(kFont, Variant(font)), com::from_failure(380));
        EXPECT_EQ(get(kFont), Variant(kTahoma));
        EXPECT_THROW(bag::parse_value(bag::format_value(Variant(font))), bag::BagError);
    }
    // No failed put sends a notice.
    EXPECT_TRUE(site_.log.empty());
}

TEST_F(Glintbutton, RestoreFromAnEmptyBagTakesTheDefaults)
{
    bag::PropertyBag empty;
    create(&empty);
    EXPECT_EQ(get(kStyle), Variant(std::int32_t(0)));
    EXPECT_EQ(get(kEnabled), Variant(true));
    // Restoring takes the defaults Save writes, not those of a new control: the ambient font and
    // "GlintStyleButton" instead of Tahoma and "GlintButton".
    EXPECT_EQ(get(kFont), Variant(site_.ambient)); // the host's font, not Tahoma
    EXPECT_EQ(get(kCaption), Variant("GlintStyleButton"));
    EXPECT_EQ(pictures(), kNormalN);
}

TEST_F(Glintbutton, RestoreStopsAtAValueThatDoesNotConvert)
{
    struct Case {
        const char* bag;
        HRESULT result;
        std::int32_t style;
        bool enabled;
        const char* caption;
    };
    // Each case gives a bag, the result Load must return, and the style, enabled state and caption
    // left afterwards.
    const Case cases[] = {
        // A failing first read applies nothing.
        {"GlintBtnStyle = Text \"x\"\nEnabled = Boolean False\n", com::from_failure(13), 0, true, "GlintButton"},
        {"GlintBtnStyle = Double 3e9\n", com::from_failure(6), 0, true, "GlintButton"},
        // Earlier reads stay applied, later ones do not run.
        {"GlintBtnStyle = Long 5\nEnabled = Text \"abc\"\nCaption = Text \"X\"\n", com::from_failure(13), 5, true,
         "GlintButton"},
        {"GlintBtnStyle = Long 5\nEnabled = Boolean False\nFont = Text \"Tahoma\"\nCaption = Text \"X\"\n",
         com::from_failure(424), 5, false, "GlintButton"},
        // Convertible values of other types are taken.
        {"GlintBtnStyle = Text \" 2 \"\nEnabled = Integer 0\nCaption = Long 12\n", com::S_OK, 2, false, "12"},
        {"GlintBtnStyle = Double 2.5\n", com::S_OK, 2, true, "GlintStyleButton"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bag);
        bag::PropertyBag b = bag::parse(c.bag);
        // create checks that Load returns the case's result.
        create(&b, c.result);
        EXPECT_EQ(get(kStyle), Variant(c.style));
        EXPECT_EQ(get(kEnabled), Variant(c.enabled));
        EXPECT_EQ(get(kCaption), Variant(c.caption));
        if (com::failed(c.result)) {
            // After a failed Load the pieces stay the N ones even where the style is 5 or the
            // button is disabled.
            EXPECT_EQ(pictures(), kNormalN); // the skin is not reloaded after a failure
        }
        // Each case's control is released and cleared before the next one is created, so TearDown
        // has nothing left to release.
        control_->SetSite(nullptr);
        control_->Release();
        control_ = nullptr;
    }
}
