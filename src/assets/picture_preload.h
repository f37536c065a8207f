#pragma once

#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/raster/surface.h"

namespace bm {

// Decodes embedded pictures on a second thread while the caller gets on with work that does not
// need them (the window system's start-up). While it lives, LoadAssetPicture takes each of these
// pictures from it, waiting when its decode has not finished yet; each is handed over once, so
// no copy is kept. One preload at a time.
class PicturePreload {
  public:
    explicit PicturePreload(std::vector<std::string_view> fileNames);
    ~PicturePreload();
    PicturePreload(const PicturePreload&) = delete;
    PicturePreload& operator=(const PicturePreload&) = delete;

    // The picture, once decoded, if it is one of this preload's and not yet handed over.
    // Rethrows the decode's error.
    std::optional<Surface> Take(std::string_view fileName);

    // The preload that is running, if any.
    static PicturePreload* Current();

  private:
    struct Entry {
        std::string_view name;
        bool done = false;
        bool taken = false;
        Surface picture;
        std::exception_ptr error;
    };
    void DecodeAll();

    std::mutex mutex_;
    std::condition_variable decoded_;
    std::vector<Entry> entries_;
    std::jthread worker_;  // last: it starts once the entries exist
};

}  // namespace bm
