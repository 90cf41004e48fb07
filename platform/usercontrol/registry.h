// The registry file: where control libraries record their classes so that a
// host can find them. One "key=value" line per entry, keys in the registry's
// path form ("CLSID\{...}\InprocServer32"); "#" starts a comment line. Lines
// split as every text file of the system does (scripting::text_lines: a byte
// order mark at the start is skipped, CR LF ends a line as LF does).
//
// The file lies at $ORVEK_REGISTRY_FILE when that is set, else at
// $XDG_CONFIG_HOME/orvek/registry, else at $HOME/.config/orvek/registry.
// Writes go to a temporary file beside it that then replaces it, so a reader
// never sees half a file. A change (read, change, replace) holds an advisory
// lock on "<file>.lock" beside the file throughout, so libraries registering
// at the same moment each keep their entries. A registry path that is a
// symbolic link updates the file the link points to (its lock lies beside that
// file); the link stays. A file that is not of this form, and a path that is
// no regular file (a FIFO, a device), is refused with a RegistryError rather
// than read in part or waited on.
#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

namespace reg {

class RegistryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::filesystem::path registry_file();

using Entries = std::map<std::string, std::string>;

// The entries of the file; none when it does not exist yet.
Entries load(const std::filesystem::path& file);
// Writes the entries (creating the folder), replacing the file at once, under the lock.
void save(const std::filesystem::path& file, const Entries& entries);

// Adds or replaces these entries in the file, under the lock.
void add(const std::filesystem::path& file, const Entries& entries);
// Removes these keys (and nothing else) from the file, under the lock.
void remove(const std::filesystem::path& file, const Entries& entries);

} // namespace reg
