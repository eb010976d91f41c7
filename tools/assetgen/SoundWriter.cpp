/*
 * Encodes mono float samples, or silence, into an Ogg Vorbis file. The two public writers differ
 * only in what they pass to encode, which opens the file and runs an OggEncoder through start,
 * write and finish in that order. Inside the encoder, samples go to libvorbis, come back as
 * packets, are gathered into Ogg pages by libogg and are written to the file. A failure at any
 * stage stops the rest and comes back as false with an error text.
 */
#include "SoundWriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace assetgen {
namespace {

// Low VBR quality: placeholders only need to be recognisable, and stay small.
constexpr float kQuality = 0.1f;
// Upper limit for one request to libvorbis, so a long sound does not need an analysis buffer of
// its full length.
constexpr int kChunkSamples = 4096;

// Owns libvorbis and libogg state so that every exit path releases it in the right order.
class OggEncoder {
  public:
    // Borrows the file, which must stay open for the encoder's whole life; encode closes it. The
    // three structures set up here can be cleared whatever happens later, so the destructor does
    // that without a condition.
    OggEncoder(std::FILE* file, int serial) : _file(file) {
        vorbis_info_init(&_info);
        vorbis_comment_init(&_comment);
        ogg_stream_init(&_stream, serial);
    }
    ~OggEncoder() {
        // The analysis state and block exist only once start has got past its two setup calls. The
        // info structure is cleared last because the analysis state refers to it.
        if (_started) {
            vorbis_block_clear(&_block);
            vorbis_dsp_clear(&_dsp);
        }
        ogg_stream_clear(&_stream);
        vorbis_comment_clear(&_comment);
        vorbis_info_clear(&_info);
    }
    OggEncoder(const OggEncoder&) = delete;
    OggEncoder& operator=(const OggEncoder&) = delete;

    bool start() {
        if (vorbis_encode_init_vbr(&_info, 1, kSoundRate, kQuality) != 0) return false;
        vorbis_comment_add_tag(&_comment, "ENCODER", "assetgen");
        if (vorbis_analysis_init(&_dsp, &_info) != 0) return false;
        vorbis_block_init(&_dsp, &_block);
        _started = true;
        ogg_packet header, comments, codebooks;
        vorbis_analysis_headerout(&_dsp, &_comment, &header, &comments, &codebooks);
        ogg_stream_packetin(&_stream, &header);
        ogg_stream_packetin(&_stream, &comments);
        ogg_stream_packetin(&_stream, &codebooks);
        // The headers stand on pages of their own, as players expect.
        ogg_page page;
        // Flushing forces out pages that are not yet full, so the first audio packet begins on a
        // new page.
        while (ogg_stream_flush(&_stream, &page) != 0)
            if (!writePage(page)) return false;
        return true;
    }

    // Null samples write silence.
    bool write(const float* samples, int64_t count) {
        // 10000 samples go in as 4096, 4096 and 1808. A count of zero must skip the loop, because
        // telling libvorbis that zero samples were written means the end of the stream.
        while (count > 0) {
            int chunk = static_cast<int>(std::min<int64_t>(count, kChunkSamples));
            float** buffer = vorbis_analysis_buffer(&_dsp, chunk);
            if (samples) {
                std::memcpy(buffer[0], samples, sizeof(float) * static_cast<size_t>(chunk));
                samples += chunk;
            } else {
                std::memset(buffer[0], 0, sizeof(float) * static_cast<size_t>(chunk));
            }
            vorbis_analysis_wrote(&_dsp, chunk);
            if (!drain()) return false;
            count -= chunk;
        }
        return true;
    }

    // Marks the end, so the last page's granule position is the exact sample count.
    bool finish() {
        vorbis_analysis_wrote(&_dsp, 0);
        if (!drain()) return false;
        ogg_page page;
        while (ogg_stream_flush(&_stream, &page) != 0)
            if (!writePage(page)) return false;
        return true;
    }

  private:
    // Moves out everything libvorbis can finish so far. Each block is analysed, passes through the
    // bitrate manager and yields packets; a page is written only when libogg considers it full.
    // The remainder waits in the stream for a later call or for the flush in finish.
    bool drain() {
        ogg_packet packet;
        ogg_page page;
        while (vorbis_analysis_blockout(&_dsp, &_block) == 1) {
            vorbis_analysis(&_block, nullptr);
            vorbis_bitrate_addblock(&_block);
            while (vorbis_bitrate_flushpacket(&_dsp, &packet) == 1) {
                ogg_stream_packetin(&_stream, &packet);
                while (ogg_stream_pageout(&_stream, &page) != 0)
                    if (!writePage(page)) return false;
            }
        }
        return true;
    }

    // Header and body lie in separate memory and must follow each other in the file. A short write
    // of either counts as failure.
    bool writePage(const ogg_page& page) {
        return std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), _file) ==
                   static_cast<size_t>(page.header_len) &&
               std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), _file) ==
                   static_cast<size_t>(page.body_len);
    }

    std::FILE* _file;
    vorbis_info _info;
    vorbis_comment _comment;
    vorbis_dsp_state _dsp{};
    vorbis_block _block{};
    ogg_stream_state _stream;
    bool _started = false;
};

} // namespace

// 0.0001 s is 2.205 samples and becomes 2.
int64_t soundSampleCount(double seconds) {
    return std::llround(seconds * kSoundRate);
}

namespace {
bool encode(const std::filesystem::path& path, const float* samples, int64_t count, int serial,
            std::string& error) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        error = "cannot write " + path.string() + ": " + std::strerror(errno);
        return false;
    }
    bool written = false;
    {
        OggEncoder encoder(file, serial);
        // The inner scope destroys the encoder before the file is closed.
        written = encoder.start() && encoder.write(samples, count) && encoder.finish();
    }
    // Closing writes out what stdio still buffers, so an error such as a full disk may show up
    // only here and has to count as a failed write.
    if (std::fclose(file) != 0) written = false;
    if (!written) error = "cannot encode " + path.string();
    return written;
}
} // namespace

bool writeSilentOgg(const std::filesystem::path& path, double seconds, int serial, std::string& error) {
    return encode(path, nullptr, soundSampleCount(seconds), serial, error);
}

// An empty vector may give a null pointer, which is harmless here because the count is then zero
// and nothing is read.
bool writeOgg(const std::filesystem::path& path, const std::vector<float>& samples, int serial,
              std::string& error) {
    return encode(path, samples.data(), static_cast<int64_t>(samples.size()), serial, error);
}

} // namespace assetgen
