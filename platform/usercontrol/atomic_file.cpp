#include "usercontrol/atomic_file.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <stdexcept>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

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

private:
    int fd_;
};

[[noreturn]] void fail(const std::filesystem::path& file, const std::string& what, int error)
{
    throw std::runtime_error(file.string() + ": " + what + ": " + std::strerror(error));
}

[[noreturn]] void refuse_kind(const std::filesystem::path& file, mode_t mode, const char* outcome)
{
    const char* kind = S_ISDIR(mode)                    ? "a folder"
                       : S_ISFIFO(mode)                 ? "a FIFO"
                       : S_ISCHR(mode) || S_ISBLK(mode) ? "a device"
                       : S_ISSOCK(mode)                 ? "a socket"
                                                        : "of another kind";
    throw std::runtime_error(file.string() + ": is " + kind + ", not a regular file; " + outcome);
}

bool write_all(int fd, const std::string& text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::pwrite(fd, text.data() + done, text.size() - done, static_cast<off_t>(done));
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

// Rewrites the regular file open for writing on `fd` (whose status is `was`)
// where it is.
void rewrite_in_place(const std::filesystem::path& file, int fd, const struct stat& was, const std::string& text)
{
    // The new text, and the rest of the old length as one comment line: the
    // one write turns the old file into one that reads as the new, so no
    // moment shows the new text followed by the old one's tail.
    std::string whole = text;
    const auto old_size = static_cast<std::size_t>(was.st_size);
    if (whole.size() < old_size) {
        if (!whole.empty() && whole.back() != '\n')
            whole += '\n';
        whole += '#';
        if (whole.size() < old_size)
            whole.append(old_size - whole.size(), ' ');
    }
    // The room first: a full disk fails here, with the file as it was. A file
    // system that cannot reserve room is written all the same.
    if (!whole.empty() && ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(whole.size())) != 0 &&
        errno != EOPNOTSUPP && errno != ENOSYS)
        fail(file, "has no room for the text", errno);
    if (!write_all(fd, whole) || ::ftruncate(fd, static_cast<off_t>(text.size())) != 0 || ::fsync(fd) != 0)
        fail(file, "cannot be written", errno);
    // A write by a user other than root clears the set-id bits; the owner puts
    // them back (for anyone else they stay cleared, as the system wants).
    struct stat now {};
    if (::fstat(fd, &now) == 0 && (now.st_mode & 07777) != (was.st_mode & 07777) &&
        ::fchmod(fd, was.st_mode & 07777) == 0)
        ::fsync(fd);
}

// The start of the names of the temporary files beside `file`: its name, cut
// at a character's start where the whole name would pass the folder's limit.
constexpr std::size_t kHexDigits = 12;
constexpr std::string_view kTemporary = ".tmp.";

std::filesystem::path folder_of(const std::filesystem::path& file)
{
    return file.parent_path().empty() ? "." : file.parent_path();
}

std::string temporary_stem(const std::filesystem::path& file)
{
    std::string name = file.filename().string();
    const long limit = ::pathconf(folder_of(file).c_str(), _PC_NAME_MAX);
    const std::size_t longest = limit > 0 ? static_cast<std::size_t>(limit) : NAME_MAX;
    const std::size_t room =
        std::max(longest, kTemporary.size() + kHexDigits + 1) - kTemporary.size() - kHexDigits;
    if (name.size() > room) {
        std::size_t keep = room;
        while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80)
            --keep;
        name.resize(keep);
    }
    return name + std::string(kTemporary);
}

// Removes the temporary files beside `file` that saves which died left: each
// living save holds a lock on its own, so one that can be locked is no
// living save's.
void remove_stale_temporaries(const std::filesystem::path& file)
{
    const std::string stem = temporary_stem(file);
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder_of(file), error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.size() != stem.size() + kHexDigits || !name.starts_with(stem) ||
            name.find_first_not_of("0123456789abcdef", stem.size()) != std::string::npos)
            continue;
        Descriptor fd(::open(it->path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat held {
        }, named{};
        if (fd.get() < 0 || ::fstat(fd.get(), &held) != 0 || !S_ISREG(held.st_mode) ||
            held.st_uid != ::geteuid() || ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0)
            continue;
        if (::lstat(it->path().c_str(), &named) == 0 && named.st_dev == held.st_dev && named.st_ino == held.st_ino)
            ::unlink(it->path().c_str());
    }
}

// A temporary file beside `file`, made new with the given mode (the umask
// applies) and locked for as long as it is open; its name in `name`.
int make_temporary(const std::filesystem::path& file, mode_t mode, std::string& name)
{
    const std::filesystem::path stem = file.parent_path() / temporary_stem(file);
    std::random_device seed;
    std::mt19937_64 random(seed() ^ (static_cast<std::uint64_t>(::getpid()) << 32));
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[kHexDigits + 1];
        std::snprintf(suffix, sizeof suffix, "%012llx",
                      static_cast<unsigned long long>(random() & 0xFFFFFFFFFFFFull));
        name = stem.string() + suffix;
        int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            return fd;
        int locked;
        while ((locked = ::flock(fd, LOCK_EX)) != 0 && errno == EINTR) {}
        // Another save may have taken the file for a dead one's between its
        // making and the lock: the name must still be this file's.
        struct stat held {
        }, named{};
        if (locked == 0 && ::fstat(fd, &held) == 0 && ::lstat(name.c_str(), &named) == 0 &&
            held.st_dev == named.st_dev && held.st_ino == named.st_ino)
            return fd;
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}

// Gives the file open on `to` the extended attributes of the one open on
// `from`, its access-control list among them; false when this user cannot
// read or give one of them.
bool copy_attributes(int from, int to)
{
    ssize_t size = ::flistxattr(from, nullptr, 0);
    if (size < 0)
        return errno == ENOTSUP; // a file system without them: nothing to copy
    std::vector<char> names(static_cast<std::size_t>(size));
    size = ::flistxattr(from, names.data(), names.size());
    if (size < 0)
        return false;
    for (const char* name = names.data(); name < names.data() + size; name += std::strlen(name) + 1) {
        ssize_t length = ::fgetxattr(from, name, nullptr, 0);
        std::vector<char> value(static_cast<std::size_t>(std::max<ssize_t>(length, 0)));
        if (length < 0 || (length = ::fgetxattr(from, name, value.data(), value.size())) < 0 ||
            ::fsetxattr(to, name, value.data(), static_cast<std::size_t>(length), 0) != 0)
            return false;
    }
    return true;
}

} // namespace

std::string read_file(const std::filesystem::path& file)
{
    // Opening does not wait for a FIFO's writer; what is no regular file is
    // then refused before a byte is read.
    Descriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0)
        fail(file, "cannot be opened", errno);
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0)
        fail(file, "cannot be examined", errno);
    if (!S_ISREG(st.st_mode))
        refuse_kind(file, st.st_mode, "it is not read");
    std::string text;
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            fail(file, "cannot be read", errno);
        if (n == 0)
            return text;
        text.append(buffer, static_cast<std::size_t>(n));
    }
}

void replace_file(const std::filesystem::path& link, const std::string& text)
{
    const std::filesystem::path file = follow_links(link);
    struct stat was {};
    const bool exists = ::lstat(file.c_str(), &was) == 0;
    if (!exists && errno != ENOENT)
        fail(file, "cannot be examined", errno);
    if (exists && !S_ISREG(was.st_mode))
        refuse_kind(file, was.st_mode, "nothing was written");
    // A file this user may not write is refused, as cp refuses it: a new file
    // renamed over it would go around its protection. No link is followed and
    // no FIFO waits for a reader: whatever has taken the file's place since it
    // was looked at is refused, not written.
    Descriptor old(exists ? ::open(file.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC) : -1);
    if (exists && old.get() < 0)
        fail(file, "cannot be opened for writing", errno);
    if (exists && (::fstat(old.get(), &was) != 0 || !S_ISREG(was.st_mode)))
        throw std::runtime_error(file.string() + ": changed while it was being saved; nothing was written");
    // Renaming a new file over one with other hard links would part it from them.
    if (exists && was.st_nlink > 1)
        return rewrite_in_place(file, old.get(), was, text);

    std::string temp;
    Descriptor fd(make_temporary(file, exists ? 0600 : 0666, temp));
    if (fd.get() < 0) {
        // A folder this user cannot write: the file itself can still be.
        if (exists && (errno == EACCES || errno == EPERM))
            return rewrite_in_place(file, old.get(), was, text);
        fail(file, "cannot create a temporary file", errno);
    }
    remove_stale_temporaries(file);
    auto discard = [&](const std::string& what) {
        int error = errno;
        ::unlink(temp.c_str());
        fail(file, what, error);
    };
    auto in_place = [&] {
        ::unlink(temp.c_str());
        rewrite_in_place(file, old.get(), was, text);
    };
    // The owner and group first (changing them clears the set-id bits), the
    // mode last (a write by a user other than root clears them too).
    if (exists && ::fchown(fd.get(), was.st_uid, was.st_gid) != 0) {
        if (errno != EPERM)
            discard("cannot give the new file its owner");
        return in_place();
    }
    if (!write_all(fd.get(), text))
        discard("cannot be written");
    if (exists && !copy_attributes(old.get(), fd.get()))
        return in_place();
    if (exists && ::fchmod(fd.get(), was.st_mode & 07777) != 0)
        discard("cannot give the new file its mode");
    // The temporary file stays open, and locked, until it has its place.
    if (::fsync(fd.get()) != 0)
        discard("cannot be written");
    if (std::rename(temp.c_str(), file.c_str()) != 0)
        discard("cannot be replaced");
}

} // namespace atomic
