/*
 * Keeps a texture for each sheet, made on its first bind, patched when the sheet changes and made
 * anew when the window crosses the size that decides its first level. Bind marks an entry as
 * drawn; Sweep reads the marks of the frame before and clears them for the next.
 */
#include "engine/window/gl_sheets.h"

namespace engine {
namespace {

GLuint CreateTexture(PixelRect size, int levels) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, size.width, size.height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
    // One level, not a blend of two: it is sharper, and half the work for a software rasteriser.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

}  // namespace

void GlSheets::Upload(const Sheet& sheet, int level, int firstLevel, PixelRect area) {
    const std::size_t count = std::size_t(area.width) * area.height;
    if (_stagingSize < count) {
        _staging = std::make_unique_for_overwrite<Pixel[]>(count);
        _stagingSize = count;
    }
    sheet.Read(level, area, {_staging.get(), count});
    // A texture that starts at the sheet's level 1 holds it as its own level 0.
    glTexSubImage2D(GL_TEXTURE_2D, level - firstLevel, area.x, area.y, area.width, area.height, GL_RGBA,
                    GL_UNSIGNED_BYTE, _staging.get());
}

void GlSheets::Bind(Sheet& sheet, bool smallWindow) {
    Entry& entry = _entries[&sheet];
    entry.drawn = true;
    const PixelRect changed = sheet.TakeChanges();
    const int first = smallWindow ? sheet.levelAtHalfSize() : 0;
    if (entry.texture != 0 && entry.firstLevel == first) {
        glBindTexture(GL_TEXTURE_2D, entry.texture);
        if (!changed.empty()) Upload(sheet, 0, 0, changed);
        return;
    }
    // A texture's storage is fixed once made, so another first level needs a new one. For a new
    // entry the name is 0, which GL ignores.
    glDeleteTextures(1, &entry.texture);
    entry.texture = CreateTexture(sheet.AllOf(first), sheet.levels() - first);
    entry.firstLevel = first;
    entry.sheet = sheet.weak_from_this();
    for (int level = first; level < sheet.levels(); ++level) Upload(sheet, level, first, sheet.AllOf(level));
}

void GlSheets::FinishFrame() {
    _staging.reset();
    _stagingSize = 0;
}

// Entries are keyed by address, so those of dead sheets must go before a new sheet at the same
// address is bound and finds the old texture.
void GlSheets::Sweep(bool newScene) {
    for (auto each = _entries.begin(); each != _entries.end();) {
        Entry& entry = each->second;
        if (entry.sheet.expired() || (newScene && !entry.drawn)) {
            glDeleteTextures(1, &entry.texture);
            each = _entries.erase(each);
        } else {
            entry.drawn = false;
            ++each;
        }
    }
}

}  // namespace engine
