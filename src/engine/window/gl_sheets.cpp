#include "engine/window/gl_sheets.h"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

constexpr std::size_t kUsualPage = 2048 * 2048;

GLuint CreateTexture(const Sheet& sheet) {
    const int possible = std::bit_width(unsigned(std::max(sheet.width(), sheet.height())));
    const int levels = sheet.mipmaps() ? std::min(1 + Sheet::kMipLevels, possible) : 1;
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, sheet.width(), sheet.height());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
    // One level, not a blend of two: it is sharper, and half the work for a software rasteriser.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sheet.mipmaps() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

}  // namespace

void GlSheets::Bind(Sheet& sheet) {
    Entry& entry = _entries[&sheet];
    entry.drawnInScene = true;
    PixelRect stale = sheet.TakeChanges();
    if (entry.texture == 0) {
        entry.texture = CreateTexture(sheet);
        entry.sheet = sheet.weak_from_this();
        stale = {0, 0, sheet.width(), sheet.height()};
    }
    glBindTexture(GL_TEXTURE_2D, entry.texture);
    if (!stale.empty()) Upload(sheet, stale);
}

void GlSheets::Upload(const Sheet& sheet, PixelRect area) {
    const std::size_t count = std::size_t(area.width) * area.height;
    _staging.reserve(kUsualPage);
    if (_staging.size() < count) _staging.resize(count);
    sheet.Read(area, {_staging.data(), count});
    glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    _staging.data());
    if (sheet.mipmaps()) glGenerateMipmap(GL_TEXTURE_2D);
}

void GlSheets::Sweep(bool newScene) {
    for (auto each = _entries.begin(); each != _entries.end();) {
        Entry& entry = each->second;
        if (entry.sheet.expired() || (newScene && !entry.drawnInScene)) {
            glDeleteTextures(1, &entry.texture);
            each = _entries.erase(each);
        } else {
            if (newScene) entry.drawnInScene = false;
            ++each;
        }
    }
}

}  // namespace engine
