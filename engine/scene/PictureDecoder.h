#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct SDL_Surface;

namespace engine {

// Decodes picture files to RGBA pixels on a few threads of its own, so that loading a texture pack
// behind the splash's bar costs the main thread nothing. A picture asked for before its turn came is
// decoded by the caller instead; one being decoded is waited for. Either way each file is decoded once.
class PictureDecoder {
  public:
    class Job {
      public:
        explicit Job(std::string path) : _path(std::move(path)) {}
        ~Job();
        Job(const Job&) = delete;
        Job& operator=(const Job&) = delete;
        // Main thread, without waiting: true once the pixels are there (or the decode failed).
        bool isFinished();

      private:
        friend class PictureDecoder;
        enum class State { Queued, Decoding, Finished, TakenOver };
        std::string _path;
        std::mutex _mutex;
        std::condition_variable _finished;
        State _state = State::Queued;
        SDL_Surface* _surface = nullptr;
        std::string _error;
    };

    static PictureDecoder& instance();

    std::shared_ptr<Job> enqueue(const std::string& path);
    // The job's pixels, owned by the caller from now on; null when the file does not decode, with why
    // in `error` when given.
    SDL_Surface* take(const std::shared_ptr<Job>& job, std::string* error = nullptr);
    // Stops and joins the threads; jobs still queued are decoded by whoever takes them.
    void shutdown();
    unsigned threadCount() const;

    // RGBA32 pixels of a file, or null with why in `error` when given; what the threads and the callers
    // both run. SDL keeps its error text per thread, so the reason travels with the result.
    static SDL_Surface* decodeRgba(const std::string& path, std::string* error = nullptr);
    // The same for bytes already read, decoded as a PNG whatever else they might be read as.
    static SDL_Surface* decodePngRgba(const std::vector<uint8_t>& bytes, std::string* error = nullptr);
    // Files decoded so far, by anyone: each picture should count once.
    static size_t decodeCount();

  private:
    PictureDecoder() = default;
    void startThreads();
    void work();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::shared_ptr<Job>> _queue;
    std::vector<std::thread> _threads;
    bool _stopping = false;
};

} // namespace engine
