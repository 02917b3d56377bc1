/*
 * Maps each theme to its clips in one constant table. Callers get a pointer into that table, which
 * is built on the first call and lives until the program ends, so they may keep it but do not own
 * it.
 */
#include "assets/sound/BGMData.h"

#include <map>

namespace vesper {

const BGMData* BGMTypeExtension::getData(BGMType type) {
    using enum R::BGM;
    // Rows that name only `.loop` leave the intro empty, and `looping` stays true unless a row
    // says otherwise.
    static const std::map<BGMType, BGMData> table = {
        {BGMType::MainTheme, {MainTheme_Intro, MainTheme_Loop}},
        {BGMType::Ending, {Ending_Intro, Ending_Loop}},
        {BGMType::Home, {.loop = Home_Loop}},
        {BGMType::WorldMap, {.loop = WorldMap_Loop}},
        {BGMType::Battle1, {Battle1_Intro, Battle1_Loop}},
        {BGMType::Battle2, {Battle2_Intro, Battle2_Loop}},
        {BGMType::Battle3, {Battle3_Intro, Battle3_Loop}},
        {BGMType::VS_Magic, {VS_Magic_Intro, VS_Magic_Loop}},
        // A boss's theme starts at once, without VS_Boss_Intro.
        {BGMType::VS_Boss, {.loop = VS_Boss_Loop}},
        {BGMType::VS_FinalBoss, {VS_FinalBoss_Intro, VS_FinalBoss_Loop}},
        {BGMType::QuestCompleted, {QuestCompleted_Intro, QuestCompleted_Loop}},
        {BGMType::QuestFailed, {.loop = QuestFailed, .looping = false}},
    };
    const auto row = table.find(type);
    return row == table.end() ? nullptr : &row->second;
}

}  // namespace vesper
