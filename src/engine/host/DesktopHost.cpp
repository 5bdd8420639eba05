#include "engine/host/DesktopHost.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <ranges>
#include <stdexcept>

#include <SDL.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <malloc.h>
#include <sys/file.h>
#include <sys/utsname.h>
#include <unistd.h>

#include "engine/core/AtomicFile.h"
#include "engine/core/Logger.h"
#include "engine/core/SetAside.h"
#include "engine/json/Json.h"
#include "engine/text/Url.h"

namespace {

template <class T>
using SdlOwned = std::unique_ptr<T, decltype(&SDL_free)>;

/// The C library raises the size from which a block gets pages of its own each time that such a block is freed, and
/// then puts the next large passing buffers (a screenshot, a picture being decoded) in the heap, which long play
/// leaves in pieces that are never given back. A fixed size returns each of them when it goes.
/// Fixing it also fixes the free space kept at the top of the heap, which the driver's buffers of each draw pass
/// through: at the library's 128 KB every frame would give them back and fault them in again.
void ReturnLargeBlocks() {
#ifdef __GLIBC__
    constexpr int kOwnPagesFrom = 128 * 1024;
    constexpr int kKeptAtTheTop = 8 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
    mallopt(M_TRIM_THRESHOLD, kKeptAtTheTop);
#endif
}

/// SDL's message box keeps each line whole, however wide the screen.
std::string WrappedForABox(std::string_view text) {
    constexpr size_t kWidest = 80;
    std::string wrapped;
    size_t lineLength = 0;
    for (const auto piece : text | std::views::split(' ')) {
        const std::string_view word(piece.begin(), piece.end());
        if (lineLength > 0) {
            const bool fits = lineLength + 1 + word.size() <= kWidest;
            wrapped += fits ? ' ' : '\n';
            lineLength = fits ? lineLength + 1 : 0;
        }
        wrapped += word;
        lineLength += word.size();
    }
    return wrapped;
}

}  // namespace

DesktopHost::DesktopHost(std::string dataFolder, DeviceInfo device)
    : _device(std::move(device)), _dataFolder(std::filesystem::absolute(std::move(dataFolder))) {
    ReturnLargeBlocks();
    LockDataFolder();
    ProveWritable();
    LoadPreferences();
}

DesktopHost::~DesktopHost() { close(_lock); }

std::string DesktopHost::DefaultDataFolder() {
    // SDL takes XDG_DATA_HOME as it stands, where the XDG rule is to ignore a relative one.
    if (const char* base = std::getenv("XDG_DATA_HOME"); base && !std::filesystem::path(base).is_absolute())
        unsetenv("XDG_DATA_HOME");
    const SdlOwned<char> folder(SDL_GetPrefPath("", "pimlo"), SDL_free);
    if (!folder) throw std::runtime_error("Cannot create a data folder in your home. Name one with --data-dir.");
    return std::filesystem::path(folder.get()).parent_path();
}

DeviceInfo DesktopHost::ThisDevice() {
    utsname system{};
    uname(&system);
    DeviceInfo device{.Model = fmt::format("Desktop {}", system.machine),
                      .Name = system.nodename,
                      .OperatingSystem = fmt::format("{} {}", system.sysname, system.release)};
    const SdlOwned<SDL_Locale> locales(SDL_GetPreferredLocales(), SDL_free);
    if (locales && locales->language) device.Language = locales->language;
    return device;
}

void DesktopHost::ShowMessageBox(const std::string& title, const std::string& message) {
    // Its failure is no news: whoever calls it has said the same elsewhere.
    static_cast<void>(
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), WrappedForABox(message).c_str(), nullptr));
}

// The lock is on the folder itself and ends with the process, so a crash leaves nothing stale behind.
void DesktopHost::LockDataFolder() {
    std::error_code error;
    std::filesystem::create_directories(_dataFolder, error);
    if (!error) _lock = open(_dataFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_lock < 0) {
        throw std::runtime_error(fmt::format("Cannot use the data folder {} ({}). Name another with --data-dir.",
                                             _dataFolder, error ? error.message() : std::strerror(errno)));
    }
    if (flock(_lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_lock);
        throw std::runtime_error(fmt::format(
            "Another copy of the game is using {}. Close it, or name another folder with --data-dir.", _dataFolder));
    }
}

// Said at launch, since otherwise the game would play on and lose every save with no more than a log line.
void DesktopHost::ProveWritable() {
    std::string probe = _dataFolder + "/.writable.XXXXXX";
    const int file = mkstemp(probe.data());
    if (file >= 0) {
        close(file);
        unlink(probe.c_str());
        return;
    }
    const int error = errno;
    close(_lock);
    throw std::runtime_error(fmt::format("Cannot write to the data folder {} ({}). Name another with --data-dir.",
                                         _dataFolder, std::strerror(error)));
}

// Kept as the saves are: a file that can't be read is moved aside for whoever recovers what it held, never written
// over.
void DesktopHost::LoadPreferences() {
    const std::string path = PreferencesPath();
    std::error_code ignored;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, ignored))) return;
    std::string fault = "it can't be opened";
    if (const auto text = ReadFile(path)) {
        try {
            _preferences = FromJson<decltype(_preferences)>(*text);
            return;
        } catch (const JsonError& error) {
            fault = error.what();
        }
    }
    try {
        _unreadablePreferences = SetAside(path);
    } catch (const std::system_error&) {
    }
    if (_unreadablePreferences) {
        Logger::Warning(fmt::format("Cannot read {} ({}); it was kept as {}", path, fault, *_unreadablePreferences));
    } else {
        _mayWritePreferences = false;
        Logger::Error(fmt::format("Cannot read {} ({}), nor move it aside; preferences won't be kept", path, fault));
    }
}

std::optional<std::string> DesktopHost::Preference(const std::string& key) const {
    const auto found = _preferences.find(key);
    return found == _preferences.end() ? std::nullopt : std::optional(found->second);
}

void DesktopHost::SetPreference(const std::string& key, const std::string& value) {
    _preferences[key] = value;
    if (!_mayWritePreferences) return;
    try {
        AtomicFile file(PreferencesPath());
        file.Write(ToJson(_preferences));
        file.Commit();
    } catch (const std::system_error& error) {
        Logger::Error(error.what());
    }
}

std::string DesktopHost::Clipboard() const {
    const SdlOwned<char> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void DesktopHost::SetClipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

void DesktopHost::OpenUrl(const std::string& url) {
    if (Url::IsWeb(url) || Url::IsMail(url)) {
        HandOver(url);
    } else {
        Logger::Warning("Refused to open an address that is not http, https or mailto");
    }
}

void DesktopHost::HandOver(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Logger::Warning(fmt::format("Cannot open the address: {}", SDL_GetError()));
}
