// Drawings of one atlas, packed side by side into a texture.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "drawing.h"

namespace bake {

struct Page {
    struct Member {
        const Drawing* drawing;
        /// Its bottom left pixel on the page.
        glm::ivec2 corner;
    };

    /// One for each level, named after all that is on the page.
    std::vector<std::string> files() const;
    void Write(const fs::path& folder, const fs::path& cache) const;
    /// Its entry in the index.
    nlohmann::json Describe(const fs::path& cache) const;

    glm::ivec2 size{0};
    std::vector<Member> members;
};

std::vector<Page> Pack(const std::vector<const Drawing*>& atlas);

}  // namespace bake
