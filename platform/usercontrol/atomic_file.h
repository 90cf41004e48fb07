// Reading and replacing the system's text files (bag files, the registry
// file), whose lines starting with "#" are comments.
//
// Replacing: the text goes to a temporary file in the same folder, which is
// flushed and then renamed over the file. A path that is a symbolic link
// replaces the file the link points to; the link stays.
//
// Only a regular file is replaced: a folder, a FIFO, a device or a socket at
// the path is refused and left as it is, and so is a file this user may not
// write (as cp refuses it). The new file keeps the old one's owner, group,
// mode (set-user-id and set-group-id bits too), access-control list and
// extended attributes; a file made new gets the mode the user's umask gives.
// A file with other hard links, one whose owner, group or attributes this user
// cannot give the new file, or one in a folder this user cannot write, is
// rewritten where it is (its links, owner, attributes and mode stay): where
// the file system can reserve it, the room for the text is taken first, so
// that a full disk fails before a byte of the file changes, and the new text
// comes in one write that covers the old one whole (what is left of the old
// length a comment line), so that a process that dies leaves the old file or
// one that reads as the new. A temporary file left by a save that died is
// removed by the next save of that file.
#pragma once

#include <filesystem>
#include <string>

namespace atomic {

// Throws std::runtime_error when the file cannot be written; the file is then
// as it was.
void replace_file(const std::filesystem::path& file, const std::string& text);

// The whole text of a regular file, symbolic links followed. Anything else (a
// FIFO, a device, a folder, a socket) is refused at once, without waiting or
// reading from it. Throws std::runtime_error naming the file and the fault.
std::string read_file(const std::filesystem::path& file);

// The file a path names once its symbolic links are followed, whether that
// file exists or not (a link may point to a file yet to be made). Throws
// std::runtime_error on a loop of links.
std::filesystem::path follow_links(const std::filesystem::path& file);

} // namespace atomic
