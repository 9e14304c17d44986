#pragma once
// PNG decoding off the main thread: a small pool of workers turns files into pixels in the
// renderer's own layout, so making a texture of them is a plain copy. The main thread can take a
// queued job over itself when it needs the pixels at once.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine::sdl {

/// Decoded pixels, 32 bits each, in SDL_PIXELFORMAT_ARGB8888 (B, G, R, A in memory on this
/// little-endian machine), or SDL_PIXELFORMAT_RGB888 when `opaque` (the alpha byte is 255).
struct DecodedImage {
    int width = 0;
    int height = 0;
    bool opaque = false;
    std::vector<std::uint8_t> pixels;
    std::string error;  // why it failed; empty on success
};

/// Reads and converts one file on the calling thread; false with `out.error` set on failure.
bool decodeImageFile(const std::string& path, DecodedImage& out);

/// Reads only the size from the file's header; false when it is not a readable picture.
bool readImageSize(const std::string& path, int& width, int& height);

class DecodeJob {
public:
    explicit DecodeJob(std::string path) : path_(std::move(path)) {}
    const std::string& path() const { return path_; }
    /// True once the pixels (or the error) are there; never blocks.
    bool done() const;

private:
    friend class ImageDecoder;
    enum class State { Queued, Running, Done };
    std::string path_;
    mutable std::mutex mutex_;
    std::condition_variable finished_;
    State state_ = State::Queued;
    DecodedImage image_;
};

class ImageDecoder {
public:
    /// Starts `threads` workers (at least one).
    explicit ImageDecoder(int threads);
    ~ImageDecoder();
    ImageDecoder(const ImageDecoder&) = delete;
    ImageDecoder& operator=(const ImageDecoder&) = delete;

    /// Queues the file; the first worker free decodes it.
    std::shared_ptr<DecodeJob> submit(const std::string& path);
    /// The job's result, decoding it here if no worker has started it yet, else waiting for the
    /// worker. The pixels are moved out: call once per job.
    DecodedImage take(const std::shared_ptr<DecodeJob>& job);
    /// Drops a job nobody wants any more (a worker that has it finishes it and lets it go).
    void cancel(const std::shared_ptr<DecodeJob>& job);
    int threads() const { return int(workers_.size()); }

    /// Up to four workers, never more than the machine has cores.
    static int defaultThreads();

private:
    void work();
    static void run(DecodeJob& job);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<DecodeJob>> queue_;
    std::vector<std::thread> workers_;
    bool stopping_ = false;
};

}  // namespace engine::sdl
