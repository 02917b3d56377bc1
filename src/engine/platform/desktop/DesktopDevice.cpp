/*
 * Provides phone services through the desktop: environment variables, the proc file system, SDL
 * and `xdg-open`. Opening a target starts a child process and returns at once; `update` later
 * collects its exit status and turns a failure into a toast.
 */
#include "engine/platform/desktop/DesktopDevice.h"

#include "engine/core/Log.h"
#include "engine/platform/desktop/SystemTexts.h"

#include <SDL.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <sstream>

namespace vesper {
namespace {

constexpr std::chrono::milliseconds shortToast(2000);
constexpr std::chrono::milliseconds longToast(3500);

LanguageType languageOfUser() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        // The first variable that is not empty decides, even when its language is unknown.
        if (locale && *locale) return languageOfLocale(locale);
    }
    return LanguageType::Unknown;
}

}  // namespace

DesktopDevice::DesktopDevice(std::string assetsFolder)
    : _assetsFolder(std::move(assetsFolder)),
      _language(languageOfUser()),
      _memoryStatus(::open("/proc/self/statm", O_RDONLY | O_CLOEXEC)) {}

MemoryUse DesktopDevice::memoryUse() const {
    std::array<char, 128> line{};
    // Reading at offset 0 gives fresh figures from the same open file. The byte left over keeps
    // the text zero-terminated.
    if (::pread(_memoryStatus.get(), line.data(), line.size() - 1, 0) <= 0) return {};

    std::size_t reserved = 0, resident = 0, fileBacked = 0;
    std::istringstream(line.data()) >> reserved >> resident >> fileBacked;
    const auto pageSize = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    // The figures are in pages: with 5000 resident, 2000 of them file-backed, and pages of 4096
    // bytes, the heap is 12,288,000 bytes.
    return {.heap = (resident - fileBacked) * pageSize, .mapped = fileBacked * pageSize};
}

void DesktopDevice::showToast(const std::string& text, bool isLong) {
    _toast = text;
    _toastEnd = std::chrono::steady_clock::now() + (isLong ? longToast : shortToast);
}

void DesktopDevice::share(const std::string& /*text*/, const std::string& link, const std::string& imagePath) {
    // A picture takes precedence over the link, and the text is not used.
    open(imagePath.empty() ? link : imagePath);
}

void DesktopDevice::copyToClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) logWarning("Cannot use the clipboard: {}", SDL_GetError());
}

void DesktopDevice::update() {
    if (std::chrono::steady_clock::now() >= _toastEnd) _toast.clear();
    std::erase_if(_openers, [this](const Opener& opener) {
        int status = 0;
        // 0 means that the opener is still running. Any other answer ends the entry, and a
        // finished process is thereby reaped.
        if (::waitpid(opener.process, &status, WNOHANG) == 0) return false;
        if (status != 0) reportUnopened(opener.target);
        return true;
    });
}

// Taken by value because the argument array needs writable characters.
void DesktopDevice::open(std::string target) {
    std::string program = "xdg-open";
    char* const arguments[] = {program.data(), target.data(), nullptr};
    // The opener would read a leading hyphen as an option.
    const bool isOption = target.starts_with('-');
    pid_t process = 0;
    if (target.empty() || isOption ||
        ::posix_spawnp(&process, arguments[0], nullptr, nullptr, arguments, environ) != 0) {
        reportUnopened(target);
        return;
    }
    _openers.push_back({process, std::move(target)});
}

void DesktopDevice::reportUnopened(const std::string& target) {
    showToast(SystemTexts::in(_language).cannotOpen + ("\n" + target), true);
}

}  // namespace vesper
