/*
 * Holds the desktop's phrases in constant tables built at compile time and hands out references
 * that stay valid for the whole run.
 */
#include "engine/platform/desktop/SystemTexts.h"

namespace vesper {

const SystemTexts& SystemTexts::in(LanguageType language) {
    static constexpr SystemTexts english{"Could not open", "Video placeholder", "Skip (no reward)"};
    static constexpr SystemTexts japanese{"開けませんでした", "動画の代替画面", "スキップ（報酬なし）"};
    static constexpr SystemTexts simplified{"无法打开", "视频占位画面", "跳过（无奖励）"};
    static constexpr SystemTexts traditional{"無法開啟", "影片預留畫面", "略過（無獎勵）"};
    switch (language) {
        case LanguageType::Japanese: return japanese;
        // Chinese without a named script reads the simplified texts.
        case LanguageType::Chinese:
        case LanguageType::ChineseSimplified: return simplified;
        case LanguageType::ChineseTraditional: return traditional;
        // Every other language reads English, so a lookup cannot fail.
        default: return english;
    }
}

}  // namespace vesper
