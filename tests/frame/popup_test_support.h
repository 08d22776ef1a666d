#pragma once
// Builders for the popup, audio and toast tests: an overlay canvas on a
// 720 x 1280 screen, popups laid out as in the scenes (an inactive popup
// object, its body with a canvas group and a close button inside the body),
// and an audio service with named clips whose plays the recording mixer
// reports.

#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/core/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "frame/audio/audio_manager.h"
#include "frame/popup/base_popup.h"
#include "frame/settings/game_settings.h"
#include "tests/frame/frame_fixture.h"

namespace frame::testing {

// A popup that counts its hooks.
template <int N>
class CountingPopup : public BasePopup {
 public:
  int inits = 0;
  int shown = 0;
  int hidden = 0;
  void Init() override {
    BasePopup::Init();
    ++inits;
  }
  void OnShown() override { ++shown; }
  void OnHidden() override { ++hidden; }
};

using ShopPopup = CountingPopup<0>;
using RevivePopup = CountingPopup<1>;
using QuestionPopup = CountingPopup<2>;

class UiFrameFixture : public FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    engine::Screen::SetSize(720, 1280);
    GameSettings::MusicOn = true;
    GameSettings::SoundOn = true;
  }
  void TearDown() override {
    FrameFixture::TearDown();
    engine::Screen::ResetToDefault();
  }

  engine::AudioMixer& mixer() { return runtime().Service<engine::AudioMixer>(); }
  // How often a clip started (main clip or one-shot).
  int Plays(const std::string& clip) {
    int n = 0;
    for (const engine::AudioEvent& e : mixer().EventsFor(clip)) {
      if (e.kind == engine::AudioEventKind::Play || e.kind == engine::AudioEventKind::PlayOneShot) {
        ++n;
      }
    }
    return n;
  }

  engine::Canvas& Canvas() {
    if (!canvas_) {
      engine::GameObject& go = engine::CreateUiObject("Canvas").gameObject();
      go.AddComponent<engine::CanvasScaler>();
      canvas_ = &go.AddComponent<engine::Canvas>();
    }
    return *canvas_;
  }

  // An inactive popup filling the canvas, with a body and (unless
  // withClose is false) a close button.
  template <typename T>
  T& MakePopup(std::string name, bool withClose = true) {
    T* made = nullptr;
    Build([&] {
      engine::RectTransform& root = engine::CreateUiObject(name, &Canvas().transform());
      root.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
      root.SetSizeDelta({0.0f, 0.0f});
      engine::Image& backdrop = root.gameObject().AddComponent<engine::Image>();
      engine::RectTransform& body = engine::CreateUiObject("Main", &root.transform());
      body.SetSizeDelta({500.0f, 600.0f});
      engine::CanvasGroup& group = body.gameObject().AddComponent<engine::CanvasGroup>();
      engine::Button* close = nullptr;
      if (withClose) {
        engine::RectTransform& button = engine::CreateUiObject("Close", &body.transform());
        button.SetSizeDelta({80.0f, 80.0f});
        button.SetAnchoredPosition({200.0f, 250.0f});
        button.gameObject().AddComponent<engine::Image>();
        close = &button.gameObject().AddComponent<engine::Button>();
      }
      made = &root.gameObject().AddComponentWith<T>([&](T& p) {
        p.bg = &backdrop;
        p.main = &group;
        p.btnClose = close;
      });
      root.gameObject().SetActive(false);
    });
    return *made;
  }

  // An audio service with one-shot sources, loop sources, a pitched source,
  // a music source and clips named after their roles ("popup", "notify"...).
  AudioManager& MakeAudio(int oneShotSources = 3, int loopSources = 2,
                          std::vector<std::string> tracks = {"track0", "track1"}) {
    AudioManager* made = nullptr;
    Build([&] {
      engine::GameObject& go = Create("Audio");
      auto source = [&](const std::string& name) {
        return &Create(name, &go.transform()).AddComponent<engine::AudioSource>();
      };
      engine::AudioSource* music = source("Music");
      music->SetLoop(true);
      music->SetVolume(0.8f);
      std::vector<engine::Ref<engine::AudioSource>> oneShots;
      for (int i = 0; i < oneShotSources; ++i)
        oneShots.emplace_back(source("Sound" + std::to_string(i)));
      std::vector<engine::Ref<engine::AudioSource>> loops;
      for (int i = 0; i < loopSources; ++i) loops.emplace_back(source("Loop" + std::to_string(i)));
      engine::AudioSource* pitch = source("Pitch");
      made = &go.AddComponentWith<AudioManager>([&](AudioManager& a) {
        a.musicSource = music;
        for (const std::string& t : tracks) a.musicSound.push_back(engine::MakeAudioClip(t, 60.0f));
        a.soundSources = oneShots;
        a.loopSources = loops;
        a.m_pitchSource = pitch;
        a.buttonSound = engine::MakeAudioClip("button", 0.2f);
        a.m_popupSound = engine::MakeAudioClip("popup", 0.3f);
        a.m_notify = engine::MakeAudioClip("notify", 0.3f);
        a.m_congrats = engine::MakeAudioClip("congrats", 1.0f);
        a.m_upgradeSound = engine::MakeAudioClip("upgrade", 0.5f);
        a.m_plateSound = engine::MakeAudioClip("plate", 0.2f);
        a.m_footStepSound = engine::MakeAudioClip("footstep", 0.5f);
        a.m_windSound = engine::MakeAudioClip("wind", 2.0f);
        a.treadMillSound = engine::MakeAudioClip("treadmill", 1.0f);
        a.tsunamiSound = engine::MakeAudioClip("tsunami", 3.0f);
        a.punchs = {engine::MakeAudioClip("punch0", 0.2f), engine::MakeAudioClip("punch1", 0.2f)};
      });
    });
    return *made;
  }

 private:
  engine::Canvas* canvas_ = nullptr;
};

}  // namespace frame::testing
