#include "framework/sound.h"

#include <cstdlib>
#include <vector>

#include "core/HelloWorld.h"
#include "core/settings_keys.h"
#include "engine/audio.h"
#include "engine/settings.h"

Flag Set1_effect_loaded = 0;
Flag Set2_effect_loaded = 0;
Flag Set3_effect_loaded = 0;

namespace sound {

void play(const std::string& file) {
    if (Music_Open) engine::AudioEngine::instance().playEffect(file);
}

std::string promptFor(int n) {
    if (n < 1 || n > 60 || n == 42 || n == 46) return {};
    const bool numbered = n == 11 || n == 14 || n == 35 || n == 59 || n == 60;
    return "Level" + std::to_string(n) + (numbered ? "_Sound_1.mp3" : "_Sound.mp3");
}

}  // namespace sound

namespace {

void preloadAll(const std::vector<std::string>& files) {
    auto& audio = engine::AudioEngine::instance();
    for (const auto& f : files) audio.preloadEffect(f);
}

std::string prompt(int n, const char* suffix = "_Sound.mp3") {
    return "Level" + std::to_string(n) + suffix;
}

void addRange(std::vector<std::string>& list, int from, int to) {
    for (int n = from; n <= to; ++n) list.push_back(prompt(n));
}

void addNumbered(std::vector<std::string>& list, int n, int count) {
    for (int k = 1; k <= count; ++k) list.push_back(prompt(n, ("_Sound_" + std::to_string(k) + ".mp3").c_str()));
}

}  // namespace

void HelloWorld::preload_effect() {
    preloadAll({"Button_Effect_1.mp3", "Button_Effect_2.mp3", "Right_effect_1.mp3", "Right_effect_2.mp3",
                "Right_effect_3.mp3", "win_effect_1.mp3", "win_effect_2.mp3", "win_effect_3.mp3",
                "pass_effect_sound.mp3", "Wrong_effect_1.mp3", "Level1_Sound.mp3", "pass_effect_sound.ogg",
                "Right_effect_1.ogg", "Right_effect_2.ogg", "Right_effect_3.ogg"});
}

void HelloWorld::preload_effect_1() {
    Set1_effect_loaded = 1;
    std::vector<std::string> list;
    addRange(list, 1, 10);
    addNumbered(list, 11, 2);
    addRange(list, 12, 13);
    addNumbered(list, 14, 6);
    addRange(list, 15, 20);
    preloadAll(list);
}

void HelloWorld::preload_effect_2() {
    Set2_effect_loaded = 1;
    std::vector<std::string> list;
    addRange(list, 21, 34);
    addNumbered(list, 35, 2);
    addRange(list, 36, 40);
    preloadAll(list);
}

void HelloWorld::preload_effect_3() {
    Set3_effect_loaded = 1;
    std::vector<std::string> list;
    addRange(list, 41, 41);
    addNumbered(list, 42, 3);
    addRange(list, 43, 45);
    addNumbered(list, 46, 3);
    addRange(list, 47, 58);
    addNumbered(list, 59, 3);
    addNumbered(list, 60, 2);
    preloadAll(list);
}

void HelloWorld::playLevelMusic() {
    Page_status = 3;
    auto& store = engine::Settings::instance();
    store.setInt(keys::PageStatus, 3);
    store.flush();
    if (!Music_Open) return;
    const std::string file = sound::promptFor(currentLevel);
    if (!file.empty()) engine::AudioEngine::instance().playEffect(file);
}

void HelloWorld::StopBG_PlayEffect() {
    if (!Music_Open) return;
    auto& audio = engine::AudioEngine::instance();
    audio.pauseBackgroundMusic();
    audio.playEffect(sound::LevelEntryClick);
}

void HelloWorld::Random_Right_Effect() {
    auto& audio = engine::AudioEngine::instance();
    audio.stopAllEffects();
    static const char* const cheers[] = {"Right_effect_1.ogg", "Right_effect_2.ogg", "Right_effect_3.ogg"};
    const long pick = lrand48() % 3;
    if (Music_Open) audio.playEffect(cheers[pick]);
}

void HelloWorld::Random_Wrong_Effect() { engine::AudioEngine::instance().stopAllEffects(); }
