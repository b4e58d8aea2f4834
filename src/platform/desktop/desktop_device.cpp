/*
 * Gathers facts about a Linux machine from uname, system files and the locale variables.
 * ReadDeviceFacts fills in the whole Device and takes only the graphics name from its caller. The
 * host name serves twice: as the device's name, and as the seed of the identifier on a machine
 * without a readable id.
 */
#include "platform/desktop/desktop_device.h"

#include <fmt/format.h>
#include <openssl/sha.h>
#include <sys/utsname.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <map>

namespace platform::desktop {
namespace {

// The screen is not measured, so this density is reported for each one.
constexpr float kUsualDpi = 96;

/// What follows `prefix` on the first line of a system file that begins with it.
std::string ReadLine(const char* file, std::string_view prefix, std::string fallback) {
    std::ifstream lines(file);
    // A line no longer than the prefix is passed over, so an empty prefix finds the first line
    // that is not blank. A file that cannot be opened gives no lines and ends in the fallback.
    for (std::string line; std::getline(lines, line);) {
        if (line.size() > prefix.size() && line.starts_with(prefix)) return line.substr(prefix.size());
    }
    return fallback;
}

/// The machine's own id is meant to stay on the machine, so the game's is a digest of it.
std::string UniqueIdentifier(const std::string& hostName) {
    const std::string seed = Application::kIdentifier + ReadLine("/etc/machine-id", "", hostName);
    std::array<unsigned char, SHA_DIGEST_LENGTH> digest{};
    SHA1(reinterpret_cast<const unsigned char*>(seed.data()), seed.size(), digest.data());
    // Each of the 20 bytes gives two digits, 0x0a as "0a", so the identifier has 40 characters and
    // secureId can take the first 16.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string SystemLanguage() {
    static const std::map<std::string_view, const char*> kNames{
        {"C", "English"},  {"POSIX", "English"}, {"ar", "Arabic"},     {"de", "German"},     {"en", "English"},
        {"es", "Spanish"}, {"fr", "French"},     {"id", "Indonesian"}, {"it", "Italian"},    {"ja", "Japanese"},
        {"ko", "Korean"},  {"nl", "Dutch"},      {"pl", "Polish"},     {"pt", "Portuguese"}, {"ru", "Russian"},
        {"th", "Thai"},    {"tr", "Turkish"},    {"vi", "Vietnamese"}, {"zh", "Chinese"}};
    // The first variable that is set and not empty decides, even if its language is not in the
    // table. "pt_BR.UTF-8" is cut at the "_" and gives "pt", so Portuguese.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string_view locale = value;
        const auto found = kNames.find(locale.substr(0, locale.find_first_of("_.@")));
        return found == kNames.end() ? "Unknown" : found->second;
    }
    return "English";
}

}  // namespace

Device ReadDeviceFacts(std::string graphicsName) {
    utsname system{};
    uname(&system);
    const std::string identifier = UniqueIdentifier(system.nodename);
    return {.uniqueIdentifier = identifier,
            .secureId = identifier.substr(0, 16),
            .name = system.nodename,
            .model = ReadLine("/sys/class/dmi/id/product_name", "", "PC"),
            .type = "Desktop",
            .operatingSystem = fmt::format("{} {}", system.sysname, system.release),
            .processor = ReadLine("/proc/cpuinfo", "model name\t: ", system.machine),
            .graphicsName = std::move(graphicsName),
            .graphicsType = "OpenGLES3",
            .language = SystemLanguage(),
            .screenDpi = kUsualDpi};
}

}  // namespace platform::desktop
