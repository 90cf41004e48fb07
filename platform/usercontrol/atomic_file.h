// Replacing a file in one step: the text goes to a temporary file in the same
// folder, which is flushed and then renamed over the file.
#pragma once

#include <filesystem>
#include <string>

namespace atomic {

// Throws std::runtime_error when the file cannot be written.
void replace_file(const std::filesystem::path& file, const std::string& text);

} // namespace atomic
