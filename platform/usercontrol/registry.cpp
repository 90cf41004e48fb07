/*
 * Finds, reads and rewrites the registry file of key=value lines. save, add and remove each take a
 * Lock on the link-resolved file. add and remove go through update, which reads the current
 * entries, changes them and writes them back while that lock is held, so a concurrent change
 * cannot slip in between the read and the write. write checks each entry with the same rule load
 * applies, so whatever it writes loads back.
 */
#include "usercontrol/registry.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <vector>
#include <sys/file.h>
#include <unistd.h>

#include "usercontrol/atomic_file.h"
#include "scripting/tokens.h"

namespace reg {

// Checks the three variables in order and takes the first that is set and non-empty; a variable
// set to an empty string counts as unset.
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

// The line rule shared by load and write: a key must be non-empty and free of '=', and neither
// part may hold a byte below 0x20 or DEL. A value may be empty and may contain '='.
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
    // A missing file reads as no entries, so the first add starts from an empty map; the error
    // code keeps exists from throwing.
    if (!std::filesystem::exists(file, ec))
        return {};
    std::string text;
    try {
        text = atomic::read_file(file);
    } catch (const std::runtime_error& e) {
        throw RegistryError(e.what());
    }
    Entries entries;
    const std::vector<std::string_view> lines = scripting::text_lines(text);
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const std::string_view line = lines[index];
        auto bad = [&](const std::string& why) {
            return RegistryError(file.string() + " line " + std::to_string(index + 1) + ": " + why);
        };
        if (line.empty() || line[0] == '#')
            continue;
        // Splits at the first '=', so "a=b=c" gives key "a" and value "b=c".
        std::size_t eq = line.find('=');
        if (eq == std::string::npos)
            throw bad("\"key=value\" expected");
        std::string key(line.substr(0, eq)), value(line.substr(eq + 1));
        if (!valid(key, true) || !valid(value, false))
            throw bad("empty key or control character");
        // emplace leaves the map alone on a repeated key, and the whole file is then refused
        // rather than one of the values kept.
        if (!entries.emplace(key, value).second)
            throw bad("the key \"" + key + "\" comes twice");
    }
    return entries;
}

namespace {

// The registry file's lock: an exclusive advisory lock (flock) on "<file>.lock"
// beside the file the path names, links followed, with its folder made first.
// Held from construction to destruction; each holder opens the lock file
// itself, so holders in one process exclude each other too.
class Lock {
public:
    explicit Lock(const std::filesystem::path& path)
    {
        try {
            file_ = atomic::follow_links(path);
            if (file_.has_parent_path())
                std::filesystem::create_directories(file_.parent_path());
        } catch (const std::exception& e) {
            throw RegistryError(e.what());
        }
        std::string lock = file_.string() + ".lock";
        fd_ = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd_ < 0)
            throw RegistryError(lock + ": cannot be opened: " + std::strerror(errno));
        int result;
        // Retries when a signal interrupts the wait; any other error ends the loop with result
        // still non-zero.
        while ((result = ::flock(fd_, LOCK_EX)) != 0 && errno == EINTR) {}
        if (result != 0) {
            // errno is saved first because close may overwrite it.
            int error = errno;
            ::close(fd_);
            throw RegistryError(lock + ": cannot be locked: " + std::strerror(error));
        }
    }
    ~Lock() { ::close(fd_); } // closing the only descriptor releases the lock
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

    // The registry file itself, links followed.
    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
    int fd_ = -1;
};

// Writes the file; the caller holds the lock.
void write(const std::filesystem::path& file, const Entries& entries)
{
    std::string text = "# registry of in-process control servers\n";
    // A std::map iterates in key order, so the file comes out sorted by key whatever order the
    // entries were added in.
    for (auto& [key, value] : entries) {
        if (!valid(key, true) || !valid(value, false))
            throw RegistryError("the entry \"" + key + "\" cannot be written");
        text += key + "=" + value + "\n";
    }
    try {
        atomic::replace_file(file, text);
    } catch (const std::exception& e) {
        throw RegistryError(e.what());
    }
}

// Reads, changes and replaces the file under its lock.
template <class Change>
void update(const std::filesystem::path& path, Change&& change)
{
    Lock lock(path);
    Entries all = load(lock.file());
    change(all);
    write(lock.file(), all);
}

} // namespace

void save(const std::filesystem::path& file, const Entries& entries)
{
    // Writes without reading first, so any entry not in the argument is dropped from the file.
    Lock lock(file);
    write(lock.file(), entries);
}

void add(const std::filesystem::path& file, const Entries& entries)
{
    update(file, [&](Entries& all) {
        for (auto& [key, value] : entries)
            all[key] = value;
    });
}

void remove(const std::filesystem::path& file, const Entries& entries)
{
    update(file, [&](Entries& all) {
        // Only the keys are used; their values, and keys absent from the file, are ignored. The
        // file is rewritten even when nothing changed, and is created with just the header line
        // when it did not exist.
        for (auto& entry : entries)
            all.erase(entry.first);
    });
}

} // namespace reg
