// Replacing a file in one step: the text goes to a temporary file in the same
// folder, which is flushed and then renamed over the file. A path that is a
// symbolic link replaces the file the link points to; the link stays.
#pragma once

#include <filesystem>
#include <string>

namespace atomic {

// Throws std::runtime_error when the file cannot be written.
void replace_file(const std::filesystem::path& file, const std::string& text);

// The file a path names once its symbolic links are followed, whether that
// file exists or not (a link may point to a file yet to be made). Throws
// std::runtime_error on a loop of links.
std::filesystem::path follow_links(const std::filesystem::path& file);

} // namespace atomic
