#include "engine/storage/writer.h"

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <string_view>
#include <thread>
#include <utility>

#include "engine/storage/descriptor.h"
#include "engine/storage/folders.h"

namespace engine::writer {
namespace {

namespace fs = std::filesystem;

std::error_code WriteAndSync(const fs::path& path, std::string_view bytes) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file) return LastError();
    while (!bytes.empty()) {
        const ssize_t written = write(file.number(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return LastError();
        if (written > 0) bytes.remove_prefix(written);
    }
    return fsync(file.number()) == 0 ? std::error_code() : LastError();
}

/// The one way in which the game writes a file. Until the folder is synced, the rename may not outlive a power cut,
/// so a write is only well once that is done.
std::error_code Replace(const fs::path& path, std::string_view bytes) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const fs::path temporary = path.string() + ".tmp";
    std::error_code error = MakeFolders(folder);
    if (!error) error = WriteAndSync(temporary, bytes);
    if (!error) fs::rename(temporary, path, error);
    if (!error) return SyncFolder(folder);
    unlink(temporary.c_str());
    return error;
}

struct Job {
    fs::path path;
    std::string bytes;
};

class Writer {
public:
    Writer() : _thread([this] { Run(); }) {}
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    /// Writes what is left, then ends the thread.
    ~Writer() {
        {
            const std::scoped_lock lock(mutex);
            _stopping = true;
        }
        _wake.notify_one();
        _thread.join();
    }

    void Hand(Job job) {
        {
            const std::scoped_lock lock(mutex);
            std::erase_if(_queue, [&](const Job& queued) { return queued.path == job.path; });
            _queue.push_back(std::move(job));
        }
        _wake.notify_one();
    }

    void AwaitAll() {
        std::unique_lock lock(mutex);
        _idle.wait(lock, [this] { return _queue.empty() && !_writing; });
    }

    std::optional<std::string> Pending(const fs::path& path) {
        const std::scoped_lock lock(mutex);
        const auto queued = std::ranges::find(_queue, path, &Job::path);
        if (queued != _queue.end()) return queued->bytes;
        if (_writing && _writing->path == path) return _writing->bytes;
        return std::nullopt;
    }

    bool Failing(const fs::path& path) {
        const std::scoped_lock lock(mutex);
        return _failing.contains(path);
    }

    bool hasNews() const { return _hasNews; }

    std::map<fs::path, News> TakeNews() {
        const std::scoped_lock lock(mutex);
        _hasNews = false;
        return std::exchange(_news, {});
    }

    /// Held while the process forks, so that the child's copy of the state is whole.
    std::mutex mutex;

private:
    void Run() {
        std::unique_lock lock(mutex);
        for (;;) {
            _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
            if (_queue.empty()) return;
            _writing = std::move(_queue.front());
            _queue.pop_front();
            lock.unlock();
            // Only this thread changes the job while it is being written, and it does so under the lock.
            const std::error_code error = Replace(_writing->path, _writing->bytes);
            lock.lock();
            Record(_writing->path, error);
            _writing.reset();
            if (_queue.empty()) _idle.notify_all();
        }
    }

    void Record(const fs::path& path, const std::error_code& error) {
        // The many writes that go well are no news.
        if (!error && _failing.erase(path) == 0 && !_news.contains(path)) return;
        News& news = _news[path];
        if (error && !news.failure) news.failure = error.message();
        news.written = !error;
        if (error) _failing.insert(path);
        _hasNews = true;
    }

    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<Job> _queue;
    std::optional<Job> _writing;
    std::set<fs::path> _failing;
    std::map<fs::path, News> _news;
    std::atomic<bool> _hasNews = false;
    bool _stopping = false;
    std::thread _thread;
};

std::mutex starting;
/// Made at the first write, and ended at exit.
std::unique_ptr<Writer> current;
/// A forked child has none of its parent's threads. It leaves the parent's writer be, and makes its own.
Writer* leftByTheParent = nullptr;

void BeforeFork() {
    starting.lock();
    if (current) current->mutex.lock();
}

void AfterForkInParent() {
    if (current) current->mutex.unlock();
    starting.unlock();
}

void AfterForkInChild() {
    leftByTheParent = current.release();
    starting.unlock();
}

Writer* running() {
    const std::scoped_lock lock(starting);
    return current.get();
}

}  // namespace

void Hand(const fs::path& path, std::string bytes) {
    const std::scoped_lock lock(starting);
    if (!current) {
        static const int registered = pthread_atfork(BeforeFork, AfterForkInParent, AfterForkInChild);
        (void)registered;
        current = std::make_unique<Writer>();
    }
    current->Hand({path.lexically_normal(), std::move(bytes)});
}

void AwaitAll() {
    if (Writer* each = running()) each->AwaitAll();
}

std::optional<std::string> Pending(const fs::path& path) {
    Writer* each = running();
    return each ? each->Pending(path.lexically_normal()) : std::nullopt;
}

bool Failing(const fs::path& path) {
    Writer* each = running();
    return each && each->Failing(path.lexically_normal());
}

bool HasNews() {
    Writer* each = running();
    return each && each->hasNews();
}

std::map<fs::path, News> TakeNews() {
    Writer* each = running();
    return each ? each->TakeNews() : std::map<fs::path, News>{};
}

}  // namespace engine::writer
