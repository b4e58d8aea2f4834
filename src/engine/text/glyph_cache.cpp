#include "engine/text/glyph_cache.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <map>
#include <mutex>
#include <set>
#include <span>
#include <thread>
#include <utility>

#include "engine/base/static.h"
#include "engine/base/time.h"
#include "engine/render/texture.h"

namespace engine::glyphs {
namespace {

constexpr std::array kSizes{12, 15, 18, 21, 24, 28, 32, 37, 42, 48, 56, 64, 74, 86, 100, 120, 144, 180, 224};
constexpr int kPageSide = 1024;
constexpr int kMaxPages = 6;
/// Clear pixels around a glyph, so that filtering finds no neighbour.
constexpr int kMargin = 1;
/// How many new glyphs a frame waits for: a counter that ticks over, not a popup that opens.
constexpr int kAwaitedInAFrame = 6;

/// A glyph that has been rasterised, or what went wrong.
struct Finished {
    Key key;
    font::Bitmap bitmap;
    std::exception_ptr error;
};

/// Rasterises glyphs in the order they are asked for, from the first request until it is let go.
class Rasteriser {
public:
    Rasteriser() = default;
    Rasteriser(const Rasteriser&) = delete;
    Rasteriser& operator=(const Rasteriser&) = delete;
    ~Rasteriser() {
        if (!_thread.joinable()) return;
        {
            const std::scoped_lock lock(_mutex);
            _stopping = true;
        }
        _wake.notify_one();
        _thread.join();
    }

    void Ask(const Key& key) {
        if (!_thread.joinable()) _thread = std::thread(&Rasteriser::Run, this);
        {
            const std::scoped_lock lock(_mutex);
            _asked.push_back(key);
        }
        _wake.notify_one();
    }

    /// Until these, which were asked for, are done: they go before the rest.
    void Hurry(std::span<const Key> keys) {
        std::unique_lock lock(_mutex);
        for (const Key& key : keys) {
            // Past those hurried already: each is hurried once.
            const auto found = std::find(_asked.begin() + _hurriedAhead, _asked.end(), key);
            if (found == _asked.end()) continue;
            _asked.erase(found);
            _asked.push_front(key);
            ++_hurriedAhead;
        }
        if (_busy && std::ranges::find(keys, _current) != keys.end()) _busyHurrying = true;
        _done.wait(lock, [this] { return _hurriedAhead == 0 && !_busyHurrying; });
    }

    /// Everything asked for so far.
    std::vector<Finished> Wait() {
        std::unique_lock lock(_mutex);
        _done.wait(lock, [this] { return _asked.empty() && !_busy; });
        return std::exchange(_finished, {});
    }

    /// What is done, without waiting for the rest.
    std::vector<Finished> TakeFinished() {
        const std::scoped_lock lock(_mutex);
        return std::exchange(_finished, {});
    }

private:
    void Run() {
        std::unique_lock lock(_mutex);
        while (true) {
            _wake.wait(lock, [this] { return _stopping || !_asked.empty(); });
            if (_asked.empty()) return;
            const Key key = _current = _asked.front();
            _asked.pop_front();
            _busy = true;
            _busyHurrying = _hurriedAhead > 0;
            if (_busyHurrying) --_hurriedAhead;
            lock.unlock();
            Finished finished{.key = key};
            try {
                finished.bitmap = font::Rasterize(key.weight, key.character, key.pixelsPerEm, key.outline);
            } catch (...) {
                finished.error = std::current_exception();
            }
            lock.lock();
            _busy = false;
            _busyHurrying = false;
            _finished.push_back(std::move(finished));
            if (_hurriedAhead == 0 || _asked.empty()) _done.notify_all();
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake, _done;
    std::deque<Key> _asked;
    std::vector<Finished> _finished;
    /// How many at the front of `_asked` were hurried.
    int _hurriedAhead = 0;
    Key _current{};
    bool _busy = false;
    bool _busyHurrying = false;
    bool _stopping = false;
    std::thread _thread;
};

struct Cache {
    /// Finds room on the current shelf, a new shelf or a new page.
    glm::ivec2 Reserve(glm::ivec2 size) {
        if (next.x + size.x > kPageSide) next = {0, shelfTop};
        if (!page || next.y + size.y > kPageSide) {
            page = Sprite(std::make_shared<Texture>(kPageSide, kPageSide));
            ++pageCount;
            next = {0, 0};
            shelfTop = 0;
        }
        shelfTop = std::max(shelfTop, next.y + size.y);
        return std::exchange(next, {next.x + size.x, next.y});
    }

    Glyph Add(const font::Bitmap& bitmap) {
        if (bitmap.coverage.empty()) return {};
        std::vector<Pixel> pixels;
        for (int row = bitmap.size.y - 1; row >= 0; --row) {
            for (int x = 0; x < bitmap.size.x; ++x) {
                pixels.push_back({255, 255, 255, bitmap.coverage[row * bitmap.size.x + x]});
            }
        }
        const glm::ivec2 size = bitmap.size + 2 * kMargin;
        const glm::ivec2 at = Reserve(size);
        page.texture()->Write({at.x + kMargin, at.y + kMargin, bitmap.size.x, bitmap.size.y}, pixels);

        // Half of the margin is drawn too: that is where the glyph's edge fades out.
        const auto inset = [size](Vec2 corner) {
            return Rect{corner + kMargin / 2.f, corner + Vec2(size) - kMargin / 2.f};
        };
        const Rect part = inset(at);
        return {page,
                {part.min / Vec2(kPageSide), part.max / Vec2(kPageSide)},
                inset(bitmap.offset - glm::ivec2(0, bitmap.size.y) - kMargin)};
    }

    /// A glyph that has been asked for but not yet added is absent from `glyphs`, and present in `waiting`.
    std::map<Key, Glyph> glyphs;
    std::set<Key> waiting;
    Sprite page;
    int pageCount = 0;
    glm::ivec2 next{0};
    int shelfTop = 0;
    std::int64_t frame = 0;
    std::uint64_t generation = 0;
    int awaitable = kAwaitedInAFrame;
};

Static<Cache> cache;
Static<Rasteriser> rasteriser;

/// A glyph that could not be rasterised is asked for again the next time it is wanted.
void Add(const std::vector<Finished>& finished) {
    std::exception_ptr error;
    for (const Finished& each : finished) {
        cache->waiting.erase(each.key);
        if (each.error) {
            error = each.error;
        } else {
            cache->glyphs.emplace(each.key, cache->Add(each.bitmap));
        }
    }
    if (error) std::rethrow_exception(error);
}

/// Only between frames: the draw list points at the pages.
void BeginFrame() {
    if (cache->frame == Time::frame()) return;
    if (!cache->waiting.empty()) Add(rasteriser->Wait());
    if (cache->pageCount > kMaxPages) {
        const std::uint64_t generation = cache->generation;
        *cache = {};
        cache->generation = generation + 1;
    }
    cache->frame = Time::frame();
    cache->awaitable = kAwaitedInAFrame;
}

}  // namespace

int RasterSize(float pixelsPerEm) {
    return *std::lower_bound(kSizes.begin(), kSizes.end() - 1, pixelsPerEm);
}

bool Request(const Key& key) {
    BeginFrame();
    if (cache->glyphs.contains(key)) return true;
    if (cache->waiting.insert(key).second) rasteriser->Ask(key);
    return false;
}

void Await(std::span<const Key> requested) {
    BeginFrame();
    rasteriser->Hurry(requested);
    Add(rasteriser->TakeFinished());
}

bool AwaitIfFew(std::span<const Key> requested) {
    BeginFrame();
    if (std::ssize(requested) > cache->awaitable) return false;
    cache->awaitable -= static_cast<int>(requested.size());
    Await(requested);
    return true;
}

std::uint64_t Generation() {
    BeginFrame();
    return cache->generation;
}

const Glyph& Find(const Key& key) {
    if (!Request(key)) Add(rasteriser->Wait());
    return cache->glyphs.at(key);
}

}  // namespace engine::glyphs
