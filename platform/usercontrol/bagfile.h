// A property bag held in memory, and its text file: the saved properties of one
// control as the host keeps them in its form data.
//
// File form, one entry a line, in the order written:
//     Key = Type value
// Type is one of Empty, Integer, Long, Boolean, Single, Double, Text, Font,
// Colour; the value is
//     Integer, Long     a decimal integer in the type's range
//     Boolean           True or False
//     Single, Double    a decimal number ("8.25", "-1.5e+3")
//     Text              "quoted", with \" \\ \n \t \r escapes
//     Font              "name" size weight charset italic underline strikethrough
//                       (size a number, weight and charset integers, the rest 0 or 1;
//                       within the range of com::font_fault)
//     Colour            &H followed by 1 to 8 hex digits
//     Empty             nothing
// Keys are non-empty and hold no "=", no control character and no blank at
// either end. Blank lines and lines starting with "#" are skipped; lines split
// as every text file of the system does (scripting::text_lines: a UTF-8 byte
// order mark at the start is skipped, CR LF ends a line as LF does). Any other
// line makes the whole file fail with a BagError naming the line. Reading
// takes time in proportion to the file's length.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "usercontrol/com.h"

namespace bag {

class BagError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A property bag: entries in the order first written; writing a key again
// replaces its value in place. Keys are found through an index, not by a scan.
// A bag read from a file knows the line of each entry.
class PropertyBag final : public com::IPropertyBag {
public:
    com::HRESULT ReadProperty(const std::string& key, const com::Variant& default_value,
                              com::Variant* out) override;
    com::HRESULT WriteProperty(const std::string& key, const com::Variant& value,
                               const com::Variant& default_value) override;

    const std::vector<std::pair<std::string, com::Variant>>& entries() const { return entries_; }
    // line: the file's line the entry comes from (0: none).
    void set(const std::string& key, com::Variant value, int line = 0);
    const com::Variant* find(const std::string& key) const;
    // The file's line of an entry; 0 when it has none or the key is not there.
    int line_of(const std::string& key) const;
    // Room for this many entries in all, made at once.
    void reserve(std::size_t entries);

private:
    std::vector<std::pair<std::string, com::Variant>> entries_;
    std::vector<int> lines_;                             // the line of each entry
    std::unordered_map<std::string, std::size_t> index_; // key -> position in entries_
};

// The file's text and back. parse throws BagError ("line N: ...").
std::string format(const PropertyBag& bag);
PropertyBag parse(std::string_view text);
// One entry's value as the file writes it ("Long 7") and back.
std::string format_value(const com::Variant& value);
com::Variant parse_value(std::string_view text);

// Files. read throws BagError also when the file cannot be read; write
// replaces the file through a temporary one.
PropertyBag read(const std::filesystem::path& file);
void write(const std::filesystem::path& file, const PropertyBag& bag);

} // namespace bag
