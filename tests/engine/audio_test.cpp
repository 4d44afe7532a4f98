// Clips decoded from WAV and OGG bytes made here, sources mixed into the null device on a scripted clock,
// and the ring between the mixer and the sound card's thread.
#include <gtest/gtest.h>
#include <vorbis/vorbisenc.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDecoder.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SpscRing.h"
#include "engine/core/Scene.h"

using namespace engine::audio;

namespace {

// Builds WAV and Ogg Vorbis bytes in memory, decodes them and checks the clips' counts, rates and
// first samples. The mixer tests hand a null device to the one AudioMixer instance and keep a
// plain pointer to it, so stepping the scene drives the mixing and the test reads the result off
// the device. That mixer outlives a test, so the fixture sets the device before a test and clears
// it afterwards. The ring is tested by itself, first on one thread, then between two.
void PutLe(std::string& out, uint32_t value, int bytes) {
    // Lowest byte first, as RIFF wants: 0x4000 in two bytes becomes 00 40. Bits above the
    // requested width are dropped silently.
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A canonical PCM WAV file: the RIFF header written by hand around `data`.
std::string Wav(int channels, int rate, int bits, const std::string& data) {
    std::string out = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data chunk's header make 36. With 600 bytes of samples it is 636.
    PutLe(out, static_cast<uint32_t>(36 + data.size()), 4);
    out += "WAVEfmt ";
    PutLe(out, 16, 4);
    PutLe(out, 1, 2);  // PCM
    PutLe(out, static_cast<uint32_t>(channels), 2);
    PutLe(out, static_cast<uint32_t>(rate), 4);
    // Bytes per second: 8000 Hz mono at 16 bits gives 16000. The division by 8 comes last, so
    // nothing is lost to rounding.
    PutLe(out, static_cast<uint32_t>(rate * channels * bits / 8), 4);
    PutLe(out, static_cast<uint32_t>(channels * bits / 8), 2);
    PutLe(out, static_cast<uint32_t>(bits), 2);
    out += "data";
    PutLe(out, static_cast<uint32_t>(data.size()), 4);
    return out + data;
}

// Encodes interleaved samples with the Vorbis encoder into one Ogg stream.
std::string Ogg(const std::vector<float>& samples, int channels, long rate) {
    std::string out;
    vorbis_info info;
    vorbis_info_init(&info);
    EXPECT_EQ(vorbis_encode_init_vbr(&info, channels, rate, 0.3f), 0);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    // The serial number only tells logical streams in one file apart. There is a single stream
    // here, so its value does not matter.
    ogg_stream_init(&stream, 7);
    ogg_page page;
    // A page only points into memory the stream owns, so it has to be copied out before the next
    // call on the stream.
    auto append = [&] {
        out.append(reinterpret_cast<char*>(page.header), static_cast<size_t>(page.header_len))
            .append(reinterpret_cast<char*>(page.body), static_cast<size_t>(page.body_len));
    };

    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    // Vorbis fixes the order of the three headers: identification, comment, codebooks. The flush
    // after them closes their last page, because audio has to begin on a fresh one.
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    while (ogg_stream_flush(&stream, &page) != 0) append();

    const int frames = static_cast<int>(samples.size()) / channels;
    // The encoder wants one array per channel while `samples` is interleaved, so frame 2 of the
    // right channel comes from index 2 * 2 + 1 = 5.
    float** buffer = vorbis_analysis_buffer(&dsp, frames);
    for (int i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c) buffer[c][i] = samples[static_cast<size_t>(i * channels + c)];
    }
    vorbis_analysis_wrote(&dsp, frames);
    // Writing zero frames marks the end of the stream. Without it the encoder keeps waiting for
    // more input, and the last page carries neither the end flag nor the final frame position.
    vorbis_analysis_wrote(&dsp, 0);
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
        vorbis_analysis(&block, nullptr);
        // Packets go through the bitrate manager even at variable bitrate, and one block may yield
        // its packet only on the flush that follows.
        vorbis_bitrate_addblock(&block);
        ogg_packet packet;
        while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
            ogg_stream_packetin(&stream, &packet);
            while (ogg_stream_pageout(&stream, &page) != 0) append();
        }
    }
    while (ogg_stream_flush(&stream, &page) != 0) append();
    ogg_stream_clear(&stream);
    // The block and the encoder state go before the info, which the encoder state still refers to.
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

// A square wave of 0.5 and -0.5 that turns every ten values, counted over the interleaved data. In
// stereo that is five frames, and both sides of a frame get the same value.
std::vector<float> Tone(size_t frames, int channels) {
    std::vector<float> samples;
    for (size_t i = 0; i < frames * static_cast<size_t>(channels); ++i) {
        samples.push_back(0.5f * static_cast<float>((i % 20) < 10 ? 1 : -1));
    }
    return samples;
}

TEST(AudioDecodeTest, WavInTheCommonSampleFormats) {
    // 16-bit mono: 300 frames of 0.5, -0.5 alternating.
    std::string mono;
    // As signed 16-bit numbers these are -16384 and 16384, and dividing by 32768 gives the -0.5
    // and 0.5 expected below.
    for (int i = 0; i < 300; ++i) PutLe(mono, i % 2 ? 0xC000 : 0x4000, 2);
    // 8-bit stereo (unsigned, 128 is silence): 50 frames.
    std::string stereo;
    // 0xC0 is 192, and (192 - 128) / 128 = 0.5; 0x40 is 64, which gives -0.5. The left side is
    // thus 0.5 and the right -0.5.
    for (int i = 0; i < 50; ++i) stereo += std::string{'\xC0', '\x40'};
    struct Case {
        std::string bytes;
        int channels, rate;
        size_t frames;
        float first, second;
    } cases[] = {
        {Wav(1, 8000, 16, mono), 1, 8000, 300, 0.5f, -0.5f},
        {Wav(2, 22050, 8, stereo), 2, 22050, 50, 0.5f, -0.5f},
    };
    for (const Case& c : cases) {
        std::string error;
        auto clip = DecodeAudio(c.bytes, "beep", &error);
        ASSERT_NE(clip, nullptr) << error;
        EXPECT_EQ(clip->Name(), "beep");
        EXPECT_EQ(clip->channels(), c.channels);
        EXPECT_EQ(clip->frequency(), c.rate);
        EXPECT_EQ(clip->samples(), c.frames);
        EXPECT_FLOAT_EQ(clip->length(), static_cast<float>(c.frames) / static_cast<float>(c.rate));
        // The data is interleaved, so the first two values are two successive frames in the mono
        // case but the two sides of one frame in the stereo case.
        EXPECT_FLOAT_EQ(clip->data()[0], c.first);
        EXPECT_FLOAT_EQ(clip->data()[1], c.second);
    }
}

// Vorbis codes whole blocks, so 450 frames come back only if the decoder trims to the end position
// held in the last page. Sample values are not compared, since the codec is lossy.
TEST(AudioDecodeTest, OggKeepsItsExactSampleCount) {
    for (int channels : {1, 2}) {
        std::string error;
        auto clip = DecodeAudio(Ogg(Tone(450, channels), channels, 44100), "tune", &error);
        ASSERT_NE(clip, nullptr) << error;
        EXPECT_EQ(clip->channels(), channels);
        EXPECT_EQ(clip->frequency(), 44100);
        EXPECT_EQ(clip->samples(), 450u);
        EXPECT_EQ(clip->data().size(), 450u * static_cast<size_t>(channels));
    }
}

TEST(AudioDecodeTest, MalformedBytesGiveNoClipAndAReason) {
    std::string wav = Wav(1, 8000, 16, std::string(600, '\0'));
    std::string ogg = Ogg(Tone(450, 1), 1, 44100);
    // Thirty bytes end inside the WAV format chunk, before any samples. The "OggS" case has the
    // right page mark with junk behind it.
    const std::string cases[] = {"", "ID3 not audio", wav.substr(0, 30), "OggS" + std::string(40, '\x01'),
                                 ogg.substr(0, ogg.size() / 3)};
    for (const std::string& bytes : cases) {
        std::string error;
        auto clip = DecodeAudio(bytes, "bad", &error);
        // A cut OGG may still give the frames before the cut; it never gives the whole clip.
        if (clip) {
            EXPECT_LT(clip->samples(), 450u);
        } else {
            EXPECT_FALSE(error.empty());
        }
    }
    // Calling the decoders directly skips the choice made by DecodeAudio, so each has to refuse
    // the other's format by itself.
    EXPECT_EQ(DecodeWav(ogg, "ogg as wav"), nullptr);
    EXPECT_EQ(DecodeOgg(wav, "wav as ogg"), nullptr);
}

// A scene stepped by hand, mixing into a null device at 1 kHz so a frame of 0.1 s is 100 samples.
struct MixerTest : ::testing::Test {
    engine::Scene scene;
    NullAudioDevice* device = nullptr;

    void SetUp() override {
        auto owned = std::make_unique<NullAudioDevice>(1000);
        // Taken before the move, which leaves `owned` null. From then on the mixer owns the device
        // and this pointer only looks at it.
        device = owned.get();
        AudioMixer::Instance().SetDevice(std::move(owned));
    }
    void TearDown() override { AudioMixer::Instance().SetDevice(nullptr); }

    // A mono ramp 0.001, 0.002, ... at 1 kHz.
    static std::shared_ptr<AudioClip> Ramp(size_t frames, int rate = 1000) {
        std::vector<float> samples;
        // Frame n holds (n + 1) / 1000, so a mixed sample tells which clip frame it came from.
        for (size_t i = 0; i < frames; ++i) samples.push_back(0.001f * static_cast<float>(i + 1));
        return AudioClip::Create("ramp", 1, rate, std::move(samples));
    }
    AudioSource* NewSource(const std::shared_ptr<AudioClip>& clip) {
        auto* source = scene.CreateObject("speaker")->AddComponent<AudioSource>();
        source->SetClip(clip);
        return source;
    }
    // The device's samples are interleaved stereo: frame 99 has its left side at index 198 and its
    // right at 199.
    float Left(size_t frame) const { return device->Samples()[2 * frame]; }
};

TEST_F(MixerTest, PlaysOnlyOnceToldAndStopsAtTheClipsEnd) {
    auto* source = NewSource(Ramp(250));
    scene.Step(0.1f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(device->FramesMixed(), 100u);
    EXPECT_EQ(Left(99), 0.0f);

    // This restarts the numbering Left() uses, but not FramesMixed(), which still counts all four
    // steps, 400 frames, at the end.
    device->ClearSamples();
    source->SetVolume(0.5f);
    source->Play();
    scene.Step(0.1f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.1f);
    EXPECT_FLOAT_EQ(Left(0), 0.0005f);
    EXPECT_FLOAT_EQ(device->Samples()[1], 0.0005f);  // mono reaches both sides
    EXPECT_FLOAT_EQ(Left(99), 0.05f);

    // These steps take the play position from 100 to 300, past the 250 frames of the clip. The
    // last one, 0.25 at half volume, gives 0.125, and silence follows.
    scene.Step(0.1f);
    scene.Step(0.1f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
    EXPECT_FLOAT_EQ(Left(249), 0.125f);
    EXPECT_EQ(Left(250), 0.0f);
    EXPECT_EQ(device->FramesMixed(), 400u);
}

TEST_F(MixerTest, LoopsPausesSeeksAndLayersOneShots) {
    auto clip = Ramp(150);
    auto* source = NewSource(clip);
    source->SetLoop(true);
    source->Play();
    // 200 output frames from a clip of 150 wrap once and leave the position at frame 50, which is
    // 0.05 s.
    scene.Step(0.2f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.05f);
    EXPECT_FLOAT_EQ(Left(150), 0.001f);  // wrapped to the start

    source->Pause();
    scene.Step(0.1f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.05f);
    source->UnPause();
    // Frame 100 of the ramp is 0.101. The one-shot starts at its own frame 0 with half volume and
    // adds 0.0005, without moving the source's time.
    source->SetTime(0.1f);
    device->ClearSamples();
    source->SetLoop(false);
    source->PlayOneShot(clip, 0.5f);
    scene.Step(0.01f);
    EXPECT_FLOAT_EQ(Left(0), 0.101f + 0.0005f);
    EXPECT_FLOAT_EQ(source->time(), 0.11f);

    // Unlike Pause(), which kept the position at 0.05, Stop() goes back to the start.
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(MixerTest, SourcesOfOneObjectMixAndADisabledOneFallsSilent) {
    auto* first = NewSource(Ramp(500));
    auto* second = first->gameObject()->AddComponent<AudioSource>();
    second->SetClip(AudioClip::Create("half rate", 1, 500, std::vector<float>(100, 0.25f)));
    second->SetPitch(2);  // half the rate at twice the speed: one clip frame per output frame
    first->Play();
    second->Play();
    scene.Step(0.05f);
    EXPECT_FLOAT_EQ(Left(0), 0.001f + 0.25f);
    // Fifty output frames used fifty clip frames, and at 500 Hz those are 0.1 s of the clip,
    // though only 0.05 s went by.
    EXPECT_FLOAT_EQ(second->time(), 0.1f);

    device->ClearSamples();
    // Both sources sit on this object, so silence at frame 0 shows that the second fell quiet too.
    first->gameObject()->SetActive(false);
    scene.Step(0.05f);
    EXPECT_FALSE(first->isPlaying());
    EXPECT_EQ(Left(0), 0.0f);
    first->gameObject()->SetActive(true);
    first->Play();
    // The clip is destroyed while the source is playing it; the next step has to stop the source.
    engine::Object::Destroy(first->clip().get());
    scene.Step(0.05f);
    EXPECT_FALSE(first->isPlaying());
}

TEST_F(MixerTest, CountsEveryFrameOfAScriptedClockExactly) {
    NewSource(Ramp(10));
    // A step is 16.67 frames at 1 kHz, so the fraction must carry over. Rounding each step down
    // would give 960 frames, rounding up 1020.
    for (int i = 0; i < 60; ++i) scene.Step(1.0f / 60);
    EXPECT_EQ(device->FramesMixed(), 1000u);
}

TEST(SpscRingTest, WrapsAndHandsItemsAcrossThreadsInOrder) {
    // The capacity is rounded up to a power of two, 5 to 8, so only eight of the ten items fit and
    // Push returns how many it took.
    SpscRing<int> ring(5);
    EXPECT_EQ(ring.Capacity(), 8u);
    int items[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_EQ(ring.Push(items, 10), 8u);
    int out[10] = {};
    EXPECT_EQ(ring.Pop(out, 3), 3u);
    // Five items, 3 to 7, are still inside, so 8 and 9 wrap round the end of the storage. The next
    // Pop gives 3 to 9, which puts 8 at out[5].
    EXPECT_EQ(ring.Push(items + 8, 2), 2u);
    EXPECT_EQ(ring.Pop(out, 10), 7u);
    EXPECT_EQ(out[5], 8);
    EXPECT_EQ(ring.Size(), 0u);

    constexpr int kCount = 200000;
    SpscRing<int> shared(64);
    std::thread producer([&] {
        for (int next = 0; next < kCount;) {
            // A full ring takes nothing and returns 0, so the same number is tried again until it
            // goes in.
            if (shared.Push(&next, 1) == 1) ++next;
        }
    });
    int expected = 0;
    bool ordered = true;
    while (expected < kCount) {
        int got = 0;
        if (shared.Pop(&got, 1) == 1) ordered = ordered && got == expected++;
    }
    producer.join();
    EXPECT_TRUE(ordered);
}

}  // namespace
