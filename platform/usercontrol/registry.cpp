#include "usercontrol/registry.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "usercontrol/atomic_file.h"

namespace reg {

std::filesystem::path registry_file()
{
    if (const char* file = std::getenv("ORVEK_REGISTRY_FILE"); file && *file)
        return file;
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config)
        return std::filesystem::path(config) / "orvek" / "registry";
    const char* home = std::getenv("HOME");
    if (!home || !*home)
        throw RegistryError("no registry file: neither ORVEK_REGISTRY_FILE, XDG_CONFIG_HOME nor HOME is set");
    return std::filesystem::path(home) / ".config" / "orvek" / "registry";
}

namespace {

bool valid(std::string_view text, bool key)
{
    if (key && text.empty())
        return false;
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7F || (key && c == '='))
            return false;
    return true;
}

} // namespace

Entries load(const std::filesystem::path& file)
{
    std::error_code ec;
    if (!std::filesystem::exists(file, ec))
        return {};
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw RegistryError(file.string() + ": cannot be read");
    Entries entries;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        auto bad = [&](const std::string& why) {
            return RegistryError(file.string() + " line " + std::to_string(number) + ": " + why);
        };
        if (line.empty() || line[0] == '#')
            continue;
        std::size_t eq = line.find('=');
        if (eq == std::string::npos)
            throw bad("\"key=value\" expected");
        std::string key = line.substr(0, eq), value = line.substr(eq + 1);
        if (!valid(key, true) || !valid(value, false))
            throw bad("empty key or control character");
        if (!entries.emplace(key, value).second)
            throw bad("the key \"" + key + "\" comes twice");
    }
    if (in.bad())
        throw RegistryError(file.string() + ": cannot be read");
    return entries;
}

void save(const std::filesystem::path& file, const Entries& entries)
{
    std::string text = "# registry of in-process control servers\n";
    for (auto& [key, value] : entries) {
        if (!valid(key, true) || !valid(value, false))
            throw RegistryError("the entry \"" + key + "\" cannot be written");
        text += key + "=" + value + "\n";
    }
    try {
        if (file.has_parent_path())
            std::filesystem::create_directories(file.parent_path());
        atomic::replace_file(file, text);
    } catch (const std::exception& e) {
        throw RegistryError(e.what());
    }
}

void add(const std::filesystem::path& file, const Entries& entries)
{
    Entries all = load(file);
    for (auto& [key, value] : entries)
        all[key] = value;
    save(file, all);
}

void remove(const std::filesystem::path& file, const Entries& entries)
{
    Entries all = load(file);
    for (auto& entry : entries)
        all.erase(entry.first);
    save(file, all);
}

} // namespace reg
