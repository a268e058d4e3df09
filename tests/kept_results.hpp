#pragma once

// What a test program worked out, kept in a file beside it, so that its
// tests, which ctest runs each in a process of its own and side by side,
// work it out once between them. The file is held locked (flock) from
// before it is read until what was worked out is written, so that a test
// that finds nothing waits for the one that is working it out. A record
// is taken only for the key it was written with (the identities of the
// programs it came from), and only whole: a record cut short, as a test
// killed while writing leaves it, is worked out again. A file that cannot
// be opened or locked costs only the sharing, never a test.

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "io/write_all.hpp"
#include "tests/output_of.hpp"

namespace check {

// A file's identity as a build leaves it: a file written again, or
// replaced, is another; "none" where there is no such file.
inline std::string identityOf(const char* path) {
    struct stat status {};
    if (::stat(path, &status) != 0) return "none";
    std::string identity;
    for (const auto field :
         {static_cast<long long>(status.st_dev), static_cast<long long>(status.st_ino),
          static_cast<long long>(status.st_size), static_cast<long long>(status.st_mtim.tv_sec),
          static_cast<long long>(status.st_mtim.tv_nsec)}) {
        identity.append(std::to_string(field)).append(" ");
    }
    return identity;
}

class KeptResults {
public:
    // Waits for the file's lock, opening it first, made where it is not there.
    explicit KeptResults(const std::string& path)
        : fd_(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
        if (fd_ < 0) return;
        int locked = 0;
        while ((locked = ::flock(fd_, LOCK_EX)) != 0 && errno == EINTR) {
        }
        if (locked != 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    KeptResults(const KeptResults&) = delete;
    KeptResults& operator=(const KeptResults&) = delete;
    // Closing the file lets the next test in.
    ~KeptResults() {
        if (fd_ >= 0) ::close(fd_);
    }

    // The file, open and locked, or -1: a child process that may outlive
    // this one closes it, so that the lock does not wait for the child.
    int descriptor() const { return fd_; }

    // What was kept for `key`, where the file holds a whole record of it.
    std::optional<std::string> read(std::string_view key) const {
        if (fd_ < 0) return std::nullopt;
        const std::string contents = contentsOf(fd_);
        std::string_view rest = contents;
        const std::string head = headOf(key);
        if (!rest.starts_with(head)) return std::nullopt;
        rest.remove_prefix(head.size());
        std::size_t size = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), size);
        if (error != std::errc{} || end == rest.data() + rest.size() || *end != '\n') {
            return std::nullopt;
        }
        rest.remove_prefix(static_cast<std::size_t>(end - rest.data()) + 1);
        if (rest.size() != size + trailer.size() || !rest.ends_with(trailer)) return std::nullopt;
        return std::string(rest.substr(0, size));
    }

    // Keeps `body` for `key`, in place of whatever the file held; where
    // it cannot, the file is left to be found wanting.
    void write(std::string_view key, std::string_view body) const {
        if (fd_ < 0 || ::ftruncate(fd_, 0) != 0 || ::lseek(fd_, 0, SEEK_SET) != 0) return;
        std::string record = headOf(key);
        record.append(std::to_string(body.size())).append("\n").append(body).append(trailer);
        (void)io::writeAllReportingBrokenPipe(fd_, record);
    }

private:
    // The format's own version first, so that a file of another format
    // is never read as this one.
    static std::string headOf(std::string_view key) {
        std::string head = "kept results, format 1\n";
        return head.append(std::to_string(key.size())).append("\n").append(key).append("\n");
    }
    static constexpr std::string_view trailer = "\nend of the record\n";

    int fd_;
};

}  // namespace check
