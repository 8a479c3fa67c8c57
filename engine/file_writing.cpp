/*
 * Writes bytes to a POSIX descriptor or a whole file, and reports a failure through return values
 * rather than exceptions.
 */
#include "engine/file_writing.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace eng {

bool write_all(int fd, std::string_view bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        // After a short write `done` has moved on, and the next call starts at the first byte not
        // yet taken.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

std::string write_whole_file(const std::string& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return path + ": " + std::strerror(errno);
    const bool written = write_all(fd, bytes);
    // close() may change errno, so the write's own reason is kept first.
    const int write_errno = errno;
    const bool closed = ::close(fd) == 0;
    if (!written) return path + ": " + std::strerror(write_errno);
    if (!closed) return path + ": " + std::strerror(errno);
    return "";
}

}  // namespace eng
