#include "engine/sdl/image_decoder.h"

#include <algorithm>
#include <cstring>

// Our own copy of the decoder, private to this file, so it never meets the headless backend's.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace engine::sdl {

bool writePng(const std::string& path, int width, int height, const std::uint8_t* rgba) {
    return stbi_write_png(path.c_str(), width, height, 4, rgba, width * 4) != 0;
}

bool readImageSize(const std::string& path, int& width, int& height) {
    int components = 0;
    return stbi_info(path.c_str(), &width, &height, &components) && width > 0 && height > 0;
}

bool decodeImageFile(const std::string& path, DecodedImage& out) {
    int w = 0, h = 0, components = 0;
    stbi_uc* rgba = stbi_load(path.c_str(), &w, &h, &components, 4);
    if (!rgba) {
        out.error = stbi_failure_reason() ? stbi_failure_reason() : "unreadable";
        return false;
    }
    out.width = w;
    out.height = h;
    const std::size_t n = std::size_t(w) * std::size_t(h);
    out.pixels.reset(new std::uint8_t[n * 4]);
    // R, G, B, A in the file's order to B, G, R, A in memory (ARGB8888 read as 32-bit words).
    std::uint8_t alphaSeen = 255;
    const stbi_uc* from = rgba;
    std::uint8_t* to = out.pixels.get();
    for (std::size_t i = 0; i < n; ++i, from += 4, to += 4) {
        to[0] = from[2];
        to[1] = from[1];
        to[2] = from[0];
        to[3] = from[3];
        alphaSeen &= from[3];
    }
    stbi_image_free(rgba);
    // A file with an alpha channel blends even where it is all opaque, as it always has; one
    // without (or with a colour key that is not used) is copied.
    out.opaque = (components == 1 || components == 3) && alphaSeen == 255;
    return true;
}

bool decodePicture(const std::string& path, DecodedImage& out) {
    PackedImage packed;
    if (readPackedFor(path, packed)) {
        out.width = packed.width;
        out.height = packed.height;
        out.opaque = packed.opaque;
        out.pixels.reset(new std::uint8_t[std::size_t(packed.width) * std::size_t(packed.height) * 4]);
        bool ok = true;
        for (int k = 0; k < packed.strips() && ok; ++k) ok = unpackStrip(packed, k, out.pixels.get());
        if (ok) return true;
    }
    return decodeImageFile(path, out);
}

bool DecodeJob::done() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return complete_;
}

bool DecodeJob::packed() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return fromPacked_;
}

int ImageDecoder::defaultThreads() {
    const unsigned cores = std::thread::hardware_concurrency();
    return int(std::clamp(cores, 1u, 4u));
}

ImageDecoder::ImageDecoder(int threads) {
    for (int i = 0; i < std::max(1, threads); ++i) workers_.emplace_back([this] { work(); });
}

ImageDecoder::~ImageDecoder() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    for (auto& worker : workers_) worker.join();
}

std::shared_ptr<DecodeJob> ImageDecoder::submit(const std::string& path) {
    std::shared_ptr<DecodeJob> job(new DecodeJob(path));
    // Only the size here, on the caller's thread: the file is read by whoever opens the job.
    if (readPackedSize(path, job->width_, job->height_))
        job->packedCandidate_ = true;
    else if (!readImageSize(path, job->width_, job->height_))
        return nullptr;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queue_.push_back(job);
    }
    wake_.notify_one();
    return job;
}

bool ImageDecoder::claim(std::shared_ptr<DecodeJob>& job, int& part, const DecodeJob* only) {
    for (auto it = queue_.begin(); it != queue_.end(); ++it) {
        DecodeJob& j = **it;
        if (only && &j != only) continue;
        if (!j.opened_) {
            if (j.opening_) continue;  // being opened: its parts are not known yet
            j.opening_ = true;
            job = *it;
            part = kOpen;
            return true;
        }
        job = *it;
        part = j.nextPart_++;
        if (j.nextPart_ >= j.parts_) queue_.erase(it);
        return true;
    }
    return false;
}

// Reads a packed picture whole and counts its strips (a damaged one is read from the PNG).
void ImageDecoder::open(DecodeJob& job) {
    PackedImage packed;
    DecodedImage image;
    const bool fromPacked = job.packedCandidate_ && readPackedFor(job.path_, packed);
    if (fromPacked) {
        image.width = packed.width;
        image.height = packed.height;
        image.opaque = packed.opaque;
        image.pixels.reset(new std::uint8_t[std::size_t(packed.width) * std::size_t(packed.height) * 4]);
    }
    {
        std::lock_guard<std::mutex> jobLock(job.mutex_);
        job.fromPacked_ = fromPacked;
        job.image_ = std::move(image);
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        job.packed_ = std::move(packed);
        job.parts_ = fromPacked ? job.packed_.strips() : 1;
        job.opened_ = true;
        job.opening_ = false;
    }
    wake_.notify_all();
}

void ImageDecoder::runPart(DecodeJob& job, int part) {
    if (!job.fromPacked_) {
        DecodedImage image;
        decodeImageFile(job.path_, image);
        std::lock_guard<std::mutex> lock(job.mutex_);
        job.image_ = std::move(image);
        job.complete_ = true;
        job.finished_.notify_all();
        return;
    }
    const bool ok = unpackStrip(job.packed_, part, job.image_.pixels.get());
    std::lock_guard<std::mutex> lock(job.mutex_);
    if (!ok) job.failed_ = true;
    if (++job.partsDone_ < job.parts_) return;
    if (job.failed_) {
        // A damaged strip: read the PNG after all.
        DecodedImage image;
        decodeImageFile(job.path_, image);
        job.image_ = std::move(image);
    }
    job.packed_.bytes = {};
    job.complete_ = true;
    job.finished_.notify_all();
}

void ImageDecoder::run(const std::shared_ptr<DecodeJob>& job, int part) {
    if (part == kOpen)
        open(*job);
    else
        runPart(*job, part);
}

void ImageDecoder::work() {
    for (;;) {
        std::shared_ptr<DecodeJob> job;
        int part = 0;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || claim(job, part); });
            if (stopping_) return;
        }
        run(job, part);
    }
}

DecodedImage ImageDecoder::take(const std::shared_ptr<DecodeJob>& job) {
    for (;;) {
        std::shared_ptr<DecodeJob> mine;
        int part = 0;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            auto queued = [&] { return std::find(queue_.begin(), queue_.end(), job) != queue_.end(); };
            if (!queued()) break;  // every part is taken: wait below for the last to finish
            if (!claim(mine, part, job.get())) {
                // Another thread is opening it: once it is open, help with its parts.
                wake_.wait(lock, [&] { return job->opened_ || !queued(); });
                continue;
            }
        }
        run(mine, part);
    }
    std::unique_lock<std::mutex> lock(job->mutex_);
    job->finished_.wait(lock, [&] { return job->complete_; });
    return std::move(job->image_);
}

void ImageDecoder::cancel(const std::shared_ptr<DecodeJob>& job) {
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.erase(std::remove(queue_.begin(), queue_.end(), job), queue_.end());
}

}  // namespace engine::sdl
