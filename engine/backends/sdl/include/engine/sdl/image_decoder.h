#pragma once
// Picture decoding off the main thread: a small pool of workers turns files into pixels in the
// renderer's own layout, so making a texture of them is a plain copy. A picture with a packed
// form (see packed_image.h) is read from it, its strips shared out among the workers; others are
// decoded from the PNG. The main thread takes over what is still queued when it needs the pixels.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/sdl/packed_image.h"

namespace engine::sdl {

/// Decoded pixels, 32 bits each, in SDL_PIXELFORMAT_ARGB8888 (B, G, R, A in memory on this
/// little-endian machine), or SDL_PIXELFORMAT_RGB888 when `opaque` (the alpha byte is 255).
struct DecodedImage {
    int width = 0;
    int height = 0;
    bool opaque = false;
    std::unique_ptr<std::uint8_t[]> pixels;  // width × height × 4 bytes
    std::string error;                       // why it failed; empty on success
};

/// Reads and converts one PNG on the calling thread; false with `out.error` set on failure.
bool decodeImageFile(const std::string& path, DecodedImage& out);

/// Decodes a picture on the calling thread as the workers would: from its packed form when that
/// is up to date, else from the PNG (a serial yardstick for the workers).
bool decodePicture(const std::string& path, DecodedImage& out);

/// Writes R, G, B, A bytes (rows top first) as a PNG; false when the file could not be written.
bool writePng(const std::string& path, int width, int height, const std::uint8_t* rgba);

/// Reads only the size from a PNG's header; false when it is not a readable picture.
bool readImageSize(const std::string& path, int& width, int& height);

class DecodeJob {
public:
    const std::string& path() const { return path_; }
    int width() const { return width_; }
    int height() const { return height_; }
    /// Read from its packed form (known once a thread has opened the job).
    bool packed() const;
    /// True once the pixels (or the error) are there; never blocks.
    bool done() const;

private:
    friend class ImageDecoder;
    explicit DecodeJob(std::string path) : path_(std::move(path)) {}
    std::string path_;
    int width_ = 0, height_ = 0;  // from the header, at submit
    bool packedCandidate_ = false;

    // Under the decoder's lock: a job is opened (its file read, its strips counted) by the first
    // thread that takes it; then its parts are shared out.
    bool opened_ = false;
    bool opening_ = false;
    int parts_ = 1;     // strips of a packed picture; 1 for a PNG
    int nextPart_ = 0;  // the first part nobody has taken

    PackedImage packed_;
    bool fromPacked_ = false;

    // Under the job's lock.
    mutable std::mutex mutex_;
    std::condition_variable finished_;
    int partsDone_ = 0;
    bool complete_ = false;
    bool failed_ = false;
    DecodedImage image_;
};

class ImageDecoder {
public:
    /// Starts `threads` workers (at least one).
    explicit ImageDecoder(int threads);
    ~ImageDecoder();
    ImageDecoder(const ImageDecoder&) = delete;
    ImageDecoder& operator=(const ImageDecoder&) = delete;

    /// Reads the picture's size (from the packed form's header, else the PNG's) and queues its
    /// pixels; null when the file is not a readable picture.
    std::shared_ptr<DecodeJob> submit(const std::string& path);
    /// The job's result, decoding here whatever no worker has started yet, then waiting for the
    /// workers. The pixels are moved out: call once per job.
    DecodedImage take(const std::shared_ptr<DecodeJob>& job);
    /// Drops a job nobody wants any more (parts a worker has started are finished and let go).
    void cancel(const std::shared_ptr<DecodeJob>& job);
    int threads() const { return int(workers_.size()); }

    /// Up to four workers, never more than the machine has cores.
    static int defaultThreads();

private:
    static constexpr int kOpen = -1;  // the part that opens a job
    void work();
    // Under the lock: the first job with something to do and what (a part, or kOpen); false
    // when nothing in the queue can be taken now. `only` limits the search to one job.
    bool claim(std::shared_ptr<DecodeJob>& job, int& part, const DecodeJob* only = nullptr);
    void open(DecodeJob& job);
    void runPart(DecodeJob& job, int part);
    void run(const std::shared_ptr<DecodeJob>& job, int part);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<DecodeJob>> queue_;
    std::vector<std::thread> workers_;
    bool stopping_ = false;
};

}  // namespace engine::sdl
