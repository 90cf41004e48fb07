#include "usercontrol/atomic_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <stdexcept>
#include <sys/stat.h>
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

namespace {

// A descriptor closed with the object.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now; false when closing reports a failure (a write that did not reach the disk).
    bool close()
    {
        int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

[[noreturn]] void fail(const std::filesystem::path& file, const std::string& what, int error)
{
    throw std::runtime_error(file.string() + ": " + what + ": " + std::strerror(error));
}

const char* kind_of(mode_t mode)
{
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    if (S_ISSOCK(mode))
        return "a socket";
    return "not a regular file";
}

bool write_all(int fd, const std::string& text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Rewrites the regular file `file` (whose status is `was`) where it is.
void rewrite_in_place(const std::filesystem::path& file, const struct stat& was, const std::string& text)
{
    // No link is followed and no FIFO waits for a reader: whatever has taken
    // the file's place since it was looked at is refused, not written.
    Descriptor fd(::open(file.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0)
        fail(file, "cannot be opened for writing", errno);
    struct stat now {};
    if (::fstat(fd.get(), &now) != 0)
        fail(file, "cannot be examined", errno);
    if (!S_ISREG(now.st_mode) || now.st_dev != was.st_dev || now.st_ino != was.st_ino)
        throw std::runtime_error(file.string() + ": changed while it was being saved; nothing was written");
    // The room first: a full disk fails here, with the file as it was. A file
    // system that cannot reserve room is written all the same.
    if (!text.empty() && ::fallocate(fd.get(), FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(text.size())) != 0 &&
        errno != EOPNOTSUPP && errno != ENOSYS)
        fail(file, "has no room for the text", errno);
    if (!write_all(fd.get(), text) || ::ftruncate(fd.get(), static_cast<off_t>(text.size())) != 0 ||
        ::fsync(fd.get()) != 0 || !fd.close())
        fail(file, "cannot be written", errno);
}

// A temporary file beside `file`, made new with the given mode (the umask
// applies); its name in `name`.
int make_temporary(const std::filesystem::path& file, mode_t mode, std::string& name)
{
    std::random_device seed;
    std::mt19937_64 random(seed() ^ (static_cast<std::uint64_t>(::getpid()) << 32));
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, ".tmp.%012llx",
                      static_cast<unsigned long long>(random() & 0xFFFFFFFFFFFFull));
        name = file.string() + suffix;
        int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

} // namespace

void replace_file(const std::filesystem::path& link, const std::string& text)
{
    const std::filesystem::path file = follow_links(link);
    struct stat was {};
    const bool exists = ::lstat(file.c_str(), &was) == 0;
    if (!exists && errno != ENOENT)
        fail(file, "cannot be examined", errno);
    if (exists && !S_ISREG(was.st_mode))
        throw std::runtime_error(file.string() + ": is " + std::string(kind_of(was.st_mode)) +
                                 ", not a regular file; nothing was written");
    // Renaming a new file over one with other hard links would part it from them.
    if (exists && was.st_nlink > 1)
        return rewrite_in_place(file, was, text);

    std::string temp;
    Descriptor fd(make_temporary(file, exists ? 0600 : 0666, temp));
    if (fd.get() < 0)
        fail(file, "cannot create a temporary file", errno);
    auto discard = [&](const std::string& what) {
        int error = errno;
        ::unlink(temp.c_str());
        fail(file, what, error);
    };
    if (exists) {
        // The owner and group first: changing them clears the set-id bits
        // that the mode then puts back.
        if (::fchown(fd.get(), was.st_uid, was.st_gid) != 0) {
            if (errno != EPERM)
                discard("cannot give the new file its owner");
            ::unlink(temp.c_str());
            return rewrite_in_place(file, was, text);
        }
        if (::fchmod(fd.get(), was.st_mode & 07777) != 0)
            discard("cannot give the new file its mode");
    }
    if (!write_all(fd.get(), text) || ::fsync(fd.get()) != 0 || !fd.close())
        discard("cannot be written");
    if (std::rename(temp.c_str(), file.c_str()) != 0)
        discard("cannot be replaced");
}

} // namespace atomic
