#pragma once

#include "platform/links.h"

namespace platform::desktop {

/// Web pages open in the browser. For what a desktop lacks, a store or a settings screen, a toast stands in.
class DesktopLinks final : public Links {
public:
    explicit DesktopLinks(bool useBrowser) : _useBrowser(useBrowser) {}

    void OpenUrl(const std::string& url) override;
    void OpenSettings(const std::string& action) override;

private:
    bool _useBrowser;
};

}  // namespace platform::desktop
