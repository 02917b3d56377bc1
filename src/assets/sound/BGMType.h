#pragma once

namespace vesper {

/// The themes of the music. `BGMTypeExtension` knows the clips of each.
enum class BGMType {
    Invalid,
    MainTheme,
    Ending,
    Home,
    WorldMap,
    Battle1,
    Battle2,
    Battle3,
    VS_Magic,
    VS_Boss,
    VS_FinalBoss,
    QuestCompleted,
    QuestFailed,
};

}  // namespace vesper
