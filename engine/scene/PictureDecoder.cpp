#include "scene/PictureDecoder.h"

#include "scene/PngHeader.h"

#include <SDL2/SDL_image.h>
#include <SDL2/SDL_thread.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {
namespace {
// Seven packs load 0.1 s apart; a few threads keep up with that without crowding the main thread.
constexpr unsigned MAX_THREADS = 4;
std::atomic<size_t> decodes{0};

std::vector<uint8_t> readBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Pixel buffers come and go by the megabyte: the decoded copy once uploaded, a whole pack with its screen.
// glibc would raise its mapping threshold after the first such free and from then on keep them in its
// heaps, resident after their free; with a fixed threshold each is a mapping of its own and goes back to the
// system at once, as a phone's allocator gives back large blocks.
constexpr int LARGE_BUFFER_BYTES = 256 * 1024;

void keepLargeBuffersApart() {
#ifdef __GLIBC__
    static const bool set = mallopt(M_MMAP_THRESHOLD, LARGE_BUFFER_BYTES) == 1;
    (void)set;
#endif
}

} // namespace

size_t PictureDecoder::decodeCount() {
    return decodes.load();
}

PictureDecoder::Job::~Job() {
    if (_surface) SDL_FreeSurface(_surface);
}

bool PictureDecoder::Job::isFinished() {
    std::lock_guard<std::mutex> lock(_mutex);
    return _state == State::Finished;
}

PictureDecoder& PictureDecoder::instance() {
    static PictureDecoder decoder;
    return decoder;
}

namespace {
// libpng's side of SDL_image is set up once, not raced for by the first decodes of several threads.
void initPngOnce() {
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG); });
}

SDL_Surface* decodeBytes(const std::vector<uint8_t>& bytes, const std::string& type, bool onlyPng,
                         std::string* error) {
    keepLargeBuffersApart();
    initPngOnce();
    ++decodes;
    auto fail = [error](const char* why) -> SDL_Surface* {
        if (error) *error = why && *why ? why : "unknown error";
        return nullptr;
    };
    if (!png::chunksFit(bytes)) return fail("damaged PNG: a chunk runs past the end of the file");
    // Whatever an earlier call on this thread left (an audio device that would not open) is not this one's.
    SDL_ClearError();
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* loaded = nullptr;
    if (onlyPng) {
        loaded = IMG_LoadPNG_RW(source);
        SDL_RWclose(source);
    } else {
        loaded = IMG_LoadTyped_RW(source, 1, type.c_str());
    }
    if (!loaded) return fail(IMG_GetError());
    // A PNG with alpha comes out in the wanted layout already: no second copy of a large atlas.
    if (loaded->format->format == SDL_PIXELFORMAT_RGBA32) return loaded;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return converted ? converted : fail(SDL_GetError());
}
} // namespace

SDL_Surface* PictureDecoder::decodeRgba(const std::string& path, std::string* error) {
    const size_t dot = path.find_last_of('.');
    const std::string type = dot == std::string::npos ? "" : path.substr(dot + 1);
    return decodeBytes(readBytes(path), type, false, error);
}

SDL_Surface* PictureDecoder::decodePngRgba(const std::vector<uint8_t>& bytes, std::string* error) {
    return decodeBytes(bytes, "PNG", true, error);
}

unsigned PictureDecoder::threadCount() const {
    return std::clamp(std::thread::hardware_concurrency() / 2, 1u, MAX_THREADS);
}

std::shared_ptr<PictureDecoder::Job> PictureDecoder::enqueue(const std::string& path) {
    auto job = std::make_shared<Job>(path);
    std::lock_guard<std::mutex> lock(_mutex);
    if (_threads.empty()) startThreads();
    _queue.push_back(job);
    _wake.notify_one();
    return job;
}

void PictureDecoder::startThreads() {
    _stopping = false;
    for (unsigned i = 0; i < threadCount(); ++i)
        _threads.emplace_back([this] {
            work();
            // SDL keeps a failed decode's error text per thread; only SDL's own threads free it at their end.
            SDL_TLSCleanup();
        });
}

void PictureDecoder::work() {
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock<std::mutex> lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
            if (_stopping) return;
            job = std::move(_queue.front());
            _queue.pop_front();
        }
        {
            std::lock_guard<std::mutex> lock(job->_mutex);
            if (job->_state != Job::State::Queued) continue; // its caller decoded it already
            job->_state = Job::State::Decoding;
        }
        std::string error;
        SDL_Surface* surface = decodeRgba(job->_path, &error);
        std::lock_guard<std::mutex> lock(job->_mutex);
        job->_surface = surface;
        job->_error = std::move(error);
        job->_state = Job::State::Finished;
        job->_finished.notify_all();
    }
}

SDL_Surface* PictureDecoder::take(const std::shared_ptr<Job>& job, std::string* error) {
    std::unique_lock<std::mutex> lock(job->_mutex);
    if (job->_state == Job::State::Queued) {
        job->_state = Job::State::TakenOver;
        lock.unlock();
        return decodeRgba(job->_path, error);
    }
    job->_finished.wait(lock, [&] { return job->_state != Job::State::Decoding; });
    SDL_Surface* surface = job->_surface;
    job->_surface = nullptr;
    if (error) *error = job->_error;
    job->_state = Job::State::TakenOver;
    return surface;
}

void PictureDecoder::shutdown() {
    std::vector<std::thread> threads;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _stopping = true;
        _queue.clear(); // their owners still hold them, and decode them when they need them
        threads.swap(_threads);
    }
    _wake.notify_all();
    for (std::thread& thread : threads)
        thread.join();
}

} // namespace engine
