#include "usercontrol/atomic_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <stdexcept>
#include <unistd.h>

namespace atomic {

std::filesystem::path follow_links(const std::filesystem::path& file)
{
    std::filesystem::path path = file;
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, ec)))
            return path;
        std::filesystem::path target = std::filesystem::read_symlink(path, ec);
        if (ec)
            throw std::runtime_error(path.string() + ": the link cannot be read: " + ec.message());
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    throw std::runtime_error(file.string() + ": too many levels of symbolic links");
}

void replace_file(const std::filesystem::path& link, const std::string& text)
{
    const std::filesystem::path file = follow_links(link);
    auto fail = [&](const std::string& what) {
        throw std::runtime_error(file.string() + ": " + what + ": " + std::strerror(errno));
    };
    std::string temp = file.string() + ".tmp.XXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0)
        fail("cannot create a temporary file");
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ::close(fd);
            ::unlink(temp.c_str());
            fail("cannot write");
        }
        done += static_cast<std::size_t>(n);
    }
    ::fchmod(fd, 0644);
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        ::unlink(temp.c_str());
        fail("cannot write");
    }
    if (std::rename(temp.c_str(), file.c_str()) != 0) {
        ::unlink(temp.c_str());
        fail("cannot replace");
    }
}

} // namespace atomic
