// bake ART ATLASES CACHE: turns the drawings under ART into pages and an index in ATLASES. Only the drawings that
// changed are rendered again, and only the pages that they are on are written again.
// bake --icon ART NAME ICON OUTPUT SIZE...: writes the drawing NAME as the icon ICON, as BakeIcon says.
#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <map>
#include <nlohmann/json.hpp>
#include <thread>

#include "icon.h"
#include "page.h"

namespace bake {
namespace {

/// Runs `job(0)` to `job(count - 1)` on all cores.
void InParallel(std::size_t count, const std::function<void(std::size_t)>& job) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (std::size_t i = next++; i < count; i = next++) job(i);
        });
    }
    for (auto& worker : workers) worker.get();
}

/// In the order of their names, with the pixels of each in the cache.
std::vector<std::optional<Drawing>> LoadDrawings(const fs::path& art, std::string_view style, const fs::path& cache) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(art)) {
        if (entry.path().extension() == ".svg") files.push_back(entry);
    }
    std::ranges::sort(files);

    std::vector<std::optional<Drawing>> drawings(files.size());
    InParallel(files.size(), [&](std::size_t i) {
        try {
            const Drawing& drawing = drawings[i].emplace(art, files[i], style);
            if (!exists(cache / drawing.cacheFile)) drawing.Pixels(cache);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}: {}", files[i].string(), error.what()));
        }
    });
    return drawings;
}

void Bake(const fs::path& art, const fs::path& output, const fs::path& cache) {
    create_directories(output);
    create_directories(cache);
    const std::string style = ReadFile(art / "style.css");
    const auto drawings = LoadDrawings(art, style, cache);

    std::map<std::string, std::vector<const Drawing*>> atlases;
    std::set<std::string> inUse;
    for (const auto& drawing : drawings) {
        atlases[drawing->atlas()].push_back(&*drawing);
        inUse.insert(drawing->cacheFile);
    }
    std::vector<Page> pages;
    for (const auto& [name, atlas] : atlases) std::ranges::move(Pack(atlas), std::back_inserter(pages));
    for (const Page& page : pages) std::ranges::copy(page.files(), std::inserter(inUse, inUse.end()));

    const auto isWritten = [&](const std::string& file) { return exists(output / file); };
    std::vector<nlohmann::json> entries(pages.size());
    InParallel(pages.size(), [&](std::size_t i) {
        if (!std::ranges::all_of(pages[i].files(), isWritten)) pages[i].Write(output, cache);
        entries[i] = pages[i].Describe(cache);
    });

    const fs::path indexFile = output / "index.json";
    const std::string index = nlohmann::json{{"pages", entries}}.dump();
    if (!exists(indexFile) || ReadFile(indexFile) != index) WriteFile(indexFile, index);
    RemoveAllBut(output, inUse);
    RemoveAllBut(cache, inUse);
}

}  // namespace
}  // namespace bake

int main(int argc, char** argv) {
    try {
        const std::vector<std::string> arguments(argv + 1, argv + argc);
        if (arguments.size() > 5 && arguments[0] == "--icon") {
            std::vector<int> sizes;
            for (auto size = arguments.begin() + 5; size != arguments.end(); ++size) sizes.push_back(std::stoi(*size));
            bake::BakeIcon(arguments[1], arguments[2], arguments[3], arguments[4], sizes);
        } else if (arguments.size() == 3) {
            bake::Bake(arguments[0], arguments[1], arguments[2]);
        } else {
            throw std::invalid_argument("usage: bake ART ATLASES CACHE, or bake --icon ART NAME ICON OUTPUT SIZE...");
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "bake: error: {}\n", error.what());
        return 1;
    }
}
