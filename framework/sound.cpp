/*
 * Effects and spoken prompts pass a check of Music_Open here before they sound, and prompts are
 * preloaded by pages of twenty levels. On entering a level, playLevelMusic records the page state,
 * turns currentLevel into a file name and hands it to playPrompt, which keeps the name for
 * replayPrompt. The preload lists and promptFor share numberedPrompts, so both agree on which
 * levels have numbered files.
 */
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

namespace {

// The prompt the level on show spoke last: its own, a stage's or a second part's.
std::string lastPrompt;

}  // namespace

void play(const std::string& file) {
    if (Music_Open) engine::AudioEngine::instance().playEffect(file);
}

void playPrompt(const std::string& file) {
    lastPrompt = file;
    play(file);
}

void replayPrompt() {
    const std::string level = "Level" + std::to_string(currentLevel) + "_Sound";
    // The search from position 0 is a starts-with test, which refuses a prompt left over from
    // another level as well as an empty lastPrompt. The underscore in the prefix matters:
    // "Level1_Sound" does not match "Level11_Sound_1.mp3".
    if (Page_status != 3 || !Music_Open || lastPrompt.rfind(level, 0) != 0) return;
    auto& audio = engine::AudioEngine::instance();
    audio.stopAllEffects();
    audio.playEffect(lastPrompt);
}

// How many numbered prompts ("_Sound_1" …) a level has instead of its one "_Sound.mp3".
int numberedPrompts(int n) {
    switch (n) {
    case 11: case 35: case 60: return 2;
    case 42: case 46: case 59: return 3;
    case 14: return 6;
    default: return 0;
    }
}

std::string promptFor(int n) {
    // This test must come before numberedPrompts is asked, because 42 and 46 have numbered files
    // too and would otherwise get a "_Sound_1.mp3" name. Level 14 gives "Level14_Sound_1.mp3",
    // level 12 gives "Level12_Sound.mp3".
    if (n < 1 || n > 60 || n == 42 || n == 46) return {};
    return "Level" + std::to_string(n) + (numberedPrompts(n) > 0 ? "_Sound_1.mp3" : "_Sound.mp3");
}

}  // namespace sound

namespace {

void preloadAll(const std::vector<std::string>& files) {
    auto& audio = engine::AudioEngine::instance();
    for (const auto& f : files) audio.preloadEffect(f);
}

// Every prompt of a level-select page, in level order.
void preloadPage(int page) {
    std::vector<std::string> list;
    // Page 2 runs from level 21 to level 40.
    for (int n = 20 * (page - 1) + 1; n <= 20 * page; ++n) {
        const std::string level = "Level" + std::to_string(n);
        const int numbered = sound::numberedPrompts(n);
        if (numbered == 0) list.push_back(level + "_Sound.mp3");
        // With no numbered prompts the loop body never runs, so a level adds either its single
        // file or its numbered ones; level 14 adds six, "_1" to "_6".
        for (int k = 1; k <= numbered; ++k) list.push_back(level + "_Sound_" + std::to_string(k) + ".mp3");
    }
    preloadAll(list);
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
    preloadPage(1);
}

void HelloWorld::preload_effect_2() {
    Set2_effect_loaded = 1;
    preloadPage(2);
}

void HelloWorld::preload_effect_3() {
    Set3_effect_loaded = 1;
    preloadPage(3);
}

void HelloWorld::playLevelMusic() {
    // replayPrompt answers only while this is 3, so it is set even for levels whose prompt name is
    // empty.
    Page_status = 3;
    auto& store = engine::Settings::instance();
    store.setInt(keys::PageStatus, 3);
    store.flush();
    const std::string file = sound::promptFor(currentLevel);
    if (!file.empty()) sound::playPrompt(file);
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
    // lrand48 is never negative, so the remainder is 0, 1 or 2 and stays inside cheers.
    const long pick = lrand48() % 3;
    if (Music_Open) audio.playEffect(cheers[pick]);
}

void HelloWorld::Random_Wrong_Effect() { engine::AudioEngine::instance().stopAllEffects(); }
