/*
 * Reads a whole regular file into memory under a size bound and reports success, absence or
 * refusal as a value. ReadFile checks the path, opens it, checks the open descriptor again and
 * then reads in blocks, counting the bytes itself because the size from stat can be out of date.
 * Failures go through Fail, which fills in the reason, while Descriptor closes the file on
 * whichever way out is taken.
 */
#include "engine/util/read_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace engine {
namespace {

// Copying the text can run out of memory; the exception is swallowed so that the result still
// reaches the caller.
FileRead Fail(FileRead result, std::string* reason, const std::string& why) noexcept {
    try {
        if (reason) *reason = why;
    } catch (...) {
    }
    return result;
}

std::string TooLarge(std::size_t maxBytes) {
    return "larger than the limit of " + std::to_string(maxBytes) + " bytes";
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same descriptor number twice.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

FileRead ReadFile(const std::filesystem::path& path, std::string& out, std::string* reason,
                  std::size_t maxBytes) noexcept {
    try {
        // Looked at before opening, so that no device or pipe is ever opened;
        // checked again on the open file in case the path changed between.
        struct stat info {};
        if (::stat(path.c_str(), &info) != 0) {
            const int error = errno;
            return Fail(error == ENOENT ? FileRead::Missing : FileRead::Refused, reason, std::strerror(error));
        }
        if (!S_ISREG(info.st_mode)) return Fail(FileRead::Refused, reason, "not a regular file");
        if (static_cast<std::uintmax_t>(info.st_size) > maxBytes)
            return Fail(FileRead::Refused, reason, TooLarge(maxBytes));

        // Non-blocking, so that a pipe swapped in after the check cannot hold
        // the game; it makes no difference to a regular file.
        Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
        if (fd.Get() < 0) {
            const int error = errno;
            return Fail(error == ENOENT ? FileRead::Missing : FileRead::Refused, reason, std::strerror(error));
        }
        if (::fstat(fd.Get(), &info) != 0) return Fail(FileRead::Refused, reason, std::strerror(errno));
        if (!S_ISREG(info.st_mode)) return Fail(FileRead::Refused, reason, "not a regular file");

        std::string text;
        // The size is only a hint, capped because the file may have grown since the first check;
        // the loop reads to the end whatever it says.
        text.reserve(std::min(static_cast<std::size_t>(info.st_size), maxBytes));
        char buffer[8192];
        for (;;) {
            const ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
            if (n > 0) {
                // Counted before appending: with a limit of 10000, reads of 8192 and then 2000
                // bytes are refused at 10192.
                if (text.size() + static_cast<std::size_t>(n) > maxBytes)
                    return Fail(FileRead::Refused, reason, TooLarge(maxBytes));
                text.append(buffer, static_cast<std::size_t>(n));
            } else if (n == 0) {
                break;
            } else if (errno != EINTR) {
                // An interrupted read (EINTR) matches no branch, so the loop tries again.
                return Fail(FileRead::Refused, reason, std::strerror(errno));
            }
        }
        // Assigned only once the end is reached, which keeps out untouched on failure.
        out = std::move(text);
        return FileRead::Read;
    } catch (const std::exception& e) {
        return Fail(FileRead::Refused, reason, e.what());
    } catch (...) {
        return Fail(FileRead::Refused, reason, "unknown error");
    }
}

}  // namespace engine
