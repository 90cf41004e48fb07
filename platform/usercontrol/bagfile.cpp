/*
 * Keeps a control's saved properties in an ordered, indexed bag and turns that bag into the
 * one-entry-a-line text file and back. PropertyBag holds its entries in a vector, with a parallel
 * vector of source lines and a hash index from key to position, and set keeps all three in step.
 * Writing runs format, then format_value, then the ValueText overloads. Reading runs read, then
 * parse, then parse_value, then read_value, where a Reader walks one value's text and throws
 * BagError. parse prefixes that error with the line number and read prefixes it with the file
 * path. write refuses any key that parse would refuse before it touches the file.
 */
#include "usercontrol/bagfile.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "usercontrol/atomic_file.h"
#include "scripting/tokens.h"

namespace bag {

using com::Variant;

// ---------------------------------------------------------------- the bag

com::HRESULT PropertyBag::ReadProperty(const std::string& key, const Variant& default_value, Variant* out)
{
    // A null out gives E_POINTER and writes nothing.
    if (!out)
        return com::E_POINTER;
    // A missing key yields default_value, while a key stored as Empty returns that Empty rather
    // than the default.
    const Variant* stored = find(key);
    *out = stored ? *stored : default_value;
    return com::S_OK;
}

// default_value is ignored, so a value equal to its default is still stored and reading it back
// never depends on the reader's default.
com::HRESULT PropertyBag::WriteProperty(const std::string& key, const Variant& value,
                                        const Variant& /*default_value*/)
{
    set(key, value);
    return com::S_OK;
}

void PropertyBag::set(const std::string& key, Variant value, int line)
{
    // try_emplace adds an index entry only for a new key, pointing at the slot the entry is about
    // to take (entries_.size()). For a known key it returns the old slot, whose value and line are
    // replaced in place, so the order of first writing is kept.
    auto [at, added] = index_.try_emplace(key, entries_.size());
    if (!added) {
        entries_[at->second].second = std::move(value);
        lines_[at->second] = line;
        return;
    }
    // If either push throws, lines_ is cut back to entries_.size() and the index entry removed, so
    // the three containers stay the same size and the index never points past the end (e.g. lines_
    // grew but emplace_back threw: the extra line is dropped).
    try {
        lines_.push_back(line);
        entries_.emplace_back(key, std::move(value));
    } catch (...) {
        lines_.resize(entries_.size());
        index_.erase(at);
        throw;
    }
}

// parse reserves one slot per text line, so the containers do not regrow while a file is read.
void PropertyBag::reserve(std::size_t entries)
{
    entries_.reserve(entries);
    lines_.reserve(entries);
    index_.reserve(entries);
}

int PropertyBag::line_of(const std::string& key) const
{
    auto at = index_.find(key);
    return at == index_.end() ? 0 : lines_[at->second];
}

const Variant* PropertyBag::find(const std::string& key) const
{
    auto at = index_.find(key);
    // The pointer goes into entries_ and can be invalidated by a later set that adds a key, since
    // the vector may reallocate.
    return at == index_.end() ? nullptr : &entries_[at->second].second;
}

// ---------------------------------------------------------------- writing

namespace {

// Escapes exactly the five characters Reader::text reads back; every other byte, other control
// bytes included, is copied as is. Example: a"b becomes "a\"b".
std::string quoted(const std::string& text)
{
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
    return out + "\"";
}

// The shortest decimal form that reads back to the same value.
template <class T>
std::string number(T v)
{
    // Without a precision, to_chars gives the shortest form for the argument's own type, so a
    // float 0.1f writes "0.1" rather than its longer double expansion.
    char buf[64];
    auto result = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, result.ptr);
}

// One overload per Variant alternative; format_value calls the one chosen by type().
struct ValueText {
    std::string operator()(std::monostate) const { return ""; }
    std::string operator()(std::int16_t v) const { return std::to_string(v); }
    std::string operator()(std::int32_t v) const { return std::to_string(v); }
    std::string operator()(bool v) const { return v ? "True" : "False"; }
    std::string operator()(float v) const { return number(v); }
    std::string operator()(double v) const { return number(v); }
    std::string operator()(const std::string& v) const { return quoted(v); }
    std::string operator()(const com::Font& f) const
    {
        // The quoted name, then six space-separated fields in the order read_value reads them. A
        // default Font gives "MS Sans Serif" 8.25 400 0 0 0 0, with the name in quotes.
        return quoted(f.name) + " " + number(f.size) + " " + std::to_string(f.weight) + " " +
               std::to_string(f.charset) + " " + (f.italic ? "1" : "0") + " " + (f.underline ? "1" : "0") + " " +
               (f.strikethrough ? "1" : "0");
    }
    std::string operator()(com::Colour c) const
    {
        char buf[16];
        // Upper-case hex with no leading zeros, e.g. 0xFF gives &HFF; eight digits at most, which
        // fits the buffer.
        std::snprintf(buf, sizeof buf, "&H%X", c.value);
        return buf;
    }
};

} // namespace

std::string format_value(const Variant& value)
{
    std::string type = Variant::type_name(value.type());
    std::string text;
    switch (value.type()) {
    case Variant::Type::Empty:
        // Empty is written as its type name alone, with no trailing blank; read_value reads no
        // word after it.
        return type;
    case Variant::Type::Integer:
        text = ValueText{}(*value.get_if<std::int16_t>());
        break;
    case Variant::Type::Long:
        text = ValueText{}(*value.get_if<std::int32_t>());
        break;
    case Variant::Type::Boolean:
        text = ValueText{}(*value.get_if<bool>());
        break;
    case Variant::Type::Single:
        text = ValueText{}(*value.get_if<float>());
        break;
    case Variant::Type::Double:
        text = ValueText{}(*value.get_if<double>());
        break;
    case Variant::Type::Text:
        text = ValueText{}(*value.get_if<std::string>());
        break;
    case Variant::Type::Font:
        text = ValueText{}(*value.get_if<com::Font>());
        break;
    case Variant::Type::Colour:
        text = ValueText{}(*value.get_if<com::Colour>());
        break;
    }
    // e.g. a Long 7 gives "Long 7".
    return type + " " + text;
}

std::string format(const PropertyBag& bag)
{
    std::string out;
    // Entries go out in first-written order; comment and blank lines from a parsed file are not
    // kept, so they do not come back.
    for (auto& [key, value] : bag.entries())
        out += key + " = " + format_value(value) + "\n";
    return out;
}

// ---------------------------------------------------------------- reading

namespace {

// Reads one value's text left to right; every fault throws BagError with a
// message that parse prefixes with the line.
class Reader {
public:
    // The Reader holds only a view, so the text must outlive it; i_ only moves forward.
    explicit Reader(std::string_view text) : s_(text) {}

    void blanks()
    {
        while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t'))
            ++i_;
    }
    bool at_end()
    {
        blanks();
        return i_ == s_.size();
    }
    std::string_view word()
    {
        blanks();
        std::size_t start = i_;
        while (i_ < s_.size() && s_[i_] != ' ' && s_[i_] != '\t')
            ++i_;
        if (start == i_)
            throw BagError("a value is missing");
        return s_.substr(start, i_ - start);
    }
    std::string text()
    {
        blanks();
        // A backslash as the last character leaves the loop and is reported as an unclosed text.
        if (i_ == s_.size() || s_[i_] != '"')
            throw BagError("a quoted text is expected");
        std::string out;
        for (++i_; i_ < s_.size(); ++i_) {
            char c = s_[i_];
            if (c == '"') {
                ++i_;
                return out;
            }
            if (c == '\\') {
                if (++i_ == s_.size())
                    break;
                switch (s_[i_]) {
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'r':
                    out += '\r';
                    break;
                default:
                    throw BagError("unknown escape \\" + std::string(1, s_[i_]));
                }
            } else {
                out += c;
            }
        }
        throw BagError("the quoted text is not closed");
    }
    long long integer(long long low, long long high)
    {
        std::string w(word());
        errno = 0;
        char* end = nullptr;
        // The character filter allows only signs and digits, and at least one digit is required.
        // The end check rejects words strtoll stops inside, e.g. "1-2" stops at "-". ERANGE or a
        // value outside [low, high] is reported as out of range, e.g. "40000" for Integer.
        long long v = std::strtoll(w.c_str(), &end, 10);
        if (end != w.c_str() + w.size() || w.find_first_of("0123456789") == std::string::npos ||
            w.find_first_not_of("+-0123456789") != std::string::npos)
            throw BagError("\"" + w + "\" is not an integer");
        if (errno == ERANGE || v < low || v > high)
            throw BagError("\"" + w + "\" is out of range");
        return v;
    }
    double real(double limit)
    {
        std::string w(word());
        // The filter keeps decimal_number from accepting inf, nan or hex forms. A finite result
        // above limit is also rejected, e.g. "1e39" as a Single: it is a finite double but above
        // the float maximum.
        if (w.find_first_not_of("+-.0123456789eE") != std::string::npos ||
            w.find_first_of("0123456789") == std::string::npos)
            throw BagError("\"" + w + "\" is not a number");
        std::optional<double> v = com::decimal_number(w);
        if (!v)
            throw BagError("\"" + w + "\" is not a number");
        if (!std::isfinite(*v) || std::fabs(*v) > limit)
            throw BagError("\"" + w + "\" is out of range");
        return *v;
    }
    bool flag()
    {
        // Only the exact words 0 and 1 are accepted.
        std::string_view w = word();
        if (w == "0")
            return false;
        if (w == "1")
            return true;
        throw BagError("\"" + std::string(w) + "\" is not 0 or 1");
    }

private:
    std::string_view s_;
    std::size_t i_ = 0;
};

Variant read_value(Reader& r)
{
    // The first word names the type, case-sensitively; the fields follow in the order ValueText
    // writes them.
    std::string_view type = r.word();
    if (type == "Empty")
        return Variant();
    if (type == "Integer")
        return Variant(static_cast<std::int16_t>(r.integer(-32768, 32767)));
    if (type == "Long")
        return Variant(static_cast<std::int32_t>(r.integer(-2147483648LL, 2147483647LL)));
    if (type == "Boolean") {
        std::string_view w = r.word();
        if (w == "True" || w == "False")
            return Variant(w == "True");
        throw BagError("\"" + std::string(w) + "\" is not True or False");
    }
    if (type == "Single")
        return Variant(static_cast<float>(r.real(std::numeric_limits<float>::max())));
    if (type == "Double")
        return Variant(r.real(std::numeric_limits<double>::max()));
    if (type == "Text")
        return Variant(r.text());
    if (type == "Font") {
        com::Font f;
        f.name = r.text();
        f.size = r.real(std::numeric_limits<double>::max());
        f.weight = static_cast<std::int16_t>(r.integer(-32768, 32767));
        f.charset = static_cast<std::int16_t>(r.integer(-32768, 32767));
        f.italic = r.flag();
        f.underline = r.flag();
        f.strikethrough = r.flag();
        // The same ranges a control applies to a font, so a file never loads a font a control
        // would refuse.
        if (std::string fault = com::font_fault(f); !fault.empty())
            throw BagError(fault);
        return Variant(f);
    }
    if (type == "Colour") {
        std::string w(r.word());
        // Two to eight hex digits after &H means strtoul's result fits in 32 bits, e.g. &H8000000F
        // reads as 0x8000000F. The prefix must be upper case, though the digits may be either
        // case.
        if (w.size() < 3 || w.size() > 10 || w.compare(0, 2, "&H") != 0 ||
            w.find_first_not_of("0123456789abcdefABCDEF", 2) != std::string::npos)
            throw BagError("\"" + w + "\" is not a colour (&H and 1 to 8 hex digits)");
        return Variant(com::Colour{static_cast<std::uint32_t>(std::strtoul(w.c_str() + 2, nullptr, 16))});
    }
    throw BagError("unknown type \"" + std::string(type) + "\"");
}

bool valid_key(std::string_view key)
{
    // A tab at either end is already a control byte, so only space needs checking here. "=" is
    // refused because parse splits at the first one. Bytes 0x80 and above pass, so UTF-8 keys are
    // allowed.
    if (key.empty() || key.front() == ' ' || key.back() == ' ')
        return false;
    for (unsigned char c : key)
        if (c < 0x20 || c == 0x7F || c == '=')
            return false;
    return true;
}

} // namespace

Variant parse_value(std::string_view text)
{
    Reader r(text);
    Variant v = read_value(r);
    // Trailing blanks are allowed; any other text after the value fails.
    if (!r.at_end())
        throw BagError("unexpected text after the value");
    return v;
}

PropertyBag parse(std::string_view text)
{
    const std::vector<std::string_view> lines = scripting::text_lines(text);
    PropertyBag bag;
    bag.reserve(lines.size());
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const std::string_view line = lines[index];
        // Line numbers count from 1 over every line text_lines yields, skipped ones included.
        const int line_number = static_cast<int>(index) + 1;
        std::size_t first = line.find_first_not_of(" \t");
        // # starts a comment only as the first non-blank character.
        if (first == std::string_view::npos || line[first] == '#')
            continue;
        try {
            // Splitting at the first "=" lets a value, such as a quoted Text, hold "=" while a key
            // cannot.
            std::size_t eq = line.find('=');
            if (eq == std::string_view::npos)
                throw BagError("\"Key = Type value\" is expected");
            std::string_view key = line.substr(0, eq);
            while (!key.empty() && (key.back() == ' ' || key.back() == '\t'))
                key.remove_suffix(1);
            // first is at most eq, and min keeps the cut inside key when the line is only blanks
            // before "=".
            key.remove_prefix(std::min(first, key.size()));
            if (!valid_key(key))
                throw BagError("the key is empty or holds a control character");
            std::string name(key);
            // A repeated key fails the whole file instead of replacing the earlier value as set
            // would.
            if (bag.find(name))
                throw BagError("the key \"" + name + "\" comes twice");
            bag.set(name, parse_value(line.substr(eq + 1)), line_number);
        } catch (const BagError& e) {
            // Only BagError gets the "line N: " prefix; other exceptions pass through unchanged.
            throw BagError("line " + std::to_string(line_number) + ": " + e.what());
        }
    }
    return bag;
}

PropertyBag read(const std::filesystem::path& file)
{
    std::string text;
    try {
        text = atomic::read_file(file);
    } catch (const std::runtime_error& e) {
        throw BagError(e.what());
    }
    try {
        return parse(text);
    } catch (const BagError& e) {
        // Messages end up as "path: line N: ...".
        throw BagError(file.string() + ": " + e.what());
    }
}

void write(const std::filesystem::path& file, const PropertyBag& bag)
{
    // Keys are checked before the file is touched, so a bad key leaves the old file in place.
    for (auto& [key, value] : bag.entries())
        if (!valid_key(key))
            throw BagError("the key \"" + key + "\" cannot be written");
    try {
        atomic::replace_file(file, format(bag));
    } catch (const std::exception& e) {
        throw BagError(e.what());
    }
}

} // namespace bag
