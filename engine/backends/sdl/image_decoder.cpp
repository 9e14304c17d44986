#include "engine/sdl/image_decoder.h"

#include <algorithm>
#include <cstring>

// Our own copy of the decoder, private to this file, so it never meets the headless backend's.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

namespace engine::sdl {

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
    out.pixels.resize(std::size_t(w) * std::size_t(h) * 4);
    // R, G, B, A in the file's order to B, G, R, A in memory (ARGB8888 read as 32-bit words).
    std::uint8_t alphaSeen = 255;
    const stbi_uc* from = rgba;
    std::uint8_t* to = out.pixels.data();
    for (std::size_t i = 0, n = std::size_t(w) * std::size_t(h); i < n; ++i, from += 4, to += 4) {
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

bool DecodeJob::done() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return state_ == State::Done;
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
    auto job = std::make_shared<DecodeJob>(path);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queue_.push_back(job);
    }
    wake_.notify_one();
    return job;
}

void ImageDecoder::run(DecodeJob& job) {
    DecodedImage image;
    decodeImageFile(job.path_, image);
    {
        std::lock_guard<std::mutex> lock(job.mutex_);
        job.image_ = std::move(image);
        job.state_ = DecodeJob::State::Done;
    }
    job.finished_.notify_all();
}

void ImageDecoder::work() {
    for (;;) {
        std::shared_ptr<DecodeJob> job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            job = std::move(queue_.front());
            queue_.pop_front();
            std::lock_guard<std::mutex> jobLock(job->mutex_);
            job->state_ = DecodeJob::State::Running;
        }
        run(*job);
    }
}

DecodedImage ImageDecoder::take(const std::shared_ptr<DecodeJob>& job) {
    bool mine = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = std::find(queue_.begin(), queue_.end(), job);
        if (it != queue_.end()) {
            queue_.erase(it);
            std::lock_guard<std::mutex> jobLock(job->mutex_);
            job->state_ = DecodeJob::State::Running;
            mine = true;
        }
    }
    if (mine) run(*job);
    std::unique_lock<std::mutex> lock(job->mutex_);
    job->finished_.wait(lock, [&] { return job->state_ == DecodeJob::State::Done; });
    return std::move(job->image_);
}

void ImageDecoder::cancel(const std::shared_ptr<DecodeJob>& job) {
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.erase(std::remove(queue_.begin(), queue_.end(), job), queue_.end());
}

}  // namespace engine::sdl
