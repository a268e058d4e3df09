// Waits for files to be saved, for tools/solve --watch: watches each
// FOLDER given (any file in it) and each FILE given (that file alone),
// prints `watching` once it does, then a line for each burst of saves:
// the files saved in it, as `FOLDER/NAME` or as FILE was given, joined by
// ", ". It watches folders, never a file itself, so that an editor that
// saves by writing a new file and renaming it over the old one is seen
// as a save of that file. It ends when what reads it goes away, with
// status 0.
//
// Usage: watch_files PATH...   (a folder: any of its files; a file: that one)
#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "runner/editors_files.hpp"

namespace {

using Clock = std::chrono::steady_clock;

// An editor's save is a few events within milliseconds (a probe file, a
// backup, the new file, a rename): a burst ends when none follows for
// this long, and is cut at the longest so that a steady stream of changes
// still gets its builds.
constexpr std::chrono::milliseconds quiet{40};
constexpr std::chrono::milliseconds longestBurst{150};

// What the user saves a file by: writing it in place, renaming a new one
// over it, touching it, or removing it.
constexpr std::uint32_t saves =
    IN_CLOSE_WRITE | IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE | IN_ATTRIB;

// One watched folder: every file in it, or only the files named.
struct Folder {
    std::string shownAs;                       // the folder as given, for FOLDER/NAME
    bool everyFile = false;                    // the folder itself was given
    std::map<std::string, std::string> files;  // each FILE given in it: its name, and as given
};

bool isFolder(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// The folder that holds `file`, and the file's name in it.
std::pair<std::string, std::string> folderAndName(const std::string& file) {
    const std::size_t slash = file.rfind('/');
    if (slash == std::string::npos) return {".", file};
    return {slash == 0 ? "/" : file.substr(0, slash), file.substr(slash + 1)};
}

// The file that an event of `folder` names, as it is shown, or "" where it
// is not one watched.
std::string savedFile(const Folder& folder, const std::string& name) {
    if (isEditorsOwnFile(name)) return "";
    if (folder.everyFile) return folder.shownAs + "/" + name;
    const auto given = folder.files.find(name);
    return given == folder.files.end() ? "" : given->second;
}

// The files a burst saved, each once, in the order first saved; and those
// of them written in it, which may be a tool's temporary file (sed -i
// writes sedXXXXXX and renames it over the file it edits).
struct Burst {
    std::vector<std::string> saved;
    std::set<std::string> written;
};

// Reads the events waiting on `watcher` and adds the files they save to
// `burst`. False where the watcher cannot be read.
bool readEvents(int watcher, const std::map<int, Folder>& folders, Burst& burst) {
    alignas(inotify_event) char buffer[65536];
    const ssize_t got = ::read(watcher, buffer, sizeof buffer);
    if (got < 0) return errno == EINTR || errno == EAGAIN;
    for (std::size_t at = 0; at < static_cast<std::size_t>(got);) {
        inotify_event event{};
        std::memcpy(&event, buffer + at, sizeof event);
        const std::string name(buffer + at + sizeof event);
        at += sizeof event + event.len;
        const auto folder = folders.find(event.wd);
        if (event.len == 0 || (event.mask & IN_ISDIR) != 0 || folder == folders.end()) continue;
        const std::string shown = savedFile(folder->second, name);
        if (shown.empty()) continue;
        if (std::find(burst.saved.begin(), burst.saved.end(), shown) == burst.saved.end()) {
            burst.saved.push_back(shown);
        }
        if ((event.mask & IN_CLOSE_WRITE) != 0) burst.written.insert(shown);
    }
    return true;
}

// Waits up to `wait` (none: for ever) for `watcher` to have events: false
// where none came, or where what reads standard output has gone away, so
// that a watch left behind does not wait for ever.
bool eventsWithin(int watcher, std::optional<std::chrono::milliseconds> wait) {
    pollfd ready[] = {{watcher, POLLIN, 0}, {STDOUT_FILENO, 0, 0}};
    const int count = ::poll(ready, 2, wait ? static_cast<int>(wait->count()) : -1);
    if (count < 0) return errno == EINTR;
    return count > 0 && (ready[1].revents & (POLLERR | POLLHUP)) == 0;
}

// The files that the next burst of saves saves, once it is over, but
// those written and gone again within it, which were temporary; none
// where the watch ends.
std::optional<std::vector<std::string>> nextBurst(int watcher,
                                                  const std::map<int, Folder>& folders) {
    for (;;) {
        Burst burst;
        while (burst.saved.empty()) {
            if (!eventsWithin(watcher, std::nullopt) || !readEvents(watcher, folders, burst)) {
                return std::nullopt;
            }
        }
        const Clock::time_point start = Clock::now();
        while (Clock::now() - start < longestBurst && eventsWithin(watcher, quiet)) {
            if (!readEvents(watcher, folders, burst)) break;
        }
        std::vector<std::string> saved;
        for (std::string& file : burst.saved) {
            struct stat status {};
            if (burst.written.contains(file) && ::stat(file.c_str(), &status) != 0) continue;
            saved.push_back(std::move(file));
        }
        if (!saved.empty()) return saved;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr
            << "usage: watch_files PATH...   (a folder: any of its files; a file: that one)\n";
        return 1;
    }
    const int watcher = ::inotify_init1(IN_CLOEXEC);
    if (watcher < 0) {
        std::cerr << "watch_files: inotify: " << std::strerror(errno) << '\n';
        return 1;
    }
    std::map<int, Folder> folders;
    for (int i = 1; i < argc; ++i) {
        const std::string path = argv[i];
        const bool wholeFolder = isFolder(path);
        const auto [folder, name] =
            wholeFolder ? std::pair{path, std::string()} : folderAndName(path);
        const int watch = ::inotify_add_watch(watcher, folder.c_str(), saves | IN_ONLYDIR);
        if (watch < 0) {
            std::cerr << "watch_files: cannot watch " << folder << ": " << std::strerror(errno)
                      << '\n';
            return 1;
        }
        Folder& watched = folders[watch];
        if (wholeFolder) {
            watched.shownAs = folder;
            watched.everyFile = true;
        } else {
            watched.files.emplace(name, path);
        }
    }
    std::cout << "watching" << std::endl;
    for (;;) {
        const std::optional<std::vector<std::string>> saved = nextBurst(watcher, folders);
        if (!saved) return 0;
        std::string line;
        for (const std::string& file : *saved) line.append(line.empty() ? "" : ", ").append(file);
        std::cout << line << std::endl;
        if (!std::cout) return 0;
    }
}
