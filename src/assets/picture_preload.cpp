/*
 * One worker thread decodes the named pictures in list order while Take hands them out. The atomic
 * pointer lets loaders find the running preload without being passed it. The mutex guards each
 * entry's result and flags; the vector itself stays unchanged once the worker starts.
 */
#include "assets/picture_preload.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <utility>

#include "assets/asset_store.h"
#include "assets/png_codec.h"

namespace bm {
namespace {

std::atomic<PicturePreload*> current{nullptr};

}  // namespace

PicturePreload::PicturePreload(std::vector<std::string_view> fileNames) {
    for (std::string_view name : fileNames)
        entries_.push_back(Entry{.name = name, .picture = {}, .error = {}});
    PicturePreload* none = nullptr;
    // Claimed before the thread starts, so a refused second preload throws with no worker to stop
    // and leaves the first one registered.
    if (!current.compare_exchange_strong(none, this))
        throw std::logic_error("a picture preload is already running");
    worker_ = std::jthread([this] { DecodeAll(); });
}

PicturePreload::~PicturePreload() {
    worker_.join();
    current = nullptr;
}

PicturePreload* PicturePreload::Current() {
    return current;
}

void PicturePreload::DecodeAll() {
    for (Entry& entry : entries_) {
        Surface picture;
        std::exception_ptr error;
        try {
            const auto bytes = AssetBytes(entry.name);
            if (bytes.empty())
                throw std::runtime_error("no embedded asset " + std::string(entry.name));
            picture = DecodePng(bytes);
        } catch (...) {
            // An exception leaving the thread would terminate the program, so it is kept for Take
            // to rethrow.
            error = std::current_exception();
        }
        // Locked only after decoding, so Take can hand over finished pictures meanwhile.
        const std::lock_guard lock(mutex_);
        entry.picture = std::move(picture);
        entry.error = error;
        entry.done = true;
        decoded_.notify_all();
    }
}

std::optional<Surface> PicturePreload::Take(std::string_view fileName) {
    std::unique_lock lock(mutex_);
    const auto it = std::ranges::find_if(
        entries_, [fileName](const Entry& e) { return e.name == fileName && !e.taken; });
    if (it == entries_.end()) return std::nullopt;
    decoded_.wait(lock, [&] { return it->done; });
    // Set before the rethrow: a failed picture throws here once, and a later Take returns nothing.
    it->taken = true;
    if (it->error) std::rethrow_exception(it->error);
    return std::move(it->picture);
}

}  // namespace bm
