#include "usercontrol/atomic_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <stdexcept>
#include <unistd.h>

namespace atomic {

void replace_file(const std::filesystem::path& file, const std::string& text)
{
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
