#include "platform/sdl/sdl_sound.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "assets/asset_store.h"

namespace bm {
namespace {

// SDL with only its event queue, as the game has it, and an audio driver that cannot start.
class SoundWithoutServer : public testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "no-such-sound-server", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
    }
    void TearDown() override { SDL_Quit(); }

    // Whether an event pushed now comes back out of the queue (after any the audio subsystem
    // queued, such as a device added).
    static bool EventsFlow() {
        SDL_Event pushed{};
        pushed.type = SDL_USEREVENT;
        if (SDL_PushEvent(&pushed) != 1) return false;
        SDL_Event got{};
        while (SDL_WaitEventTimeout(&got, 1000) == 1)
            if (got.type == SDL_USEREVENT) return true;
        return false;
    }

    std::vector<std::uint8_t> wave_ = [] {
        const auto bytes = AssetBytes("chuo.wav");
        return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
    }();
};

TEST_F(SoundWithoutServer, PlaysSilentlySaysWhyOnceAndLeavesTheEventQueueWorking) {
    testing::internal::CaptureStderr();
    {
        SdlSound sound;
        sound.Play(wave_);
        EXPECT_TRUE(sound.Silent());
        EXPECT_FALSE(sound.Playing());
        EXPECT_EQ(sound.MsUntilChores(), -1);  // nothing to wake the event loop for
        EXPECT_TRUE(SDL_WasInit(SDL_INIT_EVENTS));
        EXPECT_TRUE(EventsFlow());
        sound.Play(wave_);
        sound.DoChores();
        EXPECT_TRUE(EventsFlow());
    }
    EXPECT_TRUE(EventsFlow());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said.rfind("brindlemoss: no sound: ", 0), 0u) << said;
    EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
}

// SDL's dummy driver: a device that plays into nothing, in real time.
class SoundOnADevice : public SoundWithoutServer {
  protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
    }
};

// The device closes on a thread of its own after the quiet seconds; a sound asked for at that
// moment waits for the close and opens the device again.
TEST_F(SoundOnADevice, PlaysAgainRightAfterTheQuietClose) {
    SdlSound sound;
    sound.Play(wave_);
    ASSERT_FALSE(sound.Silent());
    ASSERT_TRUE(sound.Playing());
    const Uint32 giveUp = SDL_GetTicks() + 10000;
    while (sound.MsUntilChores() >= 0 && SDL_GetTicks() < giveUp) {
        SDL_Delay(static_cast<Uint32>(sound.MsUntilChores()) + 1);
        sound.DoChores();
    }
    ASSERT_EQ(sound.MsUntilChores(), -1) << "closed after the quiet seconds";
    EXPECT_FALSE(sound.Playing());

    sound.Play(wave_);
    EXPECT_TRUE(sound.Playing());
    EXPECT_TRUE(SDL_WasInit(SDL_INIT_AUDIO));
    EXPECT_TRUE(EventsFlow());
}

}  // namespace
}  // namespace bm
