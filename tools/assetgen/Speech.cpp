/*
 * Gets spoken lines from an external program and fits them into a time slot. speakToFit loops:
 * runOnce starts the program and collects its WAV output through pipes, decodeWav turns the bytes
 * into floats, toSoundRate resamples them, and trimAndLevel cuts the silent ends and sets the
 * loudness. Only then is the length measured, and a line that is too long is spoken again at a
 * faster rate. The calling thread blocks until the program has ended.
 */
#include "Speech.h"

#include "SoundWriter.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Passed on so that the child runs with this process's environment.
extern char** environ;

namespace assetgen {
namespace {

constexpr int kUsualWordsPerMinute = 150; // unhurried, for young listeners
constexpr int kFastestWordsPerMinute = 450;
constexpr float kSilenceLevel = 0.01f;
constexpr float kPeakLevel = 0.8f;

// Starts at the highest byte and shifts down: bytes 22 56 (hex) give 0x5622, or 22050. The cast to
// unsigned char stops bytes above 0x7F from spreading their sign bit. The caller must make sure
// that all width bytes exist.
uint32_t readLittle(const std::string& bytes, size_t at, int width) {
    uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
    return value;
}

// Owns both descriptors, with -1 meaning closed, so an end closed early is not closed again by the
// destructor.
struct Pipe {
    int read = -1, write = -1;
    bool open() {
        int fds[2];
        // Close-on-exec keeps the child from inheriting the original ends. If it held the write
        // end of its own input, it would never see that input end. The copies made by dup2 stay
        // open in it.
        if (pipe2(fds, O_CLOEXEC) != 0) return false;
        read = fds[0];
        write = fds[1];
        return true;
    }
    void closeRead() {
        if (read >= 0) ::close(read);
        read = -1;
    }
    void closeWrite() {
        if (write >= 0) ::close(write);
        write = -1;
    }
    ~Pipe() {
        closeRead();
        closeWrite();
    }
};

// Runs the program once without a shell; the text goes in on standard input, so no word of it can be
// read as an option.
SpeechResult runOnce(const std::string& program, const std::string& text, int wordsPerMinute,
                     std::string& wav, std::string& error) {
    Pipe input, output;
    if (!input.open() || !output.open()) {
        error = std::string("cannot make a pipe: ") + std::strerror(errno);
        return SpeechResult::Failed;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input.read, 0);
    posix_spawn_file_actions_adddup2(&actions, output.write, 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::string rate = std::to_string(wordsPerMinute);
    const char* argv[] = {program.c_str(), "-v", "id", "-s", rate.c_str(), "--stdout", "--stdin", nullptr};
    pid_t child = 0;
    int spawned = posix_spawnp(&child, program.c_str(), &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number itself, so the message is built from that value and
    // not from errno.
    if (spawned != 0) {
        error = program + ": " + std::strerror(spawned);
        return spawned == ENOENT ? SpeechResult::Missing : SpeechResult::Failed;
    }
    // The parent must drop its copy of the output's write end, or the read loop below would never
    // reach end of file.
    input.closeRead();
    output.closeWrite();
    std::string line = text + "\n";
    // A short or failed write is only remembered here. The child must still be drained and waited
    // for before the function returns, or it would be left as a zombie.
    bool sent = ::write(input.write, line.data(), line.size()) == static_cast<ssize_t>(line.size());
    input.closeWrite();
    char buffer[65536];
    ssize_t count = 0;
    // Reads until end of file and retries when a signal interrupts. This has to come before
    // waitpid: a child blocked on a full pipe would never exit.
    while ((count = ::read(output.read, buffer, sizeof buffer)) > 0 || (count < 0 && errno == EINTR))
        if (count > 0) wav.append(buffer, static_cast<size_t>(count));
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!sent || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = program + " failed on \"" + text + "\"";
        return SpeechResult::Failed;
    }
    return SpeechResult::Spoken;
}

std::vector<float> toSoundRate(const std::vector<float>& samples, int rate) {
    if (rate == kSoundRate || samples.empty()) return samples;
    size_t count = static_cast<size_t>(static_cast<double>(samples.size()) * kSoundRate / rate);
    std::vector<float> result(count);
    for (size_t i = 0; i < count; ++i) {
        double at = static_cast<double>(i) * rate / kSoundRate;
        size_t left = std::min(static_cast<size_t>(at), samples.size() - 1);
        size_t right = std::min(left + 1, samples.size() - 1);
        float share = static_cast<float>(at - static_cast<double>(left));
        result[i] = samples[left] * (1 - share) + samples[right] * share;
    }
    return result;
}

// Only the ends are trimmed; pauses inside the line stay. For 0, 0.02, -0.5, 0.001 it keeps the
// middle two and scales them by 0.8 / 0.5 = 1.6, giving 0.032 and -0.8.
void trimAndLevel(std::vector<float>& samples) {
    auto loud = [](float value) { return std::fabs(value) >= kSilenceLevel; };
    auto first = std::find_if(samples.begin(), samples.end(), loud);
    auto last = std::find_if(samples.rbegin(), samples.rend(), loud).base();
    // With no loud sample, first is the end and last the beginning. Past this check the peak is at
    // least kSilenceLevel, so the division below cannot be by zero.
    if (first >= last) {
        samples.clear();
        return;
    }
    samples = std::vector<float>(first, last);
    float peak = 0.0f;
    for (float value : samples)
        peak = std::max(peak, std::fabs(value));
    for (float& value : samples)
        value *= kPeakLevel / peak;
}

} // namespace

std::vector<float> decodeWav(const std::string& bytes, int& sampleRate) {
    std::vector<float> samples;
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return {};
    bool pcm16Mono = false;
    // Walks the chunks, each with a four-byte id and a four-byte size. The format chunk must come
    // before the data chunk, since data is refused until the format is known to be 16-bit mono
    // PCM.
    for (size_t at = 12; at + 8 <= bytes.size();) {
        std::string id = bytes.substr(at, 4);
        size_t size = readLittle(bytes, at + 4, 4);
        size_t body = at + 8;
        if (id == "fmt " && body + 16 <= bytes.size()) {
            pcm16Mono = readLittle(bytes, body, 2) == 1 && readLittle(bytes, body + 2, 2) == 1 &&
                        readLittle(bytes, body + 14, 2) == 16;
            sampleRate = static_cast<int>(readLittle(bytes, body + 4, 4));
        } else if (id == "data") {
            if (!pcm16Mono || sampleRate <= 0) return {};
            // A streamed file cannot know its length up front: take what is there.
            size_t end = (size == 0 || size > bytes.size() - body) ? bytes.size() : body + size;
            for (size_t i = body; i + 1 < end; i += 2)
                samples.push_back(static_cast<float>(static_cast<int16_t>(readLittle(bytes, i, 2))) /
                                  32768.0f);
            return samples;
        }
        // Chunks are padded to an even length: one of 5 bytes with its body at 20 is followed by
        // the next at 26.
        at = body + size + (size & 1);
    }
    return {};
}

SpeechResult speakToFit(const std::string& program, const std::string& text, double maxSeconds,
                        std::vector<float>& samples, std::string& error) {
    int rate = kUsualWordsPerMinute;
    // Ends because each retry raises the rate until the limit is reached. A line lasting 3 s at
    // 150 words a minute with 2 s allowed is tried next at 150 * 1.5 * 1.03, rounded up to 232.
    for (;;) {
        // A new string for each round, because runOnce appends to it.
        std::string wav;
        SpeechResult result = runOnce(program, text, rate, wav, error);
        if (result != SpeechResult::Spoken) return result;
        int wavRate = 0;
        samples = decodeWav(wav, wavRate);
        samples = toSoundRate(samples, wavRate);
        trimAndLevel(samples);
        if (samples.empty()) {
            error = program + " gave no speech for \"" + text + "\"";
            return SpeechResult::Failed;
        }
        double seconds = static_cast<double>(samples.size()) / kSoundRate;
        if (seconds <= maxSeconds) return SpeechResult::Spoken;
        if (rate >= kFastestWordsPerMinute) {
            error = "\"" + text + "\" lasts " + std::to_string(seconds) + " s even at " +
                    std::to_string(rate) + " words a minute; its slot allows " + std::to_string(maxSeconds) +
                    " s";
            return SpeechResult::TooLong;
        }
        // Speech time falls roughly with the rate; a little extra saves a round.
        rate =
            std::min(kFastestWordsPerMinute, static_cast<int>(std::ceil(rate * seconds / maxSeconds * 1.03)));
    }
}

} // namespace assetgen
