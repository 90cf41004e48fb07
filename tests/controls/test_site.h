// The site a test hosts a control in: its IUnknown part as a host's (it
// answers IUnknown and counts the references the control holds, so that a
// test can check they are all given back), and the rest answered without
// doing anything; a test's site overrides what it watches.
#pragma once

#include <cstdint>
#include <string>

#include "usercontrol/com.h"

class TestSite : public com::ISite {
public:
    com::HRESULT QueryInterface(const com::Guid& iid, void** out) override
    {
        *out = iid == com::IID_IUnknown ? this : nullptr;
        return *out ? (AddRef(), com::S_OK) : com::E_NOINTERFACE;
    }
    std::uint32_t AddRef() override { return ++refs; }
    std::uint32_t Release() override { return --refs; }
    com::HRESULT OnEvent(std::int32_t, com::Variant*, int) override { return com::S_OK; }
    com::HRESULT OnPropertyChanged(const std::string&) override { return com::S_OK; }
    com::HRESULT GetAmbientFont(com::Font*) override { return com::E_NOTIMPL; }

    std::uint32_t refs = 0;
};
