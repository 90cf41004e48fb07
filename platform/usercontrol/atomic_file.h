// Replacing a file in one step: the text goes to a temporary file in the same
// folder, which is flushed and then renamed over the file. A path that is a
// symbolic link replaces the file the link points to; the link stays.
//
// Only a regular file is replaced: a folder, a FIFO, a device or a socket at
// the path is refused and left as it is. The new file keeps the old one's
// mode, owner and group; a file made new gets the mode the user's umask gives.
// A file with other hard links, or one whose owner or group this user cannot
// give the new file, is rewritten where it is (its links, owner and mode
// stay): where the file system can reserve it, the room for the text is
// taken first, so that a full disk fails before a byte of the file changes.
#pragma once

#include <filesystem>
#include <string>

namespace atomic {

// Throws std::runtime_error when the file cannot be written; the file is then
// as it was.
void replace_file(const std::filesystem::path& file, const std::string& text);

// The file a path names once its symbolic links are followed, whether that
// file exists or not (a link may point to a file yet to be made). Throws
// std::runtime_error on a loop of links.
std::filesystem::path follow_links(const std::filesystem::path& file);

} // namespace atomic
